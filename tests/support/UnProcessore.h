#pragma once
// Runs a piece of a test on a thread of its own pinned to one processor (the
// first the process may use), as a program started with `taskset -c N`
// would run; the test's own thread keeps its processors.
#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

namespace testenv {

template <class F>
void suUnProcessore(F &&f)
{
    std::thread t([&] {
        cpu_set_t tutti;
        CPU_ZERO(&tutti);
        ASSERT_EQ(sched_getaffinity(0, sizeof tutti, &tutti), 0);
        int primo = 0;
        while (!CPU_ISSET(primo, &tutti))
            ++primo;
        cpu_set_t uno;
        CPU_ZERO(&uno);
        CPU_SET(primo, &uno);
        ASSERT_EQ(sched_setaffinity(0, sizeof uno, &uno), 0);
        f();
    });
    t.join();
}

} // namespace testenv
