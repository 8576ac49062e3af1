#pragma once
// Windows laid out for an 800 x 600 screen: rescaling to another screen and
// keeping the content panel centred in the window.
#include <QSize>

class QWidget;

namespace platform {

// The primary screen's size in pixels (or the size set for tests).
QSize screenPixels();
void setScreenPixelsForTesting(QSize size);

// Rescales the window from a screen of designWidth x designHeight pixels to
// `screen`: the window's size, then the size, position and font of every
// control by the window's new-to-old size ratios (fonts by the width ratio).
void adattaRisoluzione(QWidget *form, int designWidth, int designHeight, QSize screen);

// Moves `panel` to the middle of the window's inner area, without resizing it
// (a panel larger than the window gets a negative place).
void centraContenitore(QWidget *form, QWidget *panel);

} // namespace platform
