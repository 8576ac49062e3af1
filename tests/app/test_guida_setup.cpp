// The manual "Guida.pdf" of the set-up step: written whole or not at all, a
// guide that does not read whole written again, and a failure told with a
// non-zero status.
#include "app/Manuale.h"
#include "app/core/GuidaPdf.h"
#include "support/MemoriaLimitata.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class GuidaTest : public testenv::AppTest {
protected:
    QTemporaryDir casa;

    QByteArray guida()
    {
        const QString file = folder.file(QStringLiteral("Guida_campione.pdf"));
        EXPECT_TRUE(app::writeManual(file));
        return testenv::contentOf(file);
    }

    // Runs the set-up step on `cartella`, with a scratch home.
    testenv::EsitoSetup setup(const QString &cartella) { return testenv::eseguiSetup(cartella, casa.path()); }
};

TEST_F(GuidaTest, AGuideReadsWholeOnlyWithAllItsBytes)
{
    const QByteArray intera = guida();
    ASSERT_GT(intera.size(), 1000);
    EXPECT_TRUE(app::pdfIntero(intera));
    struct Caso {
        const char *name;
        QByteArray bytes;
    };
    QByteArray senzaUnByte = intera;
    senzaUnByte.remove(intera.size() / 2, 1);
    QByteArray senzaBlocco = intera;
    senzaBlocco.remove(4096, 4096); // a block lost in the middle
    const std::vector<Caso> rotte = {
        {"empty", QByteArray()},
        {"cut at 4 KB", intera.left(4096)},
        {"cut in half", intera.left(intera.size() / 2)},
        {"without its trailer", intera.left(intera.lastIndexOf("trailer"))},
        {"without %%EOF", intera.left(intera.lastIndexOf("%%EOF"))},
        {"one byte lost in the middle", senzaUnByte},
        {"a block lost in the middle", senzaBlocco},
        {"not a PDF", QByteArray("Guida\n%%EOF\n")},
        {"zeros where a block was", intera.left(4096) + QByteArray(4096, '\0') + intera.mid(8192)},
    };
    for (const Caso &c : rotte)
        EXPECT_FALSE(app::pdfIntero(c.bytes)) << c.name;
}

// A file of 8 GB (sparse: no disk taken) at the guide's name, starting as a
// guide does, is not one: never read, in a process whose memory may grow far
// less than that.
TEST_F(GuidaTest, AHugeFileAtTheGuidesNameIsNotRead)
{
    const QString file = folder.file(QStringLiteral("Guida.pdf"));
    testenv::put(file, guida());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(8) << 30));
    }
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] { return !app::guidaIntegra(file); }));
    EXPECT_EQ(QFileInfo(file).size(), qint64(8) << 30);
}

// A guide that an earlier run left cut is written again; a whole one is kept.
TEST_F(GuidaTest, TheSetUpWritesACutGuideAgain)
{
    const QString cartella = folder.path();
    const QString file = folder.file(QStringLiteral("Guida.pdf"));
    const QByteArray intera = guida();
    testenv::put(file, intera.left(intera.size() / 3));
    const testenv::EsitoSetup e = setup(cartella);
    EXPECT_EQ(e.status, 0) << e.errori.toStdString();
    EXPECT_TRUE(app::guidaIntegra(file));
    EXPECT_TRUE(testenv::pdfText(file).contains(QStringLiteral("Bolmeris 3.0 - Guida")));

    // Whole: left as it is (its bytes unchanged, the time of writing included).
    const QByteArray scritta = testenv::contentOf(file);
    EXPECT_EQ(setup(cartella).status, 0);
    EXPECT_EQ(testenv::contentOf(file), scritta);
}

// On a disk with too little room the set-up says so and ends with a non-zero
// status, leaving no guide at all (needs root to mount a small tmpfs).
TEST_F(GuidaTest, TheSetUpOnAFullDiskFailsAndLeavesNoGuide)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("12k"))
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_GT(guida().size(), 12 * 1024);
    const testenv::EsitoSetup e = setup(disk.path());
    EXPECT_NE(e.status, 0);
    EXPECT_TRUE(e.errori.contains(disk.file(QStringLiteral("Guida.pdf")))) << e.errori.toStdString();
    EXPECT_TRUE(e.errori.contains(QStringLiteral("spazio"))) << e.errori.toStdString();
    EXPECT_FALSE(QFile::exists(disk.file(QStringLiteral("Guida.pdf"))));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Guida")),
              QStringList());
}

// On a full disk the set-up says why the password store was not written, as
// it does for the guide (needs root to mount a small tmpfs).
TEST_F(GuidaTest, TheSetUpOnAFullDiskSaysWhyThePasswordStoreIsNotWritten)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("64k"))
        GTEST_SKIP() << "mounting a tmpfs needs root";
    disk.fill();
    const testenv::EsitoSetup e = setup(disk.path());
    EXPECT_NE(e.status, 0);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Impossibile scrivere il file della password in %1.\n\n"
                                                   "Sul disco non c'è spazio sufficiente (occorrono 1 KB, "
                                                   "ne restano 0 KB).")
                                        .arg(disk.path())))
        << e.errori.toStdString();
}

// The same through the write seam, in the process: every failed step of the
// guide's write is told and leaves the path as it was.
TEST_F(GuidaTest, EveryFailedWriteOfTheGuideLeavesThePathAsItWas)
{
    const QString file = folder.file(QStringLiteral("Guida.pdf"));
    for (const testenv::WriteFault &f : testenv::faultsOf([&] { return app::writeManual(file); })) {
        SCOPED_TRACE(testing::Message() << f);
        testenv::put(file, "guida di prima");
        {
            testenv::ArmedFault fault(f);
            EXPECT_FALSE(app::writeManual(file));
        }
        EXPECT_EQ(testenv::contentOf(file), QByteArray("guida di prima"));
    }
}

} // namespace
