#pragma once
// How long a test waits for what it checks before it calls it hung: another
// program's work (the office suite, pdftotext, unzip, a build), a file a
// detached process writes, a helper thread's reading. It is far above any
// real run, even the office suite's first start in a fresh profile on a
// machine whose every processor is busy: a slow machine makes a test slow,
// never makes it fail or skip. CTest's own time-out of a test (60 seconds,
// longer for the tests in tests/LongTests.cmake) usually comes first.
#include <QProcess>

namespace testenv {

constexpr int kLimiteBlocco = 15 * 60 * 1000; // milliseconds

// Waits for a started program to end, however long it takes up to the hang
// limit; one that hangs is killed there. False when it did not end by itself
// (or never started).
inline bool attendiFine(QProcess &p)
{
    if (p.waitForFinished(kLimiteBlocco))
        return true;
    p.kill();
    p.waitForFinished();
    return false;
}

} // namespace testenv
