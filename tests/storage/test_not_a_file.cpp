// Something that is no file at the name of a file the program reads or
// writes (a pipe, a folder, a link to a device, a link to nothing): every
// kind of open refuses it at once, tells which name it met, and leaves it as
// it was, creating nothing. Each open runs in a child process that an alarm
// ends, so that an open that waits fails the test instead of hanging it.
//
// A record file that is a symbolic link to a file kept elsewhere (a shared
// folder): every operation acts on the file the link points to, the link
// stays a link, and the journal of a save sits beside that file and is found
// again.
#include "platform/core/Profile.h"
#include "storage/Checksum.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"
#include "storage/SafeWrite.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <vector>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

constexpr FieldDef kFields[] = {{"A", 4, 0}, {"B", 2, 4}};
constexpr RecordLayout kSmall{6, kFields, "Piccolo.tmp", "Piccolo.dat"};

const QByteArray kTwo("aaaaaabbbbbb");
const QByteArray kThree("aaaaaabbbbbbcccccc");

// One way of opening the file at `at`; `regular` is a regular file of two
// records beside it, for the opens that take two files. True when the
// operation reports success.
struct Open {
    const char *name;
    std::function<bool(const QString &at, const QString &regular)> run;
};

const Open kOpens[] = {
    {"open for writing", [](const QString &at, const QString &) { return static_cast<bool>(RecordFile(at, 6).open()); }},
    {"open for writing, never creating",
     [](const QString &at, const QString &) { return static_cast<bool>(RecordFile(at, 6).open(false)); }},
    {"open for reading", [](const QString &at, const QString &) { return static_cast<bool>(RecordFile(at, 6).openReadOnly()); }},
    {"save of a card",
     [](const QString &at, const QString &) {
         RecordArchive a(at, kSmall);
         return a.open() && a.writeBytes(1, "zzzzzz") == Outcome::Done;
     }},
    {"deletion of a card (compaction)",
     [](const QString &at, const QString &) { return RecordArchive(at, kSmall).remove(1) == Outcome::Done; }},
    {"compaction by name",
     [](const QString &at, const QString &) { return static_cast<bool>(deleteRecord(at, 6, 1, QStringLiteral("Piccolo.tmp"))); }},
    {"backup of the archive",
     [](const QString &at, const QString &regular) {
         return static_cast<bool>(copyFile(at, regular + QStringLiteral(".bak")));
     }},
    {"restore from the chosen backup",
     [](const QString &at, const QString &regular) { return static_cast<bool>(copyFile(at, regular)); }},
    {"restore onto the archive",
     [](const QString &at, const QString &regular) { return static_cast<bool>(copyFile(regular, at)); }},
    {"scan",
     [](const QString &at, const QString &) {
         return scanRecords(at, kSmall, [](const RecordView &) { return true; });
     }},
    {"scan in parts",
     [](const QString &at, const QString &) {
         return scanBlocksInParts(at, kSmall, 2, [](const ScanPart &, QByteArrayView, qint64) {});
     }},
    {"settings read",
     [](const QString &at, const QString &) {
         return platform::readProfileString(at, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("-")) !=
                QStringLiteral("-");
     }},
    {"settings save",
     [](const QString &at, const QString &) {
         return static_cast<bool>(
             platform::writeProfileString(at, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
     }},
    {"file replaced whole", [](const QString &at, const QString &) { return static_cast<bool>(replaceFile(at, "nuovo")); }},
    {"plain open for reading",
     [](const QString &at, const QString &) {
         QFile f;
         return static_cast<bool>(openRegular(f, at, QIODevice::ReadOnly));
     }},
    {"plain open for writing",
     [](const QString &at, const QString &) {
         QFile f;
         return static_cast<bool>(openRegular(f, at, QIODevice::WriteOnly));
     }},
};

// What a child's step found, as its exit code.
enum Found { AsExpected = 0, Succeeded = 10, NotTold = 11, Changed = 12, Created = 13 };

class NotAFileTest : public testenv::AppTest {
protected:
    QTemporaryDir elsewhere;
    void TearDown() override { setNotAFileHandler({}); }
};

TEST_F(NotAFileTest, EveryOpenRefusesAtOnceWhatIsNoFileAndNamesIt)
{
    const QString regular = folder.file("Altro.dat");
    const QString nowhere = QDir(elsewhere.path()).filePath(QStringLiteral("Sparito.dat"));
    for (const auto &kind : testenv::kNotAFiles) {
        for (const Open &open : kOpens) {
            SCOPED_TRACE(std::string(open.name) + " of a " + kind.name);
            const QString at = folder.file("Piccolo.dat");
            put(regular, kTwo);
            ASSERT_TRUE(testenv::makeNotAFile(kind.kind, at, nowhere));
            const auto listing = [&] {
                return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot);
            };
            const QStringList before = listing();
            const int found = testenv::inChildWithAlarm([&] {
                std::vector<std::pair<QString, NotAFile>> told;
                std::mutex lock;
                setNotAFileHandler([&](const QString &path, NotAFile why) {
                    const std::lock_guard<std::mutex> guard(lock);
                    told.emplace_back(path, why);
                });
                if (open.run(at, regular))
                    return int(Succeeded);
                const NotAFile expected =
                    kind.kind == testenv::NotAFileKind::DanglingLink ? NotAFile::DanglingLink : NotAFile::Other;
                if (told.empty() || told.front() != std::make_pair(at, expected))
                    return int(NotTold);
                if (!testenv::stillThere(kind.kind, at) || contentOf(regular) != kTwo)
                    return int(Changed);
                if (QFileInfo::exists(nowhere) || listing() != before)
                    return int(Created);
                return int(AsExpected);
            });
            EXPECT_NE(found, -1) << "the open waited (or the child crashed)";
            EXPECT_NE(found, int(Succeeded)) << "reported success";
            EXPECT_NE(found, int(NotTold)) << "the name was not told, or told as another kind";
            EXPECT_NE(found, int(Changed)) << "what stood there, or the other file, was changed";
            EXPECT_NE(found, int(Created)) << "a file was created";
            EXPECT_EQ(found, int(AsExpected));
            // The next case starts afresh.
            QDir(at).removeRecursively();
            QFile::remove(at);
            QFile::remove(regular);
        }
    }
}

// A regular file, and a link to one, still open as before: the refusal is
// for what is no file only, and says nothing.
TEST_F(NotAFileTest, ARegularFileAndALinkToOneOpenAsBefore)
{
    const QString file = folder.file("Piccolo.dat");
    put(file, kTwo);
    const QString link = folder.file("Collegamento.dat");
    ASSERT_TRUE(QFile::link(file, link));
    int told = 0;
    setNotAFileHandler([&](const QString &, NotAFile) { ++told; });
    for (const QString &at : {file, link}) {
        SCOPED_TRACE(qPrintable(at));
        QFile f;
        ASSERT_TRUE(openRegular(f, at, QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kTwo);
        RecordFile r(at, 6);
        ASSERT_TRUE(r.openReadOnly());
        EXPECT_EQ(r.count(), 2);
    }
    // A missing file is missing, not refused; one that writes creates it.
    QFile missing;
    EXPECT_FALSE(openRegular(missing, folder.file("Nuovo.dat"), QIODevice::ReadOnly));
    EXPECT_EQ(errno, ENOENT);
    ASSERT_TRUE(openRegular(missing, folder.file("Nuovo.dat"), QIODevice::ReadWrite));
    EXPECT_TRUE(QFileInfo(folder.file("Nuovo.dat")).isFile());
    EXPECT_EQ(told, 0);
}

class LinkedRecordFileTest : public testenv::AppTest {
protected:
    QTemporaryDir shared;
    QString link() const { return folder.file("Piccolo.dat"); }
    // The file the link points to: another name, in another folder.
    QString target() const { return QDir(shared.path()).filePath(QStringLiteral("registro.dat")); }
    void SetUp() override
    {
        put(target(), kThree);
        ASSERT_TRUE(QFile::link(target(), link()));
    }
    void TearDown() override
    {
        clearFault();
        setNotAFileHandler({});
    }
    // Nothing but the link and what the test put is left in either folder.
    void expectNothingLeft(const QStringList &alsoHere = {})
    {
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QStringLiteral("Piccolo.dat")} + alsoHere);
        EXPECT_EQ(QDir(shared.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QStringLiteral("registro.dat")});
    }
};

struct Operation {
    const char *name;
    std::function<bool(const QString &link, const QString &folder)> run;
    QByteArray after; // what the linked file then holds
};

TEST_F(LinkedRecordFileTest, EveryOperationActsOnTheLinkedFileAndTheLinkStays)
{
    const Operation operations[] = {
        {"save of a card",
         [](const QString &l, const QString &) {
             RecordArchive a(l, kSmall);
             return a.open() && a.writeBytes(2, "zzzzzz") == Outcome::Done;
         },
         "aaaaaazzzzzzcccccc"},
        {"new card",
         [](const QString &l, const QString &) {
             RecordArchive a(l, kSmall);
             return a.open() && a.writeBytes(4, "dddddd") == Outcome::Done;
         },
         "aaaaaabbbbbbccccccdddddd"},
        {"deletion of a card",
         [](const QString &l, const QString &) { return RecordArchive(l, kSmall).remove(2) == Outcome::Done; },
         "aaaaaacccccc"},
        {"restore of a backup",
         [](const QString &l, const QString &f) {
             const QString backup = QDir(f).filePath(QStringLiteral("copia.bak"));
             QFile b(backup);
             const bool ok = b.open(QIODevice::WriteOnly) && b.write("yyyyyy") == 6;
             b.close();
             const bool restored = ok && copyFile(backup, l);
             return QFile::remove(backup) && restored;
         },
         "yyyyyy"},
        {"backup", [](const QString &l, const QString &f) {
             const QString backup = QDir(f).filePath(QStringLiteral("copia.bak"));
             const bool ok = copyFile(l, backup) && testenv::contentOf(backup) == kThree;
             return QFile::remove(backup) && ok;
         },
         kThree},
    };
    for (const Operation &op : operations) {
        SCOPED_TRACE(op.name);
        put(target(), kThree);
        EXPECT_TRUE(op.run(link(), folder.path()));
        EXPECT_TRUE(QFileInfo(link()).isSymLink());
        EXPECT_EQ(QFileInfo(link()).symLinkTarget(), target());
        EXPECT_EQ(contentOf(target()), op.after);
        expectNothingLeft();
    }
}

// A save through the link killed with its record written: the journal is
// beside the linked file, and the next open, by the link, rolls it back.
TEST_F(LinkedRecordFileTest, TheJournalOfASaveSitsBesideTheLinkedFileAndIsRolledBack)
{
    crashAfter(CrashPoint::RecordWritten);
    {
        RecordArchive a(link(), kSmall);
        ASSERT_TRUE(a.open());
        EXPECT_NE(a.writeBytes(2, "zzzzzz"), Outcome::Done);
    }
    clearFault();
    EXPECT_TRUE(QFile::exists(journalPath(target())));
    EXPECT_FALSE(QFile::exists(journalPath(link())));
    EXPECT_EQ(contentOf(target()), "aaaaaazzzzzzcccccc");
    RecordArchive a(link(), kSmall);
    ASSERT_TRUE(a.openReadOnly());
    EXPECT_EQ(contentOf(target()), kThree);
    EXPECT_TRUE(QFileInfo(link()).isSymLink());
    a.close();
    expectNothingLeft();
}

// A journal that an earlier version wrote beside the link (named after the
// link) is still found and rolled back onto the linked file.
TEST_F(LinkedRecordFileTest, AJournalBesideTheLinkIsStillRolledBack)
{
    Rollback r;
    r.oldLength = kThree.size();
    r.offset = 6;
    r.oldBytes = "bbbbbb";
    r.newBytes = "zzzzzz";
    r.newChecksum = crc32(r.newBytes);
    r.newLength = kThree.size();
    put(journalPath(link()), encodeJournal(QStringLiteral("Piccolo.dat"), r));
    put(target(), "aaaaaazzzbbbcccccc"); // torn by a power loss
    RecordFile f(link(), 6);
    ASSERT_TRUE(f.openReadOnly());
    EXPECT_EQ(f.read(2), "bbbbbb");
    f.close();
    EXPECT_EQ(contentOf(target()), kThree);
    expectNothingLeft();
}

// A link to nothing: every save, deletion and restore is refused and told,
// nothing is created where it points, and the link stays.
TEST_F(LinkedRecordFileTest, ALinkToNothingIsRefusedAndNothingCreated)
{
    QFile::remove(target());
    QStringList told;
    setNotAFileHandler([&](const QString &path, NotAFile why) {
        if (why == NotAFile::DanglingLink)
            told.append(path);
    });
    const QString backup = folder.file("copia.bak");
    put(backup, "yyyyyy");
    RecordArchive a(link(), kSmall);
    EXPECT_FALSE(a.open());
    EXPECT_NE(a.writeBytes(1, "zzzzzz"), Outcome::Done);
    EXPECT_FALSE(a.openToRead());
    EXPECT_FALSE(copyFile(backup, link()));
    EXPECT_NE(a.remove(1), Outcome::Done);
    EXPECT_EQ(told, QStringList(4, link()));
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(QFileInfo(link()).isSymLink());
    QFile::remove(backup);
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              QStringList());
}

} // namespace
