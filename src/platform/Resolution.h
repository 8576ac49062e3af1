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
// `screen`: the window's size, then the size and position of every control by
// the window's new-to-old size ratios, its font and its picture by fontFactor.
void rescaleWindow(QWidget *form, int designWidth, int designHeight, QSize screen);

// How much fonts and pictures grow when widths grow by widthRatio and heights
// by heightRatio: the width ratio, but never more than the height ratio, so
// that text and pictures still fit in boxes that only grew by the height ratio
// (a wide screen such as 1920 x 1080 would otherwise cut descenders).
double fontFactor(double widthRatio, double heightRatio);

// Moves `panel` to the middle of the window's inner area, without resizing it
// (a panel larger than the window gets a negative place).
void centrePanel(QWidget *form, QWidget *panel);

} // namespace platform
