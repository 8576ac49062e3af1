/*
 * Draws the logo image, from a picture or from lines of text, and stores it as a bitmap file in
 * the program folder. Both kinds of drawing start from the same white canvas with a fixed size and
 * resolution. Saving and comparing share bitmap24(), so an unchanged image can be recognised by
 * comparing its bytes with the file's.
 */
#include "tools/Logo.h"
#include "platform/PictureFile.h"

#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

namespace tools {

namespace {
// 96 dots an inch: 15 twips a pixel, so point sizes measure as on the screen
// the box was designed for.
constexpr int kPuntiAlMetro = 3780;
// About 3.33 pixels; kept fractional and rounded just for the reported boxes.
constexpr double kMargine = 50.0 / 15.0; // 50 twips

QImage tela()
{
    // The resolution decides the size of text: at 96 dots an inch, 14 points are 14 * 96 / 72 =
    // 18.67 pixels.
    QImage image(kDimensioneLogo, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kPuntiAlMetro);
    image.setDotsPerMeterY(kPuntiAlMetro);
    return image;
}
} // namespace

QString percorsoLogo() { return platform::programFile(QStringLiteral("Logo.bmp")); }

QImage leggiImmagine(const QString &path, platform::PictureRead *esito, QSize *misura)
{
    return platform::readPicture(path, QRect(QPoint(0, 0), kDimensioneLogo), esito, misura);
}

QImage immagineLogo(const QImage &picture)
{
    QImage image = tela();
    QPainter p(&image);
    p.drawImage(QPoint(0, 0), picture);
    return image;
}

QByteArray bitmap24(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes 32-bit images without alpha as 24-bit bitmaps.
    QImageWriter writer(&buffer, "bmp");
    // An empty array stands for a failed encoding; scriviLogo() then leaves the file alone and
    // logoContiene() answers false.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return bytes;
}

bool scriviLogo(const QImage &image)
{
    const QByteArray bytes = bitmap24(image);
    return !bytes.isEmpty() && storage::replaceFile(percorsoLogo(), bytes);
}

bool salvaLogo(QWidget *parent, const QImage &image)
{
    if (scriviLogo(image))
        return true;
    platform::reportNotSaved(parent, QStringLiteral("il logo"), QStringLiteral("Logo.bmp"));
    return false;
}

bool logoContiene(const QImage &image)
{
    QFile file;
    const QByteArray bytes = bitmap24(image);
    // The sizes are compared first, so a file of another length is not read.
    return !bytes.isEmpty() && storage::openRegular(file, percorsoLogo(), QIODevice::ReadOnly) &&
           file.size() == bytes.size() &&
           file.readAll() == bytes;
}

QImage logoTestuale(const QList<RigaLogo> &righe, QList<QRect> *posti)
{
    QImage image = tela();
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    double top = kMargine;
    for (int i = 0; i < righe.size(); ++i) {
        const RigaLogo &r = righe.at(i);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(i < 5 ? 14 : 10);
        f.setBold(r.grassetto);
        f.setItalic(r.corsivo);
        f.setUnderline(r.sottolineato);
        f.setStrikeOut(false);
        p.setFont(f);
        p.setPen(r.colore);
        // Measured against the image, so that the metrics use its resolution and not the screen's.
        const QFontMetricsF m(f, &image);
        // drawText() expects the baseline, hence the ascent added to the line's top.
        p.drawText(QPointF(kMargine, top + m.ascent()), r.testo);
        // Boxes are appended without clearing the list. Rounding happens here while top stays
        // fractional, so errors do not add up from line to line.
        if (posti)
            posti->append(QRect(qRound(kMargine), qRound(top), qRound(m.horizontalAdvance(r.testo)),
                                qRound(m.height())));
        top += m.height();
    }
    return image;
}

} // namespace tools
