/*
 * Keeps drawing calls as a list of items instead of putting them on paper, so that what was drawn,
 * where and on which page can be read back. Each drawing method first asks take(), which counts
 * the call and can refuse it, then fills an item stamped with the current page and appends it.
 * Positions and sizes are in twips, 1440 to the inch.
 */
#include "platform/RecordingSurface.h"

#include <QFontMetricsF>
#include <QStringList>

namespace platform {
namespace {
// A paint device at 1200 dots per inch for measuring text as a printer does.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage takes dots per metre: 1200 / 0.0254 rounds to 47244.
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return device;
}
} // namespace

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips)
    : m_width(widthTwips), m_height(heightTwips)
{
}

QStringList RecordingSurface::texts() const
{
    QStringList out;
    for (const Item &i : items)
        if (i.kind == Kind::Text)
            out.append(i.text);
    return out;
}

// The first exact match in drawing order, as a pointer into items, or null when there is none.
const RecordingSurface::Item *RecordingSurface::findText(const QString &text) const
{
    for (const Item &i : items)
        if (i.kind == Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

double RecordingSurface::textWidth(const QString &text) const
{
    QFontMetricsF fm(installedFont(m_font), &measuringDevice());
    // Device dots to twips: 600 dots at 1200 per inch are 720 twips.
    return fm.horizontalAdvance(text) * 1440.0 / 1200.0;
}

double RecordingSurface::lineHeight() const
{
    QFontMetricsF fm(installedFont(m_font), &measuringDevice());
    return fm.height() * 1440.0 / 1200.0;
}

bool RecordingSurface::take()
{
    if (m_failed)
        return false;
    ++m_drawings;
    // With failAt at 3, two calls succeed and the third sets m_failed, which refuses every later
    // one; zero or less never fails.
    if (failAt > 0 && m_drawings >= failAt) {
        m_failed = true;
        return false;
    }
    return true;
}

RecordingSurface::Item RecordingSurface::item(Kind kind) const
{
    Item i;
    i.kind = kind;
    i.page = page;
    // Lines, boxes and fills replace this with the colour they are given.
    i.color = m_color;
    return i;
}

void RecordingSurface::paintText(double x, double y, const QString &text)
{
    if (!take())
        return;
    Item i = item(Kind::Text);
    i.rect = QRectF(x, y, textWidth(text), lineHeight());
    i.text = text;
    i.font = m_font;
    i.transparent = m_transparent;
    items.push_back(i);
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, const QColor &color,
                                double widthTwips)
{
    if (!take())
        return;
    Item i = item(Kind::Line);
    i.from = QPointF(x1, y1);
    i.to = QPointF(x2, y2);
    i.color = color;
    i.width = widthTwips;
    items.push_back(i);
}

void RecordingSurface::drawBox(const QRectF &r, const QColor &color, double widthTwips)
{
    if (!take())
        return;
    Item i = item(Kind::Box);
    i.rect = r;
    i.color = color;
    i.width = widthTwips;
    items.push_back(i);
}

void RecordingSurface::fillBox(const QRectF &r, const QColor &color)
{
    if (!take())
        return;
    Item i = item(Kind::Fill);
    i.rect = r;
    i.color = color;
    items.push_back(i);
}

void RecordingSurface::drawImage(const QRectF &r, const QImage &image)
{
    if (!take())
        return;
    Item i = item(Kind::Image);
    i.rect = r;
    i.image = image;
    items.push_back(i);
}

void RecordingSurface::newPage()
{
    // A page change counts as a drawing too, so it can be the call that fails, and the page number
    // then stays.
    if (take())
        ++page;
}

bool RecordingSurface::endDoc()
{
    if (m_failed || aborted || refuseEnd)
        return false;
    ++documentsEnded;
    return true;
}

void RecordingSurface::abort() { aborted = true; }

} // namespace platform
