#pragma once
// The program's pictures, drawn at run time so the program folder needs no
// image files.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace pictures {

// The product banner: emblem and name on white.
QPixmap banner(int width, int height);
// A title strip with a symbol and a caption, white on navy.
QPixmap titleStrip(int width, int height, const QString &caption, QChar symbol);
// A question mark icon (9 x 12 pixels in the design), in the given colour on grey.
QPixmap questionMark(const QColor &color, const QColor &background, int scale = 1);
QPixmap padlock(int size);
QPixmap key(int size);
// A picture button face: a symbol and a word.
QPixmap buttonFace(int width, int height, const QString &word, QChar symbol, const QColor &accent);
// An area button of the main menu: an illustration and a word.
QPixmap areaPicture(int width, int height, const QString &word, int kind);
// A small round icon with a glyph (information, cross, mail, globe, copyright).
QPixmap roundIcon(int size, QChar glyph, const QColor &color);
// The logo of a check dialog: a badge with a check mark and a caption.
QPixmap checkBadge(int width, int height, const QString &caption);
// The main menu's background tile.
QPixmap tile(int size);
// The main menu's scrolling banner.
QPixmap scrollBanner(int width, int height, const QString &text);

} // namespace pictures
