// A record file on a folder really mounted read-only: every write fails, and
// the archive's error is the system's own cause (EROFS), as the failed call
// returned it, never a refusal the program supposed; the file keeps every
// byte and still reads.
#include "storage/RecordArchive.h"
#include "support/SmallFilesystem.h"
#include "support/WriteFaults.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace storage;

namespace {

constexpr FieldDef kFields[] = {{"A", 4, 0}, {"B", 2, 4}};
constexpr RecordLayout kSmall{6, kFields, "Piccolo.tmp", "Piccolo.dat"};

} // namespace

TEST(ReadOnlyMount, EveryWriteFailsWithTheSystemsCause)
{
    testenv::ReadOnlyFolder folder;
    if (!folder.bind())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    const QString path = folder.file(QStringLiteral("Piccolo.dat"));
    const QByteArray before("aaaaaabbbbbbcccccc");
    ASSERT_NO_FATAL_FAILURE(testenv::put(path, before));
    ASSERT_TRUE(folder.makeReadOnly());

    struct Operation {
        const char *name;
        std::function<Outcome(RecordArchive &)> run;
    };
    const Operation operations[] = {
        {"overwrite", [](RecordArchive &a) { return a.open() ? a.writeBytes(2, "zzzzzz") : Outcome::Failed; }},
        {"append", [](RecordArchive &a) { return a.open() ? a.writeBytes(4, "zzzzzz") : Outcome::Failed; }},
        {"remove the first", [](RecordArchive &a) { return a.remove(1); }},
        {"remove the last", [](RecordArchive &a) { return a.remove(3); }},
    };
    for (const Operation &op : operations) {
        SCOPED_TRACE(op.name);
        RecordArchive a(path, kSmall);
        EXPECT_EQ(op.run(a), Outcome::Failed);
        EXPECT_EQ(a.error(), EROFS);
        a.close();
        EXPECT_EQ(testenv::contentOf(path), before);
    }
    RecordArchive a(path, kSmall);
    ASSERT_TRUE(a.openReadOnly());
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.readBytes(3), QByteArray("cccccc"));
}
