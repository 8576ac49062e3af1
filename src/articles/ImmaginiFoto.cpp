/*
 * Paints fixed-size pictures in memory with QPainter. Each public function makes its own 32-bit
 * image, fills it with white, draws on it if there is anything to draw, and returns it by value,
 * so nothing is cached or shared between calls. Sizes and positions are plain pixels worked out
 * for one image size, so a new size means new coordinates. Two local helpers supply the fonts and
 * the parcel drawings.
 */
#include "articles/ImmaginiFoto.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace articles {

namespace {

QFont carattere(const QString &famiglia, int pixel, bool grassetto, QFont::StyleHint stile)
{
    // The style hint guides Qt to a similar face when the family is not installed. A pixel size,
    // unlike a point size, keeps the text in step with the image at any screen resolution.
    QFont f(famiglia);
    f.setStyleHint(stile);
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

// A small picture of a parcel on a shelf, in one of four tones.
void pacco(QPainter &p, const QRect &r, const QColor &tono)
{
    p.fillRect(r, QColor(236, 232, 220));
    p.setPen(QColor(120, 110, 90));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1 to
    // stay inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // For r at (40, 245), 93 x 80, integer division puts the box at (58, 271), 55 x 40. Its last
    // row is 310, so the shelf starts at 311.
    const QRect scatola(r.left() + r.width() / 5, r.top() + r.height() / 3, r.width() * 3 / 5,
                        r.height() / 2);
    p.fillRect(scatola, tono);
    p.setPen(tono.darker(150));
    p.drawRect(scatola.adjusted(0, 0, -1, -1));
    p.drawLine(scatola.center().x(), scatola.top(), scatola.center().x(), scatola.bottom());
    p.fillRect(QRect(r.left() + 4, scatola.bottom() + 1, r.width() - 8, 4), QColor(120, 90, 60));
}

} // namespace

QImage immagineSegnaposto()
{
    QImage img(295, 61, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(carattere(QStringLiteral("Liberation Sans"), 22, true, QFont::SansSerif));
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Foto non disponibile"));
    return img;
}

QImage immagineInizioSlide()
{
    QImage img(481, 353, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0, 0, 128));
    p.setFont(carattere(QStringLiteral("Liberation Serif"), 44, true, QFont::Serif));
    p.drawText(QRect(0, 60, 481, 70), Qt::AlignCenter, QStringLiteral("Slide Show"));
    p.setPen(Qt::black);
    p.setFont(carattere(QStringLiteral("Liberation Sans"), 14, false, QFont::SansSerif));
    p.drawText(QRect(40, 140, 401, 80), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Fare clic su un punto qualsiasi di questa schermata ed attendere i "
                              "secondi dell'intervallo per dare avvio alla sequenza delle foto."));
    const QColor toni[4] = {QColor(196, 150, 90), QColor(90, 130, 190), QColor(200, 90, 80),
                            QColor(110, 170, 100)};
    // The step of 103 is a 93 pixel picture plus a gap of 10: they start at 40, 143, 246 and 349.
    for (int i = 0; i < 4; ++i)
        pacco(p, QRect(40 + i * 103, 245, 93, 80), toni[i]);
    return img;
}

QImage immagineNonDisponibile()
{
    QImage img(548, 101, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(0, 0, 255), 4));
    // The pen is 4 wide and centred on the outline, so an inset of 2 keeps the whole stroke within
    // the 548 x 101 image.
    p.drawRect(QRect(2, 2, 544, 97));
    p.setPen(QColor(255, 0, 0));
    p.setFont(carattere(QStringLiteral("Liberation Serif"), 48, false, QFont::Serif));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Foto non disponibile"));
    return img;
}

QImage immagineFreccia()
{
    QImage img(9, 8, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    // The fill closes the triangle by itself, with its tip on the right at (8, 4).
    p.drawPolygon(QPolygonF({QPointF(1, 0), QPointF(8, 4), QPointF(1, 8)}));
    return img;
}

QImage immagineSenzaPercorso()
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace articles
