#pragma once
// Pictures the program draws itself, sharp on every screen: drawn at the
// screen's device pixel ratio and carrying it, so that a picture of 100
// logical pixels holds 200 device pixels on a screen of ratio 2 and shows at
// 100 (QPixmap::deviceIndependentSize(); size() counts device pixels).
#include <QColor>
#include <QPixmap>
#include <QSize>

namespace platform {

// The device pixel ratio every picture is drawn at: the highest of the
// screens', so that no picture is a blurred enlargement.
qreal pictureRatio();
// An empty picture of `size` logical pixels at pictureRatio(), filled with
// `fill`, for the program to draw on: a painter on it draws in logical pixels.
QPixmap canvas(QSize size, const QColor &fill = Qt::transparent);

} // namespace platform
