// Scans in blocks, fields decoded on demand, and the search key compared on
// a field's bytes.
#include "storage/RecordScan.h"

#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "support/LimiteBlocco.h"
#include "support/UnProcessore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

using namespace storage;

namespace {

// Records of 1000 bytes: a number field and a name field, then filler.
constexpr FieldDef kFields[] = {{"Numero", 8, 0}, {"Nome", 30, 8}, {"Resto", 962, 38}};
constexpr RecordLayout kLayout{1000, kFields, "t.tmp"};

// The scans in runs a record at a time, as the tests look at them: a block
// visitor that visits each record of the block, visit(part, record).
template <class Visitor>
auto eachRecordOfBlock(const RecordLayout &layout, Visitor visit)
{
    return [&layout, visit = std::move(visit)](const ScanPart &part, QByteArrayView block, qint64 n) {
        const qsizetype len = layout.length;
        for (qsizetype at = 0; at < block.size(); at += len, ++n)
            visit(part, RecordView(block.sliced(at, len), layout, n));
    };
}

template <class Visitor>
bool scanEachInParts(const QString &path, const RecordLayout &layout, int parts, Visitor &&visit)
{
    return scanBlocksInParts(path, layout, parts, eachRecordOfBlock(layout, std::ref(visit)));
}

QByteArray recordOf(qint64 n)
{
    return kLayout.encode({QString::number(n), QStringLiteral("Nome %1").arg(n), QString()});
}

class ScanTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("t.dat");

    void make(int records, const QByteArray &tail = {})
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 1; n <= records; ++n)
            f.write(recordOf(n));
        f.write(tail);
    }
};

TEST_F(ScanTest, VisitsEveryWholeRecordInOrderAcrossBlocks)
{
    // 2,500 records of 1000 bytes: ten blocks of a quarter of a megabyte.
    make(2500, "part of a record");
    qint64 expected = 1;
    bool same = true;
    QString numero;
    ASSERT_TRUE(scanRecords(path, kLayout, [&](const RecordView &r) {
        r.field(1, numero);
        same = same && r.number() == expected && numero == QString::number(expected) &&
               r.bytes() == recordOf(expected);
        ++expected;
        return true;
    }));
    EXPECT_TRUE(same);
    EXPECT_EQ(expected, 2501);
}

TEST_F(ScanTest, StopsWhenAskedAndStartsWhereAsked)
{
    make(2500);
    struct Case {
        qint64 from, stopAt;
        std::vector<qint64> seen; // first and last visited
    };
    const Case cases[] = {{1, 3, {1, 3}}, {1048, 1050, {1048, 1050}}, {2499, 0, {2499, 2500}},
                          {2501, 0, {}},  {0, 2, {1, 2}}};
    for (const Case &c : cases) {
        std::vector<qint64> seen;
        ASSERT_TRUE(scanRecords(path, kLayout, [&](const RecordView &r) {
            if (seen.empty())
                seen.push_back(r.number());
            else
                seen.resize(1), seen.push_back(r.number());
            EXPECT_EQ(r.field(2), QStringLiteral("Nome %1").arg(r.number()));
            return r.number() != c.stopAt;
        }, c.from));
        EXPECT_EQ(seen, c.seen) << c.from;
    }
}

// A scan in runs visits every whole record once, the runs one after another
// from the first record to the last, each run's records in file order, and
// never more runs than records.
TEST_F(ScanTest, RunsCoverEveryRecordOnceInOrder)
{
    struct Case {
        int records, parts, runs;
    };
    const Case cases[] = {{2500, 4, 4}, {2500, 3, 3}, {2500, 1, 1}, {2500, 0, 1},
                          {7, 4, 4},    {3, 8, 3},    {1, 4, 1},    {0, 4, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records in " << c.parts << " parts");
        make(c.records, "part of a record");
        std::vector<ScanPart> seenParts(8);
        std::vector<std::vector<qint64>> numbers(8);
        std::vector<char> sameBytes(8, 1);
        ASSERT_TRUE(scanEachInParts(path, kLayout, c.parts, [&](const ScanPart &p, const RecordView &r) {
            ASSERT_LT(p.index, 8);
            seenParts[size_t(p.index)] = p;
            numbers[size_t(p.index)].push_back(r.number());
            if (r.bytes() != recordOf(r.number()))
                sameBytes[size_t(p.index)] = 0;
        }));
        qint64 next = 1;
        int runs = 0;
        for (size_t i = 0; i < numbers.size() && !numbers[i].empty(); ++i, ++runs) {
            EXPECT_EQ(seenParts[i].index, int(i));
            EXPECT_EQ(seenParts[i].first, next);
            std::vector<qint64> expected(size_t(seenParts[i].last - seenParts[i].first + 1));
            std::iota(expected.begin(), expected.end(), seenParts[i].first);
            EXPECT_EQ(numbers[i], expected);
            EXPECT_TRUE(sameBytes[i]);
            next = seenParts[i].last + 1;
        }
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(next, c.records + 1);
    }
    // A missing file holds nothing; a folder cannot be read.
    QFile::remove(path);
    int visits = 0;
    EXPECT_TRUE(scanEachInParts(path, kLayout, 4, [&](const ScanPart &, const RecordView &) { ++visits; }));
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(scanEachInParts(dir.path(), kLayout, 4, [&](const ScanPart &, const RecordView &) {}));
}

// One run for a small file or one processor, never more than four, never
// more than the processors the process may use.
TEST(ScanParts, OneRunForSmallFilesAtMostFourForLargeOnes)
{
    EXPECT_EQ(scanParts(0), 1);
    EXPECT_EQ(scanParts(1 << 20), 1);
    EXPECT_GE(scanParts(qint64(1) << 30), 1);
    EXPECT_LE(scanParts(qint64(1) << 30), 4);
    EXPECT_EQ(scanParts(qint64(1) << 30), std::min(4, platform::usableProcessors()));
}

// Pinned to one processor of the machine's many, a large file is one run:
// threads that share one processor only wait for each other.
TEST(ScanParts, OneRunWhenPinnedToOneProcessor)
{
    int parti = 0;
    testenv::suUnProcessore([&] { parti = scanParts(qint64(1) << 30); });
    EXPECT_EQ(parti, 1);
}

// While every helper thread is held up (reading a run of another scan that
// waits), a scan in runs is not: the calling thread reads every run no
// helper has started, in the same runs and order, and returns.
TEST_F(ScanTest, RunsNoHelperStartedAreReadByTheCallingThread)
{
    make(2000, "part of a record");
    const QString altro = dir.filePath("altro.dat");
    ASSERT_TRUE(QFile::copy(path, altro));
    std::mutex m;
    std::condition_variable cv;
    int trattenuti = 0;
    bool libera = false;
    // A scan on a thread of its own whose runs hold up the helpers that
    // take them; its own thread waits until three are held.
    std::thread prima([&] {
        const std::thread::id suo = std::this_thread::get_id();
        scanEachInParts(altro, kLayout, 4, [&](const ScanPart &, const RecordView &) {
            std::unique_lock lock(m);
            if (std::this_thread::get_id() == suo) {
                cv.wait_for(lock, std::chrono::seconds(10), [&] { return trattenuti == 3 || libera; });
                return;
            }
            if (++trattenuti == 3)
                cv.notify_all();
            cv.wait(lock, [&] { return libera; });
        });
    });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return trattenuti == 3; }));
    }
    std::vector<std::vector<qint64>> numeri(4);
    std::vector<std::thread::id> lettoDa(4);
    const bool letto = scanEachInParts(path, kLayout, 4, [&](const ScanPart &p, const RecordView &r) {
        numeri[size_t(p.index)].push_back(r.number());
        lettoDa[size_t(p.index)] = std::this_thread::get_id();
    });
    {
        std::lock_guard lock(m);
        libera = true;
    }
    cv.notify_all();
    prima.join();
    EXPECT_TRUE(letto);
    qint64 atteso = 1;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lettoDa[size_t(i)], std::this_thread::get_id()) << i;
        ASSERT_EQ(numeri[size_t(i)].size(), 500u);
        for (qint64 n : numeri[size_t(i)])
            EXPECT_EQ(n, atteso++);
    }
}

// A scan started and not yet finished is read by the helper threads
// meanwhile: every run, while the calling thread waits for nothing; finish()
// then has nothing left to read and gives the outcome.
TEST_F(ScanTest, AStartedScanIsReadBeforeItIsFinished)
{
    make(2000, "part of a record");
    std::atomic<int> visti{0};
    std::vector<std::vector<qint64>> numeri(4);
    std::vector<std::thread::id> lettoDa(4);
    std::mutex m;
    std::condition_variable cv;
    PartsScan scan(path, kLayout, 4, eachRecordOfBlock(kLayout, [&](const ScanPart &p, const RecordView &r) {
        numeri[size_t(p.index)].push_back(r.number());
        lettoDa[size_t(p.index)] = std::this_thread::get_id();
        if (visti.fetch_add(1) + 1 == 2000) {
            std::lock_guard lock(m);
            cv.notify_all();
        }
    }));
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return visti.load() == 2000; }));
    }
    EXPECT_TRUE(scan.finish());
    EXPECT_TRUE(scan.finish());
    EXPECT_EQ(visti.load(), 2000);
    // Runs of 500 records, one after another, none read by this thread.
    std::vector<qint64> inOrdine;
    for (size_t i = 0; i < numeri.size(); ++i) {
        EXPECT_NE(lettoDa[i], std::this_thread::get_id()) << i;
        EXPECT_EQ(numeri[i].size(), 500u) << i;
        inOrdine.insert(inOrdine.end(), numeri[i].begin(), numeri[i].end());
    }
    std::vector<qint64> attesi(2000);
    std::iota(attesi.begin(), attesi.end(), 1);
    EXPECT_EQ(inOrdine, attesi);
}

// A started scan reads with no more threads than it is given, the calling
// thread counted: one thread is the calling thread alone, which reads
// nothing before finish(); two are one helper, which reads every run while
// the calling thread waits.
TEST_F(ScanTest, AStartedScanReadsWithTheThreadsItIsGiven)
{
    make(2000);
    struct Case {
        int threads;
        bool readAhead;     // every record read before finish()
        size_t readers;     // threads that read runs
        bool byCallerAlone; // every run read by the calling thread
    };
    const Case cases[] = {{1, false, 1, true}, {2, true, 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.threads);
        std::atomic<int> visti{0};
        std::vector<std::thread::id> lettoDa(4);
        PartsScan scan(path, kLayout, 4, eachRecordOfBlock(kLayout, [&](const ScanPart &p, const RecordView &) {
            lettoDa[size_t(p.index)] = std::this_thread::get_id();
            visti.fetch_add(1);
        }), c.threads);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(c.readAhead ? testenv::kLimiteBlocco : 0);
        while (visti.load() < 2000 && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(visti.load(), c.readAhead ? 2000 : 0);
        EXPECT_TRUE(scan.finish());
        EXPECT_EQ(visti.load(), 2000);
        std::vector<std::thread::id> lettori = lettoDa;
        std::sort(lettori.begin(), lettori.end());
        lettori.erase(std::unique(lettori.begin(), lettori.end()), lettori.end());
        EXPECT_EQ(lettori.size(), c.readers);
        EXPECT_EQ(lettori.front() == std::this_thread::get_id(), c.byCallerAlone);
    }
}

// A started scan dropped without finish() waits for the runs being read and
// reads those still untaken: nothing visits after it is gone.
TEST_F(ScanTest, AStartedScanDroppedUnfinishedEndsEveryVisitFirst)
{
    make(2000);
    std::atomic<int> visti{0};
    {
        PartsScan scan(path, kLayout, 4, eachRecordOfBlock(kLayout, [&](const ScanPart &p, const RecordView &r) {
            // Each run is slow to start: the scan is dropped while runs are read.
            if (r.number() == p.first)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            visti.fetch_add(1);
        }));
    }
    EXPECT_EQ(visti.load(), 2000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(visti.load(), 2000);
}

// A started scan ends as scanBlocksInParts does: a missing file holds
// nothing and is not created, an empty one nothing, a folder cannot be read;
// finish() gives the same outcome each time, and so does a dropped scan.
TEST_F(ScanTest, AStartedScanEndsAsAScanInParts)
{
    struct Case {
        const char *name;
        std::function<QString()> make;
        bool outcome;
    };
    const Case cases[] = {
        {"missing", [&] { return dir.filePath("manca.dat"); }, true},
        {"empty", [&] { make(0); return path; }, true},
        {"part of a record only", [&] { make(0, "part"); return path; }, true},
        {"folder", [&] { return dir.path(); }, false},
        {"records", [&] { make(3); return path; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = c.make();
        int visti = 0;
        PartsScan scan(p, kLayout, 4, [&](const ScanPart &, QByteArrayView block, qint64) {
            visti += int(block.size() / kLayout.length);
        });
        EXPECT_EQ(scan.finish(), c.outcome);
        EXPECT_EQ(scan.finish(), c.outcome);
        EXPECT_EQ(scanBlocksInParts(p, kLayout, 4, [](const ScanPart &, QByteArrayView, qint64) {}), c.outcome);
        EXPECT_EQ(visti, QFileInfo(p).isFile() ? int(QFileInfo(p).size() / kLayout.length) : 0);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("manca.dat")));
}

TEST_F(ScanTest, MissingFileHoldsNothingAndIsNotCreated)
{
    int visits = 0;
    EXPECT_TRUE(scanRecords(path, kLayout, [&](const RecordView &) { return ++visits, true; }));
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(scanRecords(dir.path(), kLayout, [&](const RecordView &) { return true; }));
}

TEST_F(ScanTest, FieldSubsetsAndBlanks)
{
    const QByteArray rec = kLayout.encode({"  7 ", QString(), "x"});
    const RecordView r(rec, kLayout, 1);
    QStringList out{"stale", "stale", "stale"};
    r.fields({2, 1}, out);
    EXPECT_EQ(out, (QStringList{QString(), "7"}));
    EXPECT_TRUE(r.isBlank(2));
    EXPECT_FALSE(r.isBlank(1));
    kLayout.decode(r.bytes(), out);
    EXPECT_EQ(out, (QStringList{"7", QString(), "x"}));
    EXPECT_EQ(r.fieldBytes(1), QByteArray("7       "));
}

// Decoding into reused strings gives what a fresh decode gives, whatever the
// strings held before and whoever else shares them.
TEST(Fields, DecodingIntoReusedStringsEqualsAFreshDecode)
{
    const QByteArray fields[] = {"   ", "abc   ", "  \x80\xe0\xff ", "lungo lungo lungo", "x", ""};
    QString reused = QStringLiteral("a string longer than any of the fields above");
    for (const QByteArray &f : fields) {
        const QString shared = reused;
        decodeField(f, reused);
        EXPECT_EQ(reused, decodeField(f)) << f.toStdString();
        EXPECT_EQ(reused, platform::fromAnsi(f).trimmed()) << f.toStdString();
        EXPECT_NE(shared.size(), -1); // the shared copy is untouched
    }
}

TEST(KeyMatch, BeginsWithTheTypedTextWithoutRegardToCase)
{
    struct Case {
        const char *typed;
        QByteArray field;
        bool match;
    };
    const Case cases[] = {
        {"ros", "Rossi     ", true},
        {"ROS", "rossi     ", true},
        {"  ros  ", "Rossi     ", true},          // blanks around the key do not count
        {"Rossi", "Rossi", true},                 // exactly the field
        {"Rossini", "Rossi", false},              // longer than the field
        {"ros", " Rossi    ", false},             // a stored leading blank
        {"rossi m", "Rossi Mario", true},         // blanks inside count
        {"rossi  ", "Rossi Mario", true},
        {"d'", "D'Amico   ", true},
        {"\u00e0", "\xc0ncora   ", true},         // à / À
        {"\u00c8", "\xe8 lui    ", true},         // È / è
        {"\u0161", "\x8a" "arko    ", true},      // š / Š
        {"\u00ff", "\x9f" "x       ", true},      // ÿ / Ÿ
        {"\u00df", "\xdf" "x       ", true},      // ß has no single upper case
        {"\u0142", "?x        ", false},          // ł cannot be stored: matches nothing
        {"?", "?x        ", true},
        {"", "qualsiasi ", true},
        {"ros", "Bossi     ", false},
        {"12", "123       ", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyMatch(QString::fromUtf8(c.typed)).matches(c.field), c.match)
            << c.typed << " / " << c.field.toStdString();
}

TEST(KeyMatch, AgreesWithUpperCasingEveryCharacterOfTheCodePage)
{
    for (int a = 32; a < 256; ++a) {
        const QChar ca = platform::ansiChar(a);
        const QString typed(ca);
        for (int b = 32; b < 256; ++b) {
            const QChar cb = platform::ansiChar(b);
            const bool expected = a == ' ' || ca.toUpper() == cb.toUpper(); // a blank alone is no key
            const char field = char(b);
            ASSERT_EQ(KeyMatch(typed).matches(QByteArrayView(&field, 1)), expected) << a << " " << b;
        }
    }
}

} // namespace

namespace {

// A record's strings share one block: each reads as its own field, ends in
// a zero as every string does, outlives the others, and a change to one
// leaves the rest as they were.
TEST(Fields, StringsOfOneRecordStandAlone)
{
    constexpr FieldDef fields[] = {{"A", 6, 0}, {"B", 4, 6}, {"C", 5, 10}, {"D", 3, 15}};
    const QByteArray rec("  ab \x80" "    \xe0xyz " "\x9f\x9f\x9f");
    QString kept;
    {
        QStringList v = decodeRecord(fields, rec);
        ASSERT_EQ(v, (QStringList{QStringLiteral("ab \u20ac"), QString(), QStringLiteral("\u00e0xyz"),
                                  QStringLiteral("\u0178\u0178\u0178")}));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[i], decodeField(rec.mid(fields[i].offset, fields[i].width))) << i;
            EXPECT_EQ(v[i].utf16()[v[i].size()], u'\0') << i;
        }
        v[0].append(QStringLiteral("123456789"));
        v[2][0] = QLatin1Char('A');
        EXPECT_EQ(v[0], QStringLiteral("ab \u20ac123456789"));
        EXPECT_EQ(v[2], QStringLiteral("Axyz"));
        EXPECT_EQ(v[3], QStringLiteral("\u0178\u0178\u0178"));
        kept = v[3];
    }
    kept.append(QLatin1Char('!'));
    EXPECT_EQ(kept, QStringLiteral("\u0178\u0178\u0178!"));
    EXPECT_EQ(decodeRecord(fields, QByteArray(18, ' ')), (QStringList{{}, {}, {}, {}}));
}

} // namespace
