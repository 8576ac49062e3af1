// Reading a small file whole: every byte up to the bound its caller gives,
// and not one of a file longer than that, which is refused and told as a
// file the program cannot use, however long it is (a sparse file of 8 GB, in
// a process whose memory may grow far less than that).
#include "storage/ReadWhole.h"
#include "support/MemoriaLimitata.h"
#include "support/NotAFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

using namespace storage;

class ReadWholeTest : public testing::Test {
protected:
    void TearDown() override { setNotAFileHandler({}); }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("file.ini"));
};

TEST_F(ReadWholeTest, UpToTheBoundAndNotAByteMore)
{
    constexpr qint64 kBound = 100000; // more than one part of a read
    const struct {
        const char *name;
        qint64 size;
        int error; // 0: read whole
    } casi[] = {
        {"empty", 0, 0},
        {"one byte", 1, 0},
        {"at the bound", kBound, 0},
        {"a byte past it", kBound + 1, EFBIG},
        {"8 GB", qint64(8) << 30, EFBIG},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.name);
        QByteArray bytes;
        for (qint64 i = 0; i < qMin<qint64>(c.size, kBound + 1); ++i)
            bytes.append(char('a' + i % 26));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
            ASSERT_TRUE(f.resize(c.size)); // the rest sparse: no disk taken
        }
        EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
            QStringList told;
            setNotAFileHandler([&](const QString &at, NotAFile why) {
                if (why == NotAFile::TooLong)
                    told.append(at);
            });
            QByteArray read("before");
            NotAFile refused = NotAFile::Other;
            const IoResult r = readWhole(path, kBound, &read, &refused);
            if (c.error == 0)
                return r && read == bytes && refused == NotAFile::None && told.isEmpty();
            return !r && r.error() == c.error && read.isEmpty() && refused == NotAFile::TooLong &&
                   told == QStringList{path};
        }));
        EXPECT_EQ(QFile(path).size(), c.size);
    }
}

TEST_F(ReadWholeTest, AMissingFileAndWhatIsNoFile)
{
    int told = 0;
    setNotAFileHandler([&](const QString &, NotAFile) { ++told; });
    QByteArray read("before");
    IoResult r = readWhole(path, 10, &read);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error(), ENOENT);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(told, 0);
    for (const testenv::NotAFileCase &c : testenv::kNotAFiles) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testenv::makeNotAFile(c.kind, path, dir.filePath(QStringLiteral("nessuno"))));
        NotAFile refused = NotAFile::None;
        r = readWhole(path, 10, &read, &refused);
        EXPECT_FALSE(r);
        EXPECT_EQ(refused, c.kind == testenv::NotAFileKind::DanglingLink ? NotAFile::DanglingLink : NotAFile::Other);
        EXPECT_TRUE(read.isEmpty());
        if (c.kind == testenv::NotAFileKind::Folder)
            EXPECT_TRUE(QDir(path).removeRecursively());
        else
            EXPECT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(told, 4);
}

// Looked at without opening it: a regular file longer than the bound given.
TEST_F(ReadWholeTest, LookedAtWithoutOpening)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(11));
    }
    EXPECT_EQ(notAFileAt(path), NotAFile::None);
    EXPECT_EQ(notAFileAt(path, 11), NotAFile::None);
    EXPECT_EQ(notAFileAt(path, 10), NotAFile::TooLong);
    EXPECT_EQ(notAFileAt(dir.filePath(QStringLiteral("nessuno")), 0), NotAFile::None);
}

} // namespace
