/*
 * Paints the summaries' decorative pictures in code, at whatever size the caller asks for. The
 * banknote and coin pictures start from an empty canvas and place their shapes as fractions of its
 * width and height, sharing the same two drawing helpers. The heading paints its text twice for a
 * shadow effect, while the print icon and the calendar are fetched by name from the platform's
 * pictures.
 */
#include "summaries/Immagini.h"

#include "platform/Canvas.h"
#include "platform/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace summaries::immagini {

namespace {

QPixmap vuota(int w, int h) { return platform::canvas(QSize(w, h)); }

// One banknote in a rectangle, in the note's colour.
void banconota(QPainter &p, const QRectF &r, const QColor &colore, const QString &taglio)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, colore.lighter(150));
    g.setColorAt(1, colore);
    p.setPen(QPen(colore.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    // Without dropping the gradient brush here, the ellipse would be filled instead of drawn as an
    // outline over the note.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(r.center().x(), r.center().y()), r.height() * 0.28, r.height() * 0.28);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The floor of 6 keeps the figure's font size positive on tiny notes: a height of 10 would
    // give 3, and 6 is used.
    f.setPixelSize(qMax(6, int(r.height() * 0.3)));
    p.setFont(f);
    p.setPen(colore.darker(220));
    p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, taglio);
    p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("€"));
}

void moneta(QPainter &p, const QPointF &c, double raggio)
{
    // The gradient's centre sits up and to the left of the coin's, so the light seems to fall from
    // there. Past 1.4 radii the dark end colour simply continues to the rim.
    QRadialGradient g(c - QPointF(raggio / 3, raggio / 3), raggio * 1.4);
    g.setColorAt(0, QColor(255, 240, 170));
    g.setColorAt(1, QColor(190, 150, 40));
    p.setPen(QPen(QColor(140, 110, 30), 1));
    p.setBrush(g);
    p.drawEllipse(c, raggio, raggio);
    p.setPen(QColor(120, 90, 20));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(qMax(6, int(raggio)));
    p.setFont(f);
    p.drawText(QRectF(c.x() - raggio, c.y() - raggio, 2 * raggio, 2 * raggio), Qt::AlignCenter,
               QStringLiteral("€"));
}

} // namespace

QPixmap ventaglioBanconote(int w, int h)
{
    QPixmap pm = vuota(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colori[] = {QColor(110, 160, 210), QColor(220, 140, 80), QColor(120, 180, 110),
                             QColor(200, 110, 120)};
    const QString tagli[] = {QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100"),
                             QStringLiteral("10")};
    // Centred on the origin, so that the rotation and shifts below place the note by its middle.
    const QRectF nota(-w * 0.42, -h * 0.16, w * 0.84, h * 0.32);
    for (int k = 0; k < 4; ++k) {
        p.save();
        // Transformations apply to the note in reverse order: it is raised by 0.18 of the height,
        // turned about the pivot, then carried to the pivot's place on the canvas. The angles are
        // -50, -20, 10 and 40 degrees, and each later note covers part of the one before. Save and
        // restore stop the turns from adding up.
        p.translate(w * 0.5, h * 0.62);
        p.rotate(-50 + k * 30);
        p.translate(0, -h * 0.18);
        banconota(p, nota, colori[k], tagli[k]);
        p.restore();
    }
    return pm;
}

QPixmap banconotaMonete(int w, int h)
{
    QPixmap pm = vuota(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(w * 0.45, h * 0.42);
    p.rotate(-12);
    banconota(p, QRectF(-w * 0.4, -h * 0.25, w * 0.8, h * 0.5), QColor(120, 180, 110),
              QStringLiteral("100"));
    // Back to canvas coordinates, since the coins are placed upright from its top-left corner.
    p.restore();
    // For a height of 100 the three coins get radii of 14, 12.6 and 11.2.
    const double r = h * 0.14;
    moneta(p, QPointF(w * 0.62, h * 0.78), r);
    moneta(p, QPointF(w * 0.80, h * 0.70), r * 0.9);
    moneta(p, QPointF(w * 0.78, h * 0.86), r * 0.8);
    return pm;
}

QIcon iconaStampa() { return platform::icon(QStringLiteral("stampa")); }
QPixmap calendario(int size) { return platform::picture(QStringLiteral("calendario"), size); }

QPixmap intestazione(int w, int h, const QString &testo)
{
    QPixmap pm = vuota(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Verdana"));
    f.setItalic(true);
    f.setBold(true);
    f.setPixelSize(int(h * 0.55));
    p.setFont(f);
    p.setPen(QColor(200, 200, 215));
    // The pale copy, 3 pixels down and to the right, goes first so that the dark text lies over
    // its own shadow.
    p.drawText(QRect(3, 3, w, h), Qt::AlignLeft | Qt::AlignVCenter, testo);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, testo);
    return pm;
}

} // namespace summaries::immagini
