#include "platform/PictureFile.h"

#include <QImageReader>

namespace platform {

bool loadPicture(const QString &path, QImage *picture)
{
    if (path.trimmed().isEmpty())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    *picture = image;
    return true;
}

QString pictureFileFilter()
{
    return QStringLiteral("Bitmap (*.bmp);;Jpeg (*.jpg);;CompuServe Gif (*.gif);;Tutti i file (*)");
}

} // namespace platform
