// Raced scans in runs: the calling thread never waits for a helper; a run a
// helper holds unread is read again on the calling thread, and each run is
// the copy read first, every record once, in file order.
#include "storage/RecordScan.h"
#include "storage/SafeWrite.h"

#include "platform/core/RunInParts.h"
#include "support/Cancello.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

using namespace storage;

namespace {

constexpr FieldDef kFields[] = {{"Numero", 8, 0}, {"Resto", 992, 8}};
constexpr RecordLayout kLayout{1000, kFields, "t.tmp"};

// Each run's record numbers, as each copy read them, and how many records
// the helpers visited.
struct Letti {
    std::vector<qint64> numeri;
};

class GaraTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("t.dat");

    void make(int records)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 1; n <= records; ++n)
            f.write(kLayout.encode({QString::number(n), QString()}));
    }
    // A raced scan's visitor that writes each record's number in its run's
    // copy, and counts the helpers' visits.
    static PartBlockVisitor visitatore(const RunOutputs<Letti> &uscite, std::shared_ptr<std::atomic<int>> aiutanti,
                                       std::shared_ptr<testenv::Cancello> cancello = nullptr)
    {
        return [uscite, aiutanti, cancello](const ScanPart &p, QByteArrayView block, qint64 n) {
            if (!p.onCaller) {
                aiutanti->fetch_add(1);
                if (cancello)
                    cancello->attendi();
            }
            for (qsizetype at = 0; at < block.size(); at += kLayout.length, ++n)
                uscite.of(p).numeri.push_back(n);
        };
    }
    static std::vector<qint64> elenco(const RunOutputs<Letti> &uscite, const PartsScan &scan)
    {
        std::vector<qint64> tutti;
        for (int i = 0; i < uscite.runs(); ++i) {
            const std::vector<qint64> &v = uscite.run(scan, i).numeri;
            tutti.insert(tutti.end(), v.begin(), v.end());
        }
        return tutti;
    }
};

std::vector<qint64> daUnoA(qint64 n)
{
    std::vector<qint64> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

} // namespace

// Whatever the runs and threads, a raced scan gives every record once, in
// file order, its runs the copies read first.
TEST_F(GaraTest, EveryRecordOnceInFileOrder)
{
    make(3000);
    for (int volta = 0; volta < 10; ++volta) {
        for (int parti : {1, 2, 4, 8}) {
            for (int fili : {0, 1, 2, 4}) {
                SCOPED_TRACE(testing::Message() << parti << " parti, " << fili << " fili");
                const RunOutputs<Letti> uscite(parti);
                PartsScan scan(path, kLayout, parti, visitatore(uscite, std::make_shared<std::atomic<int>>(0)),
                               PartsScan::Raced{}, fili);
                ASSERT_TRUE(scan.finish());
                EXPECT_TRUE(scan.finish());
                ASSERT_EQ(elenco(uscite, scan), daUnoA(3000));
            }
        }
    }
}

// Helpers held up inside the runs they took (at their first block, never
// scheduled again) hold up nothing: finish() returns while they are held,
// every run read on the calling thread, and the list is every record once.
// Let go, each held helper sees its copy lost at its next block and stops:
// the runs stay as they were.
TEST_F(GaraTest, HelpersHeldUpInARunHoldUpNothing)
{
    make(4000);
    auto cancello = std::make_shared<testenv::Cancello>();
    auto aiutanti = std::make_shared<std::atomic<int>>(0);
    const RunOutputs<Letti> uscite(4);
    PartsScan scan(path, kLayout, 4, visitatore(uscite, aiutanti, cancello), PartsScan::Raced{});
    ASSERT_TRUE(cancello->attendiArrivati(3));
    bool letto = false;
    EXPECT_TRUE(testenv::finisceACancelloChiuso(*cancello, [&] { letto = scan.finish(); }));
    EXPECT_TRUE(letto);
    int copie1 = 0;
    for (int i = 0; i < 4; ++i)
        copie1 += scan.copyRead(i) == 1;
    EXPECT_EQ(copie1, 3);
    const std::vector<qint64> primo = elenco(uscite, scan);
    EXPECT_EQ(primo, daUnoA(4000));
    ASSERT_TRUE(testenv::attendiChe([&] { return !scan.helpersStillReading(); }));
    EXPECT_EQ(aiutanti->load(), 3); // one block each, then no more
    EXPECT_EQ(elenco(uscite, scan), primo);
}

// A raced scan dropped unfinished ends as a scan in runs does: the runs
// untaken are read on the calling thread and the destructor waits for the
// helpers' (held here until let go), so every record is visited once,
// before it is gone.
TEST_F(GaraTest, DroppedUnfinishedEveryRunIsReadBeforeItIsGone)
{
    make(4000);
    auto cancello = std::make_shared<testenv::Cancello>();
    auto aiutanti = std::make_shared<std::atomic<int>>(0);
    const RunOutputs<Letti> uscite(8);
    auto scan = std::make_unique<PartsScan>(path, kLayout, 8, visitatore(uscite, aiutanti, cancello),
                                            PartsScan::Raced{});
    ASSERT_TRUE(cancello->attendiArrivati(3));
    EXPECT_TRUE(testenv::aspettaIlCancello(*cancello, [&] { scan.reset(); })) << "a run still held";
    std::vector<qint64> tutti;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(uscite.copy(i, 1).numeri.empty()) << i;
        tutti.insert(tutti.end(), uscite.copy(i, 0).numeri.begin(), uscite.copy(i, 0).numeri.end());
    }
    EXPECT_EQ(tutti, daUnoA(4000));
}

// A scan started ahead reads the one file it opened, whichever thread reads
// a run and however late: runs its helpers start only once the file was
// replaced (another copy of the program saving it whole) or removed are
// read from the file the scan began on, so the list neither mixes two
// files nor fails.
TEST_F(GaraTest, EveryRunReadsTheFileTheScanOpened)
{
    for (const bool rimosso : {false, true}) {
        SCOPED_TRACE(rimosso ? "file removed" : "file replaced");
        make(4000);
        auto cancello = std::make_shared<testenv::Cancello>();
        platform::setRacedHelperHookForTesting([cancello](int) { cancello->attendi(); });
        struct Tolto {
            ~Tolto() { platform::setRacedHelperHookForTesting({}); }
        } tolto;
        // Each record's number as the record gives it, not its place.
        const RunOutputs<Letti> uscite(4);
        PartsScan scan(
            path, kLayout, 4,
            [uscite](const ScanPart &p, QByteArrayView block, qint64) {
                for (qsizetype at = 0; at < block.size(); at += kLayout.length)
                    uscite.of(p).numeri.push_back(block.sliced(at, 8).trimmed().toLongLong());
            },
            PartsScan::Raced{});
        ASSERT_TRUE(cancello->attendiArrivati(3)) << "the helpers never took their runs";
        if (rimosso) {
            ASSERT_TRUE(QFile::remove(path));
        } else {
            // Saved whole as the program saves a file: a new file renamed over it.
            QByteArray nuovo;
            for (int n = 1; n <= 4000; ++n)
                nuovo += kLayout.encode({QString::number(100000 + n), QString()});
            ASSERT_TRUE(replaceFile(path, nuovo));
        }
        // The helpers read their runs before the calling thread looks.
        cancello->apri();
        ASSERT_TRUE(testenv::attendiChe([&] { return !scan.helpersStillReading(); }));
        ASSERT_TRUE(scan.finish());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(scan.copyRead(i), 0) << i;
        EXPECT_EQ(elenco(uscite, scan), daUnoA(4000));
    }
}
