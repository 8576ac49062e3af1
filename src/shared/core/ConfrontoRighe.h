#pragma once
// How the search lists' sort and the merge of a scan's runs compare two
// lines: on their ranks where their bytes differ, by the collation where
// the ranks cannot tell. For the sort's files only.
#include "shared/core/PesiCollazione.h"

#include <QCollator>
#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared::ordine {

// What a character adds to its line's kind: 0 plain, 1 an accent, 2 the
// slow road.
template <class C>
inline unsigned segnoDi(C c, const Pesi &t)
{
    return rangoDi(c, t) == 0 ? 2u : unsigned(accentoDi(c, t));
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
// bits).
unsigned segniAnsi(const unsigned char *p, size_t n, const Pesi &t);

// The same for lines of the code page's bytes (LineeAnsi and the like).
template <class Linee>
    requires std::same_as<decltype(std::declval<const Linee &>().linea(0)), std::basic_string_view<unsigned char>>
quint8 tipoLinea(const Linee &righe, int i)
{
    const auto l = righe.linea(i);
    const unsigned segni = segniAnsi(l.data(), l.size(), righe.pesi);
    return (segni & 2) ? 2 : quint8(segni);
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

} // namespace shared::ordine
