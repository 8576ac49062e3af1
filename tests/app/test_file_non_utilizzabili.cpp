// Something that is no file at the name of one of the program's files
// during the work: each name is told in one box, however many opens met it.
// (The start-up with it at the password store's name: test_login.cpp.)
#include "app/AvvisoDiari.h"
#include "customers/core/RecordCliente.h"
#include "shared/core/Schede.h"
#include "storage/RecordArchive.h"
#include "storage/RecordScan.h"
#include "storage/SafeWrite.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

class FileNonUtilizzabiliTest : public testenv::AppTest {
protected:
    void TearDown() override
    {
        storage::setNotAFileHandler({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A pipe at the customers' file: a save and a scan in four runs fail at
// once, and the user is told its name in one box.
TEST_F(FileNonUtilizzabiliTest, EachNameIsToldInOneBox)
{
    const storage::RecordLayout &l = customers::kLayoutCliente;
    const QString path = storage::programFilePath(l);
    ASSERT_TRUE(testenv::makeNotAFile(testenv::NotAFileKind::Pipe, path, QString()));
    testenv::PipeWatch watch(path);
    app::avvisaFileNonUtilizzabili();
    EXPECT_NE(shared::scriviScheda(l, 1, l.blankValues()), shared::Esito::Fatto);
    EXPECT_FALSE(storage::scanBlocksInParts(path, l, 4, [](const storage::ScanPart &, QByteArrayView, qint64) {}));
    EXPECT_FALSE(storage::copyFile(path, folder.file("copia.bak")));
    hooks.answer(platform::Answer::Ok);
    QCoreApplication::processEvents();
    EXPECT_FALSE(watch.waitedOn());
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File non utilizzabile"));
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Il file \"%1\" non è un file che il programma possa usare")
                                                .arg(QDir::toNativeSeparators(path))))
        << qPrintable(hooks.lastText());
    EXPECT_TRUE(testenv::stillThere(testenv::NotAFileKind::Pipe, path));
    // Told again at the next failed action, once its box was closed.
    hooks.answer(platform::Answer::Ok);
    EXPECT_NE(shared::scriviScheda(l, 1, l.blankValues()), shared::Esito::Fatto);
    QCoreApplication::processEvents();
    EXPECT_EQ(hooks.messages.size(), 2u);
}

} // namespace
