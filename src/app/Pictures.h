#pragma once
// The program's larger drawn pictures: banners, title strips and button faces
// with words, drawn at run time so the program folder needs no image files.
// Small pictures with a meaning (help, print, copy...) come from the one
// registry, platform/Pictures.h.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace app {

// The program's emblem (the banner's "B" on blue), size x size on transparent:
// the icon of every window and of the desktop's launcher.
QImage emblem(int size);
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The largest size the windows offer the window system (a title bar, a
// window list): on a screen at twice the pixels it is drawn at twice that.
inline constexpr int kWindowIconLargest = 64;
// The emblem as an icon: each size drawn when first asked for; its sizes are
// those of kProgramIconSizes up to kWindowIconLargest, any other drawn too.
QIcon programIcon();

// The product banner: emblem and name on white.
QPixmap banner(int width, int height);
// A title strip with a symbol and a caption, white on navy.
QPixmap titleStrip(int width, int height, const QString &caption, QChar symbol);
// A question mark icon (9 x 12 pixels in the design), in the given colour on grey.
QPixmap questionMark(const QColor &color, const QColor &background, int scale = 1);
// An area button of the main menu: an illustration and a word.
QPixmap areaPicture(int width, int height, const QString &word, int kind);
// The logo of a check dialog: a badge with a check mark and a caption.
QPixmap checkBadge(int width, int height, const QString &caption);
// The main menu's background tile.
QPixmap tile(int size);
// The main menu's scrolling banner: at least `width` pixels, wider when the
// text needs it, so the whole text is on the strip.
QPixmap scrollBanner(int width, int height, const QString &text);

} // namespace app
