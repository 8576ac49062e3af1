#pragma once
// Reading a picture file (bitmap, JPEG, GIF and whatever else Qt's readers
// know). The file's content decides the format, not its name; a file that is
// missing, empty, not a picture or of a kind no reader knows (a Windows
// metafile) is reported, never shown half.
//
// Every picture is read one way: upright, turned as the camera's orientation
// tag says (a phone held upright stores its photo on its side and says so),
// as every photo viewer shows it; and only in the part that is shown, printed
// or kept. A picture is held whole up to kWholePictureBytes; a larger one
// that decodes a part alone (a JPEG as cameras write it, sequential) is read
// in part, at most kLargestPicturePixels; anything larger is too large, and
// told so, never as no picture.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// What became of a reading.
enum class PictureRead { Read, NotAPicture, TooLarge };

// The most a picture held whole may take, at 4 bytes a pixel (Qt's own
// allocation limit): 33 million pixels.
inline constexpr qint64 kWholePictureBytes = qint64(128) << 20;
// The most pixels of a picture read in part: 536 million, well above the
// 200 million of today's largest phone photos; such a picture still shows
// within a couple of seconds.
inline constexpr qint64 kLargestPicturePixels = qint64(512) << 20;

// One picture file, opened and its header read; read() reads it once.
class PictureFile {
public:
    explicit PictureFile(const QString &path);
    PictureFile(const PictureFile &) = delete;
    PictureFile &operator=(const PictureFile &) = delete;

    // Read when read() can read it; otherwise why not (a picture whose header
    // is sound but whose data is damaged still fails in read()).
    PictureRead state() const { return m_state; }
    // The upright picture's size: for a photo taken sideways, its stored
    // width and height swapped.
    QSize size() const { return m_size; }
    // Whether the picture is small enough to be held whole.
    bool fitsWhole() const { return m_whole; }

    // The part of the upright picture within `part` (the whole picture when
    // `part` is empty), in the picture's own pixels; when `fit` is given and
    // smaller, reduced to fit in it, keeping its proportions. `*done`
    // receives the part the image shows: `part` within the picture; where a
    // JPEG decodes reduced, that part widened to the decoder's grid (up to 7
    // pixels each way), and up to 7 pixels short of the picture's own edges.
    // A null image when it cannot be read (or `part` misses the picture), and
    // `*why` says why.
    QImage read(const QRect &part = QRect(), const QSize &fit = QSize(), QRect *done = nullptr,
                PictureRead *why = nullptr);

private:
    QRect stored(const QRect &upright) const;
    QRect upright(const QRect &stored) const;

    QFile m_file;
    QImageReader m_reader;
    PictureRead m_state = PictureRead::NotAPicture;
    QSize m_stored, m_size;
    QImageIOHandler::Transformations m_turn = QImageIOHandler::TransformationNone;
    bool m_whole = false, m_inPart = false;
};

// The part of the picture in the file at path within `part` (the whole
// picture when empty), upright, in its own pixels; a null picture when it
// cannot be read, and `*why` says why. `*whole` receives the whole picture's
// size where its header tells it.
QImage readPicture(const QString &path, const QRect &part = QRect(), PictureRead *why = nullptr,
                   QSize *whole = nullptr);

// The picture for a window that shows it at its own size, centred and cut at
// its edges: the whole picture, or, for one too large to hold whole, its
// middle as large as the largest screen, which shows the same (the middle's
// edges lie at an even distance from the picture's, so that centring puts
// each of its pixels where the whole picture's would be). True and the
// picture; false otherwise, `*picture` left alone and `*why` saying why.
// `*whole` receives the whole picture's size where its header tells it.
bool loadPicture(const QString &path, QImage *picture, PictureRead *why = nullptr, QSize *whole = nullptr);

// The message that a picture of `size` pixels is too large, with the limits
// above.
QString pictureTooLargeText(QSize size);

// The filters of a picture chooser: bitmap, JPEG, GIF (formats Qt reads here),
// every file.
QString pictureFileFilter();

} // namespace platform
