#pragma once
// Loading a picture file (bitmap, JPEG, GIF and whatever else Qt's readers
// know) for a window to show. The file's content decides the format, not its
// name; a file that is missing, empty, not a picture or of a kind no reader
// knows (a Windows metafile) is reported, never shown half.
#include <QImage>
#include <QString>

namespace platform {

// True and the picture when the file could be read; false otherwise, and
// *picture is left alone.
bool loadPicture(const QString &path, QImage *picture);
// The picture in the file at path as stored (no turn from its camera data),
// its format read from its content; a null picture when it cannot be read.
QImage readPicture(const QString &path);

// The filters of a picture chooser: bitmap, JPEG, GIF (formats Qt reads here),
// every file.
QString pictureFileFilter();

} // namespace platform
