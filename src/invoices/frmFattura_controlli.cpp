// The invoice editor's controls, section by section, at their design places
// in twips on the content panel picContainer.
#include "invoices/frmFattura.h"
#include "invoices/Provincia.h"
#include "invoices/core/AliquoteIva.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::makeComboBox;
using platform::makeLabel;
using platform::makeLineEdit;
using platform::makePictureButton;
using platform::PictureButton;
using platform::setBuddy;
using platform::Twips;

namespace {

// For object names and picture keys, which are plain ASCII in this file.
QString latin(const char *s) { return QString::fromLatin1(s); }
// For text shown to the user: the "à" of "Città" takes two bytes in UTF-8 and would come out as
// two wrong characters through latin().
QString utf8(const char *s) { return QString::fromUtf8(s); }

// A caption with a text or combo box after it, on one line of a frame.
struct Casella {
    // The label and box fields are object names, by which child() finds the widgets again; the
    // caption is the UTF-8 text on screen.
    const char *label, *caption;
    Twips at;   // the caption's place
    const char *box;
    int maxLength; // 0: a combo box of the province codes
    Twips boxAt;
};

// Returns a reference to the shared list, so both province boxes are filled from the same codes.
const QStringList &province() { return invoices::codiciProvincia(); }

// A line's rate list: the rates in the table's order ("22" first).
QStringList percentualiIva()
{
    QStringList l;
    for (const invoices::Aliquota &a : invoices::kAliquoteIva)
        l << QString::number(a.percento);
    return l;
}

// Builds the captions and boxes of a frame; returns the captions.
std::vector<QLabel *> caselle(QWidget *frame, std::initializer_list<Casella> rows)
{
    // In the order of the rows, so a caller can pick a caption by its position.
    std::vector<QLabel *> labels;
    for (const Casella &r : rows) {
        QLabel *l = makeLabel(frame, latin(r.label), utf8(r.caption), r.at);
        // The two branches yield different pointer types, so one is cast to QWidget to give the
        // expression a common type.
        QWidget *box = r.maxLength > 0
                           ? static_cast<QWidget *>(makeLineEdit(frame, latin(r.box), r.maxLength, r.boxAt))
                           : makeComboBox(frame, latin(r.box), province(), r.boxAt);
        setBuddy(l, box);
        labels.push_back(l);
    }
    return labels;
}

// Fetches a widget that caselle has just built, by its object name. W must fit the row: QLineEdit
// for a positive maxLength, QComboBox for 0. A misspelt name or a wrong type gives a null pointer,
// not a compile error.
template <class W>
W *child(QWidget *frame, const char *name)
{
    // Only direct children count, so the line edit inside an editable combo box is not searched.
    return frame->findChild<W *>(latin(name), Qt::FindDirectChildrenOnly);
}

} // namespace

// Builds the panel, then the sections on it, and only then does the work that needs them all. The
// order matters: the sections take picContainer as parent, and the closing steps use member
// pointers that the sections fill in.
void frmFattura::costruisciControlli()
{
    // All places are left, top, width and height in twips, 1440 to the inch. At 96 dots per inch
    // 15 twips make a pixel, so this panel is 778 by 544 pixels.
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {90, 135, 11670, 8160});

    costruisciBarra();
    costruisciVenditore();
    costruisciCliente();
    costruisciIntestazione();
    costruisciRighe();
    costruisciPagamento();
    costruisciRiepilogo();
    costruisciNascosti();
    // Comes after all the sections, when every box that can take part in the tab order exists.
    ordinaTabulazione();
    // A picture button takes the focus when pressed, so the box being edited is
    // left (its completion and checks run) before the button's action; Tab
    // reaches it too.
    for (PictureButton *b : picContainer->findChildren<PictureButton *>())
        b->setFocusPolicy(Qt::StrongFocus);

    // The four pages of lines are built at the same place, so one must be chosen before the window
    // is used.
    mostraPagina(1);
    txtNumFatt->setFocus();
    // Last, because the button pointers are set only once the sections have been built.
    collegaPulsanti();
}

// Builds the tool buttons from a table, in the order in which they stand from left to right, then
// the display of the invoice's position in the archive.
void frmFattura::costruisciBarra()
{
    // The picture is 6 pixels smaller than 450 twips: at 96 dots per inch 30 - 6 = 24 pixels.
    const int icon = platform::px(450) - 6;
    struct Strumento {
        // The address of the member pointer, so that the loop can store each new button in its own
        // member.
        PictureButton **slot;
        const char *name, *tip, *meaning;
    };
    // The member names do not always tell the action: cmdEuro is the backup button and cmdTools
    // the exit. Go by the tooltip. A new row shifts the buttons after it to the right.
    const Strumento tools[] = {
        {&cmdNuovo, "cmdNuovo", " Nuovo ", "nuovo"},
        {&cmdCancella, "cmdCancella", " Nuovo (cancella tutto) ", "cancella"},
        {&cmdSalva, "cmdSalva", " Salva ", "salva"},
        {&cmdTrova, "cmdTrova", " Trova ", "trova"},
        {&cmdStampa, "cmdStampa", " Stampa ", "stampa"},
        {&cmdElimina, "cmdElimina", " Elimina ", "elimina"},
        {&cmdEuro, "cmdEuro", " Backup ", "backup"},
        {&cmdExcel, "cmdExcel", " Esporta in foglio di MS Excel ", "foglio di calcolo"},
        {&cmdCalc, "cmdCalc", " Calcolatrice ", "calcolatrice"},
        {&cmdPrimo, "cmdPrimo", " Prima fattura ", "primo"},
        {&cmdIndietro, "cmdIndietro", " Fattura precedente ", "precedente"},
        {&cmdAvanti, "cmdAvanti", " Fattura successiva ", "successivo"},
        {&cmdUltimo, "cmdUltimo", " Ultima fattura ", "ultimo"},
        {&cmdGuida, "cmdGuida", " Guida ", "aiuto"},
        {&cmdTools, "cmdTools", " Esci ", "esci"},
    };
    double left = 60;
    for (const Strumento &t : tools) {
        *t.slot = makePictureButton(picContainer, latin(t.name), utf8(t.tip), latin(t.meaning), icon,
                                    {left, 60});
        // A fixed step of 510 twips: the first button stands at 60 and the fifteenth at 60 + 14 *
        // 510 = 7200, left of the position caption at 8700.
        left += 510;
    }

    makeLabel(picContainer, QStringLiteral("lblTitPosizione"), QStringLiteral("Fattura in archivio:"),
              {8700, 150, 1500, 210});
    // Starts empty; only its look is set here.
    lblPosizione = makeLabel(picContainer, QStringLiteral("lblPosizione"), QString(),
                             {10260, 90, 1350, 360}, platform::arial(9.75, true));
    lblPosizione->setFrameShape(QFrame::Panel);
    lblPosizione->setFrameShadow(QFrame::Sunken);
    lblPosizione->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblPosizione, platform::kNavy);
    // The visible caption is a separate label, so its words are repeated here for screen readers.
    lblPosizione->setAccessibleName(QStringLiteral("Fattura in archivio"));
}

// Makes the small buttons beside the boxes, all of one size, so callers give only the left and
// top. The caller stores the returned pointer; the frame is passed on as the button's parent.
PictureButton *frmFattura::pulsantePiccolo(QWidget *frame, const char *name, const char *tip,
                                           const char *picture, double left, double top,
                                           const char *accessible)
{
    PictureButton *b = makePictureButton(frame, latin(name), utf8(tip), latin(picture),
                                         platform::px(270), {left, top, 345, 300});
    // Several buttons share a tooltip such as " Controlla "; the accessible name tells them apart.
    // Without one, no name is set here.
    if (accessible)
        b->setAccessibleName(utf8(accessible));
    return b;
}

// Works in two steps: caselle builds the captioned boxes from the table, then child() looks each
// one up by name to fill the members. A box renamed in the table must be renamed in its lookup
// too, or the member becomes null.
void frmFattura::costruisciVenditore()
{
    QWidget *f = fraVenditore = platform::makeFrame(picContainer, QStringLiteral("fraVenditore"),
                                                    QStringLiteral(" Venditore "), {60, 600, 4500, 2880});
    // Some names differ from the content: txtFaxDitta holds the seller's "Codice fiscale", while
    // "Fax" is only an entry in the list of txtImpresaDitta. The 0 in the row of txtProvDitta
    // makes it a province list.
    caselle(f, {{"lblNomeDitta", "Cognome, nome o ragione sociale", {120, 270, 4200, 210},
                 "txtNomeDitta", 50, {120, 470, 4260, 285}},
                {"lblViaDitta", "Indirizzo", {120, 820, 1170, 210}, "txtViaDitta", 50, {1320, 780, 3060, 285}},
                {"lblCapDitta", "CAP", {120, 1150, 1170, 210}, "txtCapDitta", 8, {1320, 1110, 580, 285}},
                {"lblCittaDitta", "Città", {1930, 1150, 380, 210}, "txtCittaDitta", 40, {2310, 1110, 990, 285}},
                {"lblProvDitta", "Prov.", {3310, 1150, 390, 210}, "txtProvDitta", 0, {3700, 1095, 680, 315}},
                {"lblTelDitta", "Tel.", {120, 1480, 1170, 210}, "txtTelDitta", 80, {1320, 1440, 3060, 285}},
                {"lblFaxDitta", "Codice fiscale", {120, 1810, 1190, 210}, "txtFaxDitta", 40,
                 {1320, 1770, 2610, 285}},
                {"lblIvaDitta", "Partita IVA", {120, 2140, 1190, 210}, "txtIvaDitta", 40,
                 {1320, 2100, 2610, 285}}});
    txtNomeDitta = child<QLineEdit>(f, "txtNomeDitta");
    txtViaDitta = child<QLineEdit>(f, "txtViaDitta");
    txtCapDitta = child<QLineEdit>(f, "txtCapDitta");
    txtCittaDitta = child<QLineEdit>(f, "txtCittaDitta");
    // Looked up as a combo box because its row has maxLength 0.
    txtProvDitta = child<QComboBox>(f, "txtProvDitta");
    txtTelDitta = child<QLineEdit>(f, "txtTelDitta");
    txtFaxDitta = child<QLineEdit>(f, "txtFaxDitta");
    txtIvaDitta = child<QLineEdit>(f, "txtIvaDitta");
    // Of the captions, only these two are kept in members; the others live on as children of the
    // frame.
    lblFaxDitta = child<QLabel>(f, "lblFaxDitta");
    lblIvaDitta = child<QLabel>(f, "lblIvaDitta");
    // Built outside caselle, which would fill a combo box with province codes. It has no caption,
    // so it is given an accessible name directly; its limit of 80 characters is kept by
    // headerKeyPress.
    txtImpresaDitta = makeComboBox(f, QStringLiteral("txtImpresaDitta"),
                                   {"Reg. imprese n.", "Capitale sociale", "C.C.I.A.A.", "Fax", "E-mail",
                                    "Cellulare", "Sito Web"},
                                   {120, 2445, 3810, 315}, QStringLiteral("Campo libero del venditore"));
    // Stands beside txtFaxDitta, the fiscal code: that box ends at 1320 + 2610 = 3930 and the
    // button starts at 4005. If the row is moved, the button's top must be changed by hand.
    cmdCheckCFVend = pulsantePiccolo(f, "cmdCheckCFVend", " Controlla ", "controlla",
                                     4005, 1763, "Controlla codice fiscale venditore");
    cmdCheckIvaVend = pulsantePiccolo(f, "cmdCheckIvaVend", " Controlla ", "controlla",
                                      4005, 2093, "Controlla partita IVA venditore");
    cmdLogo = pulsantePiccolo(f, "cmdLogo", " Importa/Modifica logo azienda ", "logo",
                              4005, 2453);
}

// Follows the same two steps as the seller's frame: build from the table, then look up by name.
void frmFattura::costruisciCliente()
{
    QWidget *f = fraCliente = platform::makeFrame(picContainer, QStringLiteral("fraCliente"),
                                                  QStringLiteral(" Cliente "), {4620, 600, 4380, 2880});
    // The VAT number comes before the fiscal code here, the reverse of the seller's frame, so the
    // two check buttons below are in reverse order as well. Address and street number are separate
    // boxes.
    caselle(f, {{"lblCognomeCliente", "Cognome", {120, 290, 1190, 210}, "txtCognomeCliente", 30,
                 {1320, 250, 2940, 285}},
                {"lblNomeCliente", "Nome", {120, 620, 1190, 210}, "txtNomeCliente", 30, {1320, 580, 2940, 285}},
                {"lblDittaCliente", "Ragione sociale", {120, 950, 1190, 210}, "txtDittaCliente", 50,
                 {1320, 910, 2940, 285}},
                {"lblViaCliente", "Indirizzo", {120, 1280, 1190, 210}, "txtViaCliente", 50,
                 {1320, 1240, 2030, 285}},
                {"lblCivicoCliente", "N.", {3400, 1280, 250, 210}, "txtCivicoCliente", 10,
                 {3660, 1240, 600, 285}},
                {"lblCapCliente", "CAP", {120, 1610, 1190, 210}, "txtCapCliente", 8, {1320, 1570, 580, 285}},
                {"lblCittaCliente", "Città", {1930, 1610, 380, 210}, "txtCittaCliente", 40,
                 {2310, 1570, 910, 285}},
                {"lblProvCliente", "Prov.", {3230, 1610, 390, 210}, "txtProvCliente", 0, {3620, 1555, 640, 315}},
                {"lblIvaCliente", "Partita IVA", {120, 1940, 1190, 210}, "txtIvaCliente", 40,
                 {1320, 1900, 2530, 285}},
                {"lblCodiceCliente", "Codice fiscale", {120, 2270, 1190, 210}, "txtCodiceCliente", 50,
                 {1320, 2230, 2530, 285}}});
    txtCognomeCliente = child<QLineEdit>(f, "txtCognomeCliente");
    txtNomeCliente = child<QLineEdit>(f, "txtNomeCliente");
    txtDittaCliente = child<QLineEdit>(f, "txtDittaCliente");
    txtViaCliente = child<QLineEdit>(f, "txtViaCliente");
    txtCivicoCliente = child<QLineEdit>(f, "txtCivicoCliente");
    txtCapCliente = child<QLineEdit>(f, "txtCapCliente");
    txtCittaCliente = child<QLineEdit>(f, "txtCittaCliente");
    // A combo box, as its row has maxLength 0.
    txtProvCliente = child<QComboBox>(f, "txtProvCliente");
    txtIvaCliente = child<QLineEdit>(f, "txtIvaCliente");
    txtCodiceCliente = child<QLineEdit>(f, "txtCodiceCliente");
    lblIvaCliente = child<QLabel>(f, "lblIvaCliente");
    // Level with txtIvaCliente: the box's top is 1900 and the button's 1893, so the slightly
    // taller button is centred on it.
    cmdCheckIvaDest = pulsantePiccolo(f, "cmdCheckIvaDest", " Controlla ", "controlla",
                                      3915, 1893, "Controlla partita IVA cliente");
    cmdCheckCFDest = pulsantePiccolo(f, "cmdCheckCFDest", " Controlla ", "controlla",
                                     3915, 2223, "Controlla codice fiscale cliente");
    // One caption serves both buttons to its right, importing and adding a client's card.
    makeLabel(f, QStringLiteral("lblImportaCliente"), QStringLiteral("Importa / aggiungi scheda:"),
              {1050, 2590, 2300, 210});
    cmdImportaCliente = pulsantePiccolo(f, "cmdImportaCliente", " Importa dati cliente ",
                                        "importa", 3450, 2553);
    cmdSalvaCliente = pulsantePiccolo(f, "cmdSalvaCliente", " Aggiungi scheda cliente ",
                                      "aggiungi scheda", 3915, 2553);
}

// Builds two frames, one above the other; the variable f is reused and means the second frame from
// the references onwards.
void frmFattura::costruisciIntestazione()
{
    // Number and date.
    QWidget *f = fraIntestazione = platform::makeFrame(picContainer, QStringLiteral("fraIntestazione"),
                                                       QString(), {9060, 600, 2550, 1200});
    caselle(f, {{"lblNumFatt", "Fattura n.", {120, 220, 900, 210}, "txtNumFatt", 12, {1050, 180, 1380, 285}}});
    txtNumFatt = child<QLineEdit>(f, "txtNumFatt");
    txtNumFatt->setAlignment(Qt::AlignCenter);
    // One caption for the three date boxes, so each of them gets an accessible name of its own.
    QLabel *l = makeLabel(f, QStringLiteral("lblData"), QStringLiteral("Data (gg/mm/anno)"),
                          {120, 560, 2300, 210});
    QStringList giorni, mesi;
    // Padded to two digits with zeros, so day 7 is "07", as headerFocusOut completes a typed "7".
    for (int d = 1; d <= 31; ++d)
        giorni << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    for (int m = 1; m <= 12; ++m)
        mesi << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    txtGiorno = makeComboBox(f, QStringLiteral("txtGiorno"), giorni, {120, 780, 620, 315},
                             QStringLiteral("Giorno"));
    txtMese = makeComboBox(f, QStringLiteral("txtMese"), mesi, {780, 780, 620, 315}, QStringLiteral("Mese"));
    // Limited to four characters here; the restriction to digits comes from installaRegoleCampi.
    txtAnno = makeLineEdit(f, QStringLiteral("txtAnno"), 4, {1440, 780, 990, 315}, QStringLiteral("Anno"));
    txtAnno->setAlignment(Qt::AlignCenter);
    // A label can have only one buddy, so the caption points to the first of the three boxes.
    l->setBuddy(txtGiorno);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(txtNumFatt), static_cast<QWidget *>(txtGiorno),
                       static_cast<QWidget *>(txtMese), static_cast<QWidget *>(txtAnno)})
        platform::setForeground(w, platform::kDarkRed);

    // References and notes.
    f = fraRiferimenti = platform::makeFrame(picContainer, QStringLiteral("fraRiferimenti"), QString(),
                                             {9060, 1860, 2550, 1620});
    // These boxes go into the second frame, since f was reassigned just above.
    caselle(f, {{"lblRife", "Riferimenti", {120, 150, 2000, 210}, "txtRife", 50, {120, 360, 2310, 285}},
                {"lblNote", "Note", {120, 760, 1500, 210}, "txtNote", 120, {120, 990, 2310, 285}}});
    txtRife = child<QLineEdit>(f, "txtRife");
    txtNote = child<QLineEdit>(f, "txtNote");
    cmdImportaNote = pulsantePiccolo(f, "cmdImportaNote", " Importa note ",
                                     "note", 2085, 690);
}

// Builds all 20 lines at once, five to a page. Pages and lines count from 1, as the names and the
// arrays do, so element 0 of fraImporti and cmdFreccia is not filled here.
void frmFattura::costruisciRighe()
{
    // Four pages of five lines.
    static const char *const heads[] = {"Quantità", "Codice art.", "Descrizione", "Prezzo unit.",
                                        "Sc.%",     "Importo tot.", "IVA %"};
    // One entry per heading, in the same order. The seventh column is the VAT rate; it ends at
    // 10050 + 720 = 10770, just before the line's import button at 10800.
    const double colLeft[] = {420, 1500, 2880, 6360, 7740, 8520, 10050};
    const double colWidth[] = {1050, 1350, 3450, 1350, 750, 1500, 720};
    // The empty first entry makes the page number the index, so page 1 has the buttons
    // cmdFreccia_A1 and cmdFreccia_A2.
    static const char *const letters[] = {"", "A", "B", "C", "D"};
    for (int page = 1; page <= 4; ++page) {
        // All four frames get the same rectangle and lie on top of each other; mostraPagina(1) is
        // called once the sections are built.
        QWidget *fr = fraImporti[page] = platform::makeFrame(
            picContainer, QStringLiteral("fraImporti_%1").arg(page), QString(), {60, 3540, 11550, 2280});
        for (int c = 0; c < 7; ++c) {
            QLabel *h = makeLabel(fr, QStringLiteral("lblTitolo%1_%2").arg(c + 1).arg(page), utf8(heads[c]),
                                  {colLeft[c], 150, colWidth[c], 210}, platform::arial(8.25, true));
            h->setAlignment(Qt::AlignCenter);
            platform::setForeground(h, platform::kNavy);
        }
        // Direction 1 goes back and 2 goes forward; the number is also the second index of
        // cmdFreccia and the last digit of the button's name.
        for (int dir = 1; dir <= 2; ++dir) {
            PictureButton *b = makePictureButton(
                fr, QStringLiteral("cmdFreccia_%1%2").arg(latin(letters[page])).arg(dir),
                dir == 1 ? QStringLiteral(" Indietro ") : QStringLiteral(" Avanti "),
                dir == 1 ? QStringLiteral("precedente") : QStringLiteral("successivo"), platform::px(240),
                {dir == 1 ? 60.0 : 11190.0, 90, 300, 270});
            cmdFreccia[page][dir] = b;
            // There is no page before the first and none after the fourth.
            if ((page == 1 && dir == 1) || (page == 4 && dir == 2))
                b->setEnabled(false);
        }
        // Line numbers run on across pages: on page 3, k = 1 gives (3 - 1) * 5 + 1 + 1 = 12,
        // placed at 450 + 360 = 810. The fifth line ends at 1890 + 315 = 2205, inside the frame's
        // height of 2280.
        for (int k = 0; k < 5; ++k)
            costruisciRiga(fr, (page - 1) * 5 + k + 1, 450 + k * 360, heads, colLeft, colWidth);
    }
}

// Builds line i, from 1 to 20, and stores its widgets at index i of the column arrays, which
// therefore need at least 21 elements. The headings and column places come from the caller, so
// boxes and headings stay aligned.
void frmFattura::costruisciRiga(QWidget *fr, int i, double top, const char *const heads[],
                                const double colLeft[], const double colWidth[])
{
    QLabel *n = makeLabel(fr, QStringLiteral("lblRiga_%1").arg(i), QStringLiteral("%1.").arg(i),
                          {30, top + 40, 360, 210});
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The order must match names, maxLen and the first six headings, since one index runs through
    // them all.
    QLineEdit **cols[] = {txtQuanto, txtArt, txtDesc, txtUnit, txtSconto, txtTot};
    static const char *const names[] = {"txtQuanto", "txtArt", "txtDesc", "txtUnit", "txtSconto", "txtTot"};
    // The last limit, 32767, is QLineEdit's default, so the read-only total is in effect not
    // shortened.
    const int maxLen[] = {14, 16, 40, 14, 14, 32767};
    // Six columns only; the seventh is a combo box and is built separately below. The accessible
    // name joins heading and line number, as in "Quantità 3".
    for (int c = 0; c < 6; ++c)
        cols[c][i] = makeLineEdit(fr, QStringLiteral("%1_%2").arg(latin(names[c])).arg(i), maxLen[c],
                                  {colLeft[c], top, colWidth[c], 315},
                                  QStringLiteral("%1 %2").arg(utf8(heads[c])).arg(i));
    // The line total takes the focus by a click or Tab like the rest of its
    // line (a text box's own focus policy).
    txtTot[i]->setReadOnly(true);
    txtTot[i]->setAlignment(Qt::AlignRight);
    platform::setBackground(txtTot[i], QColor(0xE0, 0xE0, 0xE0));
    for (QLineEdit *e : {txtQuanto[i], txtUnit[i], txtSconto[i]})
        e->setAlignment(Qt::AlignRight);
    // Takes its choices from the shared rate table, so a rate added there appears in every line.
    txtIva[i] = makeComboBox(fr, QStringLiteral("txtIva_%1").arg(i), percentualiIva(),
                             {colLeft[6], top, colWidth[6], 315}, QStringLiteral("IVA % %1").arg(i));
    cmdImp[i] = makePictureButton(fr, QStringLiteral("cmdImp%1").arg(i, 2, 10, QLatin1Char('0')),
                                  QStringLiteral(" Importa dati articolo "),
                                  QStringLiteral("importa"), platform::px(270),
                                  {10800, top, 345, 315});
    // The tooltip is the same on all the lines, so the line number goes into the accessible name.
    cmdImp[i]->setAccessibleName(QStringLiteral("Importa dati articolo %1").arg(i));
}

void frmFattura::costruisciPagamento()
{
    // Payment terms and bank.
    QWidget *f = fraPagamento = platform::makeFrame(picContainer, QStringLiteral("fraPagamento"),
                                                    QString(), {60, 5880, 5400, 1380});
    QLabel *l = makeLabel(f, QStringLiteral("lblPaga"), QStringLiteral("Modalità di pagamento"),
                          {120, 150, 3000, 210});
    // The entries are suggestions: headerKeyPress lets other text be typed, up to 80 characters.
    txtPaga = makeComboBox(f, QStringLiteral("txtPaga"),
                           {"Contanti", "Bonifico", "Rimessa diretta", "Vaglia postale",
                            "Assegno circolare", "Ricevuta bancaria"},
                           {120, 360, 5160, 315});
    // Needed here because this box is not built by caselle, which ties its own captions and boxes
    // together.
    setBuddy(l, txtPaga);
    // The limit of 80 is given to the line edit itself, unlike that of txtPaga, which is kept key
    // by key.
    caselle(f, {{"lblBanca", "Banca d'appoggio", {120, 750, 3000, 210}, "txtBanca", 80, {120, 960, 5160, 315}}});
    txtBanca = child<QLineEdit>(f, "txtBanca");
}

// Builds the five result rows from a table; the withholding row is the exception, with an entry
// box for the percentage where the others have a caption.
void frmFattura::costruisciRiepilogo()
{
    QWidget *f = fraRiepilogo = platform::makeFrame(picContainer, QStringLiteral("fraRiepilogo"),
                                                    QString(), {5520, 5880, 6090, 2160});
    struct Totale {
        QLabel **slot;
        const char *name, *text;
    };
    // A null text marks the withholding row; it must be tested before the text is used.
    const Totale rows[] = {{&lblTotImponibile, "lblTotImponibile", "Totale netto"},
                           {&lblTotIva, "lblTotIva", "Totale IVA"},
                           {&lblTotFattura, "lblTotFattura", "Totale fattura"},
                           {&lblTotRA, "lblTotRA", nullptr},
                           {&lblTotPagato, "lblTotPagato", "Totale pagato"}};
    // The rows stand 360 twips apart, at 200, 560, 920, 1280 and 1640; the last ends at 1940,
    // inside the frame's height of 2160.
    double top = 200;
    for (const Totale &r : rows) {
        // Stores the label in its member and keeps a short name for the settings below.
        QLabel *a = *r.slot = makeLabel(f, latin(r.name), QString(), {2500, top, 1800, 300},
                                        platform::arial(8.25, true));
        a->setFrameShape(QFrame::Panel);
        a->setFrameShadow(QFrame::Sunken);
        a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A QLabel does not fill its background by default, so the white set next needs this.
        a->setAutoFillBackground(true);
        platform::setBackground(a, Qt::white);
        if (r.text) {
            QLabel *l = makeLabel(f, QStringLiteral("tit_%1").arg(latin(r.name)), utf8(r.text),
                                  {150, top + 45, 2300, 210});
            // The caption beside the amount also becomes its accessible name.
            a->setAccessibleName(l->text());
        } else {
            makeLabel(f, QStringLiteral("lblRA"), QStringLiteral("R.A."), {150, top + 45, 420, 210});
            // The percentage box belongs to this row, so it is placed from the same top, 8 twips
            // higher because it is taller than the amount.
            txtPercRA = makeComboBox(f, QStringLiteral("txtPercRA"),
                                     {"30", "23", "22", "21", "20", "10", "4", "2", "0"},
                                     {570, top - 8, 750, 315},
                                     QStringLiteral("Percentuale ritenuta d'acconto"));
            makeLabel(f, QStringLiteral("lblPercNetto"), QStringLiteral("% sul netto"),
                      {1370, top + 45, 1100, 210});
            // "R.A." and "% sul netto" are split around the box, so the amount's accessible name
            // is written out in full.
            a->setAccessibleName(QStringLiteral("Ritenuta d'acconto"));
        }
        top += 360;
    }
    // After the loop, because the label pointers are set only there.
    platform::setForeground(lblTotFattura, platform::kDarkRed);
    platform::setForeground(lblTotPagato, platform::kNavy);
    // Stands right of the amounts, which end at 2500 + 1800 = 4300.
    cmdCalcola = platform::makeButton(f, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"),
                                      {4500, 560, 1400, 900}, platform::arial(9.75, true));
}

// Creates labels that are never meant to be seen here: they carry values as text, so they are
// built like the visible ones but kept hidden.
void frmFattura::costruisciNascosti()
{
    // Hidden state: the per-rate totals and the archive path.
    picRecord = platform::makePanel(picContainer, QStringLiteral("picRecord"), {60, 7320, 5400, 780});
    // Hiding the panel hides its children too. The labels are also hidden one by one below, so
    // showing the panel alone would not bring them up.
    picRecord->hide();
    // Runs parallel to names: a new label must be added to both arrays at the same position, or
    // members and object names no longer agree.
    QLabel **hidden[] = {&lblTot02,  &lblTot04,  &lblTot10,    &lblTot20,      &lblTot02B, &lblTot04B,
                         &lblTot10B, &lblTot20B, &lblTotEsente, &lblTotEsenteB, &lblFile};
    static const char *const names[] = {"lblTot02",  "lblTot04",  "lblTot10",     "lblTot20",
                                        "lblTot02B", "lblTot04B", "lblTot10B",    "lblTot20B",
                                        "lblTotEsente", "lblTotEsenteB", "lblFile"};
    // The bound comes from names, so hidden must have at least as many entries. The labels are
    // laid out five to a row: k = 7 falls in column 2 of row 1, at 2000, 250.
    for (int k = 0; k < int(std::size(names)); ++k) {
        *hidden[k] = makeLabel(picRecord, latin(names[k]), QString(),
                               {double((k % 5) * 1000), double((k / 5) * 250), 1000, 250});
        (*hidden[k])->hide();
    }
}
