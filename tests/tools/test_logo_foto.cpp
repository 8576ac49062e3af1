// A phone's portrait photo made into the letterhead logo: the phone stores it
// on its side with an orientation tag (6, or 8 held the other way round), and
// the logo box, Logo.bmp and the printed invoice show it upright, as the
// photo window and every photo viewer do. So does a Logo.bmp that is itself
// such a photo, put in the program folder by hand.
#include "invoices/EditorFixture.h"
#include "platform/Printer.h"
#include "printing/frmStampaFatt.h"
#include "support/AvviiDelTest.h"
#include "support/FotoDiProva.h"
#include "support/LimiteBlocco.h"
#include "tools/frmLogo.h"

#include <QDir>
#include <QImageReader>
#include <QTransform>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr QSize kDisegno(246, 147); // the logo box's drawing area

class LogoDaFoto : public EditorTest {
protected:
    QString logo() const { return folder.file(QStringLiteral("Logo.bmp")); }

    // The invoice printed to a PDF file, and the picture of its logo box.
    QImage logoStampato()
    {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("fattura.pdf"));
        hooks.files.push_back(pdf);
        hooks.expectModal(QStringLiteral("frmStampaFatt"), [](QDialog *d) {
            EXPECT_TRUE(testenv::clicca(d, "cmdStampa"));
            return static_cast<printing::frmStampaFatt *>(d)->result();
        });
        hooks.expectHandOver(QUrl::fromLocalFile(pdf).toString());
        EXPECT_TRUE(testenv::clicca(w, "cmdStampa"));
        QProcess estrai;
        testenv::avvia(estrai, QStringLiteral("pdfimages"),
                       {QStringLiteral("-png"), pdf, out.filePath(QStringLiteral("img"))});
        EXPECT_TRUE(testenv::attendiFine(estrai));
        // The logo box's picture, 248 x 149 pixels, stored lossless.
        for (const QString &f : QDir(out.path()).entryList({QStringLiteral("img-*.png")})) {
            const QImage img(out.filePath(f));
            if (img.size() == QSize(248, 149))
                return img.convertToFormat(QImage::Format_RGB32);
        }
        return QImage();
    }
};

QImage rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST_F(LogoDaFoto, PortraitPhotoIsAnUprightLogoOnTheInvoice)
{
    fill();
    for (const int orientamento : {6, 8}) {
        SCOPED_TRACE(orientamento);
        const QString foto = testenv::fotoDiProva(testenv::kFoto12, orientamento);
        ASSERT_FALSE(foto.isEmpty());
        const QImage dritta = testenv::fotoIntera(foto);
        ASSERT_EQ(dritta.size(), QSize(3000, 4000)); // a portrait photo
        const QImage attesa = dritta.copy(QRect(QPoint(0, 0), kDisegno));

        // Imported through the editor's logo button, as a user does.
        hooks.expectModal(QStringLiteral("frmLogo"), [&](QDialog *d) {
            auto *finestra = static_cast<tools::frmLogo *>(d);
            hooks.files.push_back(foto);
            EXPECT_TRUE(testenv::clicca(finestra, "cmdFileBmp"));
            EXPECT_EQ(rgb(finestra->picCorrente->immagine()), attesa);
            EXPECT_TRUE(testenv::clicca(finestra, "cmdChiudi"));
            return 0;
        });
        EXPECT_TRUE(testenv::clicca(w, "cmdLogo"));
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        EXPECT_EQ(rgb(QImage(logo(), "BMP")), attesa);
        EXPECT_EQ(logoStampato().copy(QRect(QPoint(0, 0), kDisegno)), attesa);
    }
}

// Logo.bmp replaced by hand with a phone's photo of 50 million pixels,
// stored on its side: the logo window shows it upright, and the invoice
// prints it upright, each reading only the corner it shows.
TEST_F(LogoDaFoto, PhonePhotoAsLogoBmpPrintsUpright)
{
    fill();
    const QString foto = testenv::fotoDiProva(testenv::kFoto50, 8);
    ASSERT_TRUE(QFile::copy(foto, logo()));
    // Held the other way round, the phone stored the photo's top-left corner
    // at the top right, turned a quarter clockwise: a quarter back upright.
    QImageReader angolo(foto);
    angolo.setClipRect(QRect(testenv::kFoto50.width() - kDisegno.height(), 0, kDisegno.height(), kDisegno.width()));
    const QImage attesa = rgb(angolo.read().transformed(QTransform().rotate(270)));
    ASSERT_EQ(attesa.size(), kDisegno);
    EXPECT_EQ(logoStampato().copy(QRect(QPoint(0, 0), kDisegno)), attesa);
    {
        tools::frmLogo finestra(nullptr);
        EXPECT_EQ(rgb(finestra.picCorrente->immagine()), attesa);
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A picture too large to be read even for the logo's corner (a progressive
// JPEG, which decodes whole, of 33.6 million pixels) is told as too large;
// the box and Logo.bmp stay as they were.
TEST_F(LogoDaFoto, TooLargeIsToldAsTooLarge)
{
    QTemporaryDir dir;
    const QString progressiva = dir.filePath(QStringLiteral("progressiva.jpg"));
    ASSERT_TRUE(testenv::scriviTroppoGrande(progressiva, true));
    tools::frmLogo finestra(nullptr);
    EXPECT_TRUE(testenv::clicca(&finestra, "cmdEuro"));
    const QByteArray prima = [&] {
        QFile f(logo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(prima.isEmpty());
    const QImage mostrata = finestra.picCorrente->immagine();
    hooks.files.push_back(progressiva);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&finestra, "cmdFileBmp"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di Errore"));
    EXPECT_EQ(hooks.lastText(), testenv::testoTroppoGrande());
    EXPECT_EQ(finestra.picCorrente->immagine(), mostrata);
    QFile f(logo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
}
