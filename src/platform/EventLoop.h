#pragma once
// The event loops the program runs, all of them here: the program's own, and
// the wait for work done on a helper thread while the windows keep painting.
#include <functional>

namespace platform {

// Runs the program until it ends (the last window closed, or endProgram()).
int runProgram();

// Runs `work` on a helper thread and returns once it is done. Meanwhile the
// windows repaint and timers fire, but input waits: no key or click reaches a
// window before the work ends. `tick` runs on this thread every `intervalMs`
// while the work goes on (a counter a window shows).
void waitForWork(const std::function<void()> &work, int intervalMs, const std::function<void()> &tick);

} // namespace platform
