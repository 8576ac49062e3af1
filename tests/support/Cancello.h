#pragma once
// A gate threads wait at until the test opens it: a helper thread held there
// is a helper the system does not schedule. It counts the threads that
// reached it, so a test can wait until a number of them are held; shared
// (std::shared_ptr) with the code that waits at it, since a held helper may
// still pass it after the test's own call has returned.
#include "support/LimiteBlocco.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace testenv {

class Cancello {
public:
    // Waits until the gate is opened (or the hang limit passes).
    void attendi()
    {
        std::unique_lock lock(m_mutex);
        ++m_arrivati;
        m_cambiato.notify_all();
        m_cambiato.wait_for(lock, std::chrono::milliseconds(kLimiteBlocco), [&] { return m_aperto; });
    }
    void apri()
    {
        std::lock_guard lock(m_mutex);
        m_aperto = true;
        m_cambiato.notify_all();
    }
    bool aperto() const
    {
        std::lock_guard lock(m_mutex);
        return m_aperto;
    }
    // True once `n` threads have reached the gate (false at the hang limit).
    bool attendiArrivati(int n)
    {
        std::unique_lock lock(m_mutex);
        return m_cambiato.wait_for(lock, std::chrono::milliseconds(kLimiteBlocco), [&] { return m_arrivati >= n; });
    }
    int arrivati() const
    {
        std::lock_guard lock(m_mutex);
        return m_arrivati;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cambiato;
    int m_arrivati = 0;
    bool m_aperto = false;
};

// Polls `fatto` until it holds or the hang limit passes.
template <class F>
bool attendiChe(F &&fatto)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimiteBlocco);
    while (!fatto()) {
        if (std::chrono::steady_clock::now() > limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs `f` on a thread of its own while `cancello` stays closed, up to the
// hang limit, then opens it (a thread held there goes on) and joins: true
// when `f` ended with the gate still closed, so that no held thread was
// waited for.
template <class F>
bool finisceACancelloChiuso(Cancello &cancello, F &&f)
{
    auto finito = std::make_shared<std::atomic<bool>>(false);
    std::thread t([&, finito] {
        f();
        finito->store(true);
    });
    const bool primaDiAprire = attendiChe([&] { return finito->load(); });
    cancello.apri();
    t.join();
    return primaDiAprire;
}

// Runs `f` (which waits for threads held at `cancello`) on a thread of its
// own: true when it has not ended 50 ms later, while the gate is closed.
// The gate is then opened and `f` waited for, so it has ended on return.
template <class F>
bool aspettaIlCancello(Cancello &cancello, F &&f)
{
    std::atomic<bool> finito{false};
    std::thread t([&] {
        f();
        finito = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool aspetta = !finito.load();
    cancello.apri();
    t.join();
    return aspetta;
}

} // namespace testenv
