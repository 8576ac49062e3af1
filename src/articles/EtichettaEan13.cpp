/*
 * Paints an EAN-13 label as 95 adjoining module rectangles with optional digits beneath. The
 * screen preview and the exported picture share dipingi and differ in the function giving each
 * module's left edge: scaled millimetres for the preview, whole pixels for the picture.
 */
#include "articles/EtichettaEan13.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace articles {

QFont fontCifre(const MisureEtichetta &misure, double pixelPerMm)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points become millimetres (25.4 / 72), then pixels: 10 points at 24 pixels a millimetre give
    // 84.67, so 85. Qt needs a pixel size above zero, hence the lower bound.
    f.setPixelSize(std::max(1, int(std::lround(misure.puntiCifre() * 25.4 / 72 * pixelPerMm))));
    return f;
}

namespace {

// Paints the label with module i's left edge at sinistra(i) and its width
// larghezzaModulo, all in pixels.
template <typename Sinistra>
void dipingi(QPainter &p, const MisureEtichetta &misure, const QString &codice, bool conCifre,
             double pixelPerMm, Sinistra sinistra, double larghezzaModulo)
{
    const QString moduli = moduliEan13(codice);
    // With no modules nothing is painted, digits included; immagineEtichetta then returns a plain
    // white picture.
    if (moduli.isEmpty())
        return;
    const double y0 = misure.y0() * pixelPerMm;
    for (int i = 1; i <= 95; ++i) {
        const double alto = (misure.altezzaBarra() + estensioneModulo(i)) * pixelPerMm;
        p.fillRect(QRectF(sinistra(i), y0, larghezzaModulo, alto),
                   moduli.at(i - 1) == u'1' ? Qt::black : Qt::white);
    }
    if (!conCifre)
        return;
    const QFont f = fontCifre(misure, pixelPerMm);
    const QFontMetricsF fm(f);
    // The text width goes back to millimetres, the unit sinistraCifre works in. drawText takes the
    // baseline, so the ascent is added to the digits' top.
    const double t = fm.horizontalAdvance(codice) / pixelPerMm;
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(misure.sinistraCifre(t) * pixelPerMm,
                       misure.cimaCifre() * pixelPerMm + fm.ascent()),
               codice);
}

} // namespace

void disegnaEtichetta(QPainter &p, const MisureEtichetta &misure, const QString &codice,
                      bool conCifre, double pixelPerMm)
{
    dipingi(
        p, misure, codice, conCifre, pixelPerMm,
        [&](int i) { return rettangoloModulo(misure, i).left() * pixelPerMm; },
        double(misure.modulo()) * pixelPerMm);
}

int pixelPerModulo(const MisureEtichetta &misure)
{
    return std::max(1, int(std::ceil(double(misure.modulo()) * 24)));
}

QImage immagineEtichetta(const MisureEtichetta &misure, const QString &codice, bool conCifre)
{
    const int k = pixelPerModulo(misure);
    // The real scale after rounding up: a 0.33 mm module takes 8 pixels (7.92 rounded up), so d is
    // about 24.24 pixels a millimetre, not 24.
    const double d = k / double(misure.modulo());
    QImage img(int(std::lround(misure.larghezzaTotale() * d)),
               int(std::lround(misure.altezzaTotale() * d)), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(int(std::lround(d * 1000)));
    img.setDotsPerMeterY(int(std::lround(d * 1000)));
    QPainter p(&img);
    // Rounding the start once puts every edge, x0 + (i - 1) * k, on a whole pixel.
    const double x0 = std::round(misure.x0() * d);
    dipingi(
        p, misure, codice, conCifre, d, [&](int i) { return x0 + (i - 1) * k; }, k);
    return img;
}

} // namespace articles
