/*
 * Paints a shaded globe on a transparent square pixmap, back to front: a gradient disc, an inner
 * ellipse for the meridians, then four straight lines across it.
 */
#include "app/Immagini.h"

#include <QPainter>
#include <QRadialGradient>

QPixmap globo(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size - 4, size - 4);
    // The gradient's centre sits a sixth of the size up and left of the middle, so the light seems
    // to fall from there.
    QRadialGradient g(r.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    g.setColorAt(0, QColor(150, 200, 255));
    g.setColorAt(1, QColor(20, 80, 170));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 50, 120), 1.2));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255), 1));
    p.drawEllipse(QRectF(r.center().x() - r.width() / 4, r.top(), r.width() / 2, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // At size 32 the disc is 28 wide and its edge here lies about 1.4 pixels in, so the inset of 3
    // keeps the line inside.
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.28), QPointF(r.right() - 3, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.72), QPointF(r.right() - 3, r.top() + r.height() * 0.72));
    return pm;
}

