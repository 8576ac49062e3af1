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
// ordinaPerUnire, into the first of them.
class UnioneCorse {
public:
    UnioneCorse(RigheRicerca &lista, const std::vector<RigheRicerca> &altre);
    void unisci();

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
    std::vector<Limiti> limiti(int parti) const;
    void copiaCorsa(size_t r);
    void unisciParte(Limiti da, const Limiti &a);

    RigheRicerca &m_lista;
    std::vector<const RigheRicerca *> m_corse; // the list's lines the first
    std::vector<int> m_base;                   // each run's first line in the joined list
    std::vector<qsizetype> m_byteBase;         // and its first byte
    const std::vector<int> m_ordinePrima;      // the list's own order, kept aside
    std::vector<const int *> m_ordini;
    std::vector<const quint64 *> m_ranghi;
    LineeCorse m_righe;
};

UnioneCorse::UnioneCorse(RigheRicerca &lista, const std::vector<RigheRicerca> &altre)
    : m_lista(lista), m_ordinePrima(lista.m_ordine), m_righe{m_corse, m_base}
{
    // The runs, each run's first line and byte in the joined list, and each
    // run's order (the list's own kept aside: the joined order is written
    // where it was) and ranks.
    m_corse.push_back(&lista);
    for (const RigheRicerca &r : altre)
        m_corse.push_back(&r);
    const size_t k = m_corse.size();
    m_base.assign(k + 1, 0);
    m_byteBase.assign(k + 1, 0);
    for (size_t r = 0; r < k; ++r) {
        m_base[r + 1] = m_base[r] + int(m_corse[r]->size());
        m_byteBase[r + 1] = m_byteBase[r] + m_corse[r]->m_byte.size();
        m_ordini.push_back(r == 0 ? m_ordinePrima.data() : m_corse[r]->m_ordine.data());
        m_ranghi.push_back(m_corse[r]->m_ranghi.data());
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
std::vector<UnioneCorse::Limiti> UnioneCorse::limiti(int parti) const
{
    const size_t k = m_corse.size();
    size_t lunga = 0;
    for (size_t r = 1; r < k; ++r)
        if (righeDi(r) > righeDi(lunga))
            lunga = r;
    std::vector<Limiti> limiti(size_t(parti) + 1, Limiti(k, 0));
    for (size_t r = 0; r < k; ++r)
        limiti[size_t(parti)][r] = righeDi(r);
    Chiavi chiave(m_righe);
    for (size_t p = 1; p < size_t(parti); ++p) {
        const Posto perno{lunga, righeDi(lunga) * p / size_t(parti)};
        for (size_t r = 0; r < k; ++r) {
            if (r == lunga) {
                limiti[p][r] = perno.at;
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
            limiti[p][r] = da;
        }
    }
    return limiti;
}

// Run r's bytes, where its lines end and their records, put after those
// of the runs before it (the list's own stay where they are).
void UnioneCorse::copiaCorsa(size_t r)
{
    const RigheRicerca &c = *m_corse[r];
    const size_t b = size_t(m_base[r]);
    std::memcpy(m_lista.m_byte.data() + m_byteBase[r], c.m_byte.constData(), size_t(c.m_byte.size()));
    for (size_t j = 0; j < c.m_fini.size(); ++j)
        m_lista.m_fini[b + j] = quint32(m_byteBase[r]) + c.m_fini[j];
    if (!m_lista.m_record.empty())
        std::copy(c.m_record.begin(), c.m_record.end(), m_lista.m_record.begin() + qsizetype(b));
}

// The joined order of the lines from places `da` to `a` of the runs.
void UnioneCorse::unisciParte(Limiti da, const Limiti &a)
{
    const size_t k = m_corse.size();
    size_t at = 0;
    for (size_t r = 0; r < k; ++r)
        at += da[r];
    // Lines alike in their first ranks (a repeat customer's) are compared
    // byte by byte, and lines in a run's order lie far apart in memory:
    // while many compares go that far, a run's next line is asked for from
    // memory while its present one is compared. When the ranks tell (every
    // code different), asking would only cost.
    const auto chiedi = [&](size_t r, size_t posto) {
        if (posto < a[r])
            __builtin_prefetch(m_corse[r]->inFileOrder(m_ordini[r][posto]).data());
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
        m_lista.m_ordine[at++] = riga(Posto{scelta, da[scelta]++});
        if (++fatte == kTratto) {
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

void UnioneCorse::unisci()
{
    const size_t k = m_corse.size();
    const size_t n = size_t(m_base[k]);
    // The joined list is made in the list's memory: room for the other runs'
    // lines after its own, copied in while the merge reads each line from
    // its run.
    m_lista.m_byte.resize(m_byteBase[k]);
    m_lista.m_fini.resize(n);
    if (!m_lista.m_record.empty())
        m_lista.m_record.resize(n);
    // The merge in parts at once, each a stretch of the list: a part of a
    // few thousand lines costs more than waking a helper.
    constexpr size_t kRighePerParte = 2048;
    const int parti = int(std::min<size_t>({size_t(platform::usableProcessors()), size_t(platform::kMostPartsAtOnce),
                                            std::max<size_t>(n / kRighePerParte, 1)}));
    const std::vector<Limiti> confini = limiti(parti);
    m_lista.m_ordine.resize(n);
    platform::runInParts(std::max(parti, int(k) - 1), [&](int p) {
        if (p + 1 < int(k))
            copiaCorsa(size_t(p) + 1);
        if (p < parti)
            unisciParte(confini[size_t(p)], confini[size_t(p) + 1]);
    });
}

void RigheRicerca::tieniCorse(std::vector<RigheRicerca> &altre)
{
    for (RigheRicerca &r : altre)
        r.svuota();
    m_corse = std::move(altre);
    altre.clear();
}

void RigheRicerca::accodaCorse(std::vector<RigheRicerca> &altre)
{
    for (const RigheRicerca &r : altre)
        accoda(r);
    tieniCorse(altre);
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
        // The runs' lines follow these in file order, as accoda puts them.
        qsizetype prima = size();
        for (const RigheRicerca &r : altre) {
            uniscoLarghe(r, prima);
            prima += r.size();
        }
        UnioneCorse(*this, altre).unisci();
        m_unibile = false;
        tieniCorse(altre);
    }
    m_ranghi.clear();
}

} // namespace shared
