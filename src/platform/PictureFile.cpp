#include "platform/PictureFile.h"

#include "platform/core/FailureTexts.h"
#include "storage/SafeWrite.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

namespace platform {

namespace {

// Whether the file is a JPEG that decodes a part alone, in little memory: a
// sequential one whose first scan holds every component. A progressive JPEG,
// or one whose components come in scans of their own, is decoded whole into
// the decoder's own buffer (a few bytes a pixel) whatever part is asked for.
// Walks the markers up to the first scan; the file is left at its start.
bool decodesInPart(QFile &file)
{
    const auto bytes = [&file](qint64 at, int n) {
        return file.seek(at) ? file.read(n) : QByteArray();
    };
    qint64 at = 2;
    bool sequential = false;
    int components = 0;
    bool result = false;
    for (int markers = bytes(0, 2) == QByteArray("\xFF\xD8", 2) ? 0 : 10000; markers < 10000; ++markers) {
        const QByteArray head = bytes(at, 4);
        if (head.size() < 2 || quint8(head[0]) != 0xFF)
            break;
        const quint8 marker = quint8(head[1]);
        if (marker == 0xFF) { // a fill byte before the marker
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (head.size() < 4 || marker == 0xD9)
            break;
        const int length = qFromBigEndian<quint16>(head.constData() + 2);
        if (length < 2)
            break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                           marker != 0xCC;
        if (frame) {
            // Baseline or extended sequential, Huffman coded.
            sequential = marker == 0xC0 || marker == 0xC1;
            const QByteArray f = bytes(at + 4, 6);
            components = f.size() == 6 ? quint8(f[5]) : 0;
        } else if (marker == 0xDA) {
            const QByteArray s = bytes(at + 4, 1);
            result = sequential && components > 0 && s.size() == 1 && quint8(s[0]) == components;
            break;
        }
        at += 2 + length;
    }
    file.seek(0);
    return result;
}

// The largest screen's size: a window never shows more of a picture.
QSize largestScreen()
{
    QSize largest;
    for (const QScreen *s : QGuiApplication::screens())
        largest = largest.expandedTo(s->geometry().size());
    return largest.isEmpty() ? QSize(1920, 1080) : largest;
}

// The middle of `whole` pixels that a window of at most `screen` pixels
// shows: as large as the screen, one pixel more where needed so that its
// edges lie at an even distance from the picture's.
QRect middleFor(QSize whole, QSize screen)
{
    const auto side = [](int picture, int shown) {
        return picture <= shown ? picture : shown + ((picture - shown) & 1);
    };
    const int w = side(whole.width(), screen.width()), h = side(whole.height(), screen.height());
    return QRect((whole.width() - w) / 2, (whole.height() - h) / 2, w, h);
}

} // namespace

PictureFile::PictureFile(const QString &path)
{
    if (path.trimmed().isEmpty() || !storage::openRegular(m_file, path, QIODevice::ReadOnly))
        return;
    m_inPart = decodesInPart(m_file);
    m_reader.setDevice(&m_file);
    m_reader.setDecideFormatFromContent(true);
    m_reader.setAutoTransform(true);
    m_reader.setAllocationLimit(int(kWholePictureBytes >> 20));
    if (!m_reader.canRead())
        return;
    m_stored = m_reader.size();
    m_turn = m_reader.transformation();
    m_size = (m_turn & QImageIOHandler::TransformationRotate90) ? m_stored.transposed() : m_stored;
    m_state = PictureRead::Read;
    if (!m_stored.isValid()) { // a reader that cannot tell: read whole, within the limit
        m_whole = true;
        m_inPart = false;
        return;
    }
    const qint64 pixels = qint64(m_stored.width()) * m_stored.height();
    m_whole = pixels * 4 <= kWholePictureBytes;
    m_inPart = m_inPart && m_reader.supportsOption(QImageIOHandler::ClipRect);
    if (!m_whole && (!m_inPart || pixels > kLargestPicturePixels))
        m_state = PictureRead::TooLarge;
}

// The turn Qt gives a picture it reads: mirrored and flipped as the tag says,
// then turned a quarter clockwise. upright() takes a part of the picture as
// stored to the same part of the upright picture; stored() takes it back.
QRect PictureFile::upright(const QRect &r) const
{
    const int w = m_stored.width(), h = m_stored.height();
    const auto map = [&](QPoint p) {
        const int x = (m_turn & QImageIOHandler::TransformationMirror) ? w - 1 - p.x() : p.x();
        const int y = (m_turn & QImageIOHandler::TransformationFlip) ? h - 1 - p.y() : p.y();
        return (m_turn & QImageIOHandler::TransformationRotate90) ? QPoint(h - 1 - y, x) : QPoint(x, y);
    };
    const QPoint a = map(r.topLeft()), b = map(r.bottomRight());
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

QRect PictureFile::stored(const QRect &r) const
{
    const int w = m_stored.width(), h = m_stored.height();
    const auto map = [&](QPoint p) {
        QPoint q = p;
        if (m_turn & QImageIOHandler::TransformationRotate90)
            q = QPoint(p.y(), h - 1 - p.x());
        if (m_turn & QImageIOHandler::TransformationMirror)
            q.setX(w - 1 - q.x());
        if (m_turn & QImageIOHandler::TransformationFlip)
            q.setY(h - 1 - q.y());
        return q;
    };
    const QPoint a = map(r.topLeft()), b = map(r.bottomRight());
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

QImage PictureFile::read(const QRect &part, const QSize &fit, QRect *done, PictureRead *why)
{
    const auto fail = [why](PictureRead r) {
        if (why)
            *why = r;
        return QImage();
    };
    if (m_state != PictureRead::Read)
        return fail(m_state);
    const auto fitted = [&fit](QImage image) {
        if (fit.isValid() && (image.width() > fit.width() || image.height() > fit.height()))
            image = image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    };
    QImage image;
    // A part of a picture that decodes in part is read alone; anything else
    // is read whole, where it may be.
    const bool inPart = m_inPart && (!part.isEmpty() || !m_whole);
    if (!inPart) {
        if (!m_whole)
            return fail(PictureRead::TooLarge);
        if (!m_reader.read(&image))
            return fail(PictureRead::NotAPicture);
        const QRect wanted = part.isEmpty() ? image.rect() : part & image.rect();
        if (wanted.isEmpty())
            return fail(PictureRead::Read);
        if (wanted != image.rect())
            image = image.copy(wanted);
        if (done)
            *done = wanted;
        if (why)
            *why = PictureRead::Read;
        return fitted(image);
    }
    const QRect wanted = part.isEmpty() ? QRect(QPoint(0, 0), m_size) : part & QRect(QPoint(0, 0), m_size);
    if (wanted.isEmpty())
        return fail(PictureRead::Read);
    QRect clip = stored(wanted);
    // A JPEG decodes straight to a half, a quarter or an eighth of its size,
    // on that grid of its pixels.
    int d = 1;
    if (fit.isValid() && (wanted.width() > fit.width() || wanted.height() > fit.height())) {
        QSize target = wanted.size().scaled(fit, Qt::KeepAspectRatio);
        if (m_turn & QImageIOHandler::TransformationRotate90)
            target.transpose();
        while (d < 8 && clip.width() / (2 * d) >= target.width() && clip.height() / (2 * d) >= target.height())
            d *= 2;
    }
    if (d > 1) {
        const int x0 = clip.x() / d * d, y0 = clip.y() / d * d;
        const int x1 = qMin((clip.x() + clip.width() + d - 1) / d * d, m_stored.width() / d * d);
        const int y1 = qMin((clip.y() + clip.height() + d - 1) / d * d, m_stored.height() / d * d);
        clip = QRect(x0, y0, x1 - x0, y1 - y0);
        m_reader.setScaledSize(QSize(clip.width() / d, clip.height() / d));
    }
    if (qint64(clip.width() / d) * (clip.height() / d) * 4 > kWholePictureBytes)
        return fail(PictureRead::TooLarge);
    m_reader.setClipRect(clip);
    if (!m_reader.read(&image))
        return fail(PictureRead::NotAPicture);
    if (done)
        *done = upright(clip);
    if (why)
        *why = PictureRead::Read;
    return fitted(image);
}

QImage readPicture(const QString &path, const QRect &part, PictureRead *why, QSize *whole)
{
    PictureFile file(path);
    if (whole)
        *whole = file.size();
    return file.read(part, QSize(), nullptr, why);
}

bool loadPicture(const QString &path, QImage *picture, PictureRead *why, QSize *whole)
{
    PictureFile file(path);
    const QImage image =
        file.read(file.fitsWhole() ? QRect() : middleFor(file.size(), largestScreen()), QSize(), nullptr, why);
    if (whole)
        *whole = file.size().isValid() ? file.size() : image.size();
    if (image.isNull())
        return false;
    *picture = image;
    return true;
}

QString pictureTooLargeText(QSize size)
{
    return failures::pictureTooLarge(size.width(), size.height(), int(kWholePictureBytes / 4 / 1000000),
                                     int(kLargestPicturePixels / 1000000));
}

QString pictureFileFilter()
{
    return QStringLiteral("Bitmap (*.bmp);;Jpeg (*.jpg);;CompuServe Gif (*.gif);;Tutti i file (*)");
}

} // namespace platform
