#pragma once
// The letterhead logo "Logo.bmp" of the program folder: a 24-bit Windows
// bitmap of the logo box's drawing area, 246 x 147 pixels, which the invoice
// print places in its logo box of the same size.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;
namespace platform { enum class PictureRead; }

namespace tools {

inline constexpr QSize kDimensioneLogo(246, 147);

QString percorsoLogo();

// The part of a picture file (bitmap, JPEG, GIF, ...) that the logo box
// shows: its top-left corner, the box's size at most, upright as every
// picture is read (platform/PictureFile.h). A null image when the file is
// missing, no loader reads it or it is too large, and `*esito` says which;
// `*misura` receives the picture's size where its file tells it.
QImage leggiImmagine(const QString &path, platform::PictureRead *esito = nullptr, QSize *misura = nullptr);

// The box's image for a picture: white, the picture at the top-left corner at
// its own size, cut at the right and bottom edges, never scaled.
QImage immagineLogo(const QImage &picture);

// The image as a 24-bit bitmap file's bytes.
QByteArray bitmap24(const QImage &image);

// Writes the image to Logo.bmp through the replace routine; false when the
// file could not be written (it then keeps its old content).
bool scriviLogo(const QImage &image);
// The same, and a failed write is told to the user over parent.
bool salvaLogo(QWidget *parent, const QImage &image);
// Whether Logo.bmp already holds exactly what scriviLogo() would write.
bool logoContiene(const QImage &image);

// One line of a text logo: its text as typed, its colour and its style.
struct RigaLogo {
    QString testo;
    QColor colore = Qt::black;
    bool grassetto = true, corsivo = false, sottolineato = false;
};

// Draws the seven lines of a text logo on a white logo image: Arial 14 pt for
// lines 1 to 5 and 10 pt for lines 6 and 7 (at 15 twips a pixel), each line
// 50 twips from the left, the first 50 twips from the top, every line, empty
// ones too, one line height below the one before. `posti`, when given,
// receives each line's box (top and height).
QImage logoTestuale(const QList<RigaLogo> &righe, QList<QRect> *posti = nullptr);

} // namespace tools
