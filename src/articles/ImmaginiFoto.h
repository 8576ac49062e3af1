#pragma once
// The design pictures of the photo windows: the placeholder of a card without
// a photo, the slide show's start picture, its "Foto non disponibile" card and
// the single white pixel of a photo that cannot be read.
#include <QImage>

namespace articles {

// 295 x 61: "Foto non disponibile" in black bold letters on white.
QImage immagineSegnaposto();
// 481 x 353: the heading Slide Show, how to start, four small pictures of goods.
QImage immagineInizioSlide();
// 548 x 101: "Foto non disponibile" in red serif letters on white in a blue frame.
QImage immagineNonDisponibile();
// 9 x 8: the red arrow of the slide show's settings link, on white.
QImage immagineFreccia();
// One white pixel.
QImage immagineSenzaPercorso();

} // namespace articles
