#pragma once
// Photos as phones make them, written by the tests: a JPEG of a phone's size
// at a camera's quality, with grain and gradients so that it compresses as a
// photo does (12 million pixels in about 4 MB) and every part of it differs
// from every other, and with the orientation tag a phone held upright writes.
// Qt writes no Exif data: the tag goes in an APP1 segment built here.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace testenv {

// The Exif segment of a JPEG that holds the orientation tag alone (1 to 8:
// 6 for a phone held upright, 8 held the other way round): "Exif" and two
// zero bytes, a little-endian TIFF header whose first directory follows it,
// that directory with one entry (tag 0x0112, Orientation, one SHORT), and no
// next directory.
inline QByteArray segmentoExif(int orientamento)
{
    QByteArray tiff = QByteArray::fromHex("49492a0008000000"   // "II", 42, directory at 8
                                          "0100"               // one entry
                                          "120103000100000000000000" // 0x0112, SHORT, 1 value
                                          "00000000");          // no next directory
    tiff[18] = char(orientamento);
    const QByteArray dati = QByteArray("Exif\0\0", 6) + tiff;
    const int lunghezza = dati.size() + 2;
    return QByteArray("\xFF\xE1", 2) + char(lunghezza >> 8) + char(lunghezza & 0xFF) + dati;
}

// The JPEG with the orientation tag right after its start marker, where
// phones write it.
inline QByteArray conOrientamento(const QByteArray &jpeg, int orientamento)
{
    return jpeg.left(2) + segmentoExif(orientamento) + jpeg.mid(2);
}

// A photo of `size` pixels, its colours from the place and a grain that
// differs at every pixel.
inline QImage immagineFoto(QSize size)
{
    QImage img(size, QImage::Format_RGB888);
    std::vector<uchar> grana(size_t(size.width()) * 3 + 65536);
    quint32 r = 12345;
    for (uchar &g : grana) {
        r = r * 1664525u + 1013904223u;
        g = uchar((r >> 24) & 15);
    }
    std::vector<uchar> colonna(size_t(size.width()) * 3);
    for (int x = 0; x < size.width(); ++x) {
        colonna[size_t(x) * 3] = uchar(x * 200 / size.width());
        colonna[size_t(x) * 3 + 1] = uchar((x / 97) % 2 * 60);
        colonna[size_t(x) * 3 + 2] = uchar(255 - x * 200 / size.width());
    }
    for (int y = 0; y < size.height(); ++y) {
        uchar *riga = img.scanLine(y);
        const uchar *g = grana.data() + (size_t(y) * 7919) % 65536;
        const uchar fondo = uchar(y * 180 / size.height());
        for (int i = 0; i < size.width() * 3; ++i)
            riga[i] = uchar(colonna[size_t(i)] / 2 + fondo / 3 + g[i]);
    }
    return img;
}

// The photo as a JPEG file's bytes, at a camera's quality.
inline QByteArray jpegFoto(QSize size, int orientamento = 0)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        if (!writer.write(immagineFoto(size)))
            return QByteArray();
    }
    return orientamento > 0 ? conOrientamento(bytes, orientamento) : bytes;
}

// The file of a photo of `size` pixels with the orientation tag (none for 0),
// written once for each test process in a folder of its own: a photo of 108
// million pixels takes a second or two to make.
inline QString fotoDiProva(QSize size, int orientamento = 0)
{
    static QTemporaryDir cartella;
    const QString nome = cartella.filePath(
        QStringLiteral("foto_%1x%2_%3.jpg").arg(size.width()).arg(size.height()).arg(orientamento));
    if (QFile::exists(nome))
        return nome;
    QByteArray bytes;
    const QString dritta = cartella.filePath(QStringLiteral("foto_%1x%2_0.jpg").arg(size.width()).arg(size.height()));
    if (orientamento > 0 && QFile::exists(dritta)) {
        QFile f(dritta);
        if (f.open(QIODevice::ReadOnly))
            bytes = conOrientamento(f.readAll(), orientamento);
    } else {
        bytes = jpegFoto(size, orientamento);
    }
    QSaveFile f(nome);
    if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QString();
    return nome;
}

// The photos of the tests: 12, 50 and 108 million pixels, as phones take them.
inline constexpr QSize kFoto12(4000, 3000), kFoto50(8160, 6120), kFoto108(12000, 9000);

// The upright picture of a JPEG file read whole by Qt's own reader, whatever
// its size: what a photo viewer shows.
inline QImage fotoIntera(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(0);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// A picture just beyond what a picture held whole may take (33.6 million
// pixels) that cannot be read in part: a scan saved as PNG, or a progressive
// JPEG, which decodes whole; and what the windows say of it.
inline constexpr QSize kTroppoGrande(8200, 4100);
inline bool scriviTroppoGrande(const QString &path, bool jpegProgressivo)
{
    QImage img(kTroppoGrande, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QImageWriter writer(path, jpegProgressivo ? "jpeg" : "png");
    writer.setProgressiveScanWrite(jpegProgressivo);
    return writer.write(img);
}
inline QString testoTroppoGrande()
{
    return QStringLiteral(
        "L'immagine selezionata è troppo grande per essere caricata: 8200 x 4100 pixel.\r\n\r\n"
        "Si possono caricare immagini fino a 33 milioni di pixel e foto JPEG fino a 536 milioni. Ridurre "
        "l'immagine, o salvarla in formato JPEG non progressivo, con un programma di grafica e selezionarla di "
        "nuovo.");
}

} // namespace testenv
