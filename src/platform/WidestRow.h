#pragma once
// How wide the widest row of a list of one-line texts is, found without
// laying out every row: laying out a row (shaping its text) takes several
// microseconds, a second for a list of 50,000 rows. A row's plain width, the
// sum of its characters' advances, takes a table look-up a character
// (platform/core/PlainWidth.h); a row is laid out only where its plain width
// could reach past the widest row laid out so far (laid out, a row is the
// width of its characters' advances less what kerning takes back between
// them). The rows are looked at from the widest plain width down.
#include "platform/core/PlainWidth.h"

#include <QByteArrayView>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <functional>
#include <vector>

namespace platform {

// A model whose rows are texts of the code page (platform/core/Ansi.h) gives
// a long list their bytes in the order it keeps them, which need not be the
// rows' order: the list finds its widest row reading them one after another
// as they lie, without making a text of every row. A model whose rows were
// measured as they were made gives their widest ones instead.
class CodePageRows {
public:
    virtual ~CodePageRows() = default;
    // The rows, in the order the model keeps them: as many as it has rows.
    // storedRow is called from several threads at once.
    virtual qsizetype storedRows() const = 0;
    virtual QByteArrayView storedRow(qsizetype i) const = 0;
    // The rows that could be the widest, numbered as storedRow numbers them,
    // measured through `advances` (codePageAdvances' table of the list's
    // font) and complete; nullptr when the model has none measured so.
    virtual const WidestRows *widestRows(const CodePageAdvances &advances) const
    {
        Q_UNUSED(advances);
        return nullptr;
    }
};

// The advances of the code page's printable characters and the tab in a
// font (kNoAdvance for the others), measured the first time a font is asked
// for and kept, unchanged, for the run: the same table for every list of the
// font, which the threads that build a list's rows may read.
const CodePageAdvances &codePageAdvances(const QFont &font);

// The advances of a font's characters, in 64ths of a pixel: the code page's
// printable ones from codePageAdvances, any other measured the first time it
// is asked for.
class Advances {
public:
    explicit Advances(const QFont &font);
    const QFont &font() const { return m_font; }
    const CodePageAdvances &codePage() const { return m_codePage; }
    // The plain width of a text, in 64ths of a pixel: its characters'
    // advances added up, a tab as a whole tab stop. No laid-out line of it is
    // wider but by kerning.
    qint64 plainWidth(QByteArrayView codePage);
    qint64 plainWidth(QStringView text);
    // The rows that could be the widest of a model's: the rows read in parts
    // on several threads at once (platform/core/RunInParts.h), a row with a
    // character the code page's table has no advance for measured after.
    WidestRows widestRows(const CodePageRows &rows);

private:
    qint32 advance(QChar c);
    QFont m_font;
    QFontMetricsF m_metrics;
    const CodePageAdvances &m_codePage; // kept for the font, for the run
    QHash<char16_t, qint32> m_other;
};

// The width in pixels of the widest of the rows that `candidates` keeps:
// `laidOut(i)` gives row i's width as the list lays it out, `margins` the
// pixels the list adds to a row's text. At most WidestRows::kMostLaidOut rows
// are laid out: past them, the width is the plain width of the widest row
// left, which no row left passes but by kerning.
int widestRow(const WidestRows &candidates, const std::function<int(qsizetype)> &laidOut, int margins);

} // namespace platform
