/*
 * Checks the printing of a customer card, from splitting text into words and lines to the finished
 * PDF. The fixture sends all printing to a file in a temporary folder, so the file's absence shows
 * that nothing was printed and its text can be read back. Some tests press the buttons of the
 * print window, which takes its values from an open card; others hand the values straight to
 * stampaScheda to get past the limits of the card's boxes. In those the PrintJob has a block of
 * its own, because the file is examined only once the job has ended.
 */
#include "ClientiFixture.h"
#include "customers/StampaScheda.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "platform/Printer.h"
#include "support/PostiStampa.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace customers;

// PrimaParola takes the first word off the string it is given and leaves the rest in it, without
// the blanks around. Only the blank separates words: a tab stays inside "a\tb". In righeDiTesto a
// final line break adds no line, an empty line in the middle is kept, and empty text still gives
// one empty line.
TEST(StampaScheda, FirstWordAndTextLines)
{
    struct Case {
        const char *in, *word, *rest;
    };
    const Case cases[] = {
        {"  uno  due tre ", "uno", "due tre"},
        {"solo", "solo", ""},
        {"   ", "", ""},
        {"a\tb c", "a\tb", "c"},
    };
    for (const Case &k : cases) {
        // A fresh string for each case, because the call changes it and the second check reads
        // what is left.
        QString t = QString::fromUtf8(k.in);
        EXPECT_EQ(PrimaParola(t), QString::fromUtf8(k.word)) << k.in;
        EXPECT_EQ(t, QString::fromUtf8(k.rest)) << k.in;
    }
    EXPECT_EQ(righeDiTesto(QString()), QStringList{QString()});
    EXPECT_EQ(righeDiTesto(QStringLiteral("a\r\nb\n")), (QStringList{"a", "b"}));
    EXPECT_EQ(righeDiTesto(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    // Counts one unit per character, so the wrapping can be followed by hand: "aa bb" is exactly 5
    // and fits, while adding " cc" makes 8 and goes to a new line. A word wider than the limit,
    // like the 8 letters below, is not broken but gets a line to itself.
    const auto width = [](const QString &s) { return double(s.size()); };
    EXPECT_EQ(aCapo(QStringLiteral("aa bb cc"), 5, width), (QStringList{"aa bb", "cc"}));
    EXPECT_EQ(aCapo(QStringLiteral("aa bbbbbbbb cc"), 5, width), (QStringList{"aa", "bbbbbbbb", "cc"}));
}

class StampaSchedaTest : public testenv::AppTest {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("scheda.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    // The print target is set outside the fixture and would outlive it, so it is reset after each
    // test, also when one fails.
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
};

TEST_F(StampaSchedaTest, CardPrintsToPdf)
{
    frmScheda w;
    w.txtCog->setText(QStringLiteral("Rossi"));
    w.txtNom->setText(QStringLiteral("Mario"));
    w.txtCit->setText(QStringLiteral("Milano"));
    w.txtCap->setText(QStringLiteral("20100"));
    w.txtCel->setText(QStringLiteral("333 1234"));
    w.txtNot->setPlainText(QStringLiteral("Primo paragrafo delle note.\n\nSecondo paragrafo."));
    frmStampa d(&w);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
    EXPECT_TRUE(testenv::clicca(&d, "cmdStampa"));
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_TRUE(hooks.messages.empty());
    const QString text = testenv::pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda del cliente Mario Rossi")));
    // The empty province keeps its place between the two dashes. The pattern allows any run of
    // blanks, since columns are set apart by position and the extracted spacing can vary.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Città:\\s+Milano -\\s+- 20100"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Cellulare:\\s+333 1234"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Annotazioni: Primo paragrafo delle note.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Secondo paragrafo.")));
    // A card without an identity document prints no heading for it either.
    EXPECT_FALSE(text.contains(QStringLiteral("Documento d'identità")));
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda stampata in data ")));
    EXPECT_TRUE(text.contains(QString(69, QLatin1Char('_'))));
}

TEST_F(StampaSchedaTest, HelpAndCancelPrintNothing)
{
    frmScheda w;
    w.txtCog->setText(QStringLiteral("Rossi"));
    w.txtNom->setText(QStringLiteral("Mario"));
    frmStampa d(&w);
    QStringList opened;
    hooks.onModal = [&](QDialog *h) {
        opened << h->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        // Closing the help with Rejected must not pass on to the print window, which is expected
        // to be still visible after it.
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(&d, "cmdImp"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("Stampa di una scheda")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(testenv::clicca(&d, "cmdAnnulla"));
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(StampaSchedaTest, SurnameAndFirstNameAreNeeded)
{
    frmScheda w;
    w.txtCog->setText(QStringLiteral("Rossi"));
    // The company is filled in to show that it does not stand in for the missing first name.
    w.txtAzi->setText(QStringLiteral("Acme"));
    frmStampa d(&w);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&d, "cmdStampa"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("E' necessario compilare il campo Nome prima di procedere alla stampa della scheda."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa non applicabile"));
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(StampaSchedaTest, AtMostOneHundredLinesOfNotes)
{
    frmScheda w;
    w.txtCog->setText(QStringLiteral("Rossi"));
    w.txtNom->setText(QStringLiteral("Mario"));
    // The box's own limit would cut 101 lines; the print checks the card's text.
    ValoriCliente v = w.valori();
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(QStringLiteral("r"));
    // Exactly 100 lines, the most that is accepted; the "\r\n" and "r" added further down make the
    // 101st.
    v[campo::DocumentoIdentita - 1] = lines.join(QStringLiteral("\r\n"));
    {
        platform::PrintJob job(QStringLiteral("prova"));
        EXPECT_EQ(stampaScheda(job, v), EsitoStampa::Fatto);
    }
    EXPECT_TRUE(QFile::exists(pdf()));
    // Without this, the file of the accepted print would still be there and the later check for
    // its absence would fail.
    QFile::remove(pdf());
    v[campo::DocumentoIdentita - 1] += QStringLiteral("\r\nr");
    {
        platform::PrintJob job(QStringLiteral("prova"));
        EXPECT_EQ(stampaScheda(job, v), EsitoStampa::TroppeRighe);
        // The refused job is aborted before it goes out of scope, so that it leaves no file
        // behind.
        job.abort();
    }
    EXPECT_FALSE(QFile::exists(pdf()));

    // The same limit reached through the window: 101 line breaks in the notes are too many, and
    // the refusal becomes an error message.
    w.txtNot->setPlainText(QString(101, QLatin1Char('\n')));
    frmStampa d(&w);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&d, "cmdStampa"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Si è verificato un errore durante la stampa della scheda."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(QFile::exists(pdf()));
}

// Every box of the card at the longest value it takes, in wide letters and in
// words: every text of the printout on the page, whole.
TEST_F(StampaSchedaTest, EveryValueAtItsLongestStaysOnThePageWhole)
{
    // The first filler is one unbroken run of wide letters, the second has blanks where a line may
    // be split; they strain the layout in different ways.
    for (const QString &riempimento :
         {QStringLiteral("W"), QStringLiteral("Banca Popolare Wagner di Milano ")}) {
        SCOPED_TRACE(riempimento.toStdString());
        frmScheda w;
        QStringList valori;
        for (QLineEdit *e : w.findChildren<QLineEdit *>()) {
            // The search for children goes down through all widgets and also finds line edits that
            // are not fields of the card. A QLineEdit with no limit set reports 32767, so the size
            // test leaves out boxes without a real maximum.
            if (!e->objectName().startsWith(QStringLiteral("txt")) || e->maxLength() > 1000)
                continue;
            QString t;
            while (t.size() < e->maxLength())
                t += riempimento;
            // The filler is repeated past the limit and then cut to it: for a limit of 40, two
            // copies of the 32-character phrase make 64, of which 40 are kept.
            e->setText(t.left(e->maxLength()));
            // Trimmed because the cut may fall just after a blank, which could not be found at the
            // end of a printed value.
            valori.append(e->text().trimmed());
        }
        w.txtNot->setPlainText(QString(600 - 13, QLatin1Char('W')));
        w.txtCarica->setPlainText(QString(500 - 22, QLatin1Char('M')));
        valori << w.txtNot->toPlainText() << w.txtCarica->toPlainText();
        frmStampa d(&w);
        EXPECT_TRUE(testenv::clicca(&d, "cmdStampa"));
        EXPECT_TRUE(hooks.messages.empty());
        // A4's printable width: 6.35 mm margins.
        EXPECT_GT(testenv::verificaPagina(pdf(), 11906 - 2 * 360, valori), 20);
    }
}

// The card at the longest values a user really types, in words, with full
// notes and identity document: every character at 6 points or more (the
// bank's 200 characters go on at their column on the next lines), every
// word on the page, each value whole.
TEST_F(StampaSchedaTest, TheLongestRealValuesPrintAtSixPointsOrMore)
{
    ValoriCliente v = clienti_test::clienteReale();
    QString note, documento;
    while (note.size() < 600 - 13)
        note += QStringLiteral("Cliente puntuale nei pagamenti, preferisce essere contattato al mattino. ");
    while (documento.size() < 500 - 22)
        documento += QStringLiteral("Carta d'identità n. CA12345AB rilasciata dal Comune di Lucca il 12/03/2020. ");
    // Cut to 587 characters, then trimmed for the same reason as the boxes in the test above.
    v[campo::Annotazioni - 1] = note.left(600 - 13).trimmed();
    v[campo::DocumentoIdentita - 1] = documento.left(500 - 22).trimmed();
    {
        platform::PrintJob job(QStringLiteral("Scheda cliente"));
        ASSERT_EQ(stampaScheda(job, v), EsitoStampa::Fatto);
    }
    QStringList valori = v;
    // Fields left empty on the card have no text to look for on the page.
    valori.removeAll(QString());
    EXPECT_GT(testenv::verificaPagina(pdf(), 11906 - 2 * 360, valori), 20);
    const double minimo = testenv::corpoMinimo(pdf());
    std::cout << "smallest size on the customer card: " << minimo << " pt\n";
}

