#include "platform/core/RunInParts.h"

#include "platform/core/Processori.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Parts offered to the helpers: each helper woken for them takes its turn.
struct Offer {
    virtual ~Offer() = default;
    // A helper's turn: takes parts and runs them until none is left untaken.
    virtual void help() = 0;
    std::atomic<int> helpersWanted{0}; // helpers still wanted
};

} // namespace

// The parts as handed out: the next part not yet taken, and how many are
// done. Whoever takes a part (the calling thread or a helper) runs it to
// its end; the calling thread then waits only for the parts others took.
struct Runs : Offer {
    Runs(int count, std::function<void(int)> run) : count(count), run(std::move(run)) {}
    const int count;
    // A helper's running of a part, called only for a part taken: the
    // calling thread is still waiting then.
    const std::function<void(int)> run;
    std::atomic<int> next{0};
    std::atomic<int> done{0};

    // Takes parts and runs each with runPart until none is left untaken.
    template <class Run>
    void take(const Run &runPart)
    {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            runPart(i);
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count)
                done.notify_all();
        }
    }
    void waitForAll()
    {
        for (int f = done.load(std::memory_order_acquire); f < count; f = done.load(std::memory_order_acquire))
            done.wait(f, std::memory_order_acquire);
    }
    void help() override { take(run); }
};

namespace {

// The tests' hook (setRacedHelperHookForTesting).
std::mutex g_hookMutex;
std::shared_ptr<const std::function<void(int)>> g_hook;
std::atomic<bool> g_hooked{false};

void hookBeforeRunning(int part)
{
    if (!g_hooked.load(std::memory_order_acquire))
        return;
    std::shared_ptr<const std::function<void(int)>> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        (*hook)(part);
}

} // namespace

void setRacedHelperHookForTesting(std::function<void(int part)> hook)
{
    std::lock_guard lock(g_hookMutex);
    g_hook = hook ? std::make_shared<const std::function<void(int)>>(std::move(hook)) : nullptr;
    g_hooked.store(g_hook != nullptr, std::memory_order_release);
}

// The parts of a RacedParts: the next part not yet taken, and for each
// part the copy done first (-1 while none is).
struct Race : Offer {
    Race(std::shared_ptr<PartsWork> work, int count)
        : work(std::move(work)), count(count), done(std::make_unique<std::atomic<int>[]>(size_t(count)))
    {
        for (int i = 0; i < count; ++i)
            done[size_t(i)].store(-1, std::memory_order_relaxed);
    }
    const std::shared_ptr<PartsWork> work;
    const int count;
    std::atomic<int> next{0};
    const std::unique_ptr<std::atomic<int>[]> done;
    // Helpers that have asked for a part and not yet left it: one counts
    // itself before it takes a part, so that none is left out once every
    // part is taken.
    std::atomic<int> helpersIn{0};

    // Runs on the calling thread every part still untaken (copy 0).
    void runUntakenOnCaller()
    {
        for (int i; (i = next.fetch_add(1, std::memory_order_seq_cst)) < count;)
            run(i, 0, true);
    }
    // Runs copy `copy` of part i and, unless the other copy was done first,
    // makes it the part's.
    void run(int i, int copy, bool onCaller)
    {
        std::atomic<int> &d = done[size_t(i)];
        work->runPart(PartRun(i, copy, onCaller, &d));
        int none = -1;
        d.compare_exchange_strong(none, copy, std::memory_order_acq_rel, std::memory_order_acquire);
    }
    void help() override
    {
        for (;;) {
            helpersIn.fetch_add(1, std::memory_order_seq_cst);
            const int i = next.fetch_add(1, std::memory_order_seq_cst);
            if (i < count) {
                hookBeforeRunning(i);
                run(i, 0, false);
            }
            if (helpersIn.fetch_sub(1, std::memory_order_acq_rel) == 1)
                helpersIn.notify_all();
            if (i >= count)
                return;
        }
    }
};

namespace {

// The helper threads, started on first need and kept for the program's
// life: a thread started for each scan cost its start-up every time, and on
// a busy desktop the calling thread waited for it to be scheduled. A helper
// woken late finds the parts taken and goes back to sleep; it never holds
// up the work.
class Helpers {
public:
    static Helpers &instance()
    {
        static Helpers a;
        return a;
    }
    // Offers the parts to up to `wanted` helpers.
    void offer(const std::shared_ptr<Offer> &parts, int wanted)
    {
        std::unique_lock lock(m_mutex);
        while (int(m_threads.size()) < wanted) {
            try {
                m_threads.emplace_back([this] { work(); });
            } catch (const std::system_error &) {
                break; // no thread could be started: the calling thread runs the rest
            }
        }
        wanted = std::min(wanted, int(m_threads.size()));
        parts->helpersWanted.store(wanted, std::memory_order_relaxed);
        m_parts = parts;
        lock.unlock();
        // Waking every helper is one call to the system, where waking them
        // one at a time is a call each, the last helper woken the latest.
        if (wanted == int(m_threads.size()))
            m_wake.notify_all();
        else
            for (int i = 0; i < wanted; ++i)
                m_wake.notify_one();
    }
    ~Helpers()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    Helpers() = default;
    void work()
    {
        for (;;) {
            std::shared_ptr<Offer> parts;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] {
                    return m_stopping || (m_parts && m_parts->helpersWanted.load(std::memory_order_relaxed) > 0);
                });
                if (m_stopping)
                    return;
                parts = m_parts;
                if (parts->helpersWanted.fetch_sub(1, std::memory_order_relaxed) == 1)
                    m_parts.reset();
            }
            parts->help();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Offer> m_parts; // the last work's parts, while helpers are wanted
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

// A moment's pause in a loop that polls what another thread stores.
void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// How many helpers `count` parts want when at most `threads` run at once.
int helpersFor(int count, int threads)
{
    int most = threads > 0 ? std::min(threads, kMostPartsAtOnce) : kMostPartsAtOnce;
    if (const int set = usableProcessorsSetForTesting(); set > 0)
        most = std::min(most, set);
    return std::min(count, most) - 1;
}

} // namespace

PartsAtOnce::PartsAtOnce(int count, std::function<void(int part)> helperRun, int threads)
    : m_runs(std::make_shared<Runs>(std::max(count, 0), std::move(helperRun)))
{
    if (const int helpers = helpersFor(count, threads); helpers > 0)
        Helpers::instance().offer(m_runs, helpers);
}

PartsAtOnce::~PartsAtOnce()
{
    if (!m_finished)
        finish(m_runs->run);
}

void PartsAtOnce::finish(const std::function<void(int part)> &callerRun)
{
    m_runs->take(callerRun);
    m_runs->waitForAll();
    m_finished = true;
}

void runInParts(int count, const std::function<void(int part)> &run)
{
    PartsAtOnce(count, run).finish(run);
}

RacedParts::RacedParts(std::shared_ptr<PartsWork> work, int count, int threads)
    : m_race(std::make_shared<Race>(std::move(work), std::max(count, 0)))
{
    if (const int helpers = helpersFor(count, threads); helpers > 0)
        Helpers::instance().offer(m_race, helpers);
}

RacedParts::~RacedParts()
{
    if (m_finished)
        return;
    // Every part still untaken is run here, and the helpers' parts waited for.
    Race &r = *m_race;
    r.runUntakenOnCaller();
    for (int in = r.helpersIn.load(std::memory_order_acquire); in > 0; in = r.helpersIn.load(std::memory_order_acquire))
        r.helpersIn.wait(in, std::memory_order_acquire);
}

void RacedParts::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Race &r = *m_race;
    r.runUntakenOnCaller();
    // Every part is taken now. Those a helper has not finished are run again
    // here, the last taken first (the least far on), each into its own copy;
    // a helper that finishes first makes its copy the part's, and the run
    // here stops at its next look.
    for (int i = r.count - 1; i >= 0; --i)
        if (r.done[size_t(i)].load(std::memory_order_acquire) < 0)
            r.run(i, 1, true);
}

int RacedParts::copyDone(int part) const { return m_race->done[size_t(part)].load(std::memory_order_acquire); }

bool RacedParts::helpersStillRunning() const { return m_race->helpersIn.load(std::memory_order_seq_cst) > 0; }

bool RacedParts::helpersStillRunningAfter(int microseconds) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    while (helpersStillRunning()) {
        if (std::chrono::steady_clock::now() >= until)
            return true;
        for (int k = 0; k < 64; ++k)
            relax();
    }
    return false;
}

} // namespace platform
