// The merge of the runs of a scan each put in the list's order
// (RigheRicerca::unisciOrdinate).
#include "shared/core/ConfrontoRighe.h"
#include "shared/core/OrdinePrefissi.h"
#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "platform/core/RunInParts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace shared {

using namespace ordine;

namespace {

// The lines of the runs of one scan as the merge reads them: line i of the
// joined list from the run that holds it, whose bytes may not have reached
// the joined list yet.
struct LineeCorse {
    const std::vector<const RigheRicerca *> &corse;
    const std::vector<int> &base; // the joined index of each run's first line
    const Pesi &pesi = pesiAnsi();
    qsizetype size() const { return base.back(); }
    std::pair<const RigheRicerca *, int> dove(int i) const
    {
        size_t r = 0;
        while (r + 1 < corse.size() && i >= base[r + 1])
            ++r;
        return {corse[r], i - base[r]};
    }
    std::basic_string_view<unsigned char> linea(int i) const
    {
        const auto [righe, k] = dove(i);
        const QByteArrayView b = righe->inFileOrder(k);
        return {reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size())};
    }
    QString testo(int i) const
    {
        const auto [righe, k] = dove(i);
        return platform::fromAnsi(righe->inFileOrder(k));
    }
};

} // namespace

// One merge of the runs of a scan, each put in the list's order by
// ordinaPerUnire: their lines are joined after the list's, in file order,
// and the list's order is the merge of the runs' orders. The runs are the
// merge's own while it goes (the list's lines its first run), and each
// stretch of the joined order is written apart: a merge in parts is raced
// (platform::RacedParts), so a helper held up by a busy desktop may still
// be merging a stretch after the list has taken another copy of it.
class UnioneCorse : public platform::PartsWork {
public:
    explicit UnioneCorse(std::vector<RigheRicerca> corse);
    // Merges the runs' orders into `lista`'s (the first run's place) and
    // gives the runs back, `lista` and the others in `altre`.
    static void unisci(RigheRicerca &lista, std::vector<RigheRicerca> &altre);
    void runPart(const platform::PartRun &run) override;

private:
    // A line of the runs: its run, and its place in the run's order.
    struct Posto {
        size_t corsa, at;
    };
    using Chiavi = ChiaviCollazione<LineeCorse>;
    using Limiti = std::vector<size_t>; // a place in each run's order

    int riga(Posto p) const { return m_base[p.corsa] + m_ordini[p.corsa][p.at]; }
    size_t righeDi(size_t r) const { return size_t(m_base[r + 1] - m_base[r]); }
    bool primaDi(Chiavi &chiave, Posto x, Posto y, size_t *pieni = nullptr) const;
    void limiti(int parti);
    void unisciParte(Limiti da, const Limiti &a, int *scritta, const platform::PartRun &run) const;

    std::vector<RigheRicerca> m_corse;         // the list's lines the first
    std::vector<const RigheRicerca *> m_puntate;
    std::vector<int> m_base; // each run's first line in the joined list
    std::vector<const int *> m_ordini;
    std::vector<const quint64 *> m_ranghi;
    LineeCorse m_righe;
    std::vector<Limiti> m_confini; // where each stretch begins in each run
    std::vector<std::vector<int>> m_tratti; // each stretch's copy 0, then copy 1
};

UnioneCorse::UnioneCorse(std::vector<RigheRicerca> corse)
    : m_corse(std::move(corse)), m_righe{m_puntate, m_base}
{
    // Each run's first line in the joined list, its order and its ranks.
    const size_t k = m_corse.size();
    m_base.assign(k + 1, 0);
    for (size_t r = 0; r < k; ++r) {
        m_puntate.push_back(&m_corse[r]);
        m_base[r + 1] = m_base[r] + int(m_corse[r].size());
        m_ordini.push_back(m_corse[r].m_ordine.data());
        m_ranghi.push_back(m_corse[r].m_ranghi.data());
    }
}

// Whether line x comes before line y: on their first ranks, then as the
// sort orders a small group (counted in `pieni`).
bool UnioneCorse::primaDi(Chiavi &chiave, Posto x, Posto y, size_t *pieni) const
{
    const quint64 rx = m_ranghi[x.corsa][x.at], ry = m_ranghi[y.corsa][y.at];
    if (rx != ry)
        return rx < ry;
    if (pieni)
        ++*pieni;
    return primaNellaLista(m_righe, m_righe.pesi, chiave, riga(x), riga(y), kRanghiPrefisso / 2);
}

// Where each of `parti` stretches of the joined list begins in each run:
// at a line of the longest run, found in the others by halving. Lines of an
// earlier run that weigh as that line come before it.
void UnioneCorse::limiti(int parti)
{
    const size_t k = m_corse.size();
    size_t lunga = 0;
    for (size_t r = 1; r < k; ++r)
        if (righeDi(r) > righeDi(lunga))
            lunga = r;
    m_confini.assign(size_t(parti) + 1, Limiti(k, 0));
    for (size_t r = 0; r < k; ++r)
        m_confini[size_t(parti)][r] = righeDi(r);
    Chiavi chiave(m_righe);
    for (size_t p = 1; p < size_t(parti); ++p) {
        const Posto perno{lunga, righeDi(lunga) * p / size_t(parti)};
        for (size_t r = 0; r < k; ++r) {
            if (r == lunga) {
                m_confini[p][r] = perno.at;
                continue;
            }
            size_t da = 0, a = righeDi(r);
            while (da < a) {
                const size_t m = da + (a - da) / 2;
                if (r < lunga ? !primaDi(chiave, perno, Posto{r, m}) : primaDi(chiave, Posto{r, m}, perno))
                    da = m + 1;
                else
                    a = m;
            }
            m_confini[p][r] = da;
        }
    }
}

// The joined order of the lines from places `da` to `a` of the runs,
// written from `scritta` on; it stops once `run` is lost.
void UnioneCorse::unisciParte(Limiti da, const Limiti &a, int *scritta, const platform::PartRun &run) const
{
    const size_t k = m_corse.size();
    // Lines alike in their first ranks (a repeat customer's) are compared
    // byte by byte, and lines in a run's order lie far apart in memory:
    // while many compares go that far, a run's next line is asked for from
    // memory while its present one is compared. When the ranks tell (every
    // code different), asking would only cost.
    const auto chiedi = [&](size_t r, size_t posto) {
        if (posto < a[r])
            __builtin_prefetch(m_corse[r].inFileOrder(m_ordini[r][posto]).data());
    };
    constexpr size_t kTratto = 256;
    size_t fatte = 0, pieni = 0;
    bool chiedere = true; // until the first stretch tells
    for (size_t r = 0; r < k; ++r)
        chiedi(r, da[r]);
    Chiavi chiave(m_righe);
    for (;;) {
        size_t scelta = k;
        for (size_t r = 0; r < k; ++r)
            if (da[r] != a[r] &&
                (scelta == k || primaDi(chiave, Posto{r, da[r]}, Posto{scelta, da[scelta]}, &pieni)))
                scelta = r;
        if (scelta == k)
            return;
        *scritta++ = riga(Posto{scelta, da[scelta]++});
        if (++fatte == kTratto) {
            if (run.lost())
                return;
            if (!chiedere && pieni > kTratto / 4)
                for (size_t r = 0; r < k; ++r)
                    chiedi(r, da[r]);
            chiedere = pieni > kTratto / 4;
            fatte = pieni = 0;
        }
        if (chiedere)
            chiedi(scelta, da[scelta] + 1);
    }
}

void UnioneCorse::runPart(const platform::PartRun &run)
{
    const Limiti &da = m_confini[size_t(run.part())], &a = m_confini[size_t(run.part()) + 1];
    size_t righe = 0;
    for (size_t r = 0; r < m_corse.size(); ++r)
        righe += a[r] - da[r];
    std::vector<int> &tratto = m_tratti[platform::copySlot(int(m_confini.size()) - 1, run.part(), run.copy())];
    tratto.resize(righe);
    unisciParte(da, a, tratto.data(), run);
}

void UnioneCorse::unisci(RigheRicerca &lista, std::vector<RigheRicerca> &altre)
{
    const size_t k = altre.size() + 1;
    std::vector<RigheRicerca> corse;
    corse.reserve(k);
    corse.push_back(std::move(lista));
    for (RigheRicerca &r : altre)
        corse.push_back(std::move(r));
    auto u = std::make_shared<UnioneCorse>(std::move(corse));
    const size_t n = size_t(u->m_base[k]);
    // The merge in parts at once, each a stretch of the list: a part of a
    // few thousand lines costs more than waking a helper.
    constexpr size_t kRighePerParte = 2048;
    const int parti = int(std::min<size_t>({size_t(platform::usableProcessors()), size_t(platform::kMostPartsAtOnce),
                                            std::max<size_t>(n / kRighePerParte, 1)}));
    u->limiti(parti);
    u->m_tratti.resize(platform::copySlots(parti));
    platform::RacedParts merge(u, parti);
    merge.finish();
    // The runs come back, unless a helper still merges a stretch from them:
    // then they are copied, and left to it. A helper whose stretch was
    // merged here first leaves at its next look, a few hundred lines on: it
    // is given that moment, so that a quiet desktop never has the runs
    // copied (a copy of a long list each time left the process larger
    // search after search).
    constexpr int kAllaProssimaOcchiata = 100; // microseconds
    std::vector<RigheRicerca> &proprie = u->m_corse;
    const bool tenute = merge.helpersStillRunningAfter(kAllaProssimaOcchiata);
    lista = tenute ? proprie[0] : std::move(proprie[0]);
    for (size_t r = 1; r < k; ++r)
        altre[r - 1] = tenute ? proprie[r] : std::move(proprie[r]);
    // The joined order: each stretch as its copy done first wrote it.
    lista.m_ordine.resize(n);
    int *o = lista.m_ordine.data();
    for (int p = 0; p < parti; ++p) {
        const std::vector<int> &t = u->m_tratti[platform::copySlot(parti, p, merge.copyDone(p))];
        o = std::copy(t.begin(), t.end(), o);
    }
}

void RigheRicerca::unisciOrdinate(std::vector<RigheRicerca> &altre)
{
    const bool unibili = m_unibile && std::all_of(altre.begin(), altre.end(), [](const RigheRicerca &r) {
                             return r.m_unibile;
                         });
    if (!unibili) {
        accodaCorse(altre);
        ordina();
        return;
    }
    if (!altre.empty()) {
        // The runs' lines follow these in file order, the merged order's
        // numbers: the runs are kept whole after these.
        UnioneCorse::unisci(*this, altre);
        accodaCorse(altre);
        m_unibile = false;
    }
    m_ranghi.clear();
}

} // namespace shared
