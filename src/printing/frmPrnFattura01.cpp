/*
 * Builds the invoice page in memory from constant tables of text boxes, repeated columns and ruled
 * lines. The text boxes are first stored by name and index, then copied into the form in a chosen
 * sequence, which is the order StampaForm draws them in; the logo box and the lines are added
 * directly. Names and indexes are the contract with compilaFattura, which writes the invoice's
 * values through them, so renaming a box here means changing it there too. Positions are in twips,
 * and tables that describe the same area have to be changed together.
 */
#include "printing/frmPrnFattura01.h"

#include "invoices/core/AliquoteIva.h"

#include <QHash>
#include <QPainter>

namespace printing {
namespace {

// Each value selects one fontModulo call in fontDi; all of them use size 8.25.
enum Stile { VB, VR, VI, AR, AI };
// The values go unchanged into Controllo::alignment, where the engine takes 1 as right, 2 as
// centred and anything else as left, so they must keep these numbers.
enum Allinea { Sx = 0, Dx = 1, Ce = 2 };

QFont fontDi(Stile s)
{
    switch (s) {
    case VB: return fontModulo(QStringLiteral("Verdana"), 8.25, true);
    case VR: return fontModulo(QStringLiteral("Verdana"), 8.25);
    case VI: return fontModulo(QStringLiteral("Verdana"), 8.25, false, true);
    case AR: return fontModulo(QStringLiteral("Arial"), 8.25);
    case AI: return fontModulo(QStringLiteral("Arial"), 8.25, false, true);
    }
    // Reached only with a value outside the enum, and gives Qt's default font.
    return {};
}

struct Testo {
    const char *nome;
    // The position in a control array, or -1 for a box that stands alone. It is part of the key
    // the box is stored under.
    int indice;
    int left, top, width;
    Stile stile;
    Allinea allinea;
    // The text set at design time, in UTF-8; empty for boxes that are filled later.
    const char *progetto;
};

// The text boxes outside the line rows.
const Testo kTesti[] = {
    {"txtNumFatt", -1, 5940, 540, 5100, VB, Sx, ""},
    {"txtDataFatt", -1, 5940, 900, 5100, VR, Sx, ""},
    {"txtSpett", -1, 5850, 1845, 3120, VR, Sx, "Spettabile"},
    {"txtNomeCliente", -1, 5850, 2205, 5235, VB, Sx, ""},
    {"txtViaCliente", -1, 5850, 2520, 5235, VB, Sx, ""},
    {"txtCittaCliente", -1, 5850, 2835, 5235, VB, Sx, ""},
    {"txtIVACliente", -1, 5850, 3285, 5235, VR, Sx, ""},
    {"txtCodiceCliente", -1, 5850, 3600, 5235, VR, Sx, ""},
    {"txtNomeDitta", -1, 585, 2880, 4605, VB, Sx, ""},
    {"txtViaDitta", -1, 585, 3150, 4605, VB, Sx, ""},
    {"txtCittaDitta", -1, 585, 3420, 4605, VB, Sx, ""},
    {"txtIVADitta", -1, 585, 3690, 4605, VB, Sx, ""},
    {"txtFaxDitta", -1, 585, 3960, 4605, VB, Sx, ""},
    {"txtTelDitta", -1, 585, 4230, 4605, AR, Sx, ""},
    {"txtImpresaDitta", -1, 585, 4455, 4605, AR, Sx, ""},
    {"txtRiferimenti", -1, 5940, 4095, 5100, VB, Sx, "Riferimenti:"},
    {"txtRife", -1, 5940, 4410, 5100, VR, Sx, ""},
    {"txtPaga00", -1, 675, 4905, 2895, VB, Sx, "Modalità di pagamento:"},
    {"txtPaga", -1, 3645, 4905, 7395, VR, Sx, ""},
    {"txtBanca00", -1, 675, 5220, 2895, VB, Sx, "Banca d'appoggio:"},
    {"txtBanca", -1, 3645, 5220, 7395, VR, Sx, ""},
    {"txtQuantita", -1, 675, 5715, 825, VB, Ce, "Quant."},
    {"txtArticolo", -1, 1575, 5715, 1320, VB, Ce, "Cod. art."},
    {"txtDescrizione", -1, 2970, 5715, 3795, VB, Ce, "Descrizione"},
    {"txtUnitario", -1, 6840, 5715, 1260, VB, Ce, "Prezzo unit."},
    {"txtPercSconto", -1, 8190, 5715, 735, VB, Ce, "Sc.%"},
    {"txtImpTotale", -1, 9000, 5715, 1260, VB, Ce, "Importo tot."},
    {"txtPercIVA", -1, 10350, 5715, 690, VB, Ce, "IVA%"},
    {"txtTotale", 3, 630, 12555, 1455, VB, Ce, "Aliquota IVA"},
    {"txtTotale", 6, 2160, 12555, 1100, VB, Ce, ""},
    {"txtTotale", 7, 3330, 12555, 1100, VB, Ce, ""},
    {"txtTotale", 8, 4500, 12555, 1100, VB, Ce, ""},
    {"txtTotale", 9, 5670, 12555, 1100, VB, Ce, ""},
    {"txtTotale", 10, 6840, 12555, 1095, VB, Ce, ""},
    {"txtTotale", 4, 630, 12915, 1455, VB, Ce, "Imponibile"},
    {"txtImponibile20", -1, 2160, 12915, 1100, VR, Dx, ""},
    {"txtImponibile10", -1, 3330, 12915, 1100, VR, Dx, ""},
    {"txtImponibile04", -1, 4500, 12915, 1100, VR, Dx, ""},
    {"txtImponibile02", -1, 5670, 12915, 1100, VR, Dx, ""},
    {"txtImponibile00", -1, 6840, 12915, 1100, VR, Dx, ""},
    {"txtTotale", 5, 630, 13275, 1455, VB, Ce, "Imposta"},
    {"txtImposta20", -1, 2160, 13275, 1100, VR, Dx, ""},
    {"txtImposta10", -1, 3330, 13275, 1100, VR, Dx, ""},
    {"txtImposta04", -1, 4500, 13275, 1100, VR, Dx, ""},
    {"txtImposta02", -1, 5670, 13275, 1100, VR, Dx, ""},
    {"txtImposta00", -1, 6840, 13275, 1100, VR, Dx, ""},
    {"txtTotale", 2, 8100, 12555, 1365, VB, Sx, "Tot. netto :"},
    {"txtTotNetto", -1, 9540, 12555, 1455, VR, Dx, ""},
    {"txtTotale", 1, 8100, 12915, 1365, VB, Sx, "Tot. IVA :"},
    {"txtTotIVA", -1, 9540, 12915, 1455, VR, Dx, ""},
    {"txtTotale", 0, 8100, 13275, 1365, VB, Sx, "Tot. fattura :"},
    {"txtTotFattura", -1, 9540, 13275, 1455, VB, Dx, ""},
    {"txtPrivacy", 0, 675, 13770, 6720, AI, Sx,
     "I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per"},
    {"txtPrivacy", 1, 675, 14085, 6720, AI, Sx,
     "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità."},
    {"txtPercRA", -1, 7560, 13725, 1905, VB, Sx, "R.A. % sul netto :"},
    {"txtTotRA", -1, 9540, 13725, 1455, VR, Dx, ""},
    {"txtTotale", 11, 7560, 14085, 1905, VB, Sx, "TOTALE PAGATO :"},
    {"txtTotPagato", -1, 9540, 14085, 1455, VB, Dx, ""},
    {"txtNote", -1, 630, 14490, 10455, VI, Sx, "Note:"},
    {"txtCONAI", -1, 405, 14900, 4920, AI, Sx, "Contributi CONAI e SIAE assolti ove dovuto."},
    {"txtEsente", -1, 8505, 14900, 2775, VI, Dx, "FATTURA CON RITENUTA D'ACCONTO"},
};

// The line rows: one array per column, row i at 6120 + 315 (i - 1).
struct Colonna {
    const char *nome;
    int left, width;
    Allinea allinea;
};
// Left edges and widths repeat those of the column headings in kTesti: txtQuanto and its heading
// txtQuantita both start at 675 and are 825 wide. The vertical rules in kLinee run in the gaps,
// such as the one at 1530 between a column ending at 1500 and the next starting at 1575. Moving a
// column means changing all three.
const Colonna kColonne[] = {
    {"txtQuanto", 675, 825, Ce}, {"txtArt", 1575, 1320, Sx}, {"txtDesc", 2970, 3795, Sx},
    {"txtUnit", 6840, 1260, Dx}, {"txtSconto", 8190, 735, Ce}, {"txtTot", 9000, 1260, Dx},
    {"txtIVA", 10350, 690, Ce},
};

struct Linea {
    // The key by which frmPrnFattura01 finds the line, so it must be unique. The order of the rows
    // in kLinee has no effect on the print.
    int numero;
    int x1, y1, x2, y2;
};
const Linea kLinee[] = {
    {3, 11250, 315, 405, 315},       {4, 11250, 14805, 405, 14805},   {1, 405, 315, 405, 14805},
    {2, 11250, 315, 11250, 14805},   {33, 5850, 495, 11070, 495},     {35, 5850, 1215, 11070, 1215},
    {32, 5850, 495, 5850, 1215},     {34, 11070, 1215, 11070, 495},   {40, 5850, 4050, 11070, 4050},
    {43, 5850, 4725, 11070, 4725},   {41, 5850, 4050, 5850, 4725},    {42, 11070, 4050, 11070, 4725},
    {7, 585, 4815, 11070, 4815},     {6, 585, 5580, 11070, 5580},     {5, 585, 4815, 585, 5580},
    {8, 11070, 5580, 11070, 4815},   {9, 585, 5670, 11070, 5670},     {15, 585, 6030, 11070, 6030},
    {16, 585, 12420, 11070, 12420},  {10, 585, 5670, 585, 12420},     {12, 1530, 5670, 1530, 12420},
    {29, 2925, 5670, 2925, 12420},   {13, 6795, 5670, 6795, 12420},   {14, 8145, 5670, 8145, 12420},
    {30, 8955, 5670, 8955, 12420},   {31, 10305, 5670, 10305, 12420}, {11, 11070, 5670, 11070, 12420},
    {38, 585, 12510, 7965, 12510},   {46, 7965, 12870, 585, 12870},   {48, 7965, 13230, 585, 13230},
    {39, 585, 13590, 7965, 13590},   {44, 585, 12510, 585, 13590},    {47, 2115, 12510, 2115, 13590},
    {49, 3285, 13590, 3285, 12510},  {50, 4455, 12510, 4455, 13590},  {51, 5625, 12510, 5625, 13590},
    {52, 6795, 13590, 6795, 12510},  {45, 7965, 12510, 7965, 13590},  {36, 8055, 12510, 11070, 12510},
    {37, 8055, 12870, 11070, 12870}, {18, 8055, 13230, 11070, 13230}, {19, 8055, 13590, 11070, 13590},
    {20, 8055, 12510, 8055, 13590},  {17, 11070, 12510, 11070, 13590}, {26, 585, 13680, 7425, 13680},
    {27, 585, 14400, 7425, 14400},   {25, 585, 13680, 585, 14400},    {28, 7425, 13680, 7425, 14400},
    {21, 7515, 13680, 11070, 13680}, {23, 7515, 14040, 11070, 14040}, {53, 7515, 14400, 11070, 14400},
    {22, 7515, 13680, 7515, 14400},  {24, 11070, 14400, 11070, 13680},
};

// A non-empty design text normally makes the box fixed: the engine then lays it out at its own
// size against the printable right edge. Boxes that are not fixed have their text fitted to their
// width, which is what txtPercRA and txtNote need once compilaFattura has written values into
// them.
Controllo testo(const Testo &t)
{
    Controllo c;
    c.tipo = TipoControllo::TextBox;
    c.nome = QString::fromLatin1(t.nome);
    c.indice = t.indice;
    c.left = t.left;
    c.top = t.top;
    c.width = t.width;
    c.font = fontDi(t.stile);
    c.alignment = t.allinea;
    // Design texts hold accented letters, as in "Modalità", and need UTF-8; the names are plain
    // ASCII, for which Latin-1 is enough.
    c.testo = QString::fromUtf8(t.progetto);
    // Every design text stays, but the two the print run replaces.
    c.fisso = !c.testo.isEmpty() && c.nome != QLatin1String("txtPercRA") && c.nome != QLatin1String("txtNote");
    return c;
}

Controllo riga(const Colonna &col, int i)
{
    Controllo c;
    c.tipo = TipoControllo::TextBox;
    c.nome = QString::fromLatin1(col.nome);
    c.indice = i;
    c.left = col.left;
    c.top = 6120 + 315 * (i - 1);
    c.width = col.width;
    c.font = fontDi(AR);
    c.alignment = col.allinea;
    return c;
}

Controllo linea(const Linea &l)
{
    Controllo c;
    c.tipo = TipoControllo::Linea;
    c.nome = QStringLiteral("Line%1").arg(l.numero);
    c.x1 = l.x1;
    c.y1 = l.y1;
    c.x2 = l.x2;
    c.y2 = l.y2;
    return c;
}

QImage disegnaLogoDiProgetto()
{
    QImage image(99, 94, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Light strokes at the top and left, and darker ones at the right and bottom below, make the
    // edge look raised.
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 2));
    p.drawLine(1, 1, 97, 1);
    p.drawLine(1, 1, 1, 92);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.drawLine(97, 2, 97, 92);
    p.drawLine(2, 92, 97, 92);
    const QRect square(4, 4, 91, 86);
    p.fillRect(square, QColor(0, 181, 140));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A size in pixels, not points, so the sign fills the same part of the picture whatever the
    // resolution.
    f.setPixelSize(80);
    p.setFont(f);
    p.setPen(QColor(82, 33, 255));
    p.drawText(square, Qt::AlignCenter, QString(QChar(0x20AC)));
    // The painter is closed before the image is converted, so that drawing is complete when the
    // pixels are read.
    p.end();
    // Smoothing creates in-between shades; the conversion brings them down to a palette of at most
    // 256 colours.
    return image.convertToFormat(QImage::Format_Indexed8);
}

} // namespace

QImage logoDiProgetto()
{
    // Drawn once and kept. Qt's drawing of the sign's edges follows the sizes
    // the same face was last drawn at (a button's letter, a window's text), so
    // a fresh drawing can differ by a shade from the one before: the box, the
    // Logo.bmp its close writes and the print would not hold one picture.
    static const QImage logo = disegnaLogoDiProgetto();
    // QImage shares its pixels until one holder changes them, so a caller that paints on the
    // result gets a copy of its own and the kept picture stays as drawn.
    return logo;
}

// Works in two stages. The hash collects every text box and takes the late changes to colour and
// headings; then metti and discendi copy the boxes into the form in print order. Any change to a
// stored box has to come before it is copied.
Modulo frmPrnFattura01()
{
    QHash<QString, Controllo> testi;
    // Joins name and index into one key: "txtTotale" with 11 becomes "txtTotale#11", and a box
    // that stands alone ends in "#-1".
    auto chiave = [](const QString &n, int i) { return n + QLatin1Char('#') + QString::number(i); };
    for (const Testo &t : kTesti) {
        Controllo c = testo(t);
        testi.insert(chiave(c.nome, c.indice), c);
    }
    // Rows count from 1, as compilaFattura numbers them when it writes.
    for (const Colonna &col : kColonne)
        for (int i = 1; i <= 20; ++i)
            testi.insert(chiave(QString::fromLatin1(col.nome), i), riga(col, i));
    // The subscript would quietly create an empty control for an unknown key, so this name has to
    // exist in kTesti.
    testi[chiave(QStringLiteral("txtEsente"), -1)].foreColor = Qt::black; // the window-text colour
    // The rates' headings ("22%" ... "0%"), one column a rate in the rates' table's order.
    static_assert(invoices::kNumAliquote == 5, "the printed form has five rate columns");
    // Rate 0 heads txtTotale 6 at 2160 and rate 4 heads txtTotale 10 at 6840. The amounts below
    // are placed by suffix instead, so the rates' table must run in the order of the columns'
    // suffixes: 20, 10, 04, 02, 00. The printed percentage comes from the table, not from the
    // suffix.
    for (int i = 0; i < invoices::kNumAliquote; ++i) {
        Controllo &aliquota = testi[chiave(QStringLiteral("txtTotale"), 6 + i)];
        aliquota.testo = invoices::kAliquoteIva[i].testoPercento();
        // The headings had no design text when testo built them, so they were not marked fixed
        // there.
        aliquota.fisso = true;
    }

    Modulo m;
    m.nome = QStringLiteral("frmPrnFattura01");
    // Appends a copy of the stored box. A misspelt name raises no error: value() returns a default
    // control, and the intended box is missing from the print.
    auto metti = [&](const char *nome, int indice = -1) {
        m.controlli.push_back(testi.value(chiave(QString::fromLatin1(nome), indice)));
    };
    // Both ends are included: from 10 to 6 it appends five boxes, the highest index first.
    auto discendi = [&](const char *nome, int da, int a) {
        for (int i = da; i >= a; --i)
            metti(nome, i);
    };

    // 1.
    metti("txtTotPagato");
    metti("txtTotale", 11);
    for (const char *n : {"txtTotRA", "txtPercRA"})
        metti(n);
    metti("txtPrivacy", 1);
    metti("txtPrivacy", 0);
    for (const char *n : {"txtImposta00", "txtImponibile00", "txtImposta02", "txtImponibile02",
                          "txtImposta04", "txtImponibile04", "txtImponibile10", "txtImposta10",
                          "txtImposta20"})
        metti(n);
    discendi("txtTotale", 10, 6);
    metti("txtImponibile20");
    discendi("txtTotale", 5, 3);
    metti("txtTotNetto");
    metti("txtTotale", 2);
    metti("txtTotIVA");
    metti("txtTotale", 1);
    for (const char *n : {"txtPaga", "txtBanca", "txtRife", "txtRiferimenti", "txtCodiceCliente",
                          "txtIVACliente", "txtNomeCliente", "txtViaCliente", "txtCittaCliente",
                          "txtSpett", "txtDataFatt"})
        metti(n);
    // 2.
    discendi("txtIVA", 20, 1);
    metti("txtPercIVA");
    discendi("txtSconto", 20, 1);
    metti("txtPercSconto");
    discendi("txtArt", 20, 1);
    metti("txtArticolo");
    // 3.
    metti("txtNote");
    metti("txtTotale", 0);
    metti("txtTotFattura");
    metti("txtCONAI");
    // 4.
    discendi("txtTot", 20, 2);
    discendi("txtUnit", 20, 1);
    // Row 1 of txtTot has its own place after the unit prices, which is why the run above stops at
    // 2; extending that run to 1 would print this box twice.
    metti("txtTot", 1);
    discendi("txtDesc", 20, 1);
    discendi("txtQuanto", 20, 1);
    // 5.
    for (const char *n : {"txtImpTotale", "txtUnitario", "txtDescrizione", "txtQuantita",
                          "txtImpresaDitta", "txtFaxDitta", "txtTelDitta", "txtIVADitta",
                          "txtCittaDitta", "txtViaDitta", "txtNomeDitta", "txtBanca00", "txtPaga00",
                          "txtNumFatt"})
        metti(n);
    // 6.
    Controllo logo;
    logo.tipo = TipoControllo::PictureBox;
    // StampaFattura finds the box by this name and uses the result at once, so the name must stay
    // the same in both places.
    logo.nome = QStringLiteral("picCorrente");
    logo.left = 585;
    logo.top = 495;
    // At 15 twips a pixel, 3720 by 2235 gives a content of 248 by 149 pixels, which is also how
    // much of a user's logo is read.
    logo.width = 3720;
    logo.height = 2235;
    logo.backColor = Qt::white; // the window-background colour
    // The default picture, which StampaFattura replaces when it can read Logo.bmp. At 99 by 94
    // pixels it covers only the top-left part of the box, and the rest stays white.
    logo.picture = logoDiProgetto();
    m.controlli.push_back(logo);
    metti("txtEsente");
    // 7.
    QHash<int, Linea> linee;
    for (const Linea &l : kLinee)
        linee.insert(l.numero, l);
    // These are the lines from 53 down to 21, in an uneven order; the loop after it adds 20 down
    // to 1. Together they take each of the 53 lines once. A number absent from kLinee would yield
    // a line with all its coordinates at zero.
    const int ordine[] = {53, 24, 23, 22, 21, 52, 51, 50, 49, 48, 47, 46, 45, 39, 38, 37, 36, 44,
                          43, 42, 41, 40, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25};
    for (int n : ordine)
        m.controlli.push_back(linea(linee.value(n)));
    for (int n = 20; n >= 1; --n)
        m.controlli.push_back(linea(linee.value(n)));
    return m;
}

} // namespace printing
