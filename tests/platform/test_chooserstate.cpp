// The state Qt's own dialogs keep ("QtProject.conf" in the program folder):
// Qt opens it only in a folder of the run's own; the program reads it from
// the program folder without ever waiting on what stands there, and puts it
// back only through the write seam.
#include "platform/Dialogs.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFileDialog>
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
