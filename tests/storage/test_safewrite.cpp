// Every writer walked through every failure of the write path: the target
// stays byte-identical, no temporary file is left, and the failure is
// reported. Then a real full filesystem, and saves killed at random moments.
#include "app/core/PasswordStore.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "platform/core/Ansi.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "storage/Fields.h"
#include "storage/RecordFile.h"
#include "storage/SafeWrite.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;

namespace {

using testenv::contentOf;
using testenv::put;

// Record length of the r.dat rows, passed to RecordFile and deleteRecord as well as used to build
// their content: records(2) is 24 bytes.
constexpr int kLen = 12;
// Fills record i with one letter of its own, so records(3) is twelve a's, twelve b's and twelve
// c's. A byte comparison then shows a record lost, moved or half written.
QByteArray records(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray(kLen, char('a' + i));
    return b;
}

// One row of the table below. The target is a name relative to the test folder, and write returns
// true only when the save reports success. The password row ignores the folder argument, as
// writePasswordStore takes no path.
struct Writer {
    const char *name;
    const char *target;               // the file that must stay as it was
    QByteArray before;                // its content before the write
    std::function<bool(const QString &folder)> write;
};

// Disarms the fault on scope exit, because a failed ASSERT returns from the test at once and would
// otherwise leave a fault armed for the tests that follow.
struct ClearFault {
    ~ClearFault() { clearFault(); }
};

class SafeWriteTest : public testenv::AppTest {};

// Takes each writer through a clean run first, then repeats the write once for each counted
// operation of a step, failing the n-th: a step counted 3 times gives n = 1, 2, 3. A step the
// writer doesn't use counts 0 and its loop is skipped.
TEST_F(SafeWriteTest, EveryWriterKeepsItsTargetOnEveryFailure)
{
    ClearFault guard;
    const QByteArray ini("[Ditta]\r\nDenominazione=Studio\r\n");
    const Writer writers[] = {
        {"settings", "Soluzione.ini", ini,
         [](const QString &d) {
             return static_cast<bool>(
                 platform::writeProfileString(d + "/Soluzione.ini", "Ditta", "Denominazione", "Nuovo"));
         }},
        {"password store", "unins000.dll", "[Uninstall]\r\nSettings=VECCHIA\r\n",
         [](const QString &) { return static_cast<bool>(app::writePasswordStore(QStringLiteral("NUOVA"))); }},
        {"append", "r.dat", records(2),
         [](const QString &d) {
             RecordFile f(d + "/r.dat", kLen);
             return f.open() && f.append(QByteArray(kLen, 'z'));
         }},
        {"rewrite", "r.dat", records(2),
         [](const QString &d) {
             RecordFile f(d + "/r.dat", kLen);
             return f.open() && f.write(2, QByteArray(kLen, 'z'));
         }},
        {"delete", "r.dat", records(3) + "tail",
         [](const QString &d) { return static_cast<bool>(deleteRecord(d + "/r.dat", kLen, 2, "r.tmp")); }},
        {"copy", "copia.dat", "old copy",
         [](const QString &d) { return static_cast<bool>(copyFile(d + "/r2.dat", d + "/copia.dat")); }},
        {"replace", "x.bin", "x",
         [](const QString &d) { return static_cast<bool>(replaceFile(d + "/x.bin", QByteArray(200000, 'y'))); }},
    };
    const QString d = folder.path();
    // Source of the copy row. No row has it as target, so it is put once and not restored in the
    // loop.
    put(d + "/r2.dat", records(3));
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.name);
        const QString target = d + "/" + w.target;
        // A clean run counts the operations of each step.
        put(target, w.before);
        // The counts must cover this one write alone: were earlier operations included, n would
        // pass the last real one and the write would succeed where a failure is expected.
        clearFault();
        ASSERT_TRUE(w.write(d));
        const QByteArray after = contentOf(target);
        // A writer that left its target unchanged would pass the checks after each failure without
        // proving anything.
        EXPECT_NE(after, w.before);
        int counts[kIoSteps];
        for (int s = 0; s < kIoSteps; ++s)
            counts[s] = ioCount(IoStep(s));
        // Every writer has to write and sync at least once, which also ensures that those failure
        // loops run. The other steps may count 0.
        EXPECT_GT(counts[int(IoStep::Write)], 0);
        EXPECT_GT(counts[int(IoStep::Sync)], 0);

        struct Failure {
            IoStep step;
            bool shortWrite;
        };
        for (Failure f : {Failure{IoStep::Write, false}, Failure{IoStep::Write, true},
                          Failure{IoStep::Flush, false}, Failure{IoStep::Sync, false},
                          Failure{IoStep::Rename, false}, Failure{IoStep::Remove, false}}) {
            for (int n = 1; n <= counts[int(f.step)]; ++n) {
                SCOPED_TRACE(testing::Message() << "step " << int(f.step) << " short " << f.shortWrite
                                                << " n " << n);
                // The target is put back before each failure, so one that did damage it can't
                // spoil the next comparison.
                put(target, w.before);
                failNth(f.step, n, f.shortWrite);
                EXPECT_FALSE(w.write(d));
                clearFault();
                EXPECT_EQ(contentOf(target), w.before);
                // Hidden is needed because the program's own temporary names begin with a dot and
                // a plain listing would omit them. r.tmp is checked by name, being the one handed
                // to deleteRecord.
                const QStringList left = QDir(d).entryList(QDir::Files | QDir::Hidden);
                for (const QString &name : left)
                    EXPECT_FALSE(isOwnTempName(name) || name == "r.tmp") << name.toStdString();
            }
        }
        // After the failures the same write succeeds.
        put(target, w.before);
        EXPECT_TRUE(w.write(d));
        EXPECT_EQ(contentOf(target), after);
    }
}

// Renaming over a file asks for write permission on its folder, not on the file, so the system
// alone wouldn't stop the replacement: replaceFile has to refuse a read-only target itself.
TEST_F(SafeWriteTest, ProtectedTargetIsNeverReplaced)
{
    const QString d = folder.path();
    put(d + "/a.ini", "a");
    QFile::setPermissions(d + "/a.ini", QFile::ReadOwner);
    if (QFileInfo(d + "/a.ini").isWritable())
        GTEST_SKIP() << "running as root: permissions are not enforced";
    EXPECT_FALSE(replaceFile(d + "/a.ini", QByteArray("b")));
    EXPECT_EQ(contentOf(d + "/a.ini"), "a");
}

// The names to remove have a leading dot, the target's name, eight hex digits and the suffix.
// Those to keep each miss some of this: x.bolmeris-tmp has the suffix alone, .nascosto only the
// dot.
TEST(SafeWriteNames, LeftoverTemporaryFilesOfOurNamingOnly)
{
    QTemporaryDir dir;
    const QStringList ours = {".Soluzione.ini.0a1b2c3d.bolmeris-tmp", ".2014.iva.ffffffff.bolmeris-tmp"};
    const QStringList others = {"Soluzione.ini", "2014.iva", "x.bolmeris-tmp", ".nascosto", "Temp.tmp"};
    for (const QString &n : ours + others)
        put(dir.filePath(n), "x");
    removeLeftoverTemps(dir.path());
    for (const QString &n : ours)
        EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
    for (const QString &n : others)
        EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
}

TEST(Windows1252, TableMatchesTheSystemDecoderByteByByte)
{
    // Each byte must decode to exactly one character, since expected.at(0) is read below; the
    // ASSERT stops the test if the decoder gives none.
    QStringDecoder dec("windows-1252");
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QString expected = dec.decode(QByteArrayView(&c, 1));
        ASSERT_EQ(expected.size(), 1);
        EXPECT_EQ(platform::fromAnsi(QByteArrayView(&c, 1)), expected) << b;
        EXPECT_EQ(platform::ansiChar(b), expected.at(0)) << b;
        EXPECT_EQ(platform::toAnsi(expected), QByteArray(1, c)) << b;
    }
}

// A character outside the BMP is two UTF-16 units but takes one place: in width 4 the first text
// keeps its b and c. In the fourth, the outer blanks go, four bytes remain and two blanks fill the
// width of 6.
TEST(Windows1252, UnmappableCharacterCostsOnePlaceAndBlanksOnlyAreTrimmed)
{
    struct Case {
        QString text;
        int width;
        QByteArray field;
    };
    const Case cases[] = {
        {QStringLiteral("a\U0001F600bc"), 4, "a?bc"},       // outside the BMP: one "?"
        {QStringLiteral("\U0001F600\U0001F600xy"), 3, "??x"},
        {QStringLiteral("\u4e2d\u0131x"), 4, "??x "},       // CJK and dotless i
        {QStringLiteral("  \tab\u00a0 "), 6, "\tab\xa0  "}, // tab and no-break space stay
        {QStringLiteral("ab\r"), 4, "ab\r "},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encodeField(c.text, c.width), c.field) << c.text.toStdString();
    }
    // Decoding drops blanks at both ends but keeps tab, no-break space and carriage return, all of
    // which QString::trimmed() would remove.
    EXPECT_EQ(decodeField(QByteArray("\tab\xa0  ")), QStringLiteral("\tab\u00a0"));
    EXPECT_EQ(decodeField(QByteArray("  ab\r ")), QStringLiteral("ab\r"));
}

// ---------------------------------------------------------------- full disk

class FullDiskTest : public testenv::AppTest {
protected:
    testenv::SmallFilesystem disk;

    void SetUp() override
    {
        if (!disk.mount("64k"))
            GTEST_SKIP() << "mounting a small tmpfs needs root and permission";
        // Moves the password store and the settings onto the small disk, so paths must be asked
        // for after this point.
        platform::setProgramFolder(disk.path());
    }
    // Runs before the disk member is destroyed, so the program folder no longer names the small
    // filesystem when that goes.
    void TearDown() override { platform::setProgramFolder(folder.path()); }
};

TEST_F(FullDiskTest, PasswordSettingsAndSaveFailCleanlyThenSucceed)
{
    const QString ini = platform::settingsPath();
    const QString archive = invoices::percorsoArchivio(disk.path(), QStringLiteral("2014"));
    ASSERT_TRUE(app::installFirstAccessStore(disk.path()));
    ASSERT_TRUE(platform::writeProfileString(ini, "Ditta", "Denominazione", "Studio Bianchi"));
    invoices::ValoriFattura v = invoices::valoriVuoti();
    // The campo numbers start at 1 and the array at 0, hence the - 1.
    v[invoices::campo::NumeroFattura - 1] = QStringLiteral("1");
    {
        invoices::ArchivioAnnuale a(archive);
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(a.scrivi(1, v));
    }
    const QByteArray store = contentOf(app::passwordStorePath());
    const QByteArray settings = contentOf(ini);
    const QByteArray records = contentOf(archive);
    disk.fill();

    const QString longName(3000, QLatin1Char('N'));
    EXPECT_FALSE(app::writePasswordStore(QString(3000, QLatin1Char('P'))));
    EXPECT_FALSE(platform::writeProfileString(ini, "Ditta", "Denominazione", longName));
    {
        invoices::ArchivioAnnuale a(archive);
        // Opening has to work even on the full disk; only the save of record 2 may fail.
        ASSERT_TRUE(a.open());
        EXPECT_FALSE(a.scrivi(2, v));
    }
    EXPECT_EQ(contentOf(app::passwordStorePath()), store);
    EXPECT_EQ(contentOf(ini), settings);
    EXPECT_EQ(contentOf(archive), records);
    for (const QString &name : QDir(disk.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(isOwnTempName(name)) << name.toStdString();

    disk.unfill();
    EXPECT_TRUE(app::writePasswordStore(QStringLiteral("NUOVA")));
    EXPECT_TRUE(platform::writeProfileString(ini, "Ditta", "Denominazione", longName));
    invoices::ArchivioAnnuale a(archive);
    ASSERT_TRUE(a.open());
    EXPECT_TRUE(a.scrivi(2, v));
    // Exactly 2: the refused save left no record behind, and its retry took the same place.
    EXPECT_EQ(a.count(), 2);
}

// ---------------------------------------------------------------- killed saves

TEST_F(SafeWriteTest, SavesKilledAtRandomMomentsLeaveWholeRecords)
{
    const QString archive = invoices::percorsoArchivio(folder.path(), QStringLiteral("2014"));
    const QString ini = platform::settingsPath();
    // The content follows from the number alone, so the parent can check every record without
    // knowing how far the child got.
    auto valori = [](qint64 n) {
        invoices::ValoriFattura v = invoices::valoriVuoti();
        v[invoices::campo::NumeroFattura - 1] = QString::number(n);
        v[invoices::campo::CognomeCliente - 1] = QStringLiteral("Cliente %1").arg(n);
        return v;
    };
    ASSERT_TRUE(platform::writeProfileString(ini, "Ditta", "Denominazione", "Studio"));
    // The fixed seed repeats the same delays, from 20 to just under 100 milliseconds, though where
    // in a save the kill lands still varies.
    QRandomGenerator rng(20261212);
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        // Must stop here on failure: with child at -1, the kill below would signal every process
        // this one may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves for ever: a new invoice, then the seller's name.
            for (;;) {
                invoices::ArchivioAnnuale a(archive);
                // _exit skips the exit handlers and destructors inherited from the parent, which
                // shares the test folder. The codes 2, 3 and 4 tell which step failed.
                if (!a.open())
                    _exit(2);
                const qint64 n = a.count() + 1;
                if (!a.scrivi(n, valori(n)))
                    _exit(3);
                a.close();
                if (!platform::writeProfileString(ini, "Ditta", "Denominazione", QStringLiteral("Studio %1").arg(n)))
                    _exit(4);
            }
        }
        ::usleep(20000 + rng.bounded(80000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting also ensures that the child is gone before the archive is opened, so nothing
        // writes to it during the checks.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << WEXITSTATUS(status);

        invoices::ArchivioAnnuale a(archive);
        ASSERT_TRUE(a.open());
        EXPECT_TRUE(a.isWhole()) << a.size();
        for (qint64 n = 1; n <= a.count(); ++n) {
            invoices::ValoriFattura v;
            ASSERT_TRUE(a.read(n, &v));
            EXPECT_EQ(v, valori(n)) << n;
        }
        // The interrupted archive must still take a new record. It is kept across rounds, so the
        // next child goes on from here.
        const qint64 next = a.count() + 1;
        EXPECT_TRUE(a.scrivi(next, valori(next)));
        a.close();
        EXPECT_TRUE(platform::readProfileString(ini, "Ditta", "Denominazione")
                        .startsWith(QStringLiteral("Studio")));
    }
    // A kill can leave a temporary file behind. After the cleanup only the archive and the
    // settings may remain.
    removeLeftoverTemps(folder.path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("2014.iva"), QStringLiteral("Soluzione.ini")}));
}

} // namespace
