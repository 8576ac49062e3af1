// The state Qt's own dialogs keep ("QtProject.conf" in the program folder):
// Qt opens it only in a folder of the run's own; the program reads it from
// the program folder without ever waiting on what stands there, and puts it
// back only through the write seam.
#include "app/core/Avvio.h"
#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <gtest/gtest.h>

namespace {

class ChooserState : public testenv::AppTest {
protected:
    QString state = folder.file(QStringLiteral("QtProject.conf"));

    void TearDown() override { storage::clearFault(); }

    // A file chooser made and gone, as one the user closed.
    void chooser()
    {
        delete platform::newFileChooser(nullptr, platform::ChooserKind::Save, QStringLiteral("Salva il foglio di lavoro"),
                                        folder.file(QStringLiteral("Fatture_2014.xlsx")), QString());
    }
    QStringList others() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .filter(QStringLiteral("QtProject"));
    }
};

} // namespace

// Each step of the copies failing in turn (each write whole or cut short,
// flush, sync, rename, removal): the program folder's file stays as it was,
// with nothing beside it; a chooser with no failure keeps its new state.
TEST_F(ChooserState, ItIsWrittenBackThroughTheWriteSeamOnly)
{
    const QByteArray old = "[FileDialog]\nviewMode=List\n";
    testenv::put(state, old);
    const std::vector<testenv::WriteFault> guasti = testenv::faultsOf([&] {
        chooser();
        return testenv::contentOf(state) != old;
    });
    ASSERT_FALSE(guasti.empty());
    for (const testenv::WriteFault &g : guasti) {
        SCOPED_TRACE(g);
        testenv::put(state, old);
        {
            const testenv::ArmedFault guasto(g);
            chooser();
        }
        EXPECT_EQ(testenv::contentOf(state), old);
        EXPECT_EQ(others(), QStringList{QStringLiteral("QtProject.conf")});
    }
    chooser();
    const QByteArray kept = testenv::contentOf(state);
    EXPECT_TRUE(kept.contains("[FileDialog]")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("viewMode=Detail")) << kept.toStdString();
    EXPECT_EQ(others(), QStringList{QStringLiteral("QtProject.conf")});
}

// Something that is no file at its name (a pipe, a folder, a link to a
// device or to nothing): a chooser opens and closes without waiting on it,
// and leaves it as it was.
TEST_F(ChooserState, WhatIsNoFileAtItsNameIsNeitherWaitedOnNorReplaced)
{
    for (const testenv::NotAFileCase &c : testenv::kNotAFiles) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testenv::makeNotAFile(c.kind, state, folder.file(QStringLiteral("nessuno"))));
        if (c.kind == testenv::NotAFileKind::Pipe) {
            testenv::PipeWatch watch(state);
            chooser();
            EXPECT_FALSE(watch.waitedOn());
        } else {
            chooser();
        }
        EXPECT_TRUE(testenv::stillThere(c.kind, state));
        if (c.kind == testenv::NotAFileKind::Folder)
            EXPECT_TRUE(QDir(state).removeRecursively());
        else
            EXPECT_TRUE(QFile::remove(state));
    }
}

namespace {

QStringList entries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What a folder holds, name by name: a file's bytes, a link's target.
QMap<QString, QByteArray> snapshot(const QString &path)
{
    QMap<QString, QByteArray> s;
    const QDir dir(path);
    for (const QString &name : entries(path)) {
        const QFileInfo f(dir.filePath(name));
        s.insert(name, f.isSymLink() ? "-> " + QFile::encodeName(f.symLinkTarget()) : testenv::contentOf(f.filePath()));
    }
    return s;
}

} // namespace

// "QtProject.conf" a link into a folder of the user's that holds other
// files: to a text file of theirs, to nothing, or made while a chooser is
// open. A chooser shown and closed leaves the link a link and that folder
// as it was, its target byte for byte; the chooser keeps no state then.
TEST_F(ChooserState, ALinkAtItsNameAndWhatItPointsAtAreLeftAlone)
{
    struct Caso {
        const char *name;
        const char *target;   // in the user's folder
        bool madeWhileOpen;   // the link made while the chooser is shown
    };
    const Caso casi[] = {
        {"a link to a text file", "appunti.txt", false},
        {"a link to nothing", "mancante.conf", false},
        {"a link made while the chooser is open", "appunti.txt", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir user;
        ASSERT_TRUE(user.isValid());
        const QString target = QDir(user.path()).filePath(QLatin1String(c.target));
        testenv::put(QDir(user.path()).filePath(QStringLiteral("appunti.txt")),
                     "Appunti di lavoro\nnon toccare\n[FileDialog] non è una sezione\n");
        testenv::put(QDir(user.path()).filePath(QStringLiteral("altro.conf")), "[Altro]\nchiave=valore\n");
        testenv::put(QDir(user.path()).filePath(QStringLiteral(".nascosto")), "x");
        ASSERT_TRUE(QFile::link(QDir(user.path()).filePath(QStringLiteral("appunti.txt")),
                                QDir(user.path()).filePath(QStringLiteral("collegamento.txt"))));
        const QMap<QString, QByteArray> before = snapshot(user.path());
        if (!c.madeWhileOpen) {
            ASSERT_TRUE(QFile::link(target, state));
        }
        {
            std::unique_ptr<QFileDialog> d(platform::newFileChooser(
                nullptr, platform::ChooserKind::Open, QStringLiteral("Apri"), folder.path(), QString()));
            hooks.expectModal(QStringLiteral("QFileDialog")); // shown here, to be looked at
            d->show();
            d->setViewMode(QFileDialog::List);
            QTest::qWait(20);
            if (c.madeWhileOpen) {
                ASSERT_TRUE(QFile::link(target, state));
            }
        }
        EXPECT_TRUE(QFileInfo(state).isSymLink());
        EXPECT_EQ(QFileInfo(state).symLinkTarget(), target);
        EXPECT_EQ(snapshot(user.path()), before);
        EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("QtProject.conf")});
        ASSERT_TRUE(QFile::remove(state));
    }
}

namespace {

const char kRunFolder[] = "BOLMERIS_CHOOSER_FOLDER";

// Another copy of the program on the same program folder, run with a
// temporary folder of the test's: this test program run again, in one of the
// tests below.
class OtherRun {
public:
    OtherRun(const QString &temp, const QString &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QString::fromLatin1(kRunFolder), folder);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~OtherRun()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // A chooser shown, up until the run is killed; true once it is up.
    bool chooserUp()
    {
        run(QStringLiteral("ChooserStateRun.DISABLED_AChooserUpUntilKilled"));
        QByteArray out;
        while (!out.contains("CHOOSER-UP") && m_process.waitForReadyRead(testenv::kLimiteBlocco))
            out += m_process.readAll();
        return out.contains("CHOOSER-UP");
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // The start-up's clean-up, run to its end; true when it passed.
    bool startUp()
    {
        run(QStringLiteral("ChooserStateRun.DISABLED_StartUp"));
        return testenv::attendiFine(m_process) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

private:
    void run(const QString &test)
    {
        testenv::avvia(m_process, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
    }
    QProcess m_process;
};

} // namespace

// Run by the test below in processes of their own.
TEST(ChooserStateRun, DISABLED_AChooserUpUntilKilled)
{
    testenv::Hooks hooks;
    platform::setProgramFolder(qEnvironmentVariable(kRunFolder));
    std::unique_ptr<QFileDialog> d(platform::newFileChooser(nullptr, platform::ChooserKind::Open,
                                                            QStringLiteral("Apri"), platform::programFolder(), QString()));
    hooks.expectModal(QStringLiteral("QFileDialog")); // shown here, to be looked at
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    std::printf("CHOOSER-UP\n");
    std::fflush(stdout);
    QTest::qWait(testenv::kLimiteBlocco);
}

TEST(ChooserStateRun, DISABLED_StartUp)
{
    testenv::Hooks hooks;
    platform::setProgramFolder(qEnvironmentVariable(kRunFolder));
    app::pulisciCartellaProgramma();
}

// Runs killed with a chooser up leave their copy of its state in the system's
// temporary folder; the next start removes each, and leaves alone that of a
// copy running meanwhile, until it too is killed.
TEST_F(ChooserState, TheNextStartRemovesTheCopyOfAKilledRun)
{
    testenv::put(state, "[FileDialog]\nviewMode=List\n");
    const QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    OtherRun live(temp.path(), folder.path());
    ASSERT_TRUE(live.chooserUp());
    const QStringList ofTheLive = entries(temp.path());
    ASSERT_FALSE(ofTheLive.isEmpty());
    const QMap<QString, QByteArray> liveCopy = snapshot(QDir(temp.path()).filePath(ofTheLive.value(0)));
    for (int kill = 0; kill < 3; ++kill) {
        OtherRun killed(temp.path(), folder.path());
        ASSERT_TRUE(killed.chooserUp());
        killed.kill();
    }
    ASSERT_TRUE(OtherRun(temp.path(), folder.path()).startUp());
    EXPECT_EQ(entries(temp.path()), ofTheLive);
    EXPECT_EQ(snapshot(QDir(temp.path()).filePath(ofTheLive.value(0))), liveCopy);

    live.kill();
    ASSERT_TRUE(OtherRun(temp.path(), folder.path()).startUp());
    EXPECT_EQ(entries(temp.path()), QStringList());
    EXPECT_EQ(testenv::contentOf(state), "[FileDialog]\nviewMode=List\n");
}
