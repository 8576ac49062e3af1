// Every picture is read upright and in the part wanted: each camera
// orientation gives, part for part, what Qt's own reader gives for the whole
// picture turned; a phone's photo larger than a picture held whole is read in
// part, and what cannot be read so is too large, never no picture.
#include "platform/PictureFile.h"
#include "support/FotoDiProva.h"
#include "support/MemoriaLimitata.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::PictureFile;
using platform::PictureRead;

namespace {

QImage rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }

// Writes the bytes to a file in `dir`.
QString scrivi(const QTemporaryDir &dir, const QString &nome, const QByteArray &bytes)
{
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

} // namespace

TEST(PictureFile, EveryOrientationReadsUprightPartForPart)
{
    QTemporaryDir dir;
    // Stored 88 x 40, as a phone stores a photo whatever way it was held.
    const QByteArray dritta = testenv::jpegFoto(QSize(88, 40));
    ASSERT_FALSE(dritta.isEmpty());
    for (int orientamento = 1; orientamento <= 8; ++orientamento) {
        SCOPED_TRACE(orientamento);
        const QString path = scrivi(dir, QStringLiteral("o%1.jpg").arg(orientamento),
                                    testenv::conOrientamento(dritta, orientamento));
        const QImage intera = testenv::fotoIntera(path);
        const QSize attesa = orientamento >= 5 ? QSize(40, 88) : QSize(88, 40);
        ASSERT_EQ(intera.size(), attesa);
        {
            PictureFile f(path);
            EXPECT_EQ(f.state(), PictureRead::Read);
            EXPECT_EQ(f.size(), attesa);
            EXPECT_TRUE(f.fitsWhole());
        }
        EXPECT_EQ(rgb(platform::readPicture(path)), intera);
        // Corners, the middle, a part across the edges: each as the whole shows it.
        const QRect parti[] = {QRect(0, 0, 17, 9), QRect(attesa.width() - 13, attesa.height() - 7, 13, 7),
                               QRect(11, 23, 9, 31), QRect(-5, 30, 100, 5), QRect(3, 0, 1, 1)};
        for (const QRect &parte : parti) {
            PictureFile f(path);
            QRect fatta;
            PictureRead esito = PictureRead::NotAPicture;
            const QImage letta = f.read(parte, QSize(), &fatta, &esito);
            EXPECT_EQ(esito, PictureRead::Read);
            const QRect dentro = parte & intera.rect();
            EXPECT_EQ(fatta, dentro);
            EXPECT_EQ(rgb(letta), intera.copy(dentro))
                << parte.x() << "," << parte.y() << " " << parte.width() << "x" << parte.height();
        }
    }
}

// A phone's photo of 50 million pixels, stored sideways: its middle and its
// corners read in part, in far less memory than the whole picture would take,
// and exactly as the whole picture shows them.
TEST(PictureFile, PhonePhotoBeyondTheWholeLimitReadsInPart)
{
    const QString path = testenv::fotoDiProva(testenv::kFoto50, 6);
    ASSERT_FALSE(path.isEmpty());
    const QImage intera = testenv::fotoIntera(path);
    ASSERT_EQ(intera.size(), testenv::kFoto50.transposed());
    const QSize schermo(1920, 1080);
    const QRect parti[] = {QRect(QPoint(0, 0), schermo), QRect(QPoint(6120 - 246, 8160 - 147), QSize(246, 147)),
                           QRect(QPoint(3060 - 960, 4080 - 540), schermo)};
    for (const QRect &parte : parti) {
        ASSERT_TRUE(testenv::azzeraPicco());
        const qint64 prima = testenv::memoriaResidente();
        PictureFile f(path);
        EXPECT_EQ(f.state(), PictureRead::Read);
        EXPECT_FALSE(f.fitsWhole());
        EXPECT_EQ(f.size(), testenv::kFoto50.transposed());
        const QImage letta = f.read(parte);
        const qint64 cresciuta = testenv::memoriaResidente(true) - prima;
        EXPECT_EQ(rgb(letta), intera.copy(parte)) << parte.x() << "," << parte.y();
        // The part and a decoder's rows, not the 200 MB of the whole.
        EXPECT_LT(cresciuta, qint64(40) << 20);
    }
    // Reduced to fit: a JPEG decodes straight to a smaller size, on its grid.
    PictureFile f(path);
    QRect fatta;
    const QRect parte(1001, 2003, 4000, 3000);
    const QImage ridotta = f.read(parte, QSize(800, 800), &fatta);
    EXPECT_EQ(ridotta.size(), QSize(800, 600));
    EXPECT_TRUE(fatta.contains(parte));
    EXPECT_TRUE(parte.adjusted(-7, -7, 7, 7).contains(fatta));
    EXPECT_EQ(fatta.x() % 4, 0); // 4000 x 3000 into 800 x 600: a quarter
    EXPECT_EQ(fatta.y() % 4, 0);
}

// Pictures that cannot be read in part, beyond what a picture held whole may
// take: too large, told from the header alone, before any decoding.
TEST(PictureFile, WhatCannotBeReadInPartIsTooLarge)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("scansione.png"));
    ASSERT_TRUE(testenv::scriviTroppoGrande(png, false));
    const QString progressiva = dir.filePath(QStringLiteral("progressiva.jpg"));
    ASSERT_TRUE(testenv::scriviTroppoGrande(progressiva, true));
    for (const QString &path : {png, progressiva}) {
        SCOPED_TRACE(path.toStdString());
        PictureFile f(path);
        EXPECT_EQ(f.state(), PictureRead::TooLarge);
        EXPECT_EQ(f.size(), testenv::kTroppoGrande);
        PictureRead esito = PictureRead::Read;
        EXPECT_TRUE(platform::readPicture(path, QRect(0, 0, 246, 147), &esito).isNull());
        EXPECT_EQ(esito, PictureRead::TooLarge);
        QImage img(3, 3, QImage::Format_RGB32);
        QSize intera;
        EXPECT_FALSE(platform::loadPicture(path, &img, &esito, &intera));
        EXPECT_EQ(esito, PictureRead::TooLarge);
        EXPECT_EQ(intera, testenv::kTroppoGrande);
        EXPECT_EQ(img.size(), QSize(3, 3));
    }
    // Within the limit the same kinds read whole, as ever.
    QImage piccola(800, 600, QImage::Format_RGB32);
    piccola.fill(Qt::darkCyan);
    const QString piccolaJpeg = dir.filePath(QStringLiteral("piccola.jpg"));
    {
        QImageWriter w(piccolaJpeg, "jpeg");
        w.setProgressiveScanWrite(true);
        ASSERT_TRUE(w.write(piccola));
    }
    QImage letta;
    EXPECT_TRUE(platform::loadPicture(piccolaJpeg, &letta));
    EXPECT_EQ(letta.size(), QSize(800, 600));
    EXPECT_EQ(platform::readPicture(piccolaJpeg, QRect(0, 0, 246, 147)).size(), QSize(246, 147));
}
