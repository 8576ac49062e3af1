#pragma once
// Drawing an EAN-13 label: on the screen's preview (smoothed, at the screen's
// resolution) and as a picture for the word processor, rendered where every
// module is a whole number of pixels.
#include "articles/core/Ean13.h"

#include <QImage>
#include <QFont>
#include <QString>

class QPainter;

namespace articles {

// The font of the digits under the bars, at the label's size in pixels.
QFont fontCifre(const MisureEtichetta &misure, double pixelPerMm);

// Paints the label of a valid code, its white margins included, on a painter
// whose unit is the pixel, at pixelPerMm pixels a millimetre.
void disegnaEtichetta(QPainter &p, const MisureEtichetta &misure, const QString &codice,
                      bool conCifre, double pixelPerMm);

// The pixels a module takes in the exported picture: at least 24 pixels a
// millimetre (about 600 dpi), a whole number of pixels a module.
int pixelPerModulo(const MisureEtichetta &misure);

// The label as a picture: every module pixelPerModulo() pixels wide and the
// picture's resolution set so that it measures the label's millimetres.
QImage immagineEtichetta(const MisureEtichetta &misure, const QString &codice, bool conCifre);

} // namespace articles
