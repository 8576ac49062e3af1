#include "platform/core/RunInParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

// The parts as handed out: the next part not yet taken, and how many are
// done. Whoever takes a part (the calling thread or a helper) runs it to
// its end; the calling thread then waits only for the parts others took.
struct Runs {
    Runs(int count, std::function<void(int)> run) : count(count), run(std::move(run)) {}
    const int count;
    // A helper's running of a part, called only for a part taken: the
    // calling thread is still waiting then.
    const std::function<void(int)> run;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> helpersWanted{0}; // helpers still wanted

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
    void offer(const std::shared_ptr<Runs> &runs, int wanted)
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
        runs->helpersWanted.store(wanted, std::memory_order_relaxed);
        m_runs = runs;
        lock.unlock();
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
            std::shared_ptr<Runs> runs;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] {
                    return m_stopping || (m_runs && m_runs->helpersWanted.load(std::memory_order_relaxed) > 0);
                });
                if (m_stopping)
                    return;
                runs = m_runs;
                if (runs->helpersWanted.fetch_sub(1, std::memory_order_relaxed) == 1)
                    m_runs.reset();
            }
            runs->take(runs->run);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Runs> m_runs; // the last work's parts, while helpers are wanted
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

} // namespace

PartsAtOnce::PartsAtOnce(int count, std::function<void(int part)> helperRun, int threads)
    : m_runs(std::make_shared<Runs>(std::max(count, 0), std::move(helperRun)))
{
    const int most = threads > 0 ? std::min(threads, kMostPartsAtOnce) : kMostPartsAtOnce;
    if (const int helpers = std::min(count, most) - 1; helpers > 0)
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

} // namespace platform
