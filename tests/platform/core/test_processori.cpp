// The processors the process may use: its affinity and its control group's
// quota, not the machine's count.
#include "platform/core/Processori.h"
#include "support/UnProcessore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sched.h>

using namespace platform;

namespace {

void scrivi(const QString &path, const QByteArray &testo)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

} // namespace

// Pinned to one processor, the thread may use one, whatever the machine has.
TEST(Processori, CountsTheProcessorsTheAffinityAllows)
{
    int n = 0;
    testenv::suUnProcessore([&] { n = usableProcessors(); });
    EXPECT_EQ(n, 1);
    cpu_set_t tutti;
    CPU_ZERO(&tutti);
    ASSERT_EQ(sched_getaffinity(0, sizeof tutti, &tutti), 0);
    EXPECT_LE(usableProcessors(), CPU_COUNT(&tutti));
    EXPECT_GE(usableProcessors(), 1);
}

TEST(Processori, ReadsAQuotaOfProcessorTime)
{
    const struct {
        const char *cpuMax;
        int processori;
    } casi[] = {{"max 100000\n", 0},   {"200000 100000\n", 2}, {"150000 100000", 2}, {"50000 100000", 1},
                {"800000 100000", 8}, {"", 0},                {"max", 0},           {"0 100000", 0},
                {"abc 100000", 0},    {"100000 0", 0},
                // Near the largest 64-bit number: rounded up without passing
                // it, and no more than an int holds.
                {"9223372036854775807 100000", std::numeric_limits<int>::max()},
                {"9223372036854775807 2", std::numeric_limits<int>::max()},
                {"9223372036854775807 9223372036854775807", 1},
                {"9223372036854775806 9223372036854775807", 1},
                {"9223372036854775807 4611686018427387904", 2},
                {"214748364800000 100000", std::numeric_limits<int>::max()}};
    for (const auto &c : casi)
        EXPECT_EQ(quotaProcessors(QByteArrayView(c.cpuMax)), c.processori) << c.cpuMax;
}

// The least quota on the process's group and every group above it counts;
// without the unified hierarchy's line, or without any quota, none does.
TEST(Processori, TheLeastQuotaOnTheGroupAndAboveIt)
{
    QTemporaryDir radice;
    scrivi(radice.filePath("cpu.max"), "max 100000\n");
    scrivi(radice.filePath("utente/cpu.max"), "300000 100000\n");
    scrivi(radice.filePath("utente/app/cpu.max"), "max 100000\n");
    scrivi(radice.filePath("utente/app/bolmeris/cpu.max"), "max 100000\n");
    const QString r = radice.path();
    EXPECT_EQ(groupProcessors(r, "0::/utente/app/bolmeris\n"), 3);
    EXPECT_EQ(groupProcessors(r, "1:cpu:/\n0::/utente/app/bolmeris"), 3);
    scrivi(radice.filePath("utente/app/cpu.max"), "100000 100000\n");
    EXPECT_EQ(groupProcessors(r, "0::/utente/app/bolmeris\n"), 1);
    EXPECT_EQ(groupProcessors(r, "0::/\n"), 0);
    EXPECT_EQ(groupProcessors(r, "0::/altro\n"), 0);
    EXPECT_EQ(groupProcessors(r, "4:memory:/utente\n"), 0);
    EXPECT_EQ(groupProcessors(r, ""), 0);
}
