#include "shared/core/OrdinePrefissi.h"

#include <array>
#include <bit>
#include <memory>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared::ordine {
namespace {

// The least and the greatest rank each of the 16 places of the prefixes
// takes: a place where they differ is one where the lines differ.
struct Ampiezza {
    quint8 minimo[kRanghiPrefisso], massimo[kRanghiPrefisso];
    bool varia(int k) const { return minimo[k] != massimo[k]; }
};

Ampiezza ampiezza(const std::vector<Prefisso> &v)
{
    Ampiezza a;
#if defined(__SSE2__)
    // The two words of a prefix side by side in one register, each of its
    // bytes one place (in the words' byte order): the processor takes the
    // least and the greatest of sixteen bytes in one step each.
    __m128i minimo = _mm_set1_epi8(char(0xFF)), massimo = _mm_setzero_si128();
    for (const Prefisso &p : v) {
        const __m128i x = _mm_set_epi64x(qint64(p.basso), qint64(p.alto));
        minimo = _mm_min_epu8(minimo, x);
        massimo = _mm_max_epu8(massimo, x);
    }
    quint64 m[2], M[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(m), minimo);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(M), massimo);
    for (int k = 0; k < kRanghiPrefisso; ++k) {
        a.minimo[k] = quint8(m[k / 8] >> (56 - 8 * (k % 8)));
        a.massimo[k] = quint8(M[k / 8] >> (56 - 8 * (k % 8)));
    }
#else
    std::fill(std::begin(a.minimo), std::end(a.minimo), quint8(0xFF));
    std::fill(std::begin(a.massimo), std::end(a.massimo), quint8(0));
    for (const Prefisso &p : v)
        for (int k = 0; k < kRanghiPrefisso; ++k) {
            a.minimo[k] = std::min(a.minimo[k], p.byte(k));
            a.massimo[k] = std::max(a.massimo[k], p.byte(k));
        }
#endif
    return a;
}

// Sorts the prefixes on a number of `bit` bits each gives (numero),
// keeping the order of equal ones.
template <class Numero>
void ordinaSulNumero(std::vector<Prefisso> &v, std::vector<Prefisso> &altro, const Numero &numero, int bit)
{
    const size_t n = v.size();
    constexpr int kBitUnPasso = 16;
    constexpr int kBit = 11;
    // A few prefixes (a group of one company's invoices, a few dozen lines)
    // are sorted on their numbers, each with its place: counting would go
    // over every value a number can take, many more than there are lines.
    const size_t valori = bit <= kBitUnPasso ? size_t(1) << bit : size_t((bit + kBit - 1) / kBit) << kBit;
    if (2 * n * size_t(std::bit_width(n)) < valori) {
        std::unique_ptr<quint64[]> voci(new quint64[n]);
        for (size_t k = 0; k < n; ++k)
            voci[k] = quint64(numero(v[k])) << 32 | k;
        std::sort(voci.get(), voci.get() + n);
        altro.resize(n);
        for (size_t k = 0; k < n; ++k)
            altro[k] = v[size_t(quint32(voci[k]))];
        v.swap(altro);
        return;
    }
    // Up to 16 bits, one counting pass on the whole number moves the
    // prefixes straight to their places.
    if (bit <= kBitUnPasso) {
        std::vector<quint32> conta(size_t(1) << bit, 0);
        std::unique_ptr<quint32[]> numeri(new quint32[n]);
        for (size_t k = 0; k < n; ++k)
            ++conta[numeri[k] = numero(v[k])];
        quint32 somma = 0;
        for (quint32 &x : conta)
            somma += std::exchange(x, somma);
        altro.resize(n);
        for (size_t k = 0; k < n; ++k)
            altro[conta[numeri[k]]++] = v[k];
        v.swap(altro);
        return;
    }
    constexpr quint32 kCesti = 1u << kBit;
    const int passi = (bit + kBit - 1) / kBit;
    struct Voce {
        quint32 numero, posto;
    };
    // Filled before they are read: no zeroes written first.
    std::unique_ptr<Voce[]> voci(new Voce[n]), altre(new Voce[n]);
    std::array<quint32, kCesti> conta[3];
    for (int d = 0; d < passi; ++d)
        conta[d].fill(0);
    for (size_t k = 0; k < n; ++k) {
        const quint32 x = numero(v[k]);
        voci[k] = {x, quint32(k)};
        for (int d = 0; d < passi; ++d)
            ++conta[d][(x >> (kBit * d)) & (kCesti - 1)];
    }
    for (int d = 0; d < passi; ++d) {
        quint32 somma = 0;
        for (quint32 &x : conta[d])
            somma += std::exchange(x, somma);
        for (size_t k = 0; k < n; ++k) {
            const Voce &x = voci[k];
            altre[conta[d][(x.numero >> (kBit * d)) & (kCesti - 1)]++] = x;
        }
        voci.swap(altre);
    }
    altro.resize(n);
    for (size_t k = 0; k < n; ++k)
        altro[k] = v[voci[k].posto];
    v.swap(altro);
}

// Sorts the prefixes on one number a line made of the first differing
// places `diversi` whose ranks, each less the least it takes, fit in 32 bits
// (each the figure of a base as wide as its ranks' span). When more places
// differ than the number holds, the prefixes alike in the number's places
// are then ordered on the places left.
void ordinaPerNumero(std::vector<Prefisso> &v, std::vector<Prefisso> &altro, const Ampiezza &a,
                     const int *diversi, int quanti)
{
    const size_t n = v.size();
    int usati = 0;
    quint64 totale = 1;
    for (; usati < quanti; ++usati) {
        const quint64 ampio = quint64(a.massimo[diversi[usati]] - a.minimo[diversi[usati]]) + 1;
        if (totale * ampio > (quint64(1) << 32))
            break;
        totale *= ampio;
    }
    // What each place adds to the number, by its rank: (rank - least) x
    // the place's weight, looked up rather than worked out for every line;
    // and where the place lies in the prefix's words.
    std::array<std::array<quint32, 256>, kRanghiPrefisso> parte;
    int parola[kRanghiPrefisso], spostamento[kRanghiPrefisso];
    quint64 prodotto = 1;
    for (int j = usati - 1; j >= 0; --j) {
        const int k = diversi[j];
        for (int r = a.minimo[k]; r <= a.massimo[k]; ++r)
            parte[size_t(j)][size_t(r)] = quint32(r - a.minimo[k]) * quint32(prodotto);
        parola[j] = k / 8;
        spostamento[j] = 56 - 8 * (k % 8);
        prodotto *= quint64(a.massimo[k] - a.minimo[k]) + 1;
    }
    const auto numero = [&](const Prefisso &p) {
        const quint64 parole[2] = {p.alto, p.basso};
        quint32 x = 0;
        for (int j = 0; j < usati; ++j)
            x += parte[size_t(j)][quint8(parole[parola[j]] >> spostamento[j])];
        return x;
    };
    ordinaSulNumero(v, altro, numero, std::bit_width(totale - 1));
    if (usati == quanti)
        return;
    // The places the number holds, as a mask of the prefix's two words.
    quint64 mascheraAlto = 0, mascheraBasso = 0;
    for (int j = 0; j < usati; ++j) {
        const int k = diversi[j];
        (k < 8 ? mascheraAlto : mascheraBasso) |= quint64(0xFF) << (56 - 8 * (k % 8));
    }
    const auto minore = [](const Prefisso &x, const Prefisso &y) {
        return x.alto != y.alto ? x.alto < y.alto : x.basso < y.basso;
    };
    // A few alike are put in place one by one; more (a common surname's
    // lines, a thousand in a list of 100,000) are sorted again on the places
    // in which they still differ, each within its own narrower span, so the
    // cost a line stays the same however long the list.
    constexpr size_t kPochi = 32;
    std::vector<Prefisso> gruppo, altroGruppo;
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && ((v[j].alto ^ v[i].alto) & mascheraAlto) == 0 &&
               ((v[j].basso ^ v[i].basso) & mascheraBasso) == 0)
            ++j;
        if (j - i >= kPochi) {
            gruppo.assign(v.begin() + qsizetype(i), v.begin() + qsizetype(j));
            ordinaPrefissi(gruppo, altroGruppo);
            std::copy(gruppo.begin(), gruppo.end(), v.begin() + qsizetype(i));
        } else {
            for (size_t k = i + 1; k < j; ++k) {
                const Prefisso p = v[k];
                size_t at = k;
                for (; at > i && minore(p, v[at - 1]); --at)
                    v[at] = v[at - 1];
                v[at] = p;
            }
        }
        i = j;
    }
}

} // namespace

void ordinaPrefissi(std::vector<Prefisso> &v, std::vector<Prefisso> &altro)
{
    if (v.empty())
        return;
    const Ampiezza a = ampiezza(v);
    int diversi[kRanghiPrefisso];
    int quanti = 0;
    for (int k = 0; k < kRanghiPrefisso; ++k)
        if (a.varia(k))
            diversi[quanti++] = k;
    if (quanti > 0)
        ordinaPerNumero(v, altro, a, diversi, quanti);
}

} // namespace shared::ordine
