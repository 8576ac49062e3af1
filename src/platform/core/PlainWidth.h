#pragma once
// The plain width of a row of the code page's bytes (platform/core/Ansi.h):
// its characters' advances in a font added up, read from a table of the
// font's advances, and the rows of a list that could be its widest. The
// table is made by the widgets (platform/WidestRow.h); here it is plain
// numbers, so that the threads that build a list's rows measure them while
// they are at hand. No widgets here.
#include <QByteArrayView>

#include <array>
#include <vector>

namespace platform {

// A font's advances of the code page's 256 characters, in 64ths of a pixel
// (the unit in which the font's layout adds them up).
using CodePageAdvances = std::array<qint32, 256>;

// The advance of a character the table has none for: more than any row's
// other characters add up to.
inline constexpr qint32 kNoAdvance = 1 << 30;

// The plain width of a row: its characters' advances added up, kNoAdvance or
// more when the table has none for one of them.
qint64 plainWidth(const CodePageAdvances &advances, QByteArrayView codePage);

class WidestRows;
// The plain widths of `count` rows lying one after another in `bytes`, the
// first from `start`, row k ending at ends[k], added to `into` as rows
// firstRow + k. On a processor with byte permutes (AVX-512 VBMI) the rows
// are measured 64 bytes at a time, to the same widths.
void addPlainWidths(const CodePageAdvances &advances, const char *bytes, quint32 start, const quint32 *ends,
                    qsizetype count, qsizetype firstRow, WidestRows &into);

// The rows that could be a list's widest, found without keeping every row's
// plain width: the widest ones by plain width, as many as a list lays out to
// find its widest row and one more, whose plain width no row left out passes.
class WidestRows {
public:
    // The most rows a list lays out to find its widest one: a long row takes
    // some twenty microseconds, and the rows of a real year (a customer's
    // invoices, alike but for their figures) are often as wide as each
    // other but by kerning.
    static constexpr int kMostLaidOut = 8;
    struct Row {
        qint64 width; // plain, in 64ths of a pixel
        qsizetype row;
    };
    // A row's plain width (one of kNoAdvance or more is left out, and the
    // rows kept are then not the widest: complete() is false).
    void add(qint64 width, qsizetype row)
    {
        if (width >= kNoAdvance)
            m_complete = false;
        else if (m_kept.size() < kKept || before({width, row}, m_kept.front()))
            keep({width, row});
    }
    // The rows of `other`, each numbered from `firstRow` on.
    void join(const WidestRows &other, qsizetype firstRow);
    // Whether every row added had a plain width.
    bool complete() const { return m_complete; }
    // The rows kept, the widest first; of rows as wide, the first one first.
    std::vector<Row> rows() const;
    void clear();

private:
    static constexpr size_t kKept = kMostLaidOut + 1;
    // Whether row a comes before row b among the widest.
    static bool before(const Row &a, const Row &b) { return a.width != b.width ? a.width > b.width : a.row < b.row; }
    void keep(const Row &r);
    std::vector<Row> m_kept; // a heap: the last of them in front
    bool m_complete = true;
};

} // namespace platform
