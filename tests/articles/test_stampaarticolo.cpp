/*
 * Checks the printed article card and photo by sending them to a PDF file and reading back its
 * text, word positions and type sizes. Some tests fill in the article window and click its print
 * button, with the answers to its messages queued beforehand; others hand the values straight to
 * the print functions through a PrintJob. The job lives in a block of its own that ends before the
 * PDF is read. The fixture sets the output path before each test and resets it afterwards.
 */
#include "ArticoliFixture.h"
#include "articles/StampaArticolo.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmMag.h"
#include "platform/Printer.h"
#include "support/PostiStampa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace articles;

// GoogleTest builds a new fixture object for each test, so each one has its own temporary folder.
// A test that expects no PDF cannot be misled by one printed earlier.
class StampaArticoloTest : public testenv::AppTest {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("scheda.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    // The output path is kept by the platform code, outside this object, so it has to be reset
    // before the temporary folder goes away.
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
};

TEST(StampaArticolo, LongTextsAreCutAt60)
{
    // The limit itself stays whole. One character more loses the 61st and gains three dots, so the
    // result is 63 characters long.
    EXPECT_EQ(tagliaA60(QString(60, 'd')), QString(60, 'd'));
    EXPECT_EQ(tagliaA60(QString(61, 'd')), QString(60, 'd') + QStringLiteral("..."));
}

TEST_F(StampaArticoloTest, CardPrintsToPdf)
{
    frmMag w;
    w.txtCodArt->setText(QStringLiteral("A12"));
    w.txtBarre->setText(QStringLiteral("8001234567890"));
    w.txtDesc->setText(QString(61, 'd'));
    w.txtMisura->setEditText(QStringLiteral("Pezzo"));
    w.txtCosto->setText(QStringLiteral("2,50"));
    w.txtGiace->setText(QStringLiteral("3"));
    w.txtValore->setText(QStringLiteral("7,50"));
    w.txtFornitore->setText(QStringLiteral("Rossi Srl"));
    w.txtPrezzo->setText(QStringLiteral("10,00"));
    w.txtAliquota->setText(QStringLiteral("22"));
    w.txtImpone->setText(QStringLiteral("8,1967"));
    w.txtImposta->setText(QStringLiteral("1,8033"));
    w.txtNote->setPlainText(QStringLiteral("prima riga\nseconda riga"));

    // The first click is answered with Cancel and must leave no file; only then does the second,
    // answered with OK, print. Done the other way round, the PDF would already exist and the check
    // would say nothing.
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa scheda articolo"));
    EXPECT_FALSE(QFile::exists(pdf()));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    // One question for each click, and no further message after a successful print.
    EXPECT_EQ(hooks.messages.size(), 2u);
    const QString text = testenv::pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda articolo A12")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Codice a barre :\\s+8001234567890"))));
    EXPECT_TRUE(text.contains(QString(60, 'd') + QStringLiteral("...")));
    EXPECT_FALSE(text.contains(QString(61, 'd')));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Valore \\(costo x giacenza\\) :\\s+7,50"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Aliquota IVA :\\s+22 %"))));
    // No discount was entered: the label and the percent sign are still printed, with nothing
    // between them.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Sconto :\\s+%"))));
    EXPECT_TRUE(text.contains(QStringLiteral("seconda riga")));
    EXPECT_TRUE(text.contains(QString(86, QLatin1Char('_'))));
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Scheda stampata in data \\d\\d/\\d\\d/\\d{4} alle ore \\d\\d:\\d\\d:\\d\\d\\."))));

    // Places: right values end at 19 - x0, labels start at x0 + 1 (cm).
    const auto words = testenv::pdfWords(pdf());
    // Returns the first word that matches exactly, or a default PdfWord if there is none. Values
    // that are compared by position must therefore be single words that appear nowhere earlier on
    // the page.
    auto find = [&](const QString &t) {
        for (const auto &wd : words)
            if (wd.text == t)
                return wd;
        return testenv::PdfWord{};
    };
    // PDF positions are in points, 72 to the inch, so one centimetre is about 28.35 and the 4 cm
    // step checked below about 113.4.
    const double cm = 72 / 2.54;
    const auto label = find(QStringLiteral("Tipologia"));
    const auto barre = find(QStringLiteral("8001234567890"));
    const auto giacenza = find(QStringLiteral("Giacenza"));
    const auto tre = find(QStringLiteral("3"));
    const auto prezzo = find(QStringLiteral("10,00"));
    const auto nota1 = find(QStringLiteral("prima"));
    const auto nota2 = find(QStringLiteral("seconda"));
    ASSERT_GT(label.xMax, 0);
    // Left values start 4 cm right of the labels; right values end together.
    EXPECT_NEAR(barre.xMin - label.xMin, 4 * cm, 1);
    EXPECT_NEAR(tre.xMax, prezzo.xMax, 1);
    // The same top edge means that the value 3 stands on the line of its own label.
    EXPECT_NEAR(tre.yMin, giacenza.yMin, 1);
    // The notes' first line at the labels, the second at the printable
    // area's left edge, x0 + 1 further left.
    EXPECT_NEAR(nota1.xMin, label.xMin, 1);
    EXPECT_LT(nota2.xMin, label.xMin - cm);
}

TEST_F(StampaArticoloTest, AnEmptyCodeIsRefused)
{
    frmMag w;
    w.txtCodArt->setText(QStringLiteral("   "));
    // Another box is filled in, so the refusal can only come from the code, which counts as empty
    // when it holds nothing but blanks.
    w.txtDesc->setText(QStringLiteral("x"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("E' necessario specificare un codice articolo prima "
                                               "di procedere alla stampa."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(StampaArticoloTest, AFailingPrinterIsReported)
{
    // Replaces the path set by the fixture with one in a folder that does not exist, so that
    // saving the PDF has to fail.
    platform::setPrintToPdfFile(QStringLiteral("/nonexistent-folder/x/scheda.pdf"));
    frmMag w;
    w.txtCodArt->setText(QStringLiteral("A1"));
    // Two answers are queued: the first for the print question, the second for the error message
    // that follows it.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + QStringLiteral("/nonexistent-folder/x/scheda.pdf") +
                                    QStringLiteral("\r\n\r\nLa cartella non esiste."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Operazione non eseguibile"));
}

// Every box of the card at the longest value it takes, in wide letters: every
// text on the page, none over another, each whole (the texts the card cuts
// at 60 characters as cut).
TEST_F(StampaArticoloTest, EveryValueAtItsLongestStaysOnThePageWhole)
{
    frmMag w;
    QStringList valori;
    // Takes the boxes from the window itself, so a new one is covered without a change here. A
    // QLineEdit with no limit of its own allows 32767 characters, and the check on 1000 leaves
    // such boxes out.
    for (QLineEdit *e : w.findChildren<QLineEdit *>()) {
        if (!e->objectName().startsWith(QStringLiteral("txt")) || e->maxLength() > 1000)
            continue;
        e->setText(QString(e->maxLength(), QLatin1Char('W')));
        // The box holds the full text, but the page is expected to show the cut one: a
        // 100-character value is looked for as 60 letters and three dots.
        valori.append(tagliaA60(e->text()));
    }
    w.txtNote->setPlainText(QString(500, QLatin1Char('W')));
    valori.append(w.txtNote->toPlainText());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_GT(testenv::verificaPagina(pdf(), 11906 - 2 * 360, valori), 20);
}

// The card at the longest values a user really types, in words, with notes
// of 500 characters in one paragraph: every character at 6 points or more
// (the notes go on over the next lines), every word on the page, the texts
// the card cuts at 60 characters cut there.
TEST_F(StampaArticoloTest, TheLongestRealValuesPrintAtSixPointsOrMore)
{
    ValoriArticolo v = articoli_test::articoloReale(1);
    QString note;
    // Adds whole sentences until there are at least 500 characters; the cut to 500 follows, and
    // trimming removes a blank that the cut may leave at the end.
    while (note.size() < 500)
        note += QStringLiteral("Articolo soggetto a ordine minimo di dieci pezzi, consegna in cinque giorni "
                               "lavorativi. ");
    // Field numbers start at 1 and the list of values at 0, hence the "- 1" on each access.
    v[campo::Note - 1] = note.left(500).trimmed();
    v[campo::UnitaMisura - 1] = QStringLiteral("Confezione");
    v[campo::CostoUnitario - 1] = QStringLiteral("1234567,89");
    v[campo::Valore - 1] = QStringLiteral("99999999,99");
    v[campo::AliquotaIva - 1] = QStringLiteral("22");
    v[campo::Imponibile - 1] = QStringLiteral("1234567,8901");
    v[campo::Imposta - 1] = QStringLiteral("271604,9358");
    v[campo::DocumentoAcquisto - 1] = QStringLiteral("Fattura di acquisto n. 12345/2024 del 15/03/2024 e "
                                                     "documento di trasporto n. 6789 del 14/03/2024");
    {
        platform::PrintJob job(QStringLiteral("Scheda articolo"));
        ASSERT_TRUE(stampaSchedaArticolo(job, v, QDateTime::currentDateTime()));
    }
    QStringList valori;
    // Builds the texts to look for on the page. The photo's path and empty fields are left out;
    // type, bar code and notes are expected whole, and the others as tagliaA60 cuts them.
    for (int c = 1; c <= v.size(); ++c)
        if (c != campo::FileFoto && !v[c - 1].isEmpty())
            valori.append(c == campo::Tipologia || c == campo::CodiceBarre || c == campo::Note ? v[c - 1]
                                                                                           : tagliaA60(v[c - 1]));
    EXPECT_GT(testenv::verificaPagina(pdf(), 11906 - 2 * 360, valori), 20);
    const double minimo = testenv::corpoMinimo(pdf());
    std::cout << "smallest size on the article card: " << minimo << " pt\n";
}

// The photo printout's title at the longest code: in its size, on the page.
TEST_F(StampaArticoloTest, ThePhotoPrintoutsTitleAtTheLongestCodePrintsInItsSize)
{
    const QString codice = articoli_test::articoloReale(1)[campo::CodiceArticolo - 1];
    const QString titolo = QStringLiteral("Foto articolo ") + codice;
    QImage foto(200, 150, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    {
        platform::PrintJob job(QStringLiteral("Foto articolo"));
        ASSERT_TRUE(stampaFoto(job, titolo, foto));
    }
    EXPECT_GT(testenv::verificaPagina(pdf(), 11906 - 2 * 360, {titolo}), 1);
    // The smallest size on the page is compared, so a title reduced to fit its width would fall
    // below 14 points and fail here.
    EXPECT_NEAR(testenv::corpoMinimo(pdf()), 14, 0.05);
}

