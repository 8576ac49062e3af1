#include "platform/PictureFile.h"

#include "storage/SafeWrite.h"

#include <QFile>
#include <QImageReader>

namespace platform {

namespace {
// The picture in the file at path, opened as every file is (never waiting on
// a pipe); a null picture when it cannot be read.
QImage readFrom(const QString &path, bool autoTransform)
{
    QFile file;
    if (path.trimmed().isEmpty() || !storage::openRegular(file, path, QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(autoTransform);
    QImage image;
    return reader.read(&image) ? image : QImage();
}
} // namespace

bool loadPicture(const QString &path, QImage *picture)
{
    const QImage image = readFrom(path, true);
    if (image.isNull())
        return false;
    *picture = image;
    return true;
}

QImage readPicture(const QString &path) { return readFrom(path, false); }

QString pictureFileFilter()
{
    return QStringLiteral("Bitmap (*.bmp);;Jpeg (*.jpg);;CompuServe Gif (*.gif);;Tutti i file (*)");
}

} // namespace platform
