#include "platform/WidestRow.h"

#include "platform/core/Ansi.h"
#include "platform/core/RunInParts.h"

#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <vector>

namespace platform {

Advances::Advances(const QFont &font) : m_font(font), m_metrics(font) { m_codePage.fill(kUnknown); }

qint32 Advances::measure(QChar c) const
{
    // A tab reaches the next tab stop: at most a whole stop away.
    const qreal advance = c == QLatin1Char('\t') ? QTextOption().tabStopDistance() : m_metrics.horizontalAdvance(c);
    return std::max(0, qCeil(advance * 64));
}

qint64 Advances::plainWidth(QByteArrayView codePage)
{
    qint64 width = 0;
    for (const char byte : codePage) {
        qint32 &advance = m_codePage[uchar(byte)];
        if (advance == kUnknown)
            advance = measure(ansiChar(uchar(byte)));
        width += advance;
    }
    return width;
}

qint64 Advances::knownWidth(QByteArrayView codePage) const
{
    // Four sums, so that one addition need not wait for the one before (as
    // four variables: an array of them stays in memory, twice as slow).
    const auto *b = reinterpret_cast<const uchar *>(codePage.data());
    const qint32 *advance = m_codePage.data();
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

std::vector<qint64> Advances::plainWidths(const CodePageRows &rows)
{
    const qsizetype n = rows.storedRows();
    std::vector<qint64> plain(static_cast<size_t>(n));
    // The printable characters and the tab first: the parts only read the
    // table. A control character has no glyph (asking for one searches the
    // fonts for it, milliseconds a time) and hardly ever comes: its row is
    // measured afterwards, here.
    for (int b = 0; b < 256; ++b)
        if (m_codePage[size_t(b)] == kUnknown && (ansiChar(b).isPrint() || b == '\t'))
            m_codePage[size_t(b)] = measure(ansiChar(b));
    const int parts = int(std::min<qsizetype>(16, n / 4096 + 1));
    runInParts(parts, [&](int p) {
        for (qsizetype i = n * p / parts, end = n * (p + 1) / parts; i < end; ++i)
            plain[size_t(i)] = knownWidth(rows.storedRow(i));
    });
    for (qsizetype i = 0; i < n; ++i)
        if (plain[size_t(i)] >= kUnknown)
            plain[size_t(i)] = plainWidth(rows.storedRow(i));
    return plain;
}

qint64 Advances::plainWidth(QStringView text)
{
    qint64 width = 0;
    for (const QChar c : text) {
        auto known = m_other.constFind(c.unicode());
        if (known == m_other.constEnd())
            known = m_other.insert(c.unicode(), measure(c));
        width += *known;
    }
    return width;
}

int widestRow(const std::vector<qint64> &plain, const std::function<int(qsizetype)> &laidOut, int margins,
              int mostLaidOut)
{
    if (plain.empty())
        return 0;
    const auto first = qsizetype(std::max_element(plain.begin(), plain.end()) - plain.begin());
    // The most a row of a plain width can take once laid out.
    const auto reach = [margins](qint64 p) { return int(std::min<qint64>((p + 63) / 64 + margins, INT_MAX)); };
    int widest = laidOut(first);
    // Every other row that could pass it, the widest plain width first.
    std::vector<qsizetype> others;
    for (qsizetype i = 0; i < qsizetype(plain.size()); ++i)
        if (i != first && reach(plain[size_t(i)]) > widest)
            others.push_back(i);
    std::sort(others.begin(), others.end(), [&](qsizetype a, qsizetype b) { return plain[size_t(a)] > plain[size_t(b)]; });
    int laid = 1;
    for (const qsizetype i : others) {
        const int most = reach(plain[size_t(i)]);
        if (most <= widest)
            break;
        if (laid++ >= mostLaidOut)
            return most; // no row left reaches past it
        widest = std::max(widest, laidOut(i));
    }
    return widest;
}

} // namespace platform
