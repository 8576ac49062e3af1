#include "platform/core/Processori.h"
#include "storage/SafeWrite.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <atomic>
#include <limits>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif
#include <thread>

namespace platform {

int quotaProcessors(QByteArrayView cpuMax)
{
    const QList<QByteArray> parti = cpuMax.trimmed().toByteArray().split(' ');
    if (parti.size() != 2)
        return 0;
    bool okQuota = false, okPeriodo = false;
    const qint64 quota = parti[0].toLongLong(&okQuota);
    const qint64 periodo = parti[1].toLongLong(&okPeriodo);
    if (!okQuota || !okPeriodo || quota <= 0 || periodo <= 0)
        return 0;
    // Rounded up without a sum that could pass the largest number, and kept
    // within an int: a quota far above any machine is as good as none.
    const qint64 periodi = quota / periodo + (quota % periodo != 0 ? 1 : 0);
    return int(std::clamp<qint64>(periodi, 1, std::numeric_limits<int>::max()));
}

int groupProcessors(const QString &root, QByteArrayView processCgroup)
{
    // The unified hierarchy's line is "0::/path"; the others (cgroup v1)
    // have a controller's name between the colons.
    QByteArray percorso;
    for (const QByteArray &riga : processCgroup.toByteArray().split('\n'))
        if (riga.startsWith("0::"))
            percorso = riga.mid(3).trimmed();
    if (!percorso.startsWith('/'))
        return 0;
    int minimo = 0;
    for (;;) {
        QFile f;
        if (storage::openRegular(f, root + QString::fromUtf8(percorso) + QStringLiteral("/cpu.max"),
                                 QIODevice::ReadOnly))
            if (const int n = quotaProcessors(f.read(256)); n > 0)
                minimo = minimo == 0 ? n : std::min(minimo, n);
        if (percorso == "/")
            break;
        const qsizetype sopra = percorso.lastIndexOf('/');
        percorso.truncate(std::max<qsizetype>(sopra, 1));
    }
    return minimo;
}

namespace {

// The group's quota does not change while the program runs: read once.
int processorsAllowedByGroup()
{
    static const int n = [] {
        QFile f;
        if (!storage::openRegular(f, QStringLiteral("/proc/self/cgroup"), QIODevice::ReadOnly))
            return 0;
        return groupProcessors(QStringLiteral("/sys/fs/cgroup"), f.read(64 * 1024));
    }();
    return n;
}

} // namespace

namespace {
std::atomic<int> g_soloPerProva{0};
} // namespace

void setUsableProcessorsForTesting(int n) { g_soloPerProva.store(std::max(n, 0), std::memory_order_relaxed); }

int usableProcessorsSetForTesting() { return g_soloPerProva.load(std::memory_order_relaxed); }

int usableProcessors()
{
    if (const int fissati = g_soloPerProva.load(std::memory_order_relaxed); fissati > 0)
        return fissati;
    int n = 0;
#if defined(Q_OS_LINUX)
    // The affinity can change while the program runs (taskset -p): asked
    // each time, a call to the system.
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0)
        n = CPU_COUNT(&insieme);
#endif
    if (n <= 0)
        n = int(std::thread::hardware_concurrency());
    if (const int quota = processorsAllowedByGroup(); quota > 0)
        n = std::min(n, quota);
    return std::max(n, 1);
}

} // namespace platform
