#pragma once
// Where a picture's pixels of one kind lie: the smallest box that holds them,
// for tests that compare a drawing's places with its design.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>

namespace testenv {

// A box in the image's pixels, edges included; empty (right < left) when no
// pixel was found.
struct Scatola {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool vuota() const { return right < left; }
};

// The box of the pixels of `im` inside `dove` that `conta` takes.
inline Scatola trovaScatola(const QImage &im, const QRect &dove, const std::function<bool(const QColor &)> &conta)
{
    Scatola s{dove.right() + 1, dove.bottom() + 1, -1, -1};
    for (int y = std::max(0, dove.top()); y <= std::min(im.height() - 1, dove.bottom()); ++y)
        for (int x = std::max(0, dove.left()); x <= std::min(im.width() - 1, dove.right()); ++x)
            if (conta(im.pixelColor(x, y))) {
                s.left = std::min(s.left, x);
                s.top = std::min(s.top, y);
                s.right = std::max(s.right, x);
                s.bottom = std::max(s.bottom, y);
            }
    return s;
}

} // namespace testenv
