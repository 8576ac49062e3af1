#pragma once
// Runs a check in a child process whose memory may grow by only a little
// over what it starts with: code that reads a huge file whole has its
// allocation refused there and the child dies, instead of taking the
// machine's memory for a minute. The hang limit ends a child that hangs.
// And this process's resident memory, now and at its peak, to measure what a
// step took.
#include "support/LimiteBlocco.h"

#include <QFile>

#include <cerrno>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

// The address space a child may add to its own (what a bounded read needs,
// far below any huge file's size).
constexpr qint64 kCrescitaConcessa = qint64(256) << 20;

// Runs check in a child that may grow by kCrescitaConcessa at most; true when
// the child ended by itself with check true.
inline bool conMemoriaLimitata(const std::function<bool()> &check)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::alarm(unsigned(kLimiteBlocco / 1000));
        // The threads the child starts (a window's helpers) take their memory
        // from the one heap: a heap of a thread's own reserves 64 MiB of
        // address space at once, and a few would pass the bound with
        // nothing read.
        ::mallopt(M_ARENA_MAX, 1);
        QFile statm(QStringLiteral("/proc/self/statm"));
        const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
        const rlimit limit{rlim_t(pages * ::sysconf(_SC_PAGESIZE) + kCrescitaConcessa),
                           rlim_t(pages * ::sysconf(_SC_PAGESIZE) + kCrescitaConcessa)};
        if (pages <= 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// This process's resident memory in bytes: now (VmRSS of /proc/self/status)
// or, with `picco`, at its peak (VmHWM) since the process began or since
// azzeraPicco().
inline qint64 memoriaResidente(bool picco = false)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray voce = picco ? "VmHWM:" : "VmRSS:";
    for (const QByteArray &riga : status.readAll().split('\n'))
        if (riga.startsWith(voce))
            return riga.mid(voce.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sets the peak back to what is resident now (the kernel's clear_refs, 5);
// false when the kernel does not take it.
inline bool azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1 && f.flush();
}

} // namespace testenv
