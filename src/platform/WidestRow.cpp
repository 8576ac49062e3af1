#include "platform/WidestRow.h"

#include "platform/core/Ansi.h"
#include "platform/core/RunInParts.h"

#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace platform {

namespace {

// A character's advance in 64ths of a pixel, rounded up; a tab reaches the
// next tab stop: at most a whole stop away.
qint32 advanceOf(const QFontMetricsF &metrics, QChar c)
{
    const qreal advance = c == QLatin1Char('\t') ? QTextOption().tabStopDistance() : metrics.horizontalAdvance(c);
    return std::max(0, qCeil(advance * 64));
}

// A control character has no glyph (asking for one searches the fonts for
// it, milliseconds a time) and hardly ever comes: a row that holds one is
// measured on its own.
CodePageAdvances measuredCodePage(const QFont &font)
{
    const QFontMetricsF metrics(font);
    CodePageAdvances advances;
    for (int b = 0; b < 256; ++b)
        advances[size_t(b)] = ansiChar(b).isPrint() || b == '\t' ? advanceOf(metrics, ansiChar(b)) : kNoAdvance;
    return advances;
}

} // namespace

const CodePageAdvances &codePageAdvances(const QFont &font)
{
    // Measuring the code page's characters takes most of a millisecond, and
    // a window opened again makes its lists anew. Lists live on the main
    // thread; a table, once made, stays where it is and as it is.
    static std::map<QString, const CodePageAdvances> kept;
    const QString key = font.key();
    auto it = kept.find(key);
    if (it == kept.end())
        it = kept.emplace(key, measuredCodePage(font)).first;
    return it->second;
}

Advances::Advances(const QFont &font) : m_font(font), m_metrics(font), m_codePage(codePageAdvances(font)) {}

qint32 Advances::advance(QChar c)
{
    auto known = m_other.constFind(c.unicode());
    if (known == m_other.constEnd())
        known = m_other.insert(c.unicode(), advanceOf(m_metrics, c));
    return *known;
}

qint64 Advances::plainWidth(QByteArrayView codePage)
{
    qint64 width = 0;
    for (const char byte : codePage) {
        const qint32 a = m_codePage[uchar(byte)];
        width += a != kNoAdvance ? a : advance(ansiChar(uchar(byte)));
    }
    return width;
}

qint64 Advances::plainWidth(QStringView text)
{
    qint64 width = 0;
    for (const QChar c : text)
        width += advance(c);
    return width;
}

WidestRows Advances::widestRows(const CodePageRows &rows)
{
    const qsizetype n = rows.storedRows();
    const int parts = int(std::min<qsizetype>(16, n / 4096 + 1));
    std::vector<WidestRows> found(static_cast<size_t>(parts));
    std::vector<std::vector<qsizetype>> others(static_cast<size_t>(parts)); // rows with a character of no advance
    runInParts(parts, [&](int p) {
        for (qsizetype i = n * p / parts, end = n * (p + 1) / parts; i < end; ++i) {
            const qint64 width = platform::plainWidth(m_codePage, rows.storedRow(i));
            if (width < kNoAdvance)
                found[size_t(p)].add(width, i);
            else
                others[size_t(p)].push_back(i);
        }
    });
    WidestRows widest;
    for (size_t p = 0; p < found.size(); ++p) {
        widest.join(found[p], 0);
        for (const qsizetype i : others[p])
            widest.add(plainWidth(rows.storedRow(i)), i);
    }
    return widest;
}

int widestRow(const WidestRows &candidates, const std::function<int(qsizetype)> &laidOut, int margins)
{
    const std::vector<WidestRows::Row> rows = candidates.rows();
    if (rows.empty())
        return 0;
    // The most a row of a plain width can take once laid out.
    const auto reach = [margins](qint64 p) { return int(std::min<qint64>((p + 63) / 64 + margins, INT_MAX)); };
    int widest = laidOut(rows.front().row);
    // Every other row that could pass it, the widest plain width first.
    for (size_t k = 1; k < rows.size(); ++k) {
        const int most = reach(rows[k].width);
        if (most <= widest)
            break;
        if (k >= size_t(WidestRows::kMostLaidOut))
            return most; // no row left reaches past it
        widest = std::max(widest, laidOut(rows[k].row));
    }
    return widest;
}

} // namespace platform
