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
namespace {

// The parts as handed out: the next part not yet taken, and how many are
// done. Whoever takes a part (the calling thread or a helper) runs it to
// its end; the calling thread then waits only for the parts others took.
struct Runs {
    explicit Runs(int count, const std::function<void(int)> &run) : count(count), run(run) {}
    const int count;
    // Called only for a part taken: the calling thread is still waiting then.
    const std::function<void(int)> &run;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> helpersWanted{0}; // helpers still wanted

    // Takes and runs parts until none is left untaken.
    void take()
    {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            run(i);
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
            runs->take();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Runs> m_runs; // the last work's parts, while helpers are wanted
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

} // namespace

void runInParts(int count, const std::function<void(int part)> &run)
{
    if (count <= 0)
        return;
    const auto parts = std::make_shared<Runs>(count, run);
    if (count > 1)
        Helpers::instance().offer(parts, std::min(count, kMostPartsAtOnce) - 1);
    parts->take();
    parts->waitForAll();
}

} // namespace platform
