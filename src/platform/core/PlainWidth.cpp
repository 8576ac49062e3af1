#include "platform/core/PlainWidth.h"

#include <algorithm>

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
