#pragma once
// How many processors this process may use: those its affinity lets it run
// on (a program started with taskset, or pinned by the desktop), fewer
// still when its control group allows it less processor time (a quota of
// cgroup v2's cpu.max, on this group or one above it). The machine's online
// processors are no guide: pinned to two of eight, work split for eight
// waits on threads that share two.
#include <QByteArrayView>
#include <QString>

namespace platform {

// The processors the calling thread may use now, 1 at least.
int usableProcessors();
// For measurements: from now on usableProcessors() gives `n` (0: the
// system's count again); 1 runs every scan on the calling thread alone.
// The work split into parts (RunInParts.h) then takes no more threads.
void setUsableProcessorsForTesting(int n);
int usableProcessorsSetForTesting();

// The processors a quota of cgroup v2 allows, from the text of a cpu.max
// file ("quota period", or "max period" for none): the quota over the
// period, rounded up. 0 for no quota or a text that is not one.
int quotaProcessors(QByteArrayView cpuMax);

// The least quota (quotaProcessors) on the control group path of the
// process, as /proc/self/cgroup gives it (its line "0::/path"), and on every
// group above it, their cpu.max files read under `root` (/sys/fs/cgroup).
// 0 when none has a quota.
int groupProcessors(const QString &root, QByteArrayView processCgroup);

} // namespace platform
