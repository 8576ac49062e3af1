#pragma once
// The page of the printed invoice: 201 text boxes, the logo box picCorrente
// and 53 lines at fixed places of one A4 portrait page, in twips, in the
// order the engine prints them (text boxes, the logo, the title, the lines).
#include "printing/Modulo.h"

namespace printing {

// A fresh template with its design values (the euro picture in the logo box).
Modulo frmPrnFattura01();

// The logo box's design picture: a violet-blue euro sign on a teal square
// with a light-grey bevelled edge, 99 x 94 pixels, 256 colours; drawn once
// a run, so every call gives the same picture.
QImage logoDiProgetto();

} // namespace printing
