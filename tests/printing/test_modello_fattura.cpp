// The invoice template filled from the editor and printed through the engine:
// read back from the recorder, and once for real from a PDF file.
#include "invoices/EditorFixture.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "printing/StampaForm.h"
#include "printing/StampaFattura.h"
#include "printing/frmPrnFattura01.h"
#include "printing/frmStampaFatt.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace {

using platform::RecordingSurface;
using namespace printing;

// Fills the template straight from the editor and prints it to a recorder, without the dialog, so
// that the tests can ask what was drawn at a given height.
class ModelloFattura : public EditorTest {
protected:
    RecordingSurface stampa()
    {
        // compilaFattura writes into the template, so a new one is made for each print and nothing
        // of an earlier invoice can stay in it.
        Modulo m = frmPrnFattura01();
        compilaFattura(m, *w);
        RecordingSurface rec;
        EXPECT_TRUE(StampaForm(m, rec));
        return rec;
    }
    // Texts drawn with their top at `top` (twips), left to right.
    static QStringList testiA(const RecordingSurface &rec, double top)
    {
        // Pointers into `rec.items`, sorted without copying the items; they are used within this
        // call alone, while `rec` does not change.
        std::vector<const RecordingSurface::Item *> found;
        // The 0.01 absorbs rounding in the doubles; the heights asked for in these tests lie far
        // more than that apart.
        for (const auto &i : rec.items)
            if (i.kind == RecordingSurface::Kind::Text && qAbs(i.rect.y() - top) < 0.01)
                found.push_back(&i);
        // The template draws in an order of its own, starting with the total paid, so reading
        // order has to be restored by the left edge.
        std::sort(found.begin(), found.end(),
                  [](auto *a, auto *b) { return a->rect.x() < b->rect.x(); });
        QStringList out;
        for (auto *i : found)
            out.append(i->text);
        return out;
    }
};

// Returns what the tool wrote to its standard output; the callers judge the run by the text they
// find in it.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    testenv::avvia(p, program, args);
    testenv::attendiFine(p);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ModelloFattura, ComposedTextsFollowTheEditor)
{
    struct Caso {
        const char *ditta, *cognome, *nome, *destinatario;
    };
    // " di " joins company and person when a name is given; a company alone stands trimmed,
    // without it. The blank between surname and name stays even if one of them is empty, which
    // gives " Mario", "Rossi " and, after "Alfa di", two blanks in a row.
    const Caso casi[] = {
        {"", "Rossi", "Mario", "Rossi Mario"},   {"", "", "Mario", " Mario"},
        {"", "Rossi", "", "Rossi "},             {"Alfa", "Rossi", "Mario", "Alfa di Rossi Mario"},
        {"Alfa", "", "Mario", "Alfa di  Mario"}, {"Alfa", "Rossi", "", "Alfa di Rossi "},
        {"  Alfa ", "", "", "Alfa"},
    };
    fill();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.destinatario);
        w->txtDittaCliente->setText(QString::fromUtf8(c.ditta));
        w->txtCognomeCliente->setText(QString::fromUtf8(c.cognome));
        w->txtNomeCliente->setText(QString::fromUtf8(c.nome));
        // 2205 is the height of the recipient's line. Comparing the whole list also shows that
        // nothing else is drawn there.
        EXPECT_EQ(testiA(stampa(), 2205), QStringList{QString::fromUtf8(c.destinatario)});
    }

    // Header, seller and customer lines, with and without their optional parts.
    w->txtNumFatt->setText(QStringLiteral(" 12/A "));
    // The empty postcode keeps its separator: the line at 3420 is expected as " Roma RM", with a
    // blank in front.
    w->txtCapDitta->setText(QString());
    w->txtCittaDitta->setText(QStringLiteral("Roma"));
    w->txtProvDitta->setEditText(QStringLiteral("RM"));
    w->txtIvaDitta->setText(QStringLiteral("  01234567890 "));
    w->txtFaxDitta->setText(QString());
    w->txtViaCliente->setText(QStringLiteral("Via Po"));
    w->txtCivicoCliente->setText(QStringLiteral("3"));
    w->txtCapCliente->setText(QStringLiteral("00100"));
    w->txtCittaCliente->setText(QStringLiteral("Roma"));
    w->txtProvCliente->setEditText(QStringLiteral("RM"));
    w->txtIvaCliente->setText(QStringLiteral("09876543210"));
    w->txtCodiceCliente->setText(QStringLiteral(" RSSMRA80A01H501U "));
    RecordingSurface rec = stampa();
    // Heights in twips, each with all the texts expected there from left to right; an empty list
    // means that nothing may be drawn. Texts of different blocks can share a height, as at 14085.
    // The amounts agree: 122,00 less the tax of 22,00 is a net of 100,00, 20% of it is 20,00, and
    // 122,00 less 20,00 is the 102,00 paid.
    const std::pair<double, QStringList> righe[] = {
        {540, {QStringLiteral("FATTURA N. 12/A")}},
        {900, {QStringLiteral("Data emissione:  05/03/2014")}},
        {2520, {QStringLiteral("Via Po 3")}},
        {2835, {QStringLiteral("00100 Roma RM")}},
        {3285, {w->lblIvaCliente->text().trimmed() + QStringLiteral(": 09876543210")}},
        {3600, {QStringLiteral("Codice fiscale: RSSMRA80A01H501U")}},
        {3420, {QStringLiteral(" Roma RM")}},
        {3690, {QStringLiteral("Partita IVA: 01234567890")}},
        {3960, {}}, // no seller fiscal code: no line
        {4230, {QStringLiteral("Tel. ")}},
        {4410, {QStringLiteral("  -  ")}},
        {13725, {QStringLiteral("R.A. 20% sul netto :"), QStringLiteral("20,00")}},
        {14085, {QStringLiteral("l'erogazione del servizio e non saranno forniti a terzi o "
                                "utilizzati per l'invio di pubblicità."),
                 QStringLiteral("TOTALE PAGATO :"), QStringLiteral("102,00")}},
        {14490, {QStringLiteral("Note:  ")}},
        {13275, {QStringLiteral("Imposta"), QStringLiteral("22,00"), QStringLiteral("Tot. fattura :"),
                 QStringLiteral("122,00")}},
    };
    for (const auto &[top, attesi] : righe)
        EXPECT_EQ(testiA(rec, top), attesi) << top;

    // With the percentage gone the label keeps its "%" and the amount stays 20,00: the template
    // copies what the editor shows and calculates nothing. A VAT number made of blanks counts as
    // missing and takes its label away with it.
    w->txtPercRA->setEditText(QString());
    w->txtIvaCliente->setText(QStringLiteral("   "));
    // `rec` still holds the earlier print, so the changed editor has to be printed again.
    rec = stampa();
    EXPECT_EQ(testiA(rec, 13725), (QStringList{QStringLiteral("R.A. % sul netto :"), QStringLiteral("20,00")}));
    EXPECT_TRUE(testiA(rec, 3285).isEmpty());
}

TEST_F(ModelloFattura, TwentyRowsKeepTheirPlaces)
{
    fill();
    // The editor's lines are numbered from 1, and so are the indexes used on its arrays here.
    for (int i = 1; i <= 20; ++i) {
        if (i == 7)
            continue; // an empty line keeps its row
        w->txtQuanto[i]->setText(QStringLiteral("%1").arg(i));
        w->txtArt[i]->setText(QStringLiteral(" A%1 ").arg(i));
        // The outer blanks are trimmed, while the two between "Voce" and "numero" must reach the
        // paper.
        w->txtDesc[i]->setText(QStringLiteral("  Voce  numero %1 ").arg(i));
        w->txtUnit[i]->setText(QStringLiteral("10,00"));
        // A discount of "0" is printed as typed, whereas an empty one draws no text at all. Row 3
        // therefore has seven texts and the other filled rows six.
        w->txtSconto[i]->setText(i == 3 ? QStringLiteral("0") : QString());
        // Four decimals show that the total is printed as text and not rounded: row 1 must read
        // 10,1234.
        w->txtTot[i]->setText(QStringLiteral("%1,1234").arg(i * 10));
        w->txtIva[i]->setEditText(QStringLiteral("22"));
    }
    const RecordingSurface rec = stampa();
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        // The rows start at 6120 and lie 315 twips apart: row 7 is at 8010 and row 20 at 12105.
        // Row 8 keeps its height although row 7 is empty.
        const QStringList riga = testiA(rec, 6120 + 315 * (i - 1));
        if (i == 7) {
            EXPECT_TRUE(riga.isEmpty());
            continue;
        }
        QStringList attesa{QString::number(i), QStringLiteral("A%1").arg(i),
                           QStringLiteral("Voce  numero %1").arg(i), QStringLiteral("10,00")};
        if (i == 3)
            attesa << QStringLiteral("0");
        attesa << QStringLiteral("%1,1234").arg(i * 10) << QStringLiteral("22");
        EXPECT_EQ(riga, attesa);
    }
}

TEST_F(ModelloFattura, EveryElementAtItsPlaceInItsFontAndOrder)
{
    Modulo m = frmPrnFattura01();
    // 201 text boxes, one picture and 53 lines make 255.
    ASSERT_EQ(m.controlli.size(), 255u);
    // Every text box prints a text of its own, so each can be found.
    QStringList ordine;
    for (Controllo &c : m.controlli)
        if (c.tipo == TipoControllo::TextBox) {
            // Name and index together tell apart the boxes that share a name, as in "txtQuanto1";
            // a box that stands alone has the index -1, hence "txtTotPagato-1".
            c.testo = c.nome + QString::number(c.indice);
            ordine << c.testo;
        }
    RecordingSurface rec;
    ASSERT_TRUE(StampaForm(m, rec));
    // Equal lists mean that no box was left out, drawn twice or drawn out of turn.
    EXPECT_EQ(rec.texts(), ordine);
    EXPECT_EQ(rec.documentsEnded, 1);

    // The kinds in the template's order: 200 texts, the logo, the title, 53 lines.
    int testi = 0;
    for (size_t i = 0; i < rec.items.size(); ++i) {
        const auto &it = rec.items[i];
        // Items 0 to 199 are texts, 200 is the picture, 201 one more text, and from 202 on there
        // are lines.
        if (i < 200 || i == 201)
            EXPECT_EQ(it.kind, RecordingSurface::Kind::Text) << i;
        else if (i == 200)
            EXPECT_EQ(it.kind, RecordingSurface::Kind::Image);
        else {
            EXPECT_EQ(it.kind, RecordingSurface::Kind::Line) << i;
            EXPECT_EQ(it.color, QColor(Qt::black));
            // Five dots of the recorder's resolution, turned into twips.
            EXPECT_DOUBLE_EQ(it.width, 5 * rec.dotTwips());
        }
        testi += it.kind == RecordingSurface::Kind::Text;
    }
    // The loop looks at whatever was recorded and would accept a print cut short; this count would
    // not.
    EXPECT_EQ(testi, 201);
    EXPECT_EQ(rec.texts().first(), QStringLiteral("txtTotPagato-1"));
    EXPECT_EQ(rec.texts().last(), QStringLiteral("txtEsente-1"));
    EXPECT_EQ(rec.items.back().from, QPointF(405, 315));   // Line1, left of the frame
    EXPECT_EQ(rec.items.back().to, QPointF(405, 14805));

    // Place, alignment and font of a sample of elements.
    struct Atteso {
        // Left, top and width are those of the box in twips. `allinea` is 0 for left, 1 for right
        // and 2 for centred, as the formula for `x` reads it; `indice` is -1 for a box without
        // siblings.
        const char *nome;
        int indice, left, top, width, allinea;
        const char *font;
        bool grassetto, corsivo;
    };
    const Atteso attesi[] = {
        {"txtNumFatt", -1, 5940, 540, 5100, 0, "Verdana", true, false},
        {"txtTelDitta", -1, 585, 4230, 4605, 0, "Arial", false, false},
        {"txtDescrizione", -1, 2970, 5715, 3795, 2, "Verdana", true, false},
        {"txtQuanto", 1, 675, 6120, 825, 2, "Arial", false, false},
        {"txtUnit", 20, 6840, 12105, 1260, 1, "Arial", false, false},
        {"txtTotale", 10, 6840, 12555, 1095, 2, "Verdana", true, false},
        {"txtTotFattura", -1, 9540, 13275, 1455, 1, "Verdana", true, false},
        {"txtPrivacy", 0, 675, 13770, 6720, 0, "Arial", false, true},
        {"txtNote", -1, 630, 14490, 10455, 0, "Verdana", false, true},
        {"txtEsente", -1, 8505, 14900, 2775, 1, "Verdana", false, true},
    };
    for (const Atteso &a : attesi) {
        SCOPED_TRACE(a.nome);
        const auto *it = rec.findText(QString::fromLatin1(a.nome) + QString::number(a.indice));
        ASSERT_NE(it, nullptr);
        const double w = it->rect.width();
        // The recorded rectangle is that of the text, not of its box, so the expected left edge
        // depends on the text's own width. In a right-aligned box at 6840 that is 1260 wide, a
        // text 400 wide starts at 6840 + 1260 - 400 = 7700.
        const double x = a.allinea == 0 ? a.left : a.allinea == 1 ? a.left + a.width - w
                                                                  : a.left + (a.width - w) / 2;
        EXPECT_NEAR(it->rect.x(), x, 0.01);
        EXPECT_DOUBLE_EQ(it->rect.y(), a.top);
        EXPECT_EQ(it->font.family(), QString::fromLatin1(a.font));
        EXPECT_EQ(it->font.bold(), a.grassetto);
        EXPECT_EQ(it->font.italic(), a.corsivo);
        EXPECT_DOUBLE_EQ(it->font.pointSizeF(), 8.25);
    }
}

TEST_F(ModelloFattura, LogoBoxHoldsTheLogoAtItsOwnSizeOnWhite)
{
    Modulo m = frmPrnFattura01();
    // Much smaller than its box and of one colour: if it were stretched to fill the box, the pixel
    // at x 60 checked below would be red instead of white.
    QImage piccolo(50, 40, QImage::Format_RGB32);
    piccolo.fill(Qt::red);
    m.controllo(QStringLiteral("picCorrente"))->picture = piccolo;
    RecordingSurface rec;
    ASSERT_TRUE(StampaForm(m, rec));
    const auto immagine = std::find_if(rec.items.begin(), rec.items.end(), [](const auto &i) {
        return i.kind == RecordingSurface::Kind::Image;
    });
    ASSERT_NE(immagine, rec.items.end());
    const auto &logo = *immagine;
    EXPECT_EQ(logo.rect, QRectF(585, 495, 3720, 2235));
    // At 15 twips to the pixel (96 dpi) the box of 3720 by 2235 twips is 248 by 149 pixels.
    ASSERT_EQ(logo.image.size(), QSize(248, 149));
    EXPECT_EQ(logo.image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(logo.image.pixelColor(60, 10), QColor(Qt::white)); // beside it: the background
}

// The design logo is one picture whatever the program drew before it: the
// sign's face drawn at other sizes (a button's letter, a window's text)
// between two calls changes nothing, so the logo window's box, the Logo.bmp
// its close writes and the print agree.
TEST(LogoDiProgetto, IsOnePictureWhateverWasDrawnBefore)
{
    // Taken before this test draws anything. The pictures drawn in the loop are thrown away; what
    // matters is what drawing them may leave behind in the process, such as cached glyphs.
    const QImage primo = logoDiProgetto();
    for (int lato : {12, 28, 36, 80, 120}) {
        QImage altro(300, 160, QImage::Format_ARGB32_Premultiplied);
        altro.fill(Qt::transparent);
        QPainter p(&altro);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(lato);
        p.setFont(f);
        p.drawText(altro.rect(), Qt::AlignCenter, QStringLiteral("G \u20AC"));
        p.end();
        EXPECT_EQ(logoDiProgetto(), primo) << lato;
    }
}

// A new user's walk: 20 lines, a withholding and a logo, printed on the PDF
// printer in three copies; each copy a one-page A4 document.
TEST_F(ModelloFattura, FullInvoiceOnThePdfPrinter)
{
    fill(QStringLiteral("12"));
    for (int i = 1; i <= 20; ++i) {
        w->txtQuanto[i]->setText(QStringLiteral("1"));
        // No blank before the number, so that "Prestazione20" is a single word for the search by
        // position further down.
        w->txtDesc[i]->setText(QStringLiteral("Prestazione%1").arg(i));
        w->txtUnit[i]->setText(QStringLiteral("5,00"));
        w->txtTot[i]->setText(QStringLiteral("5,00"));
        w->txtIva[i]->setEditText(QStringLiteral("22"));
    }
    // As large as the logo box, 248 by 149 pixels, so the size looked for in the PDF at the end is
    // that of picture and box alike.
    QImage logo(248, 149, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 200));
    ASSERT_TRUE(logo.save(folder.file(QStringLiteral("Logo.bmp")), "BMP"));

    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("fattura.pdf"));
    // One name is queued for three copies: the second and third must take theirs from it, with "
    // (2)" and " (3)" before the extension, without asking again.
    hooks.files.push_back(pdf);
    // No recorder is put in here, so the copies go to the real PDF printer; the first check makes
    // sure that it is the one preselected.
    hooks.onModal = [](QDialog *d) {
        auto *f = static_cast<frmStampaFatt *>(d);
        EXPECT_EQ(f->cboPrinters->currentText(), platform::pdfPrinterName());
        f->txtCopie->setText(QStringLiteral("3"));
        EXPECT_TRUE(testenv::clicca(f, "cmdStampa"));
        return f->result();
    };
    // Dialog, message and handing over all happen inside the click below, so they have to be
    // announced before it.
    hooks.expectModal(QStringLiteral("frmStampaFatt"));
    hooks.expectHandOver(QUrl::fromLocalFile(pdf).toString());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdStampa"));
    EXPECT_TRUE(hooks.files.empty()); // the file name was asked once
    ASSERT_EQ(hooks.urls.size(), 1u); // the first copy is shown

    const QString copie[] = {pdf, QDir(folder.path()).filePath(QStringLiteral("fattura (2).pdf")),
                             QDir(folder.path()).filePath(QStringLiteral("fattura (3).pdf"))};
    // One copy to a file: the user is told the three names.
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Le 3 copie della fattura sono state salvate una per file:\r\n") +
                                    copie[0] + QStringLiteral("\r\n") + copie[1] + QStringLiteral("\r\n") +
                                    copie[2]);
    for (const QString &f : copie) {
        SCOPED_TRACE(f.toStdString());
        const QString info = run(QStringLiteral("pdfinfo"), {f});
        // The line break right after the 1 keeps a count such as 10 or 12 from matching.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // A4 is 210 by 297 mm, which is 595 by 842 points of 1/72 inch, rounded.
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    }
    const QString text = testenv::pdfText(pdf);
    // These are looked for in the text read back from the file, where one blank follows "Data
    // emissione:" although the recorder showed two.
    for (const char *atteso : {"FATTURA N. 12", "Data emissione: 05/03/2014", "Studio Bianchi",
                               "Spettabile", "Rossi", "Modalità di pagamento:", "Prestazione1",
                               "Prestazione20", "Aliquota IVA", "R.A. 20% sul netto :",
                               "TOTALE PAGATO :", "102,00", "FATTURA CON RITENUTA D'ACCONTO",
                               "Contributi CONAI e SIAE assolti ove dovuto."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(atteso))) << atteso;

    // Positions: a text's top-left at its twips from the printable area's
    // corner, 6.35 mm (18 points) from the sheet's.
    const auto parole = testenv::pdfWords(pdf);
    // Gives the first word with exactly this text. A word that is missing comes back with all its
    // coordinates at -1, far from the values expected below, so the checks fail without a separate
    // test.
    auto trova = [&](const QString &t) {
        for (const auto &p : parole)
            if (p.text == t)
                return p;
        return testenv::PdfWord{0, {}, -1, -1, -1, -1};
    };
    const auto numero = trova(QStringLiteral("FATTURA"));
    // 20 twips make a point: 5940 / 20 = 297, and with the 18 points of margin the word starts at
    // 315 from the left; 540 / 20 + 18 puts its top at 45.
    EXPECT_NEAR(numero.xMin, 18 + 5940 / 20.0, 1.5);
    EXPECT_NEAR(numero.yMin, 18 + 540 / 20.0, 2.5);
    const auto ultima = trova(QStringLiteral("Prestazione20"));
    EXPECT_NEAR(ultima.xMin, 18 + 2970 / 20.0, 1.5);
    // 12105 is the top of row 20, so the word lies at 605.25 + 18 = 623.25 points from the top of
    // the sheet.
    EXPECT_NEAR(ultima.yMin, 18 + 12105 / 20.0, 2.5);

    // The logo is in the page, stored lossless at the box's size.
    const QString immagini = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // The word boundaries keep longer numbers, such as 1248 or 1490, from matching.
    EXPECT_TRUE(immagini.contains(QRegularExpression(QStringLiteral("\\b248\\s+149\\b"))))
        << immagini.toStdString();
    // An empty list would pass this check as well; the size found just above rules that out.
    EXPECT_FALSE(immagini.contains(QStringLiteral("jpeg")));
}

} // namespace
