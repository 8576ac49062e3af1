// The file chooser speaks Italian whatever the desktop's language: folder
// types, modification dates in Italian, and its four columns fit a
// 1024 x 768 screen.
#include "app/frmChkDate.h"
#include "platform/core/Locale.h"
#include "platform/Dialogs.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/TestEnv.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace {

const QDateTime kModifica(QDate(2026, 12, 12), QTime(9, 30));

TEST(FileChooser, FolderTypeAndDatesAreItalianAndColumnsFit)
{
    testenv::Hooks hooks;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archivi")));
    {
        QFile f(dir.filePath(QStringLiteral("Fatture_2014.xlsx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kModifica, QFileDevice::FileModificationTime));
    }
    for (platform::ChooserKind kind : {platform::ChooserKind::Save, platform::ChooserKind::Open}) {
        std::unique_ptr<QFileDialog> d(platform::newFileChooser(
            nullptr, kind, QStringLiteral("Salva il foglio di lavoro"),
            dir.filePath(QStringLiteral("Fatture_2014.xlsx")),
            QStringLiteral("Cartella di lavoro di Excel (*.xlsx)")));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Salva il foglio di lavoro"));
        hooks.expectModal(QStringLiteral("QFileDialog")); // shown here, to be looked at
        d->show();
        auto *tree = d->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->isVisible()) << "detail view";
        QAbstractItemModel *m = tree->model();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount(tree->rootIndex()) >= 2; }, testenv::kLimiteBlocco));
        ASSERT_EQ(m->rowCount(tree->rootIndex()), 2);
        QMap<QString, int> riga;
        for (int r = 0; r < 2; ++r)
            riga.insert(m->index(r, 0, tree->rootIndex()).data().toString(), r);
        auto cella = [&](const char *nome, int colonna) {
            return m->index(riga.value(QString::fromLatin1(nome)), colonna, tree->rootIndex()).data().toString();
        };
        QHeaderView *h = tree->header();
        // The widest text of a column, as the view draws it.
        auto largo = [&](int c) {
            int l = tree->fontMetrics().horizontalAdvance(m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < m->rowCount(tree->rootIndex()); ++r)
                l = qMax(l, tree->fontMetrics().horizontalAdvance(m->index(r, c, tree->rootIndex()).data().toString()));
            return l;
        };
        auto colonneIntere = [&] {
            for (int c = 1; c < h->count(); ++c)
                if (h->sectionSize(c) < largo(c))
                    return false;
            return true;
        };
        const QString data = QLocale(QLocale::Italian, QLocale::Italy).toString(kModifica, QLocale::ShortFormat);
        // The view fills its cells and fits its columns to them after it is shown.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return cella("Archivi", 2) == QStringLiteral("Cartella") && cella("Fatture_2014.xlsx", 3) == data &&
                         colonneIntere(); },
            testenv::kLimiteBlocco));
        EXPECT_EQ(cella("Archivi", 2), QStringLiteral("Cartella"));
        EXPECT_EQ(cella("Fatture_2014.xlsx", 3), data);
        for (int c = 0; c < 4; ++c)
            EXPECT_NE(m->headerData(c, Qt::Horizontal).toString(),
                      QStringList({"Name", "Size", "Type", "Date Modified"}).at(c));

        // Every column shows its widest text whole, within the view.
        EXPECT_LE(d->width(), 1024 - 40);
        EXPECT_LE(d->height(), 768 - 60);
        int totale = 0;
        for (int c = 0; c < h->count(); ++c) {
            totale += h->sectionSize(c);
            if (c > 0) {
                EXPECT_GE(h->sectionSize(c), largo(c)) << c;
            }
        }
        EXPECT_GE(h->sectionSize(0), 200);
        EXPECT_LE(totale, tree->viewport()->width());
    }
}

// The chooser's state (Qt's recent folders and view) stays with the rest of
// the program's data, in the program folder; the user's configuration
// folder is not written.
TEST(FileChooser, KeepsItsStateInTheProgramFolder)
{
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    const QString utente =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
    const bool cera = QFile::exists(utente);
    const QDateTime prima = QFileInfo(utente).lastModified();
    {
        std::unique_ptr<QFileDialog> d(platform::newFileChooser(
            nullptr, platform::ChooserKind::Save, QStringLiteral("Salva il foglio di lavoro"),
            folder.file(QStringLiteral("Fatture_2014.xlsx")), QStringLiteral("Cartella di lavoro di Excel (*.xlsx)")));
        hooks.expectModal(QStringLiteral("QFileDialog")); // shown here, to be looked at
        d->show();
        QTest::qWait(20);
    }
    QFile stato(folder.file(QStringLiteral("QtProject.conf")));
    ASSERT_TRUE(stato.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stato.readAll().contains("[FileDialog]"));
    EXPECT_EQ(QFile::exists(utente), cera);
    EXPECT_EQ(QFileInfo(utente).lastModified(), prima);
}

// Run by the test below in a process of its own with the desktop's locale
// given; Qt reads it once, so each locale needs a new process.
TEST(FileChooser, DISABLED_SystemDatesAndNumbersInItalian)
{
    EXPECT_EQ(QLocale::system().monthName(12), QStringLiteral("dicembre"));
    EXPECT_EQ(QLocale::system().toString(kModifica, QLocale::ShortFormat),
              QLocale(QLocale::Italian, QLocale::Italy).toString(kModifica, QLocale::ShortFormat));
    // The chooser's sizes are Italian; the desktop's own separator is still
    // known, for the window that checks it.
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale::system().formattedDataSize(44493), QStringLiteral("43,45 KiB"));
    EXPECT_EQ(QLocale::system().formattedDataSize(2), QStringLiteral("2 byte"));
    EXPECT_EQ(platform::systemDecimalSeparator(), qEnvironmentVariable("BOLMERIS_ATTESO_DECIMALE"));
    // The date check window still shows the desktop's own date settings.
    const QLocale desktop(qEnvironmentVariable("BOLMERIS_ATTESO_DATE"));
    frmChkDate d;
    EXPECT_EQ(d.lblBreve->text(), desktop.toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(d.lblEstesa->text(), desktop.toString(QDate::currentDate(), QLocale::LongFormat));
    // The environment is the desktop's again for everything started later.
    EXPECT_EQ(qEnvironmentVariable("LC_TIME"), qEnvironmentVariable("BOLMERIS_ATTESO_LC_TIME"));
    EXPECT_EQ(qEnvironmentVariable("LC_NUMERIC"), qEnvironmentVariable("BOLMERIS_ATTESO_LC_NUMERIC"));
    EXPECT_EQ(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("BOLMERIS_ATTESO_LC_ALL"));
}

TEST(FileChooser, DatesAndSizesAreItalianWhateverTheDesktopsLanguage)
{
    struct Caso {
        QStringList env;
        const char *decimale;
        const char *date; // the desktop's own dates
    };
    const Caso casi[] = {
        {{"LANG=C"}, ".", "C"},
        {{"LANG=en_US.UTF-8"}, ".", "en_US"},
        {{"LC_ALL=en_GB.UTF-8", "LANG=it_IT.UTF-8"}, ".", "en_GB"},
        {{"LANG=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}, ",", "en_US"},
    };
    for (const Caso &c : casi) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(v));
        for (const QString &kv : c.env)
            env.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        env.insert(QStringLiteral("BOLMERIS_ATTESO_DECIMALE"), QString::fromLatin1(c.decimale));
        env.insert(QStringLiteral("BOLMERIS_ATTESO_DATE"), QString::fromLatin1(c.date));
        env.insert(QStringLiteral("BOLMERIS_ATTESO_LC_TIME"), env.value(QStringLiteral("LC_TIME")));
        env.insert(QStringLiteral("BOLMERIS_ATTESO_LC_ALL"), env.value(QStringLiteral("LC_ALL")));
        env.insert(QStringLiteral("BOLMERIS_ATTESO_LC_NUMERIC"), env.value(QStringLiteral("LC_NUMERIC")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        testenv::avvia(p, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=FileChooser.DISABLED_SystemDatesAndNumbersInItalian")});
        ASSERT_TRUE(testenv::attendiFine(p));
        const QString out = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << c.env.join(u' ').toStdString() << "\n" << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    }
}

// A name or path typed into the chooser and Enter choose it, in every kind of
// chooser, also when Qt counts another window as active while the keys reach
// the chooser (real typing under a window manager: the completion list takes
// the keyboard and the chooser is told it lost the focus). The chooser used
// to keep every folder the typed path passed through ("/", "/tmp", ...)
// selected out of sight: Enter emptied the name box, "Apri" went grey and
// the chooser stayed, and only the mouse could leave it.
TEST(FileChooser, TypedPathAndEnterChooseItWhileAnotherWindowIsActive)
{
    struct Caso {
        platform::ChooserKind kind;
        const char *filter;
        const char *typed; // in the program folder, typed as an absolute path
    };
    const Caso casi[] = {
        {platform::ChooserKind::Open, "Anno solare (*.iva)", "2026.iva"},
        {platform::ChooserKind::Save, "Documento PDF (*.pdf)", "Stampa.pdf"},
        {platform::ChooserKind::Folder, "", "Foto"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.typed);
        testenv::Hooks hooks;
        testenv::ProgramFolder folder;
        {
            QFile archivio(folder.file(QStringLiteral("2026.iva")));
            ASSERT_TRUE(archivio.open(QIODevice::WriteOnly));
            archivio.write(QByteArray(3708, ' '));
        }
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Foto")));
        std::unique_ptr<QFileDialog> d(platform::newFileChooser(nullptr, c.kind, QStringLiteral("Scelta"),
                                                                folder.path(), QString::fromLatin1(c.filter)));
        hooks.expectModal(QStringLiteral("QFileDialog")); // shown here, driven by keys
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        auto *box = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->hasFocus());
        ASSERT_NE(box->completer(), nullptr);

        // Another window becomes the active one; the keys still reach the
        // chooser's window, to its completion list when that is open and to
        // the name box otherwise, one at a time as a user types them.
        QWidget altra;
        altra.resize(60, 40);
        altra.show();
        altra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
        const QString percorso = folder.file(QString::fromLatin1(c.typed));
        bool completato = false;
        for (const QChar ch : percorso) {
            QTest::keyClick(d->windowHandle(), char(ch.unicode()));
            QTest::qWait(10);
            completato = completato || box->completer()->popup()->isVisible();
        }
        EXPECT_TRUE(completato) << "the completion list was shown while typing";
        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, testenv::kLimiteBlocco)) << "the chooser stayed open";
        EXPECT_EQ(d->result(), int(QDialog::Accepted));
        EXPECT_EQ(d->selectedFiles().join(u'|').toStdString(), percorso.toStdString());
    }
}

} // namespace

