#pragma once
// Work split into parts run at once: the calling thread and up to three
// helper threads, kept from one call to the next, each take the next part no
// one has started, the calling thread the first. A helper late to start (a
// busy desktop) costs no more than its part run on the calling thread, and
// the call waits only for parts already being run.
#include <functional>
#include <memory>

namespace platform {

// The parts of one call as handed out (RunInParts.cpp).
struct Runs;

// The most parts run at once: the calling thread and three helpers.
inline constexpr int kMostPartsAtOnce = 4;

// Runs run(0) .. run(count - 1) as above and returns when all are done.
// run is called from those threads at once, for different parts: what it
// writes must be the part's own.
void runInParts(int count, const std::function<void(int part)> &run);

// The same started now and finished later: the parts are offered to the
// helpers at construction, each running a part it takes with helperRun,
// so they run while the calling thread does something else; finish() then
// runs every part still untaken on the calling thread, with callerRun, and
// waits for the parts others took. At most `threads` run at once, the
// calling thread included (0: kMostPartsAtOnce). The destructor finishes
// parts not finished yet (with helperRun), so no part outlives the object.
class PartsAtOnce {
public:
    PartsAtOnce(int count, std::function<void(int part)> helperRun, int threads = 0);
    ~PartsAtOnce();
    PartsAtOnce(const PartsAtOnce &) = delete;
    PartsAtOnce &operator=(const PartsAtOnce &) = delete;
    void finish(const std::function<void(int part)> &callerRun);

private:
    std::shared_ptr<Runs> m_runs;
    bool m_finished = false;
};

} // namespace platform
