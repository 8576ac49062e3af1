// The printed page of the period summaries: geometry on a recorded page, and
// the three windows' pages printed to PDF and read back.
#include "summaries/StampaRiepilogo.h"
#include "summaries/Servizi.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"

#include "platform/RecordingSurface.h"
#include "platform/Printer.h"
#include "support/AvviiDelTest.h"
#include "summaries/core/ArchivioProva.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace summaries;

namespace {

// Builds the page that the geometry test draws. Each value is picked for one printing rule: plain
// amounts, one padded with blanks, one empty, one that must not appear, and the rest left at 0,00.
// The expected table and the counts in that test depend on these exact strings, so change them
// together.
PaginaRiepilogo pagina()
{
    PaginaRiepilogo p;
    p.titolo = QStringLiteral("Riepilogo fatture anno solare 2024");
    p.chiusura = QStringLiteral("In questo anno solare sono state emesse n. 7 fatture.");
    // Fills every slot first, so that the slots not set below, such as the 10 % and 2 % amounts,
    // hold a zero amount and not an empty text; the two are printed differently.
    for (int e = 0; e < NumEtichette; ++e)
        p.valori[e] = QStringLiteral("0,00");
    p.valori[Impone20] = QStringLiteral("1150,50");
    p.valori[Imposta20] = QStringLiteral("253,11");
    // The blanks are deliberate: the expected table looks this amount up as "35,00" and wants its
    // right edge at 8.9, so padding must not shift it.
    p.valori[Impone04] = QStringLiteral(" 35,00 ");
    p.valori[Imposta04] = QString(); // printed as it is: nothing
    p.valori[Impone00] = QStringLiteral("19,59");
    p.valori[Imposta00] = QStringLiteral("99,99"); // never printed
    p.valori[TotNetto] = QStringLiteral("1205,09");
    // Same text as the 22 % VAT above. A lookup by text gives one item, so the table lists 253,11
    // only at the rate cell's position.
    p.valori[TotIva] = QStringLiteral("253,11");
    p.valori[TotLordo] = QStringLiteral("1458,20");
    return p;
}

struct Atteso {
    const char *testo;
    double x;      // cm from the origin; right edge when destra
    // Top of the text, in the same centimetres. The title's 21 becomes (-18.85 + 21) * 567 =
    // 1219.05 on the surface.
    double y;
    bool destra;
    double punti;
    bool grassetto;
};

TEST(StampaPeriodo, EveryTextItsFontAndPlaceOnBothPaperWidths)
{
    const Atteso attesi[] = {
        {"Riepilogo fatture anno solare 2024", 0, 21, false, 12, true},
        {"Aliquota IVA", 0.2, 22.1, false, 9, true},
        {"Imponibile", 0.2, 22.6, false, 9, true},
        {"Imposta", 0.2, 23.1, false, 9, true},
        {"22%", 4.9, 22.1, true, 9, true},
        {"1150,50", 4.9, 22.6, true, 9, false},
        {"253,11", 4.9, 23.1, true, 9, false},
        {"10%", 6.9, 22.1, true, 9, true},
        {"4%", 8.9, 22.1, true, 9, true},
        {"35,00", 8.9, 22.6, true, 9, false},
        {"2%", 10.9, 22.1, true, 9, true},
        {"0%", 12.9, 22.1, true, 9, true},
        {"19,59", 12.9, 22.6, true, 9, false},
        {"Tot. netto :", 13.4, 22.1, false, 9, true},
        {"1205,09", 17.3, 22.1, true, 9, false},
        {"Tot. IVA :", 13.4, 22.6, false, 9, true},
        {"Tot. lordo :", 13.4, 23.1, false, 9, true},
        {"1458,20", 17.3, 23.1, true, 9, false},
        {"Tot. R.A. :", 13.4, 23.6, false, 9, true},
        {"Tot. pagato :", 13.4, 24.1, false, 9, true},
        {"In questo anno solare sono state emesse n. 7 fatture.", 0, 24, false, 12, true},
    };
    // A4's printable width on two printers; the same height.
    for (const auto &[w, x0] : {std::pair{20.3, 1.35}, std::pair{20.0, 1.5}}) {
        SCOPED_TRACE(w);
        // The surface is sized in units of 567 to the centimetre, and a new one for each width
        // keeps the items and page numbers of one pass out of the next.
        platform::RecordingSurface f(w * 567, 28.7 * 567);
        disegnaPaginaRiepilogo(f, pagina());
        using Kind = platform::RecordingSurface::Kind;
        // From the height alone: (-11 - 28.7) / 2 + 1 = -18.85. It is the same in both passes
        // because only the width changes, while x0 goes from 1.35 to 1.5.
        const double y0 = -18.85;
        for (const Atteso &a : attesi) {
            SCOPED_TRACE(a.testo);
            const auto *v = f.findText(QString::fromUtf8(a.testo));
            // Must be an ASSERT, since v is dereferenced in the lines that follow.
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->font.family(), QStringLiteral("Arial"));
            EXPECT_DOUBLE_EQ(v->font.pointSizeF(), a.punti);
            EXPECT_EQ(v->font.bold(), a.grassetto);
            // Right-aligned texts are measured in the regular face: they
            // end at the edge in it (a bold head a little beyond).
            double larghezza = 0;
            if (a.destra) {
                // A second surface does the measuring, so setting a font here leaves the recorded
                // page untouched.
                platform::RecordingSurface misura;
                QFont regolare = v->font;
                regolare.setBold(false);
                misura.setFont(regolare);
                larghezza = misura.textWidth(v->text);
            }
            // The recorded rect starts at the left edge, so the measured width is added to reach
            // the right one; for left-aligned texts it stays 0. "22%" must end at (1.35 + 4.9) *
            // 567 = 3543.75 on the wider paper.
            EXPECT_NEAR(v->rect.x() + larghezza, (x0 + a.x) * 567, 1e-6);
            EXPECT_NEAR(v->rect.y(), (y0 + a.y) * 567, 1e-6);
        }
        // Cells worth "0,00" stay empty, as does the 0 % VAT cell; the totals
        // block prints its zeros.
        EXPECT_EQ(f.texts().count(QStringLiteral("0,00")), 2);
        EXPECT_FALSE(f.texts().contains(QStringLiteral("99,99")));
        EXPECT_TRUE(f.texts().contains(QString())); // the empty 4 % VAT text
        // 3 head cells, 15 rate cells, 5 totals cells.
        int riquadri = 0;
        for (const auto &v : f.items) {
            riquadri += v.kind == Kind::Box;
            // Checked for every recorded item, texts as well as boxes: the whole summary has to
            // fit without a page break.
            EXPECT_EQ(v.page, 1);
        }
        EXPECT_EQ(riquadri, 23);
        // The first cell: the head column's top.
        const auto &primo =
            *std::find_if(f.items.begin(), f.items.end(), [](const auto &v) { return v.kind == Kind::Box; });
        EXPECT_NEAR(primo.rect.left(), x0 * 567, 1e-6);
        // The cell's top is 0.1 cm above its text at 22.1, and the 0.5 height matches the step
        // between the rows at 22.1, 22.6 and 23.1.
        EXPECT_NEAR(primo.rect.top(), (y0 + 22) * 567, 1e-6);
        EXPECT_NEAR(primo.rect.width(), 3 * 567, 1e-6);
        EXPECT_NEAR(primo.rect.height(), 0.5 * 567, 1e-6);
        EXPECT_EQ(primo.color, QColor(Qt::black));
    }
}

// The origin centres the paper difference and adds 1 cm: (21 - 20.3) / 2 + 1 = 1.35. The last
// argument selects the precision, double for false and float for true.
TEST(StampaPeriodo, TheOriginKeepsItsConstants)
{
    const Origine a = origine(20.3, 28.7, false);
    EXPECT_DOUBLE_EQ(a.x0, 1.35 + 0 * a.y0);
    EXPECT_NEAR(a.y0, -18.85, 1e-12);
    const Origine m = origine(20.3, 28.7, true);
    // Compared exactly, so the calculation must be made in float throughout. 20.3f is slightly
    // below 20.3, which moves the result about 4e-7 away from 1.35; a double calculation would
    // fail here.
    EXPECT_EQ(m.x0, double((21.0f - 20.3f) / 2.0f + 1.0f));
    EXPECT_EQ(m.y0, double((-11.0f - 28.7f) / 2.0f + 1.0f));
}

// The three windows print one portrait page each, with the figures they show.
class StampaPeriodoPdf : public prova::ArchivioTest {
protected:
    QString pdf;
    void SetUp() override
    {
        prova::ArchivioTest::SetUp();
        pdf = folder.file(QStringLiteral("pagina.pdf"));
        // This setting lives outside the fixture, which is why TearDown has to clear it: otherwise
        // later tests would still print to this path.
        platform::setPrintToPdfFile(pdf);
    }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }

    // "1 verticale" for one portrait page.
    static std::string dimensioni(const QString &pdf)
    {
        QProcess p;
        testenv::avvia(p, QStringLiteral("pdfinfo"), {pdf});
        p.waitForFinished();
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpressionMatch pagine = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
        const QRegularExpressionMatch misura =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
        // When pdfinfo gives no usable answer its raw output is returned, so the failed comparison
        // shows what it said.
        if (!pagine.hasMatch() || !misura.hasMatch())
            return out.toStdString();
        // Only the two sides are compared: 595 x 842 gives "verticale", while equal sides would
        // count as "orizzontale".
        return (pagine.captured(1) + (misura.captured(1).toDouble() < misura.captured(2).toDouble()
                                          ? QStringLiteral(" verticale")
                                          : QStringLiteral(" orizzontale")))
            .toStdString();
    }
};

TEST_F(StampaPeriodoPdf, AnnualQuarterAndMonthEachOnOnePortraitPage)
{
    // A landscape list printed before leaves nothing behind.
    {
        platform::PrintJob lista(QStringLiteral("Elenco"));
        // The orientation is set before anything is drawn on the job.
        lista.setPortrait(false);
        lista.drawText(0, 0, QStringLiteral("Elenco fatture"));
        ASSERT_TRUE(lista.endDoc());
        // Proves that the landscape setting really took effect; without this the portrait checks
        // below would show nothing about leftovers.
        ASSERT_EQ(dimensioni(pdf), "1 orizzontale");
    }
    frmRiepAnnFatt anno;
    // The archive path is queued before the click, because the selection asks for a file while the
    // click is being handled.
    hooks.files.push_back(archivio);
    EXPECT_TRUE(testenv::clicca(&anno, "cmdSeleziona"));
    ASSERT_TRUE(anno.cmdStampa->isEnabled());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(anno.cmdStampa));
    // Exactly one message means that choosing the archive showed none and that the successful
    // print ended without a notice.
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Riepilogo fatture anno solare 2024"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Premere OK per dare inizio alla stampa."));
    EXPECT_EQ(dimensioni(pdf), "1 verticale");
    QString t = testenv::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Riepilogo fatture anno solare 2024"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("In questo anno solare sono state emesse n. 7 fatture."))) << t.toStdString();
    // The expected figures are read from the window's own labels, so the page is held to what the
    // window shows and not to fixed amounts.
    EXPECT_TRUE(t.contains(anno.etichetta(Impone20)->text())) << t.toStdString();
    EXPECT_TRUE(t.contains(anno.etichetta(TotPagato)->text())) << t.toStdString();

    // The annual page is portrait too, so if it stayed on disk a quarter that printed nothing
    // could still pass the orientation check.
    QFile::remove(pdf);
    frmRiepTrimFatt trimestre;
    hooks.files.push_back(archivio);
    EXPECT_TRUE(testenv::clicca(&trimestre, "cmdSeleziona"));
    EXPECT_TRUE(testenv::clicca(&trimestre, "optTrim01"));
    ASSERT_TRUE(trimestre.cmdStampa->isEnabled());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(trimestre.cmdStampa));
    // The confirmation carries a general title; the quarter and the year appear only in the page
    // heading checked below.
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Riepilogo fatture per trimestre IVA"));
    EXPECT_EQ(dimensioni(pdf), "1 verticale");
    t = testenv::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Riepilogo fatture 1° trimestre IVA (gennaio, febbraio, marzo) anno "
                                          "solare 2024"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("In questo trimestre IVA sono state emesse n. 2 fatture.")));

    QFile::remove(pdf);
    frmRiepMensFatt mese;
    hooks.files.push_back(archivio);
    EXPECT_TRUE(testenv::clicca(&mese, "cmdSeleziona"));
    // The index counts from zero, so 3 is April, as the printed heading confirms.
    mese.cboMese->setCurrentIndex(3);
    EXPECT_TRUE(testenv::clicca(&mese, "cmdMostra"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(mese.cmdStampa));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Riepilogo fatture mensile"));
    EXPECT_EQ(dimensioni(pdf), "1 verticale");
    t = testenv::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Riepilogo fatture mese di aprile anno solare 2024"))) << t.toStdString();
    // The sentence keeps the plural even for a single invoice.
    EXPECT_TRUE(t.contains(QStringLiteral("In questo mese sono state emesse n. 1 fatture.")));
    EXPECT_TRUE(t.contains(QStringLiteral("1000,00")));
}

TEST_F(StampaPeriodoPdf, CancelPrintsNothingNoPrinterSaysNothingAndAFileNotWrittenIsTold)
{
    frmRiepAnnFatt anno;
    hooks.files.push_back(archivio);
    EXPECT_TRUE(testenv::clicca(&anno, "cmdSeleziona"));
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(anno.cmdStampa));
    // Nothing has been printed earlier in this test, so a file here could only come from the
    // cancelled request.
    EXPECT_FALSE(QFile::exists(pdf));
    // A printer that cannot start: the page is skipped without a word.
    platform::setPrintToPdfFile(QString());
    platform::setSystemPrintersHook(
        [] { return platform::SystemPrinters{{QStringLiteral("Ufficio")}, QStringLiteral("Ufficio")}; });
    // The printer has to be chosen while the hook still lists it; only then is the list emptied,
    // leaving a current printer that no longer exists.
    ASSERT_TRUE(platform::ImpostaStampante(QStringLiteral("Ufficio")));
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; }); // unplugged
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(anno.cmdStampa));
    EXPECT_EQ(hooks.messages.size(), 2u); // the two confirmations only
    // Both the hook and the current printer outlast the window, so they are put back before the
    // PDF case and for the tests that follow.
    platform::setSystemPrintersHook({});
    platform::resetCurrentPrinter();
    // A PDF file that cannot be written is never passed over: its name and the cause.
    const QString manca = folder.file(QStringLiteral("manca/pagina.pdf"));
    platform::setPrintToPdfFile(manca);
    // Two answers are needed, one for the confirmation and one for the error message, which brings
    // the total from 2 messages to 4.
    hooks.answer(platform::Answer::Ok, 2);
    EXPECT_TRUE(testenv::clicca(anno.cmdStampa));
    ASSERT_EQ(hooks.messages.size(), 4u);
    // The folder "manca" is never created, so the cause reported is the missing folder; the text
    // must give the full path, with CR LF line ends.
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + manca +
                                    QStringLiteral("\r\n\r\nLa cartella non esiste."));
}

} // namespace
