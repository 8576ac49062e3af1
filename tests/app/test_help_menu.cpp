/*
 * Checks the printing of help topics, the link to the PDF guide, and the main menu's banner,
 * pictures and links, with no printer, browser or user involved. One fixture sends print jobs to a
 * PDF in a scratch folder and reads the text and word positions back from it; the other closes the
 * windows that a menu test opened. Tests that click first tell the shared hooks which answer,
 * modal window, hand-over or program end is coming, then click, then look at what the hooks
 * recorded. That order matters, as does ending a print job before its PDF is read.
 */
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/Manuale.h"
#include "app/frmVardelio.h"
#include "platform/Forms.h"

#include <QImage>
#include <cmath>
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "support/WriteFaults.h"
#include "printing/StampaCasellaTesto.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

#include <QFile>
#include <map>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using printing::StampaCasellaTesto;

// The PDF target is held by the platform layer, not by the fixture, so SetUp sets it before a test
// can start a job and TearDown takes it back. Each test gets a fixture of its own, hence a new
// scratch folder: a PDF found there was printed by that same test.
class HelpPrintTest : public testenv::AppTest {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("guida.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }

    // Prints a text with the routine alone and returns the lines read back.
    QStringList printed(const QString &text, Qt::Alignment align = Qt::AlignLeft, bool *result = nullptr)
    {
        // The job is made while the fixture's target is in force, so its pages land in pdf().
        platform::PrintJob job(QStringLiteral("prova"));
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(8.25);
        const bool r = StampaCasellaTesto(job, text, f, align, 600, 600, 300, 10);
        // The outcome is passed through a pointer because the return value is taken by the lines;
        // callers that care about the text alone leave it null.
        if (result)
            *result = r;
        // The document must be ended before the next line reads the file, since a PDF still being
        // written has no complete structure to read.
        job.endDoc();
        return testenv::pdfText(pdf()).split(QLatin1Char('\n'));
    }
};

TEST_F(HelpPrintTest, TopicPrintsHeadingTextAndRule)
{
    frmHelpForm f;
    f.lblTitolo->setText(QStringLiteral("  Titolo di prova  "));
    // The paragraphs go through the form's own joinParagraphs, so the empty line looked for below
    // has to be put in there and then survive the printing.
    f.txtTesto->setPlainText(frmHelpForm::joinParagraphs({QStringLiteral("Primo paragrafo."),
                                                          QStringLiteral("Secondo paragrafo.")}));
    hooks.answer(platform::Answer::Yes);
    EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa argomento della guida in linea"));
    const QString text = testenv::pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Titolo di prova")));
    const int first = text.indexOf(QStringLiteral("Primo paragrafo."));
    const int second = text.indexOf(QStringLiteral("Secondo paragrafo."));
    // indexOf gives -1 for a missing text, and 0 would mean that nothing, not even the heading,
    // was printed before the first paragraph.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    // An empty line between the two paragraphs.
    EXPECT_TRUE(text.mid(first, second - first).contains(QRegularExpression(QStringLiteral("\n\\s*\n"))));
    // The rule is printed as a row of underscores, so it can be found as text: at least 59 in one
    // unbroken line.
    EXPECT_TRUE(text.contains(QString(59, QLatin1Char('_'))));
}

TEST_F(HelpPrintTest, AnsweringNoPrintsNothing)
{
    frmHelpForm f;
    hooks.answer(platform::Answer::No);
    EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
    // Not even an empty PDF may be left: the question has to be answered before a document is
    // written.
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(HelpPrintTest, WrapsAtBlanksAndCutsLongWords)
{
    QString words;
    // Numbers are padded to two digits (parola01 to parola60), so that a search for one word
    // cannot match the start of another, as parola1 would match parola10.
    for (int i = 1; i <= 60; ++i)
        words += QStringLiteral("parola%1 ").arg(i, 2, 10, QLatin1Char('0'));
    // A word of 400 letters with no blank in it cannot be wrapped, so it has to be cut across
    // lines. No other word in the text contains an x, which lets the letters be counted
    // afterwards.
    const QString longWord = QString(400, QLatin1Char('x'));
    bool ok = false;
    const QStringList lines = printed(words.trimmed() + QStringLiteral("\r\n") + longWord +
                                          QStringLiteral("\r\nuno\tdue"),
                                      Qt::AlignLeft, &ok);
    EXPECT_TRUE(ok);
    QString joined;
    int wrapped = 0;
    for (const QString &l : lines) {
        const QString t = l.trimmed();
        if (t.startsWith(QStringLiteral("parola")))
            ++wrapped;
        // The bar keeps the end of one line from running into the start of the next, so a word
        // split by mistake is not found whole in the search below.
        joined += t + QLatin1Char('|');
    }
    EXPECT_GT(wrapped, 1);
    // Nothing lost or repeated: every word once, in order.
    int at = 0;
    for (int i = 1; i <= 60; ++i) {
        // Each search starts at the place of the word before. A word that is missing gives -1, and
        // one that stands only earlier in the text is not found either, so both fail the check.
        const int next = joined.indexOf(QStringLiteral("parola%1").arg(i, 2, 10, QLatin1Char('0')), at);
        ASSERT_GE(next, at) << i;
        at = next;
    }
    // With everything but the x removed, the pieces of the long word join up again whatever lines
    // they were cut into; 400 means no letter was lost or doubled at a cut.
    QString xs = joined;
    xs.remove(QRegularExpression(QStringLiteral("[^x]")));
    EXPECT_EQ(xs.size(), 400);
    EXPECT_TRUE(joined.contains(QStringLiteral("uno")));
}

TEST_F(HelpPrintTest, EmptyTextAndNoRoom)
{
    // Starts as true so that the false expected below must come from the routine.
    bool ok = true;
    printed(QString(), Qt::AlignLeft, &ok);
    EXPECT_FALSE(ok);
    platform::PrintJob job(QStringLiteral("prova"));
    // The place given leaves no room for even one letter. The refusal shows in the return value
    // alone, with no message to the user.
    EXPECT_FALSE(StampaCasellaTesto(job, QStringLiteral("x"), QFont(), Qt::AlignLeft, 9000, 9000, 0, 0));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(HelpPrintTest, LongTextStartsNewPages)
{
    QStringList many;
    for (int i = 0; i < 150; ++i)
        many << QStringLiteral("riga %1").arg(i);
    printed(many.join(QStringLiteral("\r\n")));
    const QString text = testenv::pdfText(pdf());
    // A form feed in the text read back stands for a page's end, so 150 lines must have gone past
    // the first page; "riga 149" is the last of them, counted from 0.
    EXPECT_GE(text.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("riga 149")));
}

TEST_F(HelpPrintTest, RightAndCentredAlignment)
{
    double pageWidthPt = 0;
    {
        platform::PrintJob job(QStringLiteral("prova"));
        QFont f(QStringLiteral("Verdana"), 10);
        ASSERT_TRUE(StampaCasellaTesto(job, QStringLiteral("destra"), f, Qt::AlignRight, 600, 600, 300, 10));
        ASSERT_TRUE(StampaCasellaTesto(job, QStringLiteral("centro"), f, Qt::AlignHCenter, 600, 600, 300, 10));
        ASSERT_TRUE(StampaCasellaTesto(job, QStringLiteral("sinistra"), f, Qt::AlignLeft, 600, 600, 300, 10));
        // Width of an A4 page in points. The limits below follow from it: the right-aligned word
        // must end beyond 476, the centred one have its middle between 267.5 and 327.5, and the
        // left-aligned one start before 119.
        pageWidthPt = 595.0;
        job.endDoc();
    }
    std::map<QString, testenv::PdfWord> at;
    // Keyed by the word itself, which works because the three printed texts are single, different
    // words.
    for (const auto &w : testenv::pdfWords(pdf()))
        at[w.text] = w;
    ASSERT_EQ(at.count(QStringLiteral("destra")), 1u);
    // Right edge and centre well to the right of the left-aligned word.
    EXPECT_GT(at[QStringLiteral("destra")].xMax, pageWidthPt * 0.8);
    const double centre = (at[QStringLiteral("centro")].xMin + at[QStringLiteral("centro")].xMax) / 2;
    EXPECT_NEAR(centre, pageWidthPt / 2, 30);
    EXPECT_LT(at[QStringLiteral("sinistra")].xMin, pageWidthPt * 0.2);
    // Positions grow down the page, so the word printed first has the smaller yMin: each call
    // carries on below the one before.
    EXPECT_LT(at[QStringLiteral("destra")].yMin, at[QStringLiteral("centro")].yMin);
}

// The PDF guide's link: a missing guide, a guide but no program for PDF
// documents on the desktop (named as the kind of program that is missing),
// and a guide that the desktop's PDF reader opens.
TEST_F(HelpPrintTest, ManualLink)
{
    QTemporaryDir desk;
    const QString tipi = desk.filePath(QStringLiteral("types"));
    {
        QFile q(desk.filePath(QStringLiteral("query")));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(("#!/bin/sh\ngrep -qxF \"$3\" '" + tipi + "' 2>/dev/null && echo reader.desktop\nexit 0\n").toUtf8());
        q.close();
        // The script is run as a program, so it needs the execute permission; it is closed first
        // so that its text is complete on disk.
        q.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    platform::setDesktopCommandsForTesting(desk.filePath(QStringLiteral("query")), desk.filePath(QStringLiteral("opener")));
    // Rewrites the types file for each case. Truncating matters: without a reader the file is left
    // empty, so no entry from an earlier case remains.
    auto lettorePdf = [&](bool c) {
        QFile f(tipi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (c)
            f.write("application/pdf\n");
    };
    struct Caso {
        const char *name;
        bool guida, lettore;
        const char *testo; // nullptr: opened
    };
    frmHelpForm f;
    for (const Caso &c : {Caso{"no guide", false, true, "File della guida non trovato."},
                          Caso{"no PDF reader", true, false,
                               "Su questo computer non è stato trovato un programma per la lettura dei "
                               "documenti PDF con cui aprire la guida."},
                          Caso{"guide and reader", true, true, nullptr}}) {
        SCOPED_TRACE(c.name);
        hooks.messages.clear();
        hooks.urls.clear();
        lettorePdf(c.lettore);
        if (c.guida) // a desktop without a reader opens nothing
            hooks.expectHandOver(QUrl::fromLocalFile(folder.file(QStringLiteral("Guida.pdf"))).toString(), c.lettore);
        // The form and the folder serve all three cases, so a guide from an earlier case is
        // removed before this one decides whether to put its own.
        QFile::remove(folder.file(QStringLiteral("Guida.pdf")));
        if (c.guida)
            testenv::put(folder.file(QStringLiteral("Guida.pdf")), "%PDF-1.4");
        if (c.testo)
            hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&f, "lblPDF"));
        if (c.testo) {
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(c.testo));
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: impossibile aprire il file"));
        } else {
            EXPECT_EQ(hooks.messages.size(), 0u);
            ASSERT_EQ(hooks.urls.size(), 1u);
            EXPECT_TRUE(hooks.urls[0].toLocalFile().endsWith(QStringLiteral("/Guida.pdf")));
            // The folder and the file name must be joined by a single slash.
            EXPECT_FALSE(hooks.urls[0].toLocalFile().contains(QStringLiteral("//")));
        }
    }
    platform::setDesktopCommandsForTesting(QString(), QString());
}

class MainMenuTest : public testenv::AppTest {
protected:
    void TearDown() override { testenv::closeAllWindows(); }
};

TEST_F(MainMenuTest, BannerStepsAndResets)
{
    frmVardelio m;
    // The strip is at least the design's 19125 twips, wider when its text needs
    // it; it starts again once all but its last 625 twips have passed.
    const double strip = platform::twips(m.picFlash->width());
    ASSERT_GE(strip, 19125);
    // For the design strip of 19125 twips the bound is -(19125 - 625) = -18500.
    const double bound = -(strip - 625);
    // Where the strip is shown. A step of 20 twips is more than a pixel, so
    // two places 20 twips apart are never shown at the same pixel.
    auto left = [&] { return m.picFlash->x(); };
    EXPECT_EQ(left(), platform::px(10260));
    // Ticks until the strip jumps back to the right.
    auto ticksToReset = [&] {
        int ticks = 0;
        for (int before = left();; before = left()) {
            m.Timer1_Timer();
            ++ticks;
            // A tick normally moves the strip left, so a larger x means it has jumped back; the
            // jumping tick is counted too. The limit of 50000 ends the loop if the strip never
            // jumps.
            if (left() > before || ticks > 50000)
                return ticks;
        }
    };
    // 1440 and 1436 ticks for the design strip.
    EXPECT_EQ(ticksToReset(), int(std::floor((10260 - bound) / 20)) + 2);
    EXPECT_EQ(left(), platform::px(10180));
    // The strip comes back at 10180, 80 twips left of its first place, so later rounds are 4 ticks
    // shorter: 28680 / 20 + 2 = 1436.
    EXPECT_EQ(ticksToReset(), int(std::floor((10180 - bound) / 20)) + 2);
    // Standing exactly on the bound is not yet past it: the next tick still goes left, to -18520
    // for the design strip, and the one after that jumps.
    m.setBannerLeft(bound);
    m.Timer1_Timer();
    EXPECT_EQ(left(), platform::px(bound - 20));
    m.Timer1_Timer();
    EXPECT_EQ(left(), platform::px(10180));
}

TEST_F(MainMenuTest, BannerTextPassesWhole)
{
    frmVardelio m;
    // The last letter of the text lies before the strip's last 625 twips, so it
    // has left the window when the strip starts again; none is cut off the strip.
    const QImage strip = m.picFlash->pixmap().toImage();
    // Columns are scanned from left to right, so this ends as the rightmost column with a light
    // pixel; it stays -1 if no text was drawn at all.
    int lastLetter = -1;
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < strip.height(); ++y)
            if (qGray(strip.pixel(x, y)) > 160)
                lastLetter = x;
    ASSERT_GT(lastLetter, 0);
    EXPECT_LT(platform::twips(lastLetter + 1), platform::twips(strip.width()) - 625);
}

TEST_F(MainMenuTest, ContentStaysCentred)
{
    frmVardelio m;
    m.resize(400, 300); // smaller than the content: negative, still centred
    m.show();
    QCoreApplication::processEvents();
    EXPECT_LT(m.picContainer->x(), 0);
    // Whole-number division drops the fraction towards zero, also below it: content 701 wide in a
    // window of 400 would stand at -301 / 2 = -150.
    EXPECT_EQ(m.picContainer->x(), (m.width() - m.picContainer->width()) / 2);
    EXPECT_EQ(m.picContainer->y(), (m.height() - m.picContainer->height()) / 2);
}

TEST_F(MainMenuTest, HelpAboutAndLinks)
{
    frmVardelio m;
    std::vector<QString> shown;
    // Called for each modal window the menu opens. The help form's heading and text are noted
    // here, while the form is open; other windows leave just their name. Returning 0 is the same
    // as a rejected dialog.
    hooks.onModal = [&](QDialog *d) {
        if (auto *h = qobject_cast<frmHelpForm *>(d))
            shown.push_back(h->lblTitolo->text() + QLatin1Char('|') + h->txtTesto->toPlainText());
        else
            shown.push_back(d->objectName());
        return 0;
    };
    for (const char *finestra : {"frmHelpForm", "frmInfo", "frmInfoFatture"})
        hooks.expectModal(QString::fromLatin1(finestra));
    EXPECT_TRUE(testenv::clicca(&m, "imgGuida"));
    EXPECT_TRUE(testenv::clicca(&m, "imgReg"));
    EXPECT_TRUE(testenv::clicca(&m, "picRights"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Uno sguardo a Bolmeris|Bolmeris")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("arrotondamento dei totali ai due centesimi.")));
    EXPECT_EQ(shown[1], QStringLiteral("frmInfo"));
    EXPECT_EQ(shown[2], QStringLiteral("frmInfoFatture"));

    // The web link hands over the maker's site; opened, it says nothing.
    hooks.expectHandOver(QStringLiteral("https://"), true);
    EXPECT_TRUE(testenv::clicca(&m, "lblWeb"));
    ASSERT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.urls[0].scheme(), QStringLiteral("https"));
    EXPECT_TRUE(hooks.messages.empty());
    // The mail link reports a refused hand-over.
    hooks.expectHandOver(QStringLiteral("mailto:"), false);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&m, "lblEmail"));
    ASSERT_EQ(hooks.urls.size(), 2u);
    EXPECT_EQ(hooks.urls[1].scheme(), QStringLiteral("mailto"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Invio e-mail non riuscito"));
    // Its picture does the same.
    hooks.expectHandOver(QStringLiteral("mailto:"), false);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&m, "imgEmail"));
    ASSERT_EQ(hooks.urls.size(), 3u);
    EXPECT_EQ(hooks.urls[2].scheme(), QStringLiteral("mailto"));
    // Nothing is cleared between the links, so the counts add up: three hand-overs, but two
    // messages, because the web link was taken without one.
    EXPECT_EQ(hooks.messages.size(), 2u);
}

// A desktop with no program for web pages: the web link says so, by the mouse
// on its label or its picture and by the keys on its label, as the mail link
// does for a missing mail program.
TEST_F(MainMenuTest, WebLinkWithNoBrowserSaysSo)
{
    frmVardelio m;
    m.show();
    m.activateWindow();
    // Keyboard focus takes effect in an active window, so the two ways by keys need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    struct Via {
        const char *how;
        std::function<void()> follow;
    };
    const std::vector<Via> vie{
        {"click on the label", [&] { QTest::mouseClick(m.lblWeb, Qt::LeftButton); }},
        {"click on the picture", [&] { QTest::mouseClick(m.imgWeb, Qt::LeftButton); }},
        {"Enter on the label", [&] {
             m.lblWeb->setFocus(Qt::TabFocusReason);
             QTest::keyClick(m.lblWeb, Qt::Key_Return);
         }},
        {"Space on the label", [&] {
             m.lblWeb->setFocus(Qt::TabFocusReason);
             QTest::keyClick(m.lblWeb, Qt::Key_Space);
         }},
    };
    for (const Via &via : vie) {
        SCOPED_TRACE(via.how);
        // One window serves all four ways, so messages are cleared each time to make the count of
        // one exact.
        hooks.messages.clear();
        hooks.expectHandOver(frmVardelio::makerWeb(), false);
        hooks.answer(platform::Answer::Ok);
        via.follow();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Apertura del sito non riuscita"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Non è stato possibile individuare il software "
                                                   "predefinito per la navigazione in Internet."));
        // After the refusal the label must have its navy colour again and no override cursor may
        // be left, or the next way would start from a changed state.
        EXPECT_EQ(m.lblWeb->palette().color(QPalette::WindowText), QColor(platform::kNavy));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MainMenuTest, PictureButtonGoesBackToItsPlace)
{
    frmVardelio m;
    const QPoint design = m.imgEsci->pos();
    const QPoint guida = m.imgGuida->pos();
    // The right button is used on purpose in both events: the picture reacts to it as well.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.imgGuida, &press);
    QCoreApplication::sendEvent(m.imgGuida, &press);
    // Each press shifts the picture by 20 twips turned into whole pixels, so two presses give
    // twice px(20), which rounding can make different from px(40).
    EXPECT_EQ(m.imgGuida->pos(), guida + 2 * QPoint(platform::px(20), platform::px(20)));
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    // The release lies far from the picture, yet it still opens the help and puts the picture
    // back, undoing both presses at once.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(500, 500), QPointF(500, 500), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.imgGuida, &release);
    EXPECT_EQ(m.imgGuida->pos(), guida);
    EXPECT_EQ(hooks.modalTitles.size(), 1u);
    EXPECT_EQ(m.imgEsci->pos(), design);
    hooks.expectEnd();
    EXPECT_TRUE(testenv::clicca(&m, "imgEsci"));
    EXPECT_TRUE(hooks.ended);
}

// Uses the printing fixture because the last check needs a PDF target already in force:
// writeManual prints to a file of its own and has to put the earlier target back.
TEST_F(HelpPrintTest, ManualHoldsTheHelpTopics)
{
    const QString manual = folder.file(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(app::writeManual(manual));
    const QString text = testenv::pdfText(manual);
    EXPECT_TRUE(text.contains(QStringLiteral("Bolmeris 3.0 - Guida")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gestione della password di accesso")));
    // The job went to the manual, and the tests' own PDF target is back in force.
    EXPECT_EQ(platform::printToPdfFile(), pdf());
}
