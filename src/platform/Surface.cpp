#include "platform/Surface.h"

#include <algorithm>

namespace platform {

namespace {
bool blank(QChar c) { return c == QLatin1Char(' '); }
// The first character at or after `i` that is not a blank.
qsizetype dopoSpazi(const QString &t, qsizetype i)
{
    while (i < t.size() && blank(t.at(i)))
        ++i;
    return i;
}
// The end of the word that starts at or after `i`: the next blank, or the
// text's end.
qsizetype fineParola(const QString &t, qsizetype i)
{
    i = dopoSpazi(t, i);
    while (i < t.size() && !blank(t.at(i)))
        ++i;
    return i;
}
} // namespace

// The text on one line, `measured` twips wide in the current font: in that
// font when it fits `width`, else in the largest smaller size in which it
// does. The current font stays.
Surface::TextLine Surface::fitLine(const QString &text, double width, double measured)
{
    const QFont asked = font();
    TextLine line{text, measured, asked};
    if (measured <= width || width <= 0 || text.isEmpty() || asked.pointSizeF() <= 0)
        return line;
    // The width grows with the size nearly in proportion: start there, then
    // step down until the measured text fits.
    QFont f = asked;
    double size = f.pointSizeF() * width / measured;
    for (int i = 0; i < 400 && size > 0; ++i) {
        f.setPointSizeF(size);
        setFont(f);
        line.width = textWidth(text);
        if (line.width <= width)
            break;
        size *= 0.995;
    }
    line.font = f;
    setFont(asked);
    return line;
}

Surface::TextLayout Surface::layOut(const QString &text, double width, std::optional<double> height)
{
    TextLayout t;
    t.lines.push_back(fitLine(text, width, textWidth(text)));
    const TextLine &one = t.lines.front();
    if (one.font.pointSizeF() >= kSmallestPoints || one.font.pointSizeF() >= font().pointSizeF() ||
        !text.trimmed().contains(QLatin1Char(' ')))
        return t;
    if (!height)
        return lineByLine(text, width);
    return twoLines(text, width, *height, one);
}

// Each line the longest run of words from where the last one ended that fits
// `width` in the current font; the first keeps the text's leading blanks.
Surface::TextLayout Surface::lineByLine(const QString &text, double width)
{
    TextLayout t;
    qsizetype inizio = 0;
    while (dopoSpazi(text, inizio) < text.size()) {
        qsizetype fine = fineParola(text, inizio);
        double larga = textWidth(text.mid(inizio, fine - inizio));
        if (larga > width) {
            // A word wider than the place alone.
            t.lines.push_back(fitLine(text.mid(inizio, fine - inizio), width, larga));
        } else {
            while (dopoSpazi(text, fine) < text.size()) {
                const qsizetype oltre = fineParola(text, fine);
                const double w = textWidth(text.mid(inizio, oltre - inizio));
                if (w > width)
                    break;
                fine = oltre;
                larga = w;
            }
            t.lines.push_back({text.mid(inizio, fine - inizio), larga, font()});
        }
        inizio = dopoSpazi(text, fine);
    }
    return t;
}

// The text broken at the blank that evens out its two lines, both in the
// largest size in which each fits `width` and the two `height`; `one` when
// that is no larger.
Surface::TextLayout Surface::twoLines(const QString &text, double width, double height,
                                      const TextLine &one)
{
    const QFont asked = font();
    QString prima, seconda;
    double larga = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!blank(text.at(i)) || blank(text.at(i - 1)))
            continue;
        const qsizetype dopo = dopoSpazi(text, i);
        if (dopo >= text.size())
            break;
        const QString a = text.left(i), b = text.mid(dopo);
        const double w = std::max(textWidth(a), textWidth(b));
        if (prima.isEmpty() || w < larga) {
            prima = a;
            seconda = b;
            larga = w;
        }
    }
    TextLayout t;
    t.lines.push_back(one);
    if (prima.isEmpty() || height <= 0)
        return t;
    QFont f = asked;
    double size = asked.pointSizeF() * std::min({1.0, width / larga, height / (2 * lineHeight())});
    TextLayout due;
    for (int i = 0; i < 400 && size > one.font.pointSizeF(); ++i, size *= 0.995) {
        f.setPointSizeF(size);
        setFont(f);
        const double wa = textWidth(prima), wb = textWidth(seconda), h = lineHeight();
        if (wa <= width && wb <= width && 2 * h <= height) {
            due.lines = {{prima, wa, f}, {seconda, wb, f}};
            due.pitch = h;
            break;
        }
    }
    setFont(asked);
    return due.lines.empty() ? t : due;
}

void Surface::drawLaidOut(double x, double y, const TextLine &line)
{
    const QFont asked = font();
    if (line.font == asked) {
        paintText(x, y, line.text);
        return;
    }
    setFont(line.font);
    paintText(x, y, line.text);
    setFont(asked);
}

double Surface::drawText(double x, double y, const QString &text)
{
    const TextLine line = fitLine(text, scaleWidth() - originX() - x, textWidth(text));
    drawLaidOut(x, y, line);
    return line.width;
}

double Surface::drawTextIn(double left, double width, double y, const QString &text,
                           Qt::Alignment alignment)
{
    // A place that runs past what reaches paper is narrowed to it first,
    // and the text aligned in what is left.
    const double larga = std::min(left + width, printableRight()) - left;
    const TextLine line = fitLine(text, larga, textWidth(text));
    double x = left;
    if (alignment & Qt::AlignRight)
        x = left + larga - line.width;
    else if (alignment & Qt::AlignHCenter)
        x = left + (larga - line.width) / 2;
    drawLaidOut(x, y, line);
    return line.width;
}

} // namespace platform
