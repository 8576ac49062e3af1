// The one order of every search list (ordinaRighe, RigheRicerca::ordina), and
// each run of a scan put in that order for the merge (ordinaPerUnire).
#include "shared/core/ConfrontoRighe.h"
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

namespace ordine {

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

} // namespace ordine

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

// Lines of texts have their own kind; those of bytes that of the compare.
using ordine::tipoLinea;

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


// Whether a line holds a character that takes the slow road: the lines of
// the code page's bytes are looked at in one go for each block they lie in.
bool stradaLenta(const LineeTesto &righe)
{
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (tipoLinea(righe, int(i)) == 2)
            return true;
    return false;
}

bool stradaLenta(const LineeAnsi &righe)
{
    unsigned segni = 0;
    righe.righe.perBlocchi([&](QByteArrayView b) {
        segni |= segniAnsi(reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size()), righe.pesi);
    });
    return (segni & 2) != 0;
}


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
                     qsizetype fatti, int parti = 1, quint64 *primi = nullptr);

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
// Asked from the first place (`fatti` 0), `primi` takes each line's first 8
// ranks in the list's order, as prefisso writes them.
template <class Linee>
void ordinaPerRanghi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                     qsizetype fatti, int parti, quint64 *primi)
{
    // Below this many lines, comparing whole lines costs less than a round
    // on the next 16 ranks (a group of the invoices of one company, alike
    // for 30 places and more, is 40 to 60 lines).
    constexpr size_t kGruppoPiccolo = 16;
    const size_t n = size_t(a - da);
    if (n < kGruppoPiccolo) {
        ordinaGruppoPiccolo(righe, t, chiave, da, a, fatti);
        for (size_t k = 0; primi && k < n; ++k)
            primi[k] = prefisso(righe, da[k], 0, t).alto;
        return;
    }
    const qsizetype comune = parteComune(righe, da, a, fatti);
    fatti += comune;
    std::vector<Prefisso> v, altro;
    v.reserve(n);
    for (size_t k = 0; k < n; ++k)
        v.push_back(prefisso(righe, da[k], fatti, t));
    ordinaPrefissi(v, altro);
    for (size_t k = 0; k < n; ++k)
        da[k] = v[k].riga;
    if (primi) {
        // The places every line holds alike weigh alike: a line's first 8
        // ranks are theirs, then those of its prefix (the same in a group
        // of lines alike in their prefixes, however ordered below).
        const quint64 alike = prefisso(righe, da[0], 0, t).alto;
        for (size_t k = 0; k < n; ++k)
            primi[k] = fatti >= 8 ? alike
                                  : (fatti == 0 ? v[k].alto
                                                : (alike & (~quint64(0) << (64 - 8 * fatti))) |
                                                      (v[k].alto >> (8 * fatti)));
    }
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
// With `primi`, each line's first 8 ranks in the list's order are written
// there too, unless a line took the slow road. `parti`: kInParti, or 1 for
// a sort on one thread (a run of a scan, sorted while the others are read).
template <class Linee>
bool ordineLista(const Linee &righe, std::vector<int> &ordine, std::vector<quint64> *primi = nullptr,
                 int parti = kInParti)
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
    if (primi)
        primi->resize(lenta ? 0 : n);
    if (lenta)
        ordinaIndici(righe, t, chiave, ordine.data(), ordine.data() + n);
    else
        ordinaPerRanghi(righe, t, chiave, ordine.data(), ordine.data() + n, 0, parti,
                        primi ? primi->data() : nullptr);
    return lenta;
}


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
    // Each line's first ranks in the list's order, which the merge reads
    // one after another, come from the sort itself. A run is sorted by the
    // thread that read it while the others are read: on that thread alone,
    // which waits for no helper.
    m_unibile = !ordineLista(LineeAnsi{*this}, m_ordine, &m_ranghi, 1);
    if (!m_unibile)
        m_ranghi.clear();
}

} // namespace shared
