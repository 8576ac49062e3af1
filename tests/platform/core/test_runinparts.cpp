// Parts raced between the calling thread and the helpers: the calling thread
// never waits for a helper, each part's output is the copy done first, and
// a helper held up past the call writes only in its own copy.
#include "platform/core/RunInParts.h"

#include "support/Cancello.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <atomic>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

using namespace platform;

namespace {

constexpr int kPezziParte = 200;

// Each part writes its numbers, part * 1000 + k, into its copy's output,
// looking every ten whether it lost; `ostinata` runs to the end whatever.
class Numeri : public PartsWork {
public:
    explicit Numeri(int parti, bool ostinata = false) : uscite(2 * size_t(parti)), m_parti(parti), m_ostinata(ostinata)
    {
        for (auto &c : chiamante)
            c = 0;
    }
    void runPart(const PartRun &run) override
    {
        std::vector<int> &u = uscite[size_t(run.copy()) * size_t(m_parti) + size_t(run.part())];
        if (run.onCaller())
            chiamante[size_t(run.part())].fetch_add(1);
        else
            daAiutanti.fetch_add(1);
        for (int k = 0; k < kPezziParte; ++k) {
            if (!m_ostinata && k % 10 == 0 && run.lost())
                return;
            u.push_back(run.part() * 1000 + k);
        }
    }
    // The parts' numbers, each part as its copy done first wrote it.
    std::vector<int> elenco(const RacedParts &parti) const
    {
        std::vector<int> tutti;
        for (int p = 0; p < m_parti; ++p) {
            const std::vector<int> &u = uscite[size_t(parti.copyDone(p)) * size_t(m_parti) + size_t(p)];
            tutti.insert(tutti.end(), u.begin(), u.end());
        }
        return tutti;
    }
    std::vector<std::vector<int>> uscite;
    std::atomic<int> chiamante[16];
    std::atomic<int> daAiutanti{0};

private:
    int m_parti;
    bool m_ostinata;
};

std::vector<int> attesi(int parti)
{
    std::vector<int> v;
    for (int p = 0; p < parti; ++p)
        for (int k = 0; k < kPezziParte; ++k)
            v.push_back(p * 1000 + k);
    return v;
}

// The tests' hook, removed at the end of the test.
struct Trattenuti {
    explicit Trattenuti(std::shared_ptr<testenv::Cancello> cancello)
    {
        setRacedHelperHookForTesting([cancello](int) { cancello->attendi(); });
    }
    ~Trattenuti() { setRacedHelperHookForTesting({}); }
};

// `parti` parts of a Numeri raced on four threads, once the three helpers
// have each taken a part and are held at the gate (the tests' hook, removed
// with this object).
struct TreTrattenuti {
    explicit TreTrattenuti(int parti, bool ostinata = false)
        : lavoro(std::make_shared<Numeri>(parti, ostinata)), corse(std::make_unique<RacedParts>(lavoro, parti, 4))
    {
        EXPECT_TRUE(cancello->attendiArrivati(3)) << "the helpers never took their parts";
    }
    std::shared_ptr<testenv::Cancello> cancello = std::make_shared<testenv::Cancello>();
    Trattenuti trattenuti{cancello};
    std::shared_ptr<Numeri> lavoro;
    std::unique_ptr<RacedParts> corse;
};

} // namespace

// Whatever the number of parts and threads, each part has one copy done,
// and the parts' outputs are every number once, in order.
TEST(RacedParts, EachPartIsItsCopyDoneFirst)
{
    for (int volta = 0; volta < 50; ++volta) {
        for (int parti : {1, 2, 3, 4, 7, 16}) {
            for (int fili : {0, 1, 2, 4}) {
                SCOPED_TRACE(testing::Message() << parti << " parti, " << fili << " fili");
                auto lavoro = std::make_shared<Numeri>(parti);
                RacedParts r(lavoro, parti, fili);
                r.finish();
                for (int p = 0; p < parti; ++p)
                    ASSERT_TRUE(r.copyDone(p) == 0 || r.copyDone(p) == 1) << p;
                ASSERT_EQ(lavoro->elenco(r), attesi(parti));
            }
        }
    }
}

// On the calling thread alone (one thread) every part is run once, there,
// into copy 0.
TEST(RacedParts, OnOneThreadTheCallerRunsEveryPartOnce)
{
    auto lavoro = std::make_shared<Numeri>(5);
    RacedParts r(lavoro, 5, 1);
    r.finish();
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(r.copyDone(p), 0);
        EXPECT_EQ(lavoro->chiamante[p].load(), 1);
    }
    EXPECT_EQ(lavoro->daAiutanti.load(), 0);
    EXPECT_FALSE(r.helpersStillRunning());
}

// Helpers that took a part and are then never scheduled (held at a gate)
// hold up nothing: finish() returns while they are held, having run every
// part itself, as the calling thread alone would; each held part's output
// is the calling thread's copy. Let go, the helpers see their copy lost,
// stop, and leave the outputs as they were.
TEST(RacedParts, HelpersHeldUpAfterTakingAPartHoldNothing)
{
    constexpr int kParti = 6;
    TreTrattenuti t(kParti);
    // The three helpers have each taken a part and are held.
    RacedParts &r = *t.corse;
    EXPECT_TRUE(testenv::finisceACancelloChiuso(*t.cancello, [&] { r.finish(); }));
    for (int p = 0; p < kParti; ++p)
        EXPECT_EQ(t.lavoro->chiamante[p].load(), 1) << p;
    int copie1 = 0;
    for (int p = 0; p < kParti; ++p)
        copie1 += r.copyDone(p) == 1;
    EXPECT_EQ(copie1, 3);
    const std::vector<int> primo = t.lavoro->elenco(r);
    EXPECT_EQ(primo, attesi(kParti));
    ASSERT_TRUE(testenv::attendiChe([&] { return !r.helpersStillRunning(); }));
    EXPECT_EQ(t.lavoro->daAiutanti.load(), 3);
    EXPECT_EQ(t.lavoro->elenco(r), primo);
    // A lost copy stopped at its first look: it wrote nothing.
    for (int p = 0; p < kParti; ++p)
        if (r.copyDone(p) == 1) {
            EXPECT_TRUE(t.lavoro->uscite[size_t(p)].empty()) << p;
        }
}

// After finish(), the calling thread gives the helpers still running a lost
// copy a moment to leave: held up, they are still running when the moment
// ends; let go, they leave at their first look, and the wait ends then.
TEST(RacedParts, HelpersLetGoLeaveWithinTheMomentGiven)
{
    constexpr int kParti = 4;
    TreTrattenuti t(kParti);
    RacedParts &r = *t.corse;
    EXPECT_TRUE(testenv::finisceACancelloChiuso(*t.cancello, [&] {
        r.finish();
        EXPECT_TRUE(r.helpersStillRunningAfter(2000)) << "held helpers left";
    }));
    // The gate is open now: the helpers see their copies lost and leave.
    EXPECT_FALSE(r.helpersStillRunningAfter(testenv::kLimiteBlocco * 1000));
    EXPECT_FALSE(r.helpersStillRunning());
    EXPECT_EQ(t.lavoro->elenco(r), attesi(kParti));
}

// A part done by both (the helper, let go once the calling thread is done,
// runs its copy to the end without looking) is the part once: the copy
// done first stays the part's.
TEST(RacedParts, APartDoneByBothIsThePartOnce)
{
    TreTrattenuti t(4, true);
    RacedParts &r = *t.corse;
    EXPECT_TRUE(testenv::finisceACancelloChiuso(*t.cancello, [&] { r.finish(); }));
    std::vector<int> fatte(4);
    for (int p = 0; p < 4; ++p)
        fatte[size_t(p)] = r.copyDone(p);
    ASSERT_TRUE(testenv::attendiChe([&] { return !r.helpersStillRunning(); }));
    // Both copies of the held parts are whole now; the list takes one.
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(r.copyDone(p), fatte[size_t(p)]) << p;
        if (fatte[size_t(p)] == 1) {
            EXPECT_EQ(t.lavoro->uscite[size_t(p)].size(), size_t(kPezziParte)) << p;
        }
    }
    EXPECT_EQ(t.lavoro->elenco(r), attesi(4));
}

// Dropped unfinished, the parts end as PartsAtOnce's do: those untaken run
// on the calling thread, and the destructor waits for the helpers' parts,
// so that none runs after it is gone; each part once, copy 0.
TEST(RacedParts, DroppedUnfinishedEveryPartRunsBeforeItIsGone)
{
    auto cancello = std::make_shared<testenv::Cancello>();
    Trattenuti trattenuti(cancello);
    constexpr int kParti = 10;
    auto lavoro = std::make_shared<Numeri>(kParti);
    auto r = std::make_unique<RacedParts>(lavoro, kParti, 4);
    ASSERT_TRUE(cancello->attendiArrivati(3));
    EXPECT_TRUE(testenv::aspettaIlCancello(*cancello, [&] { r.reset(); })) << "a part still held";
    int inTutto = lavoro->daAiutanti.load();
    for (int p = 0; p < kParti; ++p)
        inTutto += lavoro->chiamante[p].load();
    EXPECT_EQ(inTutto, kParti);
    EXPECT_EQ(lavoro->daAiutanti.load(), 3);
    for (int p = 0; p < kParti; ++p) {
        EXPECT_EQ(lavoro->uscite[size_t(p)].size(), size_t(kPezziParte)) << p;
        EXPECT_TRUE(lavoro->uscite[size_t(kParti + p)].empty()) << p;
    }
}
