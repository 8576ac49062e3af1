#pragma once
// Work split into parts run at once: the calling thread and up to three
// helper threads, kept from one call to the next, each take the next part no
// one has started, the calling thread the first. A helper late to start (a
// busy desktop) costs no more than its part run on the calling thread, and
// the call waits only for parts already being run.
#include <functional>

namespace platform {

// The most parts run at once: the calling thread and three helpers.
inline constexpr int kMostPartsAtOnce = 4;

// Runs run(0) .. run(count - 1) as above and returns when all are done.
// run is called from those threads at once, for different parts: what it
// writes must be the part's own.
void runInParts(int count, const std::function<void(int part)> &run);

} // namespace platform
