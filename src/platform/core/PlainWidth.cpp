#include "platform/core/PlainWidth.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {

qint64 plainWidth(const CodePageAdvances &advances, QByteArrayView codePage)
{
    // Four sums, so that one addition need not wait for the one before (as
    // four variables: an array of them stays in memory, twice as slow).
    const auto *b = reinterpret_cast<const uchar *>(codePage.data());
    const qint32 *advance = advances.data();
    const qsizetype n = codePage.size();
    qint64 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += advance[b[i]];
        s1 += advance[b[i + 1]];
        s2 += advance[b[i + 2]];
        s3 += advance[b[i + 3]];
    }
    for (; i < n; ++i)
        s0 += advance[b[i]];
    return s0 + s1 + s2 + s3;
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// The advances split into bytes for the byte permutes: each advance's low
// and high byte, the high one 0xFF for a character of no advance. None
// when an advance does not fit (a font of characters over a thousand
// pixels wide, or a negative advance).
struct TableInByte {
    alignas(64) uchar lo[256];
    alignas(64) uchar hi[256];
};

bool inByte(const CodePageAdvances &advances, TableInByte &t)
{
    for (int c = 0; c < 256; ++c) {
        const qint32 a = advances[size_t(c)];
        if (a >= kNoAdvance) {
            t.lo[c] = 0;
            t.hi[c] = 0xFF;
        } else if (a < 0 || a > 0xFEFF) {
            return false;
        } else {
            t.lo[c] = uchar(a & 0xFF);
            t.hi[c] = uchar(a >> 8);
        }
    }
    return true;
}

bool permutiDiByte()
{
    static const bool si = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512vbmi");
    return si;
}

// The rows measured 64 bytes at a time: each byte's advance looked up in
// the two halves of the table by byte permutes, low and high bytes apart,
// and added up eight at a time (sums of absolute differences from zero).
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void addInByte(const TableInByte &t,
                                                                          const CodePageAdvances &advances,
                                                                          const char *bytes, quint32 start,
                                                                          const quint32 *ends, qsizetype count,
                                                                          qsizetype firstRow, WidestRows &into)
{
    const __m512i lo0 = _mm512_load_si512(t.lo), lo1 = _mm512_load_si512(t.lo + 64);
    const __m512i lo2 = _mm512_load_si512(t.lo + 128), lo3 = _mm512_load_si512(t.lo + 192);
    const __m512i hi0 = _mm512_load_si512(t.hi), hi1 = _mm512_load_si512(t.hi + 64);
    const __m512i hi2 = _mm512_load_si512(t.hi + 128), hi3 = _mm512_load_si512(t.hi + 192);
    const __m512i nessuno = _mm512_set1_epi8(char(0xFF));
    const __m512i zero = _mm512_setzero_si512();
    quint32 da = start;
    for (qsizetype k = 0; k < count; ++k) {
        const quint32 a = ends[k];
        const uchar *p = reinterpret_cast<const uchar *>(bytes) + da;
        const qsizetype n = qsizetype(a) - qsizetype(da);
        __m512i sommeLo = zero, sommeHi = zero;
        __mmask64 senza = 0;
        for (qsizetype i = 0; i < n; i += 64) {
            const __mmask64 m = n - i >= 64 ? ~__mmask64(0) : (__mmask64(1) << (n - i)) - 1;
            const __m512i b = _mm512_maskz_loadu_epi8(m, p + i);
            const __mmask64 alti = _mm512_movepi8_mask(b); // bytes of 128 and over
            const __m512i l = _mm512_maskz_mov_epi8(m, _mm512_mask_blend_epi8(alti, _mm512_permutex2var_epi8(lo0, b, lo1),
                                                                               _mm512_permutex2var_epi8(lo2, b, lo3)));
            const __m512i h = _mm512_maskz_mov_epi8(m, _mm512_mask_blend_epi8(alti, _mm512_permutex2var_epi8(hi0, b, hi1),
                                                                               _mm512_permutex2var_epi8(hi2, b, hi3)));
            senza |= _mm512_mask_cmpeq_epi8_mask(m, h, nessuno);
            sommeLo = _mm512_add_epi64(sommeLo, _mm512_sad_epu8(l, zero));
            sommeHi = _mm512_add_epi64(sommeHi, _mm512_sad_epu8(h, zero));
        }
        qint64 larghezza = 0;
        if (senza) {
            larghezza = plainWidth(advances, QByteArrayView(p, n));
        } else {
            alignas(64) qint64 bassi[8], alti[8];
            _mm512_store_si512(bassi, sommeLo);
            _mm512_store_si512(alti, sommeHi);
            for (int j = 0; j < 8; ++j)
                larghezza += bassi[j] + 256 * alti[j];
        }
        into.add(larghezza, firstRow + k);
        da = a;
    }
}
#endif

} // namespace

void addPlainWidths(const CodePageAdvances &advances, const char *bytes, quint32 start, const quint32 *ends,
                    qsizetype count, qsizetype firstRow, WidestRows &into)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (permutiDiByte()) {
        TableInByte t;
        if (inByte(advances, t)) {
            addInByte(t, advances, bytes, start, ends, count, firstRow, into);
            return;
        }
    }
#endif
    quint32 da = start;
    for (qsizetype k = 0; k < count; ++k) {
        into.add(plainWidth(advances, QByteArrayView(bytes + da, qsizetype(ends[k]) - qsizetype(da))), firstRow + k);
        da = ends[k];
    }
}

void WidestRows::keep(const Row &r)
{
    if (m_kept.size() == kKept) {
        std::pop_heap(m_kept.begin(), m_kept.end(), before);
        m_kept.back() = r;
    } else {
        m_kept.push_back(r);
    }
    std::push_heap(m_kept.begin(), m_kept.end(), before);
}

void WidestRows::join(const WidestRows &other, qsizetype firstRow)
{
    m_complete = m_complete && other.m_complete;
    for (const Row &r : other.m_kept)
        add(r.width, firstRow + r.row);
}

std::vector<WidestRows::Row> WidestRows::rows() const
{
    std::vector<Row> out = m_kept;
    std::sort(out.begin(), out.end(), before);
    return out;
}

void WidestRows::clear()
{
    m_kept.clear();
    m_complete = true;
}

} // namespace platform
