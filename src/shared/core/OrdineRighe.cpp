// The one order of every search list (ordinaRighe, RigheRicerca::ordina), and
// the merge of the runs of a scan each put in that order (unisciOrdinate).
#include "shared/core/OrdinePrefissi.h"
#include "shared/core/PesiCollazione.h"
#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "platform/core/RunInParts.h"

#include <QCollator>
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared {
namespace {

using namespace ordine;

// The lines a sort orders, as texts: line i's characters, the table of
// their ranks, and line i as text.
struct LineeTesto {
    const QStringList &righe;
    const Pesi &pesi = ordine::pesi();
    qsizetype size() const { return righe.size(); }
    std::u16string_view linea(int i) const { return vistaDi(righe.at(i)); }
    QString testo(int i) const { return righe.at(i); }
};

// The lines a sort orders, as the code page's bytes of one block.
struct LineeAnsi {
    const RigheRicerca &righe;
    const Pesi &pesi = pesiAnsi();
    qsizetype size() const { return righe.size(); }
    std::basic_string_view<unsigned char> linea(int i) const
    {
        const QByteArrayView b = righe.inFileOrder(i);
        return {reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size())};
    }
    QString testo(int i) const { return platform::fromAnsi(righe.inFileOrder(i)); }
};

// What a character adds to its line's kind: 0 plain, 1 an accent, 2 the
// slow road.
template <class C>
inline unsigned segnoDi(C c, const Pesi &t)
{
    return rangoDi(c, t) == 0 ? 2u : unsigned(accentoDi(c, t));
}

// 0 for a line of plain ranks, 1 when it has accents, 2 when a character
// takes the slow road.
quint8 tipoLinea(const LineeTesto &righe, int i)
{
    const auto l = righe.linea(i);
    // Printable ASCII has ranks and no accents: look closer only at a line
    // with another character.
    bool altri = false;
    for (const auto c : l)
        altri |= unsigned(c) - 0x20u > 0x5Eu;
    if (!altri)
        return 0;
    unsigned segni = 0;
    for (const auto c : l)
        segni |= segnoDi(c, righe.pesi);
    return (segni & 2) ? 2 : quint8(segni);
}

// True when one of the eight bytes lies outside printable ASCII (32 to
// 126): each test below tells exactly whether some byte fails it, though
// not which one.
inline bool fuoriAscii(quint64 w)
{
    constexpr quint64 k01 = 0x0101010101010101ULL, k80 = 0x8080808080808080ULL;
    const quint64 sotto = (w - 0x20 * k01) & ~w & k80; // some byte below 32
    const quint64 sopra = ((w + k01) | w) & k80;       // some byte above 126
    return (sotto | sopra) != 0;
}

// What the characters of n bytes of the code page add up to (segnoDi's
// bits), eight at a time: only the words with a byte outside printable
// ASCII are looked at a byte at a time.
unsigned segniAnsi(const unsigned char *p, size_t n, const Pesi &t)
{
    unsigned segni = 0;
    size_t k = 0;
#if defined(__SSE2__)
    // Sixteen at a time where the processor compares bytes in one step;
    // compared as signed, the bytes above 127 are below 32. Only the bytes
    // found outside are looked up, one bit of the mask each.
    const __m128i primo = _mm_set1_epi8(0x20), ultimo = _mm_set1_epi8(0x7E);
    const auto fuori = [&](const unsigned char *at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(v, primo), _mm_cmpgt_epi8(v, ultimo))));
    };
    for (; k + 16 <= n; k += 16)
        for (unsigned f = fuori(p + k); f != 0; f &= f - 1)
            segni |= segnoDi(p[k + size_t(std::countr_zero(f))], t);
    // The rest of at least 16 bytes: their last 16, less the bytes already
    // looked at.
    if (k < n && n >= 16) {
        const unsigned gia = 16u - unsigned(n - k);
        for (unsigned f = fuori(p + n - 16) >> gia; f != 0; f &= f - 1)
            segni |= segnoDi(p[k + size_t(std::countr_zero(f))], t);
        k = n;
    }
#endif
    for (; k + 8 <= n; k += 8) {
        quint64 w;
        std::memcpy(&w, p + k, 8);
        if (fuoriAscii(w))
            for (size_t j = k; j < k + 8; ++j)
                segni |= segnoDi(p[j], t);
    }
    for (; k < n; ++k)
        segni |= segnoDi(p[k], t);
    return segni;
}

// The same for lines of the code page's bytes (LineeAnsi and the like).
template <class Linee>
    requires std::same_as<decltype(std::declval<const Linee &>().linea(0)), std::basic_string_view<unsigned char>>
quint8 tipoLinea(const Linee &righe, int i)
{
    const auto l = righe.linea(i);
    const unsigned segni = segniAnsi(l.data(), l.size(), righe.pesi);
    return (segni & 2) ? 2 : quint8(segni);
}

// Whether a line holds a character that takes the slow road: the lines of
// the code page's bytes lie one after another in one block, looked at in
// one go.
bool stradaLenta(const LineeTesto &righe)
{
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (tipoLinea(righe, int(i)) == 2)
            return true;
    return false;
}

bool stradaLenta(const LineeAnsi &righe)
{
    if (righe.size() == 0)
        return false;
    const unsigned char *inizio = righe.linea(0).data();
    const auto ultima = righe.linea(int(righe.size() - 1));
    return (segniAnsi(inizio, size_t(ultima.data() + ultima.size() - inizio), righe.pesi) & 2) != 0;
}

// The collation's sort key of line i, made the first time it is asked for.
template <class Linee>
class ChiaviCollazione {
public:
    explicit ChiaviCollazione(const Linee &righe) : m_righe(righe) {}
    const QCollatorSortKey &operator()(int i)
    {
        // Most lists never ask: the room for the keys is made at the first.
        if (m_chiavi.empty())
            m_chiavi.resize(size_t(m_righe.size()));
        if (!m_chiavi[size_t(i)]) {
            if (!m_coll)
                m_coll = collazioneItaliana();
            m_chiavi[size_t(i)] = m_coll->sortKey(m_righe.testo(i));
        }
        return *m_chiavi[size_t(i)];
    }

private:
    const Linee &m_righe;
    std::optional<QCollator> m_coll;
    std::vector<std::optional<QCollatorSortKey>> m_chiavi;
};

// Orders the lines da[0..a-da) as the collation does, keeping the order of
// lines it holds equal. Lines of plain ranks are compared on their ranks;
// the collation is asked only between lines whose ranks are alike but that
// carry accents, or that hold characters off the ranks.
template <class Linee>
void ordinaIndici(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a)
{
    const size_t n = size_t(a - da);
    std::string ranghi;
    std::vector<size_t> inizio(n + 1);
    std::vector<quint8> tipo(n); // 0 plain, 1 with accents, 2 slow road
    for (size_t k = 0; k < n; ++k) {
        inizio[k] = ranghi.size();
        tipo[k] = aggiungiRanghi(righe.linea(da[k]), t, ranghi);
    }
    inizio[n] = ranghi.size();
    auto vista = [&](size_t k) {
        return std::string_view(ranghi).substr(inizio[k], tipo[k] == 2 ? 0 : inizio[k + 1] - inizio[k]);
    };
    // Sorted are the places in [da, a); their lines are da[place].
    std::vector<int> posti(n);
    std::iota(posti.begin(), posti.end(), 0);
    std::stable_sort(posti.begin(), posti.end(), [&](int pa, int pb) {
        const size_t x = size_t(pa), y = size_t(pb);
        if (tipo[x] != 2 && tipo[y] != 2) {
            if (const int c = vista(x).compare(vista(y)))
                return c < 0;
            if (tipo[x] == 0 && tipo[y] == 0)
                return false;
        }
        return chiave(da[x]).compare(chiave(da[y])) < 0;
    });
    std::vector<int> righeOrdinate(n);
    for (size_t k = 0; k < n; ++k)
        righeOrdinate[k] = da[posti[k]];
    std::copy(righeOrdinate.begin(), righeOrdinate.end(), da);
}

// How many of the places after `da` two lines have alike, byte for byte
// (or character for character), `fino` at most; both hold that many.
inline qsizetype uguali(const unsigned char *x, const unsigned char *y, qsizetype fino)
{
    qsizetype k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= fino; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(x + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(y + k));
        const unsigned diversi = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFu;
        if (diversi != 0)
            return k + std::countr_zero(diversi);
    }
#endif
    while (k < fino && x[k] == y[k])
        ++k;
    return k;
}

inline qsizetype uguali(const char16_t *x, const char16_t *y, qsizetype fino)
{
    qsizetype k = 0;
    while (k < fino && x[k] == y[k])
        ++k;
    return k;
}

// The order of two lines of plain ranks or accents on their ranks alone,
// alike in their first `fatti`: below 0 when x comes first, 0 when their
// ranks are alike to their ends. Where their bytes differ their ranks are
// compared, so the places they hold alike (a repeat customer's "Surname
// Name - Fatt. n. ") are passed over sixteen at a time, and no rank is
// written anywhere.
template <class C>
int confrontaRanghi(std::basic_string_view<C> x, std::basic_string_view<C> y, qsizetype fatti, const Pesi &t)
{
    const qsizetype fine = qsizetype(std::min(x.size(), y.size()));
    for (qsizetype k = std::min(fatti, fine);; ++k) {
        k += uguali(x.data() + k, y.data() + k, fine - k);
        if (k == fine)
            return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
        const quint8 rx = rangoDi(x[size_t(k)], t), ry = rangoDi(y[size_t(k)], t);
        if (rx != ry)
            return rx < ry ? -1 : 1;
    }
}

// Whether line x comes before line y in the list, both of plain ranks or
// accents and alike in their first `fatti` ranks: on their ranks, then,
// alike to their ends, by the collation when one of them carries an accent
// (else neither comes first).
template <class Linee>
bool primaNellaLista(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int x, int y,
                     qsizetype fatti = 0)
{
    if (const int c = confrontaRanghi(righe.linea(x), righe.linea(y), fatti, t))
        return c < 0;
    if (tipoLinea(righe, x) == 0 && tipoLinea(righe, y) == 0)
        return false;
    return chiave(x).compare(chiave(y)) < 0;
}

// Orders a small group of lines da[0..a-da) of plain ranks or accents, alike
// in their first `fatti` ranks, as ordinaIndici does, by inserting each in
// its place: no memory asked for, and each pair compared from the first
// place where their bytes differ. Lines alike in their ranks to their ends
// are ordered by the collation when one carries an accent, else kept in
// their order.
template <class Linee>
void ordinaGruppoPiccolo(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                         qsizetype fatti)
{
    const auto prima = [&](int x, int y) { return primaNellaLista(righe, t, chiave, x, y, fatti); };
    for (int *i = da + 1; i < a; ++i) {
        const int riga = *i;
        int *j = i;
        for (; j > da && prima(riga, j[-1]); --j)
            *j = j[-1];
        *j = riga;
    }
}

// How many places from `fatti` on every line of da[0..a-da) holds alike,
// byte for byte: those places weigh alike in every line, and a sort on the
// ranks may begin after them (a list by supplier: the suppliers' common
// beginning, 16 places of a prefix and more, is passed over at once).
template <class Linee>
qsizetype parteComune(const Linee &righe, const int *da, const int *a, qsizetype fatti)
{
    const auto primo = righe.linea(*da);
    qsizetype comune = qsizetype(primo.size()) - fatti;
    for (const int *i = da + 1; i < a && comune > 0; ++i) {
        const auto l = righe.linea(*i);
        comune = uguali(primo.data() + fatti, l.data() + fatti,
                        std::min(comune, qsizetype(l.size()) - fatti));
    }
    return std::max<qsizetype>(comune, 0);
}

// ordinaPerRanghi's `parti` for as many parts as the groups are worth.
constexpr int kInParti = 0;
template <class Linee>
void ordinaPerRanghi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                     qsizetype fatti, int parti = 1);

// Orders each group of lines alike in their prefixes: v[k] (k < n) is the
// prefix of line da[k], of the 16 ranks after the first `fatti`, and v is in
// order.
template <class Linee>
void ordinaGruppi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, const Prefisso *v,
                  size_t n, int *da, qsizetype fatti)
{
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        bool oltre = qsizetype(v[i].lunghezza) > fatti + kRanghiPrefisso;
        for (; j < n && v[j] == v[i]; ++j)
            oltre |= qsizetype(v[j].lunghezza) > fatti + kRanghiPrefisso;
        // Lines alike to their ends in their ranks are ordered by the
        // collation only when one of them carries an accent.
        const auto accenti = [&] {
            return std::any_of(da + i, da + j, [&](int r) { return tipoLinea(righe, r) != 0; });
        };
        if (j - i > 1 && oltre)
            ordinaPerRanghi(righe, t, chiave, da + i, da + j, fatti + kRanghiPrefisso);
        else if (j - i > 1 && accenti())
            ordinaIndici(righe, t, chiave, da + i, da + j);
        i = j;
    }
}

// Orders the lines da[0..a-da), all of plain ranks or accents, alike in
// their first `fatti` ranks: past the places they all hold alike, on the
// next 16 (a counting sort), then each
// group alike that far on the ranks after them, the same way; a group of
// lines alike to their ends in their ranks, or a small one, is ordered by
// comparing (ordinaGruppoPiccolo, ordinaIndici). The groups are ordered in
// `parti` parts at once (platform::runInParts; kInParti: as many as they
// are worth), each a run of whole groups with its own collation keys.
template <class Linee>
void ordinaPerRanghi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                     qsizetype fatti, int parti)
{
    // Below this many lines, comparing whole lines costs less than a round
    // on the next 16 ranks (a group of the invoices of one company, alike
    // for 30 places and more, is 40 to 60 lines).
    constexpr size_t kGruppoPiccolo = 16;
    const size_t n = size_t(a - da);
    if (n < kGruppoPiccolo) {
        ordinaGruppoPiccolo(righe, t, chiave, da, a, fatti);
        return;
    }
    fatti += parteComune(righe, da, a, fatti);
    std::vector<Prefisso> v, altro;
    v.reserve(n);
    for (size_t k = 0; k < n; ++k)
        v.push_back(prefisso(righe, da[k], fatti, t));
    ordinaPrefissi(v, altro);
    for (size_t k = 0; k < n; ++k)
        da[k] = v[k].riga;
    if (parti == kInParti) {
        // A long list's groups are ordered on the processors the process
        // may use, when there are tens of thousands of lines in groups to
        // order (a year of invoices, a customer's alike for 16 places and
        // more): for fewer, waking a helper costs more than it saves.
        constexpr size_t kRighePerParte = 16384;
        size_t inGruppi = 0;
        for (size_t k = 1; k < n; ++k)
            inGruppi += v[k] == v[k - 1];
        parti = int(std::min<size_t>({size_t(platform::usableProcessors()), size_t(platform::kMostPartsAtOnce),
                                      std::max<size_t>(inGruppi / kRighePerParte, 1)}));
    }
    if (parti <= 1) {
        ordinaGruppi(righe, t, chiave, v.data(), n, da, fatti);
        return;
    }
    // Each part from the first group that begins at or after its share.
    std::vector<size_t> inizio(size_t(parti) + 1, n);
    inizio[0] = 0;
    for (size_t p = 1; p < size_t(parti); ++p) {
        size_t k = std::max(inizio[p - 1], n * p / size_t(parti));
        while (k > 0 && k < n && v[k] == v[k - 1])
            ++k;
        inizio[p] = k;
    }
    platform::runInParts(parti, [&](int p) {
        const size_t primo = inizio[size_t(p)], fine = inizio[size_t(p) + 1];
        ChiaviCollazione<Linee> proprie(righe);
        ordinaGruppi(righe, t, proprie, v.data() + primo, fine - primo, da + primo, fatti);
    });
}

// The list order of the lines, their indexes, first line first, written in
// `ordine` (whose memory is used again when it has room). True when a line
// took the slow road (every line was then ordered by comparing).
template <class Linee>
bool ordineLista(const Linee &righe, std::vector<int> &ordine)
{
    // Most lines are written with ASCII letters, figures, signs and the
    // accented vowels: for those the order is decided by their letters'
    // ranks, 16 at a time by a counting sort (as long as the list), and the
    // collation itself is asked only between lines whose letters are alike
    // but for accents. When a line holds other characters, every line takes
    // the comparing sort, the collation asked for that line's pairs. The
    // outcome is the collation's order, only cheaper.
    const Pesi &t = righe.pesi;
    const size_t n = size_t(righe.size());
    const bool lenta = stradaLenta(righe);
    ordine.resize(n);
    std::iota(ordine.begin(), ordine.end(), 0);
    ChiaviCollazione<Linee> chiave(righe);
    if (lenta)
        ordinaIndici(righe, t, chiave, ordine.data(), ordine.data() + n);
    else
        ordinaPerRanghi(righe, t, chiave, ordine.data(), ordine.data() + n, 0, kInParti);
    return lenta;
}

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

void ordinaRighe(QStringList &righe)
{
    std::vector<int> ordine;
    ordineLista(LineeTesto{righe}, ordine);
    QStringList sorted;
    sorted.reserve(righe.size());
    for (int i : ordine)
        sorted.append(righe.at(i));
    righe = std::move(sorted);
}

void RigheRicerca::ordina()
{
    // The sort reads the lines in file order only: the order is written
    // over the last one, in its memory.
    ordineLista(LineeAnsi{*this}, m_ordine);
    m_unibile = false;
    m_ranghi.clear();
}

void RigheRicerca::ordinaPerUnire()
{
    const LineeAnsi righe{*this};
    m_unibile = !ordineLista(righe, m_ordine);
    m_ranghi.clear();
    if (!m_unibile)
        return;
    // Each line's first ranks in the list's order, which the merge reads
    // one after another: made in file order, reading the lines one after
    // another (in the list's order a long run's lines are far apart), then
    // moved into the list's order where they are, a cycle of places at a time.
    const size_t n = size_t(size());
    m_ranghi.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_ranghi[i] = prefisso(righe, int(i), 0, righe.pesi).alto;
    if (m_ordine.empty())
        return;
    std::vector<bool> fatto(n);
    for (size_t k = 0; k < n; ++k) {
        if (fatto[k])
            continue;
        const quint64 primo = m_ranghi[k];
        for (size_t j = k;;) {
            fatto[j] = true;
            const size_t da = size_t(m_ordine[j]);
            if (da == k) {
                m_ranghi[j] = primo;
                break;
            }
            m_ranghi[j] = m_ranghi[da];
            j = da;
        }
    }
}

void RigheRicerca::tieniCorse(std::vector<RigheRicerca> &altre)
{
    for (RigheRicerca &r : altre)
        r.svuota();
    m_corse = std::move(altre);
    altre.clear();
}

void RigheRicerca::unisciOrdinate(std::vector<RigheRicerca> &altre)
{
    const bool unibili = m_unibile && std::all_of(altre.begin(), altre.end(), [](const RigheRicerca &r) {
                             return r.m_unibile;
                         });
    if (!unibili) {
        for (const RigheRicerca &r : altre)
            accoda(r);
        tieniCorse(altre);
        ordina();
        return;
    }
    if (altre.empty()) {
        m_ranghi.clear();
        return;
    }
    // The runs (these lines the first), each run's first line and byte in
    // the joined list, and each run's order (this run's kept aside: the
    // list's order is written where it was) and ranks.
    std::vector<const RigheRicerca *> corse{this};
    for (const RigheRicerca &r : altre)
        corse.push_back(&r);
    const size_t k = corse.size();
    std::vector<int> base(k + 1, 0);
    std::vector<qsizetype> byteBase(k + 1, 0);
    for (size_t r = 0; r < k; ++r) {
        base[r + 1] = base[r] + int(corse[r]->size());
        byteBase[r + 1] = byteBase[r] + corse[r]->m_byte.size();
    }
    const size_t n = size_t(base[k]);
    const std::vector<int> ordinePrima = m_ordine;
    std::vector<const int *> ordini(k);
    std::vector<const quint64 *> ranghi(k);
    for (size_t r = 0; r < k; ++r) {
        ordini[r] = r == 0 ? ordinePrima.data() : corse[r]->m_ordine.data();
        ranghi[r] = corse[r]->m_ranghi.data();
    }
    // The joined list is made in these lines' memory: room for the other
    // runs' lines after them, copied in below while the merge reads each
    // line from its run (these lines stay where they are).
    const bool record = !m_record.empty();
    m_byte.resize(byteBase[k]);
    m_fini.resize(n);
    if (record)
        m_record.resize(n);
    const LineeCorse righe{corse, base};
    const Pesi &t = righe.pesi;
    // A line of the runs: its run, and its place in the run's order.
    struct Posto {
        size_t corsa, at;
    };
    const auto riga = [&](Posto p) { return base[p.corsa] + ordini[p.corsa][p.at]; };
    // Whether line x comes before line y: on their first ranks, then as
    // ordinaGruppoPiccolo.
    const auto primaDi = [&](ChiaviCollazione<LineeCorse> &chiave, Posto x, Posto y) {
        const quint64 rx = ranghi[x.corsa][x.at], ry = ranghi[y.corsa][y.at];
        if (rx != ry)
            return rx < ry;
        return primaNellaLista(righe, t, chiave, riga(x), riga(y), kRanghiPrefisso / 2);
    };
    // The merge in parts at once, each a stretch of the list: its bounds in
    // each run are those of a line of the longest run, found by halving.
    constexpr size_t kRighePerParte = 8192;
    const int parti = int(std::min<size_t>({size_t(platform::usableProcessors()), size_t(platform::kMostPartsAtOnce),
                                            std::max<size_t>(n / kRighePerParte, 1)}));
    size_t lunga = 0;
    for (size_t r = 1; r < k; ++r)
        if (base[r + 1] - base[r] > base[lunga + 1] - base[lunga])
            lunga = r;
    // limiti[p][r]: the place in run r's order where part p begins.
    std::vector<std::vector<size_t>> limiti(size_t(parti) + 1, std::vector<size_t>(k, 0));
    for (size_t r = 0; r < k; ++r)
        limiti[size_t(parti)][r] = size_t(base[r + 1] - base[r]);
    {
        ChiaviCollazione<LineeCorse> chiave(righe);
        const size_t lungaN = size_t(base[lunga + 1] - base[lunga]);
        for (size_t p = 1; p < size_t(parti); ++p) {
            const Posto perno{lunga, lungaN * p / size_t(parti)};
            for (size_t r = 0; r < k; ++r) {
                // Lines of an earlier run that weigh as the pivot come before it.
                size_t da = 0, a = size_t(base[r + 1] - base[r]);
                if (r == lunga) {
                    limiti[p][r] = perno.at;
                    continue;
                }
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
    }
    m_ordine.resize(n);
    platform::runInParts(std::max(parti, int(k) - 1), [&](int p) {
        if (p + 1 < int(k)) {
            // Run p + 1 joined: its bytes, where its lines end and their records.
            const RigheRicerca &c = *corse[size_t(p) + 1];
            const size_t b = size_t(base[size_t(p) + 1]);
            std::memcpy(m_byte.data() + byteBase[size_t(p) + 1], c.m_byte.constData(), size_t(c.m_byte.size()));
            for (size_t j = 0; j < c.m_fini.size(); ++j)
                m_fini[b + j] = quint32(byteBase[size_t(p) + 1]) + c.m_fini[j];
            if (record)
                std::copy(c.m_record.begin(), c.m_record.end(), m_record.begin() + qsizetype(b));
        }
        if (p >= parti)
            return;
        std::vector<size_t> da = limiti[size_t(p)];
        const std::vector<size_t> &a = limiti[size_t(p) + 1];
        size_t at = 0;
        for (size_t r = 0; r < k; ++r)
            at += da[r];
        ChiaviCollazione<LineeCorse> chiave(righe);
        for (;;) {
            size_t scelta = k;
            for (size_t r = 0; r < k; ++r)
                if (da[r] != a[r] && (scelta == k || primaDi(chiave, Posto{r, da[r]}, Posto{scelta, da[scelta]})))
                    scelta = r;
            if (scelta == k)
                break;
            m_ordine[at++] = riga(Posto{scelta, da[scelta]++});
        }
    });
    m_unibile = false;
    m_ranghi.clear();
    tieniCorse(altre);
}

} // namespace shared
