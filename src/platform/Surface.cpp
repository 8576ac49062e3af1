#include "platform/Surface.h"

namespace platform {

double Surface::fitFont(const QString &text, double width)
{
    double w = textWidth(text);
    if (w <= width || width <= 0 || text.isEmpty() || font().pointSizeF() <= 0)
        return w;
    // The width grows with the size nearly in proportion: start there, then
    // step down until the measured text fits.
    QFont f = font();
    double size = f.pointSizeF() * width / w;
    for (int i = 0; i < 400 && size > 0; ++i) {
        f.setPointSizeF(size);
        setFont(f);
        w = textWidth(text);
        if (w <= width)
            break;
        size *= 0.995;
    }
    return w;
}

double Surface::drawText(double x, double y, const QString &text)
{
    const QFont asked = font();
    const double w = fitFont(text, scaleWidth() - originX() - x);
    paintText(x, y, text);
    setFont(asked);
    return w;
}

double Surface::drawTextIn(double left, double width, double y, const QString &text,
                           Qt::Alignment alignment)
{
    const QFont asked = font();
    const double w = fitFont(text, width);
    double x = left;
    if (alignment & Qt::AlignRight)
        x = left + width - w;
    else if (alignment & Qt::AlignHCenter)
        x = left + (width - w) / 2;
    drawText(x, y, text);
    setFont(asked);
    return w;
}

} // namespace platform
