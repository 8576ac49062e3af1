#pragma once
// The program's own light palette, and its hold on every control whatever the
// desktop's theme sets.
#include <QPalette>

namespace platform {

// The program's own light palette, whatever the desktop's: the windows paint
// the white, yellow and grey backgrounds of their design and the text colours
// beside them, and every colour they leave to the palette must read on those
// backgrounds (a dark desktop palette gave white text on white). Texts of
// disabled controls are a grey that still reads on the design's greys (a
// contrast ratio above 3:1 on &HC0C0C0). The same colours in the active,
// inactive and disabled groups on every desktop, light or dark.
QPalette programPalette();

// Makes programPalette() the palette of the application, of tooltips and of
// every class of control, and keeps it so. A desktop theme may give classes
// of controls palettes of their own (boxes, buttons, labels, lists, headers,
// menus...), which a control takes over the application's palette, and may
// send its palettes again at any time (a theme change): whenever a control is
// polished or told of a palette change, every palette of its classes that is
// not the program's is set back to it. Called once at start; again, nothing.
void holdProgramPalette();

} // namespace platform
