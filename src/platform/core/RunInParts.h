#pragma once
// Work split into parts run at once: the calling thread and up to three
// helper threads, kept from one call to the next, each take the next part no
// one has started, the calling thread the first.
//
// Two ways to end. runInParts and PartsAtOnce wait for the parts a helper
// took: what the parts touch need live only for the call, but a helper the
// system holds up (a busy desktop) holds up the call. RacedParts never
// waits: when no part is left untaken, the calling thread runs again, into
// an output of its own, each part a helper has taken and not finished, and
// the copy done first is the part's. A helper held up past the call then
// still runs its copy, which nobody reads, so a RacedParts' work is shared:
// whoever runs a part holds it, and a part touches only what the work owns.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// The parts of one call as handed out (RunInParts.cpp).
struct Runs;
struct Race;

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

// One run of one part of a RacedParts.
class PartRun {
public:
    PartRun(int part, int copy, bool onCaller, const std::atomic<int> *done)
        : m_part(part), m_copy(copy), m_onCaller(onCaller), m_done(done) {}
    int part() const { return m_part; }
    // The output the run writes: 0 for whoever took the part first, 1 for
    // the calling thread running again a part a helper has not finished.
    int copy() const { return m_copy; }
    bool onCaller() const { return m_onCaller; }
    // True once the part's other copy is done, or the parts are dropped:
    // what this run writes will not be read, and it may stop.
    bool lost() const
    {
        const int d = m_done->load(std::memory_order_acquire);
        return d >= 0 && d != m_copy;
    }

private:
    int m_part;
    int m_copy;
    bool m_onCaller;
    const std::atomic<int> *m_done;
};

// Where copy `copy` of part `part` lies among the outputs of `parts` parts
// raced, two a part (copySlots): every part's copy 0, then every part's
// copy 1.
inline size_t copySlot(int parts, int part, int copy)
{
    return size_t(copy) * size_t(parts) + size_t(part);
}
inline size_t copySlots(int parts) { return 2 * size_t(parts); }

// What the parts of a RacedParts run. Held by the calling thread and by
// every helper while it runs a part: everything a part reads or writes must
// be the work's own (or live for the program's run), never the caller's.
class PartsWork {
public:
    virtual ~PartsWork() = default;
    // Runs part run.part() into its output run.copy(), from several threads
    // at once for different parts, and for one part at most once a copy.
    virtual void runPart(const PartRun &run) = 0;
};

// The parts of `work` raced: offered to up to `threads` - 1 helpers at
// construction (0: kMostPartsAtOnce in all), run while the calling thread
// does something else; finish() runs on the calling thread every part still
// untaken (copy 0), then, the last taken first, every part a helper holds
// unfinished (copy 1), and returns once each part has a copy done, never
// waiting for a helper. On a single thread or a quiet machine no part is
// run twice; on a busy one the call ends no later than the calling thread
// alone would have, but for the copies it dropped when a helper finished
// first. Dropped unfinished, it ends as PartsAtOnce does: the parts still
// untaken are run on the calling thread, and the destructor waits for
// those the helpers run (copy 0 each), so that none runs after it is gone.
class RacedParts {
public:
    RacedParts(std::shared_ptr<PartsWork> work, int count, int threads = 0);
    ~RacedParts();
    RacedParts(const RacedParts &) = delete;
    RacedParts &operator=(const RacedParts &) = delete;
    void finish();
    // After finish(): the copy of `part` done first, whose output is the
    // part's.
    int copyDone(int part) const;
    // After finish(): whether a helper still runs a copy that was not done
    // first (its output is still being written, by a thread that holds the
    // work). False means no helper will touch the work again.
    bool helpersStillRunning() const;
    // After finish(): helpersStillRunning() once the helpers still running a
    // copy have had up to `microseconds` to see it lost and leave, as one
    // does at its next look unless the system holds it up. The calling
    // thread polls meanwhile; it never sleeps.
    bool helpersStillRunningAfter(int microseconds) const;

private:
    std::shared_ptr<Race> m_race;
    bool m_finished = false;
};

// For tests: while `hook` is set (not empty), a helper calls it with the
// part it has just taken of a RacedParts, before it runs it: a hook that
// blocks is a helper the system holds up right there.
void setRacedHelperHookForTesting(std::function<void(int part)> hook);

} // namespace platform
