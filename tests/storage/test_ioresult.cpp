// What a read or write of a file came to names its kind: a failed step of
// the system's with its error, or, naming no cause, the system saying
// nothing, a failure the user was told of where it was met, or a call asked
// for what it cannot do. The cause a message names (error()) stays the
// system's, 0 for the three.
#include "storage/Journal.h"
#include "storage/RecordFile.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace storage;

namespace {

// Clears the armed failure and the handler at the end of the test, also when an ASSERT leaves it
// early. The handler holds a reference to a local list, so it must not stay set for later tests.
struct ClearFault {
    ~ClearFault()
    {
        clearFault();
        setNotAFileHandler({});
    }
};

} // namespace

TEST(IoResultKinds, EachFailureSaysWhichItIs)
{
    ClearFault guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cards = dir.filePath(QStringLiteral("Schede.dat"));
    {
        QFile f(cards);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two records of 4 bytes. The block ends here so that the file is closed and its bytes are
        // written before the cases open it by name.
        ASSERT_EQ(f.write("aaaabbbb"), 8);
    }
    const QString pipe = dir.filePath(QStringLiteral("Tubo.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cartella.dat")));
    QStringList told;
    // The path of each refusal is kept, so a case can be checked for telling the user exactly once
    // or not at all.
    setNotAFileHandler([&](const QString &path, NotAFile) { told << path; });

    using Kind = IoResult::Kind;
    struct Caso {
        const char *nome;
        std::function<IoResult()> esegui;
        Kind kind;
        int error;
        bool toldNow; // the failure was told to the user as it was met
    } casi[] = {
        {"a file replaced whole", [&] { return replaceFile(dir.filePath(QStringLiteral("Nuovo.dat")), "x"); },
         Kind::Done, 0, false},
        {"a full disk at the write",
         [&] {
             // The error given here must come back as the cause; the next case arms the same
             // failure without one and expects NoCause with 0.
             failNth(IoStep::Write, 1, true, ENOSPC);
             return replaceFile(dir.filePath(QStringLiteral("Pieno.dat")), "x");
         },
         Kind::SystemError, ENOSPC, false},
        {"a write failing with no cause said",
         [&] {
             failNth(IoStep::Write, 1);
             return replaceFile(dir.filePath(QStringLiteral("Muto.dat")), "x");
         },
         Kind::NoCause, 0, false},
        {"a write stopped as by a kill",
         [&] {
             // The stop comes from the test hook and not from a system call, so there is no error
             // to report.
             crashAfter(CrashPoint::TempWritten);
             return replaceFile(dir.filePath(QStringLiteral("Ucciso.dat")), "x");
         },
         Kind::NoCause, 0, false},
        {"a missing record file opened without making it",
         [&] { return RecordFile(dir.filePath(QStringLiteral("Manca.dat")), 4).open(false); }, Kind::NoCause, 0,
         false},
        {"a pipe at a record file's name", [&] { return RecordFile(pipe, 4).open(); }, Kind::ToldAlready, 0, true},
        {"a pipe at a record file's name, read",
         [&] { return RecordFile(pipe, 4).openReadOnly(); }, Kind::ToldAlready, 0, true},
        {"a folder at a file replaced whole",
         [&] { return replaceFile(dir.filePath(QStringLiteral("Cartella.dat")), "x"); }, Kind::ToldAlready, 0, true},
        {"a record written to a file not open", [&] { return RecordFile(cards, 4).write(1, "cccc"); },
         Kind::Misused, 0, false},
        {"a record of another length",
         [&] {
             RecordFile f(cards, 4);
             // A failed open yields NoCause, which is not the Misused expected, so it cannot pass
             // for the refusal under test.
             return f.open() ? f.write(1, "cc") : IoResult::noCause();
         },
         Kind::Misused, 0, false},
        {"a record past the end",
         [&] {
             RecordFile f(cards, 4);
             // Records count from 1, so record 4 would start at byte (4 - 1) * 4 = 12, while the
             // file ends at byte 8: a gap would be left.
             return f.open() ? f.write(4, "cccc") : IoResult::noCause();
         },
         Kind::Misused, 0, false},
        {"a file cut to a negative length",
         [&] {
             RecordFile f(cards, 4);
             return f.open() ? f.cutTo(-1) : IoResult::noCause();
         },
         Kind::Misused, 0, false},
        {"a journaled write before the file's start",
         [&] {
             QFile f;
             const IoResult opened = openRegular(f, cards, QIODevice::ReadWrite);
             return opened ? writeJournaled(f, cards, -4, "cccc") : opened;
         },
         Kind::Misused, 0, false},
        {"a compaction through a copy named as the file",
         [&] { return deleteRecord(cards, 4, 1, QStringLiteral("Schede.dat")); }, Kind::Misused, 0, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        told.clear();
        const IoResult r = c.esegui();
        // Disarmed before the next case, which would otherwise run with a failure that this one
        // did not use up.
        clearFault();
        EXPECT_EQ(static_cast<bool>(r), c.kind == Kind::Done);
        EXPECT_EQ(r.kind(), c.kind);
        EXPECT_EQ(r.error(), c.error);
        EXPECT_EQ(told.size(), c.toldNow ? 1 : 0) << told.join(u' ').toStdString();
    }
    // What the failed calls were asked to change is as it was.
    QFile f(cards);
    // Several cases name this file and are refused, among them a write, a cut and a compaction;
    // both records must still be there byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("aaaabbbb"));
}

TEST(IoResultKinds, AnErrorOfZeroIsNoCause)
{
    EXPECT_EQ(IoResult::failed(0).kind(), IoResult::Kind::NoCause);
    EXPECT_EQ(IoResult::failed(EROFS).kind(), IoResult::Kind::SystemError);
    EXPECT_EQ(IoResult::failed(EROFS).error(), EROFS);
    // failedNow takes its error from errno, which may hold a value left by earlier calls, so it is
    // set to 0 first.
    errno = 0;
    EXPECT_EQ(IoResult::failedNow().kind(), IoResult::Kind::NoCause);
    EXPECT_TRUE(static_cast<bool>(IoResult()));
    EXPECT_EQ(IoResult().kind(), IoResult::Kind::Done);
}
