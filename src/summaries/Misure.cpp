#include "summaries/Misure.h"

#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QImage>

namespace summaries {

double altezzaRiga(const platform::Surface &s)
{
    // A device of 1200 dots per inch, as the printers measure.
    static const QImage misura = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    QFontMetricsF fm(platform::installedFont(s.font()), const_cast<QImage *>(&misura));
    return fm.height() * 1440.0 / 1200.0;
}

double larghezzaMedia(const platform::Surface &s)
{
    // Per-mille weights of a to z, then of the blank.
    static const int pesi[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                 56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    double somma = 0;
    for (int i = 0; i < 27; ++i)
        somma += pesi[i] * s.textWidth(i < 26 ? QString(QChar(u'a' + i)) : QStringLiteral(" "));
    return somma / 1000.0;
}

} // namespace summaries
