// How the program meets the desktop: Qt's own texts in Italian, hand-overs
// that report the desktop's failure, print jobs that tell a cancel from a
// failure, the focus mark, and the one picture registry.
#include "app/frmHelpForm.h"
#include "platform/Desktop.h"
#include "platform/core/Locale.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "printing/StampaCasellaTesto.h"
#include "platform/LongList.h"
#include "support/LimiteBlocco.h"
#include "support/RapportoDue.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>

namespace {

TEST(Desktop, QtSpeaksItalian)
{
    ASSERT_TRUE(platform::installItalianTranslation());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Cerca in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    // The chooser's dates, as the desktop's start sets them.
    EXPECT_EQ(QLocale().monthName(12), "dicembre");
    // A text box's own context menu, as the user opens it.
    QLineEdit box;
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    ASSERT_FALSE(texts.isEmpty());
    for (const char *english : {"&Undo", "Cu&t", "&Paste", "Select All"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << texts.join('|').toStdString();
}

// A fake desktop: `xdg-mime query default TYPE` answers from a list of the
// types that have a program; the opener records what it was given.
class HandOver : public testenv::AppTest {
protected:
    QTemporaryDir dir;
    platform::ShellHook saved;
    QString handled, opened;

    void SetUp() override
    {
        saved = platform::shellHook();
        platform::setShellHook(nullptr);
        handled = dir.filePath("handled");
        opened = dir.filePath("opened");
        script("query", "#!/bin/sh\ngrep -qxF \"$3\" '" + handled + "' && echo program.desktop\nexit 0\n");
        // The record appears whole or not at all: a reader waiting for the
        // file never reads it half written.
        script("opener", "#!/bin/sh\necho \"$1\" > '" + opened + ".$$' && mv '" + opened + ".$$' '" + opened + "'\n");
        platform::setDesktopCommandsForTesting(dir.filePath("query"), dir.filePath("opener"));
    }
    void TearDown() override
    {
        platform::setDesktopCommandsForTesting(QString(), QString());
        platform::setShellHook(saved);
    }
    void script(const QString &name, const QString &text)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void desktopHandles(const QStringList &types)
    {
        QFile f(handled);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((types.join('\n') + '\n').toUtf8());
    }
    QStringList openedLinks()
    {
        // The opener runs detached: wait for it to write.
        if (!QTest::qWaitFor([&] { return QFile::exists(opened); }, testenv::kLimiteBlocco))
            return {};
        QFile f(opened);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(HandOver, FailsWhenTheDesktopHasNoProgram)
{
    const QString pdf = folder.file("Guida.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    f.close();
    const QString csv = folder.file("Fatture.csv");
    QFile c(csv);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write("a;b\n");
    c.close();

    struct Case {
        QStringList handled;
        QUrl url;
        bool result;
    };
    const Case cases[] = {
        {{}, QUrl("mailto:autore@example.com?Subject=Bolmeris"), false},
        {{"x-scheme-handler/mailto"}, QUrl("mailto:autore@example.com?Subject=Bolmeris"), true},
        {{"x-scheme-handler/mailto"}, QUrl("https://www.example.com"), false},
        {{"x-scheme-handler/https"}, QUrl("https://www.example.com"), true},
        {{"x-scheme-handler/tel"}, QUrl("tel:+39061234567"), true},
        {{"text/plain"}, QUrl::fromLocalFile(pdf), false},
        {{"application/pdf"}, QUrl::fromLocalFile(pdf), true},
        // A CSV file is also text: a text program opens it.
        {{"text/plain"}, QUrl::fromLocalFile(csv), true},
    };
    for (const Case &k : cases) {
        QFile::remove(opened);
        desktopHandles(k.handled);
        EXPECT_EQ(platform::openUrl(k.url), k.result) << k.url.toString().toStdString();
        const QStringList links = k.result ? openedLinks() : QStringList();
        EXPECT_EQ(links.size(), k.result ? 1 : 0) << k.url.toString().toStdString();
        EXPECT_FALSE(!k.result && QFile::exists(opened)) << "started without a program";
    }
    desktopHandles({"application/pdf"});
    EXPECT_FALSE(platform::openDocument(folder.file("Manca.pdf")));
    EXPECT_TRUE(platform::canOpenType("application/pdf"));
    EXPECT_FALSE(platform::canOpenType("application/vnd.oasis.opendocument.text"));
    EXPECT_EQ(platform::handOverType(QUrl("MAILTO:a@b.it")), "x-scheme-handler/mailto");
}

// A document not opened says why: no file, no program for its type (or a
// type it is a kind of), or a program that did not start.
TEST_F(HandOver, SaysWhyADocumentWasNotOpened)
{
    const QString pdf = folder.file("Guida.pdf"), csv = folder.file("Fatture.csv");
    testenv::put(pdf, "%PDF-1.4\n%%EOF\n");
    testenv::put(csv, "a;b\n");
    using platform::Opening;
    const struct {
        QString file;
        QStringList handled;
        bool opener; // the opener is there
        Opening result;
    } cases[] = {
        {folder.file("Manca.pdf"), {"application/pdf"}, true, Opening::FileMissing},
        {pdf, {"text/plain"}, true, Opening::NoProgram},
        {pdf, {"application/pdf"}, true, Opening::Opened},
        {csv, {"text/plain"}, true, Opening::Opened},
        {pdf, {"application/pdf"}, false, Opening::ProgramFailed},
        {csv, {"text/plain"}, false, Opening::ProgramFailed},
        {csv, {}, false, Opening::NoProgram},
    };
    for (const auto &k : cases) {
        const std::string what = k.file.toStdString() + " " + k.handled.join(' ').toStdString();
        QFile::remove(opened);
        desktopHandles(k.handled);
        platform::setDesktopCommandsForTesting(dir.filePath("query"), dir.filePath(k.opener ? "opener" : "missing"));
        EXPECT_EQ(platform::openDocumentOrWhy(k.file), k.result) << what;
        if (k.result == Opening::Opened) {
            EXPECT_EQ(openedLinks(), QStringList{QUrl::fromLocalFile(k.file).toString()}) << what;
        }
    }
}

TEST_F(HandOver, HelpWindowReportsAMissingPdfViewer)
{
    QFile f(folder.file("Guida.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    f.close();
    desktopHandles({});
    frmHelpForm w;
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "lblPDF"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    // The guide is there: what is missing is a program for PDF documents.
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Su questo computer non è stato trovato un programma per la "
                                               "lettura dei documenti PDF con cui aprire la guida."));
    EXPECT_EQ(hooks.lastTitle(), "Attenzione: impossibile aprire il file");
}

TEST_F(HandOver, WithoutTheDesktopsAnswerTheOpenerDecides)
{
    platform::setDesktopCommandsForTesting(dir.filePath("missing-query"), dir.filePath("opener"));
    EXPECT_TRUE(platform::openUrl(QUrl("https://www.example.com")));
    EXPECT_EQ(openedLinks().size(), 1);
    EXPECT_FALSE(platform::canOpenType("application/pdf")); // cannot tell: no
    platform::setDesktopCommandsForTesting(dir.filePath("missing-query"), dir.filePath("missing-opener"));
    EXPECT_FALSE(platform::openUrl(QUrl("https://www.example.com")));
}

using printing::StampaCasellaTesto;

class PrintCancel : public testenv::AppTest {
protected:
    QString saved = platform::printToPdfFile();
    void SetUp() override { platform::setPrintToPdfFile(QString()); }
    void TearDown() override { platform::setPrintToPdfFile(saved); }
};

TEST_F(PrintCancel, CancelIsSilentFailureIsReported)
{
    QFont font(QStringLiteral("Verdana"), 10);
    {
        hooks.files.push_back(QString()); // the user cancels the PDF file choice
        platform::PrintJob job("Guida in linea", platform::pdfPrinterName());
        EXPECT_FALSE(job.isValid());
        EXPECT_TRUE(job.cancelled());
        EXPECT_FALSE(StampaCasellaTesto(job, "Testo", font, Qt::AlignLeft, 600, 600, 300, 10));
        EXPECT_TRUE(hooks.messages.empty());
    }
    {
        platform::PrintJob job("Guida in linea", "Stampante che non esiste");
        EXPECT_FALSE(job.isValid());
        EXPECT_FALSE(job.cancelled());
        hooks.answer(platform::Answer::Ok);
        EXPECT_FALSE(StampaCasellaTesto(job, "Testo", font, Qt::AlignLeft, 600, 600, 300, 10));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8("Si è verificato un errore durante l'operazione di stampa."));
    }
}

TEST_F(PrintCancel, HelpTopicPrintCancelledShowsNothing)
{
    if (platform::defaultPrinterName() != platform::pdfPrinterName())
        GTEST_SKIP() << "this machine has a printer: the print would not ask for a file";
    frmHelpForm w;
    w.txtTesto->setPlainText("Un argomento");
    hooks.answer(platform::Answer::Yes);
    hooks.files.push_back(QString());
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u); // the question only
    EXPECT_EQ(hooks.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(hooks.files.empty());
}

// The start-up's helper for the fonts: a start that ends before the first
// window (another copy holds the folder) leaves no thread running, and after
// it the fonts answer as they do without it.
TEST(Desktop, StartAheadEndsWhicheverWayTheStartEnds)
{
    { platform::StartAhead ended; }
    platform::StartAhead ahead;
    ahead.finish();
    ahead.finish();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    QLineEdit box(QStringLiteral("Bolmeris"));
    EXPECT_GT(box.fontMetrics().horizontalAdvance(box.text()), 0);
}

TEST(Desktop, FocusedButtonIsMarked)
{
    QPushButton b(QStringLiteral("Entra"));
    b.resize(120, 30);
    auto paint = [&](bool focus) {
        QImage img(b.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        opt.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (focus)
            opt.state |= QStyle::State_HasFocus;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &opt, &p, &b);
        return img;
    };
    const QImage plain = paint(false), focused = paint(true);
    // The mark: a dotted line 4 pixels inside the button's top edge, along
    // most of its width, where the style's own outline does not reach.
    int differing = 0;
    for (int x = 8; x < b.width() - 8; ++x)
        differing += plain.pixel(x, 4) != focused.pixel(x, 4);
    EXPECT_GT(differing, 30);
}

// A list box the user cannot type into (the print dialog's printers) shows
// that Tab brought the focus to it, as a button does.
TEST(Desktop, FocusedListBoxIsMarked)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    auto *list = new QComboBox(&w);
    list->addItems({QStringLiteral("File PDF"), QStringLiteral("Stampante")});
    box->setGeometry(10, 10, 200, 24);
    list->setGeometry(10, 50, 300, 24);
    w.resize(320, 90);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    box->setFocus(Qt::OtherFocusReason);
    const QImage plain = list->grab().toImage();
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    const QImage focused = list->grab().toImage();
    ASSERT_EQ(plain.size(), focused.size());
    // The style's own outline, on the box's edge, is faint; the mark is a
    // dotted line inside the box, above the text, along most of its width.
    int longest = 0;
    for (int y = 2; y < focused.height() - 2; ++y) {
        int differing = 0;
        for (int x = 0; x < focused.width(); ++x)
            differing += plain.pixel(x, y) != focused.pixel(x, y);
        longest = std::max(longest, differing);
    }
    EXPECT_GT(longest, focused.width() / 5);
}

TEST(Pictures, OnePicturePerMeaning)
{
    const QStringList meanings = platform::pictureMeanings();
    for (const char *m : {"aiuto", "esci", "chiudi", "stampa", "copia", "email", "salva", "pdf"})
        EXPECT_TRUE(meanings.contains(QString::fromLatin1(m))) << m;
    QHash<QByteArray, QString> seen;
    for (const QString &m : meanings) {
        for (int size : {16, 37}) {
            const QPixmap pm = platform::picture(m, size);
            EXPECT_EQ(pm.size(), QSize(size, size)) << m.toStdString();
        }
        const QImage img = platform::picture(m, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        const QByteArray bits(reinterpret_cast<const char *>(img.constBits()), int(img.sizeInBytes()));
        EXPECT_FALSE(seen.contains(bits)) << m.toStdString() << " looks like " << seen.value(bits).toStdString();
        seen.insert(bits, m);
    }
    // Unknown meanings still give a picture, never a blank.
    EXPECT_FALSE(platform::picture("qualcosa di nuovo", 24).isNull());
}

// The folders in /proc of the threads of Qt's own pool in this process.
QStringList filiDelPool()
{
    QStringList out;
    const QDir fili(QStringLiteral("/proc/self/task"));
    for (const QString &f : fili.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nome(fili.filePath(f + QStringLiteral("/comm")));
        if (nome.open(QIODevice::ReadOnly) && nome.readAll().startsWith("Thread (pooled)"))
            out << fili.filePath(f);
    }
    return out;
}

// The threads of Qt's own pool, each with the times it has been woken (its
// switches off the processor: a thread that waits for work and is given
// some is switched off again once it is done).
std::map<QString, qint64> filiDelPoolDiQt()
{
    std::map<QString, qint64> out;
    for (const QString &filo : filiDelPool()) {
        QFile stato(filo + QStringLiteral("/status"));
        qint64 cambi = 0;
        if (stato.open(QIODevice::ReadOnly))
            for (const QByteArray &riga : stato.readAll().split('\n'))
                if (riga.contains("ctxt_switches:"))
                    cambi += riga.mid(riga.indexOf(':') + 1).trimmed().toLongLong();
        out[filo] = cambi;
    }
    return out;
}

// Whether every thread of Qt's pool is asleep, waiting for work.
bool filiTuttiInAttesa()
{
    for (const QString &filo : filiDelPool()) {
        QFile stat(filo + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // The state follows the name, which ends with the last ')'.
        if (s.mid(s.lastIndexOf(')') + 2, 1) != "S")
            return false;
    }
    return QThreadPool::globalInstance()->activeThreadCount() == 0;
}

// A long list shown and painted whole, its scroll bars and focus frame too,
// and a large picture scaled and converted, give no work to the threads of
// Qt's pool: the main thread waits for no thread a busy desktop may hold up.
// In a process of its own, where the pool's threads are only those the check
// starts.
TEST(PitturaSulChiamante, DISABLED_TheMainThreadGivesThePoolNoWork)
{
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // What the check stands on: a fill of many lines, on a thread of the
    // program's other than the main one, is one Qt hands to its pool, whose
    // threads then wait for more.
    std::thread([] {
        QImage img(40, 700, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 40, 0);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, Qt::gray);
        p.fillRect(img.rect(), g);
    }).join();
    ASSERT_TRUE(QTest::qWaitFor([] { return filiTuttiInAttesa(); }, testenv::kLimiteBlocco));
    const std::map<QString, qint64> prima = filiDelPoolDiQt();
    ASSERT_FALSE(prima.empty()) << "Qt's painter hands no fill to its pool: the check stands on nothing";

    QStringList righe;
    for (int i = 0; i < 50000; ++i)
        righe << QStringLiteral("Articolo %1 della lista lunga, con una descrizione che va oltre il bordo").arg(i);
    QStringListModel modello(righe);
    platform::LongList lista;
    lista.setModel(&modello);
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lista.resize(300, 700);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    lista.repaint();
    lista.verticalScrollBar()->setValue(25000);
    lista.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(filiDelPoolDiQt(), prima) << "the list's paint woke a pool thread, or started one more";
    // A large picture made smaller smoothly, as a photo is for its card.
    QImage foto(3000, 2000, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    EXPECT_EQ(foto.scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation).size(), QSize(600, 400));
    EXPECT_FALSE(foto.convertToFormat(QImage::Format_ARGB32).isNull());
    EXPECT_EQ(filiDelPoolDiQt(), prima) << "a picture's scaling woke a pool thread, or started one more";
}

TEST(PitturaSulChiamante, ALongListPaintsOnTheCallingThreadAlone)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    testenv::eseguiInFiglio(QStringLiteral("PitturaSulChiamante.DISABLED_TheMainThreadGivesThePoolNoWork"), env);
}

TEST(PitturaSulChiamante, ALongListPaintsOnTheCallingThreadAloneAtRatioTwo)
{
    testenv::eseguiARapportoDue(QStringLiteral("PitturaSulChiamante.DISABLED_TheMainThreadGivesThePoolNoWork"));
}

} // namespace
