/*
 * Paints the program's pictures in code, at whatever size the caller asks: the emblem, banners,
 * area pictures, a badge, a background tile. One routine draws the emblem both for the banner and
 * for the image behind the program icon, whose engine keeps each size it has drawn. The other
 * functions each fill a fresh canvas, paint from back to front and return the pixmap. Fonts and
 * most shapes are fractions of the height, so a picture keeps its look when it grows.
 */
#include "app/Pictures.h"

#include "platform/Canvas.h"
#include "platform/Pictures.h"


#include <QFont>
#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QStyle>
#include <QStyleOption>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>
#include <cmath>

namespace app {

namespace {
QFont boldFont(const QString &family, double px)
{
    // The size is in pixels, not points, so text keeps its proportion to the picture whatever the
    // screen's resolution. Fractions are cut off (22.5 gives 22), and 1 is the floor because Qt
    // refuses a pixel size of zero or less.
    QFont f(family);
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(true);
    return f;
}
} // namespace

namespace {
// The emblem: a white "B" on a blue rounded square.
void drawEmblem(QPainter &p, const QRectF &emblem)
{
    // Only the width is used for the corners and the letter, so the rectangle must be square. A
    // side of 40 gives corners of radius 8 and a letter of 28 pixels.
    const double e = emblem.width();
    QLinearGradient g(emblem.topLeft(), emblem.bottomRight());
    g.setColorAt(0, QColor(0, 51, 153));
    g.setColorAt(1, QColor(0, 120, 200));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(emblem, e / 5.0, e / 5.0);
    // The letter as the font draws it at the emblem's size, hinted to the
    // pixels as the desktop hints text.
    p.setPen(Qt::white);
    p.setFont(boldFont(QStringLiteral("Liberation Serif"), e * 0.7));
    p.drawText(emblem, Qt::AlignCenter, QStringLiteral("B"));
}
} // namespace

QImage emblem(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without this the area outside the rounded corners
    // would show random colours.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, QRectF(0, 0, size, size));
    return img;
}

namespace {
// The emblem as an icon, drawn at a size when first asked for and kept. The
// window system is offered the sizes of title bars and window lists only:
// every window hands it each size offered, and the two largest are nine
// tenths of the bytes (and of the drawing) for pictures nobody shows there.
// A larger size is still drawn when asked for.
class EmblemEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The emblem is square, so the shorter side decides: requests for 32 by 20 and 20 by 20
        // share one picture. The floor of 1 keeps an empty request from producing a null image.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // Indexing inserts a null pixmap for a new side, which the next test takes as "not drawn
        // yet". The reference lets the drawing land directly in the map.
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(emblem(side));
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return drawn;
        // Greyed or selected as the style makes any icon's picture.
        QStyleOption option;
        // These variants are not kept, so they follow the current palette and style on each
        // request.
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::min(rect.width(), rect.height());
        // On a screen of ratio 2, a rectangle of 40 by 20 gives side 20 and a picture of 40
        // pixels, drawn 10 units in from the left; asking for 20 pixels would look blurred.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(QSize(side, side) * ratio, mode, state);
        // This changes the local copy only; the kept pixmap stays at its own ratio for later
        // requests.
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(QRectF(rect.x() + (rect.width() - side) / 2.0,
                                   rect.y() + (rect.height() - side) / 2.0, side, side),
                            pm, QRectF(pm.rect()));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Matches the square that pixmap() returns, so a 32 by 20 space is reported as 20 by 20.
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kProgramIconSizes)
            if (side <= kWindowIconLargest)
                sizes.append(QSize(side, side));
        return sizes;
    }
    QString key() const override { return QStringLiteral("bolmeris-emblem"); }
    // The copy takes the pictures drawn so far with it; pixmaps share their data, so this costs
    // little.
    QIconEngine *clone() const override { return new EmblemEngine(*this); }

private:
    // Normal pictures by side in pixels. Entries stay as long as the engine does, one for each
    // side requested.
    std::map<int, QPixmap> m_drawn;
};
} // namespace

// The icon takes ownership of the engine and deletes it.
QIcon programIcon() { return QIcon(new EmblemEngine); }

QPixmap banner(int width, int height)
{
    QPixmap pm = platform::canvas(QSize(width, height), Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Six pixels stay free above and below, so the height must exceed 12. At height 60 the emblem
    // spans 8 to 56 across and the name starts at 68.
    const int e = height - 12;
    drawEmblem(p, QRectF(8, 6, e, e));
    p.setPen(QColor(0, 0, 128));
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), height * 0.5));
    p.drawText(QRectF(e + 20, 0, width - e - 24, height), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Bolmeris"));
    return pm;
}

QPixmap titleStrip(int width, int height, const QString &caption, QChar symbol)
{
    QPixmap pm = platform::canvas(QSize(width, height), QColor(0, 0, 128));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), height * 0.6));
    // The symbol is centred in a square as wide as the strip is high. At height 40 it takes 10 to
    // 50 and the caption begins at 60.
    p.drawText(QRectF(10, 0, height, height), Qt::AlignCenter, QString(symbol));
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), height * 0.45));
    p.drawText(QRectF(height + 20, 0, width - height - 20, height), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    return pm;
}

QPixmap questionMark(const QColor &color, const QColor &background, int scale)
{
    // Everything grows from a cell of 9 by 12: scale 2 gives 18 by 24 pixels and a font of 26.
    const QRect r(0, 0, 9 * scale, 12 * scale);
    QPixmap pm = platform::canvas(r.size(), background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color);
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), 13 * scale));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap areaPicture(int width, int height, const QString &word, int kind)
{
    static const QColor colours[] = {QColor(0, 102, 204), QColor(0, 153, 102), QColor(204, 102, 0),
                                     QColor(153, 51, 153)};
    // The mask keeps the index within the four colours for any number: 5 becomes 1 and -1 becomes
    // 3. The switch below uses the same mask, so colour and symbol stay paired.
    const QColor c = colours[kind & 3];
    QPixmap pm = platform::canvas(QSize(width, height), Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Both sides come from the height, so the disc stays round in a wide picture; only its left
    // margin follows the width.
    QRectF art(width * 0.08, height * 0.12, height * 0.7, height * 0.7);
    QLinearGradient g(art.topLeft(), art.bottomRight());
    g.setColorAt(0, c.lighter(160));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(art);
    p.setPen(QPen(Qt::white, height * 0.03));
    p.setBrush(Qt::NoBrush);
    switch (kind & 3) {
    case 0: // customers: two heads
        p.drawEllipse(art.center() + QPointF(-art.width() * 0.15, -art.height() * 0.12), art.width() * 0.1, art.width() * 0.1);
        p.drawEllipse(art.center() + QPointF(art.width() * 0.15, -art.height() * 0.12), art.width() * 0.1, art.width() * 0.1);
        // Qt counts arc angles in sixteenths of a degree from three o'clock, anticlockwise, so
        // this is the upper half: the shoulders.
        p.drawArc(QRectF(art.center().x() - art.width() * 0.35, art.center().y(), art.width() * 0.7, art.height() * 0.5), 0, 180 * 16);
        break;
    case 1: // warehouse: boxes
        p.drawRect(QRectF(art.center().x() - art.width() * 0.25, art.center().y() - art.height() * 0.05, art.width() * 0.22, art.height() * 0.22));
        p.drawRect(QRectF(art.center().x() + art.width() * 0.03, art.center().y() - art.height() * 0.05, art.width() * 0.22, art.height() * 0.22));
        // The box ends 0.05 above the centre, exactly where the two lower ones begin, and so rests
        // on them.
        p.drawRect(QRectF(art.center().x() - art.width() * 0.11, art.center().y() - art.height() * 0.27, art.width() * 0.22, art.height() * 0.22));
        break;
    case 2: // invoices: a page with lines
        p.drawRect(QRectF(art.center().x() - art.width() * 0.2, art.center().y() - art.height() * 0.28, art.width() * 0.4, art.height() * 0.56));
        // The four lines fall at -0.15, -0.05, 0.05 and 0.15 of the height around the centre.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(art.center().x() - art.width() * 0.12, art.center().y() - art.height() * (0.15 - i * 0.1)),
                       QPointF(art.center().x() + art.width() * 0.12, art.center().y() - art.height() * (0.15 - i * 0.1)));
        break;
    default: // summaries: bars
        // Each bar's top rises by as much as its height grows (0.15, 0.27, 0.39), so all three
        // stand on one base line.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(art.center().x() - art.width() * 0.25 + i * art.width() * 0.18,
                              art.center().y() + art.height() * 0.2 - art.height() * (0.15 + i * 0.12),
                              art.width() * 0.12, art.height() * (0.15 + i * 0.12)));
        break;
    }
    p.setPen(c.darker(130));
    // At 300 by 100 the disc ends at 94 and the word has 109 to 291, leaving 3% of the width free
    // on the right.
    const QRectF textBox(art.right() + width * 0.05, 0, width - art.right() - width * 0.08, height);
    double size = height * 0.2;
    QFont f = boldFont(QStringLiteral("Liberation Sans"), size);
    // The font shrinks a pixel at a time until the word fits; the lower limit ends the loop even
    // for a word that never would.
    while (size > 6 && QFontMetricsF(f).horizontalAdvance(word) > textBox.width()) {
        size -= 1;
        f = boldFont(QStringLiteral("Liberation Sans"), size);
    }
    p.setFont(f);
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, word);
    return pm;
}

QPixmap checkBadge(int width, int height, const QString &caption)
{
    QPixmap pm = platform::canvas(QSize(width, height));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 3 pixels wide and centred on this edge, so the inset keeps its outer half
    // inside the picture.
    const QRectF card(3, 3, width - 6, height - 6);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(210, 222, 245));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 128), 3));
    p.drawRoundedRect(card, height / 10.0, height / 10.0);
    const double s = height * 0.45;
    QPainterPath tick;
    // At height 100 the tick goes from 20.25 left of the middle at 35 down, to 4.5 left at 50.75,
    // then up to 22.5 right at 23.75.
    tick.moveTo(width / 2.0 - s * 0.45, height * 0.35);
    tick.lineTo(width / 2.0 - s * 0.1, height * 0.35 + s * 0.35);
    tick.lineTo(width / 2.0 + s * 0.5, height * 0.35 - s * 0.25);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 140, 60), height / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QColor(0, 0, 128));
    double size = height * 0.14;
    QFont f = boldFont(QStringLiteral("Liberation Sans"), size);
    // Same fitting as the area word; the 12 leaves six pixels on either side of the caption.
    while (size > 6 && QFontMetricsF(f).horizontalAdvance(caption) > card.width() - 12) {
        size -= 1;
        f = boldFont(QStringLiteral("Liberation Sans"), size);
    }
    p.setFont(f);
    p.drawText(QRectF(card.left(), height * 0.68, card.width(), height * 0.25), Qt::AlignCenter, caption);
    return pm;
}

QPixmap tile(int size)
{
    QPixmap pm = platform::canvas(QSize(size, size), QColor(236, 240, 248));
    QPainter p(&pm);
    p.setPen(QColor(222, 228, 240));
    for (int i = 0; i < size; i += 6)
        p.drawLine(i, 0, 0, i);
    // The first loop fills the upper left half, this one the lower right. Its lines leave the
    // right edge at the rows where the first loop's lines meet the left edge, so the stripes carry
    // on across neighbouring tiles.
    for (int i = 0; i < size; i += 6)
        p.drawLine(size - 1, i, i, size - 1);
    return pm;
}

QPixmap scrollBanner(int width, int height, const QString &text)
{
    const QFont font = boldFont(QStringLiteral("Liberation Sans"), height * 0.7);
    // The strip holds the whole text, then a gap as wide as a few letters, so
    // that the text has left the window before the strip starts again.
    const int needed = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + height * 3;
    const QRect strip(0, 0, std::max(width, needed), height);
    QPixmap pm = platform::canvas(strip.size(), QColor(0, 0, 128));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(strip, Qt::AlignVCenter | Qt::AlignLeft, text);
    return pm;
}

} // namespace app
