#pragma once
// The form-to-printer engine: prints a form's lines, text boxes, labels,
// picture boxes and images at their own places, in the form's order, on a
// drawing surface, then ends the document, so each call is one print job.
// It never chooses the printer, orientation or paper and never starts a page.
// Whatever it sets (colour, font, transparency) stays set after it.
#include "printing/Modulo.h"

namespace platform {
class Surface;
}

namespace printing {

// Every printable control, then the end of the document. False when a drawing
// failed: the engine stops at that control and the document is not ended.
bool StampaForm(const Modulo &form, platform::Surface &s);
// Hands one control to the routine of its kind; other kinds print nothing.
bool StampaControllo(const Controllo &c, platform::Surface &s);
// A line from (x1, y1) to (x2, y2), black, `width` device dots wide.
bool StampaLinea(const Controllo &c, int width, platform::Surface &s);
// A text box's or label's text on one line.
bool StampaTextBox(const Controllo &c, platform::Surface &s);
bool StampaLabel(const Controllo &c, platform::Surface &s);
// A text box's or label's text, on two lines within `spazio` twips where one
// would print too small to read (platform::Surface::layOut); StampaForm
// gives each its room on the form (spazioSotto).
bool StampaTesto(const Controllo &c, double spazio, platform::Surface &s);
bool StampaPictureBox(const Controllo &c, platform::Surface &s);
bool StampaImage(const Controllo &c, platform::Surface &s);

// A picture box's content: the box's inside (at 15 twips a pixel) in its
// background colour, with its picture at the top-left corner at the
// picture's own size, cut at the edges.
QImage contenutoPictureBox(const Controllo &c);
// The size of that content in pixels.
QSize misuraPictureBox(const Controllo &c);

} // namespace printing
