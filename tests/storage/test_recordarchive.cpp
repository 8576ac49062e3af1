// The record archive: every operation on its own, then every operation
// through every failure of the write path.
#include "articles/core/RecordArticolo.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>

using namespace storage;

namespace {

using testenv::contentOf;
using testenv::put;

// A small layout: two fields, 6 bytes.
constexpr FieldDef kFields[] = {{"A", 4, 0}, {"B", 2, 4}};
constexpr RecordLayout kSmall{6, kFields, "Piccolo.tmp", "Piccolo.dat"};
static_assert(isSound(kSmall));
static_assert(!isSound(RecordLayout{7, kFields, "x"}));
static_assert(!isSound(RecordLayout{6, kFields, ""}));

// Records "aaaaaa", "bbbbbb", ... n of them.
QByteArray records(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray(6, char('a' + i));
    return b;
}

class RecordArchiveTest : public testenv::AppTest {
protected:
    QString path() const { return folder.file("Piccolo.dat"); }
};

// On a read-only disk an archive opens for reading everywhere; only the
// opens for writing fail, and a missing file is not created.
TEST_F(RecordArchiveTest, ReadOnlyDiskOpensForReadingOnly)
{
    {
        RecordArchive a(kSmall);
        ASSERT_TRUE(a.openToRead()); // a missing file is created empty
        EXPECT_EQ(contentOf(path()), QByteArray());
    }
    put(path(), records(3));
    refuseWriteOpens();
    RecordArchive a(kSmall);
    EXPECT_FALSE(a.open());
    ASSERT_TRUE(a.openToRead());
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.readBytes(3), QByteArray("cccccc"));
    EXPECT_EQ(a.write(4, {"x", "y"}), Outcome::Failed);
    EXPECT_EQ(a.remove(1), Outcome::Failed);
    EXPECT_FALSE(copyFile(path(), folder.file("copia.bkp")));
    EXPECT_FALSE(QFile::exists(folder.file("copia.bkp")));
    RecordArchive manca(folder.file("manca.dat"), kSmall);
    EXPECT_FALSE(manca.openToRead());
    EXPECT_FALSE(QFile::exists(folder.file("manca.dat")));
    clearFault();
    EXPECT_EQ(contentOf(path()), records(3));
}

TEST_F(RecordArchiveTest, OpensCountsReadsAndWritesWholeRecords)
{
    RecordArchive a(kSmall);
    EXPECT_EQ(a.path(), path());
    EXPECT_FALSE(a.openReadOnly());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(a.write(1, {"x", "y"}), Outcome::Failed); // not open
    ASSERT_TRUE(a.open());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.append({"  uno ", "2"}), Outcome::Done);
    EXPECT_EQ(a.append({"duetre", "45"}), Outcome::Done);
    EXPECT_EQ(a.write(4, {"x", "y"}), Outcome::OutOfRange);
    EXPECT_EQ(a.write(0, {"x", "y"}), Outcome::OutOfRange);
    EXPECT_EQ(a.write(1, {"tre"}), Outcome::Done); // the missing field is blank
    EXPECT_EQ(contentOf(path()), QByteArray("tre   duet45"));
    QStringList v;
    ASSERT_TRUE(a.read(2, &v));
    EXPECT_EQ(v, (QStringList{"duet", "45"}));
    EXPECT_FALSE(a.read(3, &v));
    a.close();

    ASSERT_TRUE(a.openReadOnly());
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(a.readBytes(1), QByteArray("tre   "));
    EXPECT_EQ(a.append({"x", "y"}), Outcome::Failed); // read-only
    EXPECT_EQ(contentOf(path()), QByteArray("tre   duet45"));

    EXPECT_FALSE(RecordArchive(QStringLiteral(" "), kSmall).open());
    EXPECT_FALSE(RecordArchive(folder.file("manca/x.dat"), kSmall).open());
}

TEST_F(RecordArchiveTest, FileEndingInPartOfARecordIsReadButNeverWritten)
{
    put(path(), records(2) + "xy");
    RecordArchive a(kSmall);
    ASSERT_TRUE(a.open());
    EXPECT_EQ(a.count(), 2);
    EXPECT_FALSE(a.isWhole());
    EXPECT_EQ(a.partialTail(), 2);
    EXPECT_EQ(a.readBytes(2), QByteArray("bbbbbb"));
    EXPECT_EQ(a.append({"c", "c"}), Outcome::NotWhole);
    EXPECT_EQ(a.write(1, {"c", "c"}), Outcome::NotWhole);
    EXPECT_EQ(a.remove(1), Outcome::NotWhole);
    EXPECT_EQ(contentOf(path()), records(2) + "xy");

    ASSERT_TRUE(a.open());
    const QString kept = a.setAsidePartialTail();
    EXPECT_EQ(kept, path() + ".incompleto");
    EXPECT_EQ(contentOf(kept), QByteArray("xy"));
    EXPECT_EQ(contentOf(path()), records(2));
    EXPECT_EQ(a.append({"c", "c"}), Outcome::Done);
}

// The cut after the tail is kept aside goes through the write seam: one that
// fails is reported, and the file keeps its records and its tail.
TEST_F(RecordArchiveTest, AFailedCutOfTheTailIsReported)
{
    put(path(), records(2) + "xy");
    RecordArchive a(kSmall);
    ASSERT_TRUE(a.open());
    storage::failNth(storage::IoStep::Truncate, 1);
    EXPECT_TRUE(a.setAsidePartialTail().isEmpty());
    EXPECT_EQ(storage::ioCount(storage::IoStep::Truncate), 1);
    storage::clearFault();
    EXPECT_EQ(contentOf(path()), records(2) + "xy");
}

TEST_F(RecordArchiveTest, DeleteCompactsThroughTheLayoutsTemporaryFile)
{
    struct Case {
        int records;
        qint64 k;
        Outcome outcome;
        QByteArray after;
    };
    const Case cases[] = {
        {3, 1, Outcome::Done, "bbbbbbcccccc"},
        {5, 2, Outcome::Done, "aaaaaaccccccddddddeeeeee"},
        {3, 3, Outcome::Done, "aaaaaabbbbbb"},
        {1, 1, Outcome::Done, ""},
        {3, 0, Outcome::OutOfRange, records(3)},
        {3, 4, Outcome::OutOfRange, records(3)},
        {0, 1, Outcome::OutOfRange, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, delete " << c.k);
        put(path(), records(c.records));
        // A temporary file left by an earlier run brings nothing back.
        put(folder.file("Piccolo.tmp"), records(10));
        RecordArchive a(kSmall);
        ASSERT_TRUE(a.open());
        EXPECT_EQ(a.remove(c.k), c.outcome);
        EXPECT_FALSE(a.isOpen());
        EXPECT_EQ(contentOf(path()), c.after);
        if (c.outcome == Outcome::Done) {
            EXPECT_FALSE(QFile::exists(folder.file("Piccolo.tmp")));
        }
    }
    EXPECT_EQ(RecordArchive(folder.file("manca.dat"), kSmall).remove(1), Outcome::Failed);
}

// The backup wizard's copy (shared::copiaFile) copies a record file either
// way through copyFile: a byte copy, the target replaced whole or left.
TEST_F(RecordArchiveTest, BackupAndRestoreAreByteCopies)
{
    const QByteArray data = records(3) + "tail";
    put(path(), data);
    const QString backup = folder.file("copia/Backup_Piccolo.bkp");
    QDir(folder.path()).mkdir("copia");
    ASSERT_TRUE(copyFile(path(), backup));
    EXPECT_EQ(contentOf(backup), data);

    put(path(), records(1));
    ASSERT_TRUE(copyFile(backup, path()));
    EXPECT_EQ(contentOf(path()), data);
    EXPECT_FALSE(copyFile(folder.file("copia/manca.bkp"), path()));
    EXPECT_EQ(contentOf(path()), data);
    EXPECT_FALSE(copyFile(folder.file("manca.dat"), backup));
    EXPECT_EQ(contentOf(backup), data);
}

// Every write of the archive through every failure of the write path: the
// failure is reported, the file keeps every byte, no temporary file stays.
TEST_F(RecordArchiveTest, EveryWriteKeepsItsTargetOnEveryFailure)
{
    struct Case {
        const char *name;
        QString target;
        QByteArray before;
        std::function<bool()> write;
    };
    const QString backup = folder.file("Backup.bkp");
    put(folder.file("vecchia.bkp"), records(4));
    auto opened = [](RecordArchive &a) { return a.open() ? &a : nullptr; };
    const Case cases[] = {
        {"rewrite", path(), records(3),
         [&] { RecordArchive a(kSmall); return opened(a) && a.write(2, {"zzzz", "zz"}) == Outcome::Done; }},
        {"append", path(), records(3),
         [&] { RecordArchive a(kSmall); return opened(a) && a.append({"zzzz", "zz"}) == Outcome::Done; }},
        {"delete first", path(), records(3), [&] { return RecordArchive(kSmall).remove(1) == Outcome::Done; }},
        {"delete middle", path(), records(3), [&] { return RecordArchive(kSmall).remove(2) == Outcome::Done; }},
        {"delete last", path(), records(3), [&] { return RecordArchive(kSmall).remove(3) == Outcome::Done; }},
        {"backup", backup, "old backup", [&] { return static_cast<bool>(copyFile(path(), backup)); }},
        {"restore", path(), records(3), [&] { return static_cast<bool>(copyFile(folder.file("vecchia.bkp"), path())); }},
        {"year archive save", path(), records(3).repeated(618), [&] {
             invoices::ArchivioAnnuale a(path());
             return a.open() && a.scrivi(2, invoices::valoriVuoti());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        put(path(), records(3));
        put(backup, "old backup");
        put(c.target, c.before);
        for (const testenv::WriteFault &f : testenv::faultsOf(c.write)) {
            SCOPED_TRACE(testing::Message() << f);
            put(c.target, c.before);
            {
                testenv::ArmedFault fault(f);
                EXPECT_FALSE(c.write());
            }
            EXPECT_EQ(contentOf(c.target), c.before);
            for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
                EXPECT_FALSE(isOwnTempName(name) || name == "Piccolo.tmp") << name.toStdString();
        }
    }
}

// Setting aside a partial tail never loses it: after any failure it is
// still at the end of the file or whole in the kept file, and every whole
// record is untouched.
TEST_F(RecordArchiveTest, SettingAsideATailNeverLosesIt)
{
    const QByteArray before = records(2) + "tail";
    const QString kept = path() + ".incompleto";
    auto setAside = [&] {
        RecordArchive a(kSmall);
        return a.open() && !a.setAsidePartialTail().isEmpty();
    };
    put(path(), before);
    for (const testenv::WriteFault &f : testenv::faultsOf(setAside)) {
        SCOPED_TRACE(testing::Message() << f);
        put(path(), before);
        QFile::remove(kept);
        {
            testenv::ArmedFault fault(f);
            EXPECT_FALSE(setAside());
        }
        const QByteArray now = contentOf(path());
        EXPECT_TRUE(now == before || (now == records(2) && contentOf(kept) == "tail"))
            << now.toStdString();
    }
}

// ------------------------------------------------------------ article card

TEST(RecordArticolo, CardsAreStoredByteForByte)
{
    using namespace articles;
    ValoriArticolo v = kLayoutArticolo.blankValues();
    ASSERT_EQ(v.size(), 17);
    v[campo::CodiceArticolo - 1] = QStringLiteral("  AB12  ");
    v[campo::UnitaMisura - 1] = QStringLiteral("Metro quadro");
    v[campo::Valore - 1] = QStringLiteral("1234567890,12");
    v[campo::Note - 1] = QStringLiteral("riga uno\r\nriga due");
    v[campo::FileFoto - 1] = QStringLiteral("C:\\Foto\\più.jpg");
    const QByteArray rec = kLayoutArticolo.encode(v);
    ASSERT_EQ(rec.size(), 1488);
    struct Case {
        int offset;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, "AB12            "},
        {196, "Metro quadro"},
        {228, "1234567890,1"},
        {688, "riga uno\r\nriga due "},
        {1188, "C:\\Foto\\pi\xf9.jpg "},
        {1487, " "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rec.mid(c.offset, c.bytes.size()), c.bytes) << c.offset;
    const ValoriArticolo back = kLayoutArticolo.decode(rec);
    EXPECT_EQ(back[campo::CodiceArticolo - 1], QStringLiteral("AB12"));
    EXPECT_EQ(back[campo::Valore - 1], QStringLiteral("1234567890,1"));
    EXPECT_EQ(back[campo::Note - 1], v[campo::Note - 1]);
    EXPECT_EQ(back[campo::Prezzo - 1], QString());
    EXPECT_STREQ(kLayoutArticolo.fileName, "Magazzino.edb");
    EXPECT_STREQ(kLayoutArticolo.tempName, "Articoli.tmp");
}

// A write that fails, at whatever step, keeps the system's error of that
// step for the message that names the cause (a full disk, a read-only one),
// and the file keeps every byte; a success clears it.
TEST_F(RecordArchiveTest, AFailedWriteKeepsTheSystemsError)
{
    put(path(), records(3));
    const QByteArray before = contentOf(path());
    struct Operation {
        const char *name;
        std::function<Outcome(RecordArchive &)> run;
    };
    const Operation operations[] = {
        {"append", [](RecordArchive &a) { return a.open() ? a.writeBytes(4, QByteArray(6, 'z')) : Outcome::Failed; }},
        {"overwrite", [](RecordArchive &a) { return a.open() ? a.writeBytes(2, QByteArray(6, 'z')) : Outcome::Failed; }},
        {"remove", [](RecordArchive &a) { return a.remove(2); }},
    };
    for (const Operation &op : operations) {
        SCOPED_TRACE(op.name);
        const auto faults = testenv::faultsOf([&] {
            RecordArchive a(path(), kSmall);
            const bool done = op.run(a) == Outcome::Done && a.error() == 0;
            put(path(), before);
            return done;
        });
        for (const testenv::WriteFault &f : faults) {
            for (const int error : {ENOSPC, EROFS, EACCES, EISDIR}) {
                SCOPED_TRACE(testing::Message() << f << " errno " << error);
                RecordArchive a(path(), kSmall);
                failNth(f.step, f.n, f.shortWrite, error);
                EXPECT_EQ(op.run(a), Outcome::Failed);
                clearFault();
                EXPECT_EQ(a.error(), error);
                EXPECT_EQ(contentOf(path()), before);
                put(path(), before); // a journal left is rolled back by the next open
            }
        }
        // A read-only disk: the open for writing, or the copy, is refused.
        RecordArchive a(path(), kSmall);
        refuseWriteOpens();
        EXPECT_EQ(op.run(a), Outcome::Failed);
        clearFault();
        EXPECT_EQ(a.error(), EROFS);
        EXPECT_EQ(op.run(a), Outcome::Done);
        EXPECT_EQ(a.error(), 0);
        put(path(), before);
    }
}

} // namespace
