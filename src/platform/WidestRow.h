#pragma once
// How wide the widest row of a list of one-line texts is, found without
// laying out every row: laying out a row (shaping its text) takes several
// microseconds, a second for a list of 50,000 rows. A row's plain width, the
// sum of its characters' advances, takes a table look-up a character; a row
// is laid out only where its plain width could reach past the widest row laid
// out so far (laid out, a row is the width of its characters' advances less
// what kerning takes back between them). The rows are looked at from the
// widest plain width down.
#include <QByteArrayView>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

namespace platform {

// A model whose rows are texts of the code page (platform/core/Ansi.h) gives
// a long list their bytes in the order it keeps them, which need not be the
// rows' order: the list finds its widest row reading them one after another
// as they lie, without making a text of every row.
class CodePageRows {
public:
    virtual ~CodePageRows() = default;
    // The rows, in the order the model keeps them: as many as it has rows.
    // storedRow is called from several threads at once.
    virtual qsizetype storedRows() const = 0;
    virtual QByteArrayView storedRow(qsizetype i) const = 0;
};

// The advances of a font's characters, in 64ths of a pixel (the unit in
// which the font's layout adds them up), each measured the first time it is
// asked for.
class Advances {
public:
    explicit Advances(const QFont &font);
    const QFont &font() const { return m_font; }
    // The plain width of a text, in 64ths of a pixel: its characters'
    // advances added up, a tab as a whole tab stop. No laid-out line of it is
    // wider but by kerning.
    qint64 plainWidth(QByteArrayView codePage);
    qint64 plainWidth(QStringView text);
    // Every row's plain width, in the order the model keeps them: the rows
    // read in parts on several threads at once (platform/core/RunInParts.h),
    // the code page's printable characters measured first.
    std::vector<qint64> plainWidths(const CodePageRows &rows);

private:
    // An advance not measured yet: more than any row's characters add up to.
    static constexpr qint32 kUnknown = 1 << 30;
    qint32 measure(QChar c) const;
    // The plain width from the advances measured so far; kUnknown or more
    // where a character has none yet.
    qint64 knownWidth(QByteArrayView codePage) const;
    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<qint32, 256> m_codePage;
    QHash<char16_t, qint32> m_other;
};

// The width in pixels of the widest of the rows whose plain widths (64ths of
// a pixel) are `plain`: `laidOut(i)` gives row i's width as the list lays it
// out, `margins` the pixels the list adds to a row's text. At most
// `mostLaidOut` rows are laid out: past them, the width is the plain width of
// the widest row left, which no row left passes but by kerning.
int widestRow(const std::vector<qint64> &plain, const std::function<int(qsizetype)> &laidOut, int margins,
              int mostLaidOut = 64);

} // namespace platform
