// Phones' photos of 12, 50 and 108 million pixels in the photo window, its
// full-screen view, its printout and the slide show: each shows exactly what
// the whole photo shows at its own size, centred and cut at the edges, as a
// 12-million-pixel photo always did, within a bounded memory. Each figure is
// printed: how long the photo took to show and what the process grew by.
#include "ArticoliFixture.h"
#include "articles/frmCento.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmSlide.h"
#include "platform/Printer.h"
#include "support/AvviiDelTest.h"
#include "support/FotoDiProva.h"
#include "support/LimiteBlocco.h"
#include "support/MemoriaLimitata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

using namespace articles;
using articoli_test::aggiungi;
using articoli_test::scheda;

namespace {

// What the photo's own pixels look like in `parte` of the picture: read by
// Qt's own reader, the part alone.
QImage pixelDellaFoto(const QString &path, const QRect &parte)
{
    QImageReader reader(path);
    reader.setClipRect(parte);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The most a window may grow by to show a photo: the 12-million-pixel photo
// held whole as ever (48 MB, and its copy on the screen); a larger one, of
// which a window holds what a screen shows, far less, where 50 and 108
// million pixels whole would take 200 and 432 MB.
qint64 crescitaMassima(QSize foto)
{
    return foto == testenv::kFoto12 ? qint64(160) << 20 : qint64(32) << 20;
}

// Checks that `mostrata`, a window's picture of `area` (its picture drawn at
// `dove`, its top-left corner in the area), shows the photo at `path` of
// `misura` pixels as its own pixels there.
void mostraLaFoto(const QImage &mostrata, QPoint dove, QSize misura, const QString &path)
{
    const QRect visibile = QRect(-dove, mostrata.size()) & QRect(QPoint(0, 0), misura);
    ASSERT_FALSE(visibile.isEmpty());
    EXPECT_EQ(mostrata.copy(visibile.translated(dove)).convertToFormat(QImage::Format_RGB32),
              pixelDellaFoto(path, visibile));
}

struct Misura {
    qint64 ms, cresciuta;
};

// Runs `passo` and measures its time and what the process grew by at its peak.
Misura misura(const std::function<void()> &passo)
{
    EXPECT_TRUE(testenv::azzeraPicco());
    const qint64 prima = testenv::memoriaResidente();
    QElapsedTimer t;
    t.start();
    passo();
    return {t.elapsed(), testenv::memoriaResidente(true) - prima};
}

const QSize kFoto[] = {testenv::kFoto12, testenv::kFoto50, testenv::kFoto108};

} // namespace

class FotoGrandi : public testenv::AppTest {
protected:
    QLabel lblFileFoto;
};

TEST_F(FotoGrandi, PhonePhotosShowInThePhotoWindowAndFullScreen)
{
    for (const QSize size : kFoto) {
        SCOPED_TRACE(size.width());
        const QString path = testenv::fotoDiProva(size);
        ASSERT_FALSE(path.isEmpty());
        frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        hooks.files = {path};
        const Misura m = misura([&] { EXPECT_TRUE(testenv::clicca(&f, "cmdCarica")); });
        std::printf("photo window, %d x %d: shown in %lld ms, the process grew by %lld MB at its peak\n",
                    size.width(), size.height(), m.ms, m.cresciuta >> 20);
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        EXPECT_EQ(f.txtCarica->text(), path);
        EXPECT_LT(m.cresciuta, crescitaMassima(size));
        // Centred at its own size in the area, as the label centres it.
        const QRect area = f.cmdFoto->contentsRect();
        mostraLaFoto(f.cmdFoto->grab(area).toImage(),
                     QPoint(area.width() / 2 - size.width() / 2, area.height() / 2 - size.height() / 2), size,
                     path);

        // Full screen: centred on the screen, cut on every side.
        hooks.expectModal(QStringLiteral("frmCento"), [&](QDialog *d) {
            auto *c = static_cast<frmCento *>(d);
            c->Timer1->stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(c));
            const QSize finestra = c->size();
            mostraLaFoto(c->grab().toImage(),
                         QPoint((finestra.width() - size.width()) / 2, (finestra.height() - size.height()) / 2),
                         size, path);
            return 0;
        });
        EXPECT_TRUE(testenv::clicca(&f, "cmdFullScreen"));
        EXPECT_TRUE(testenv::clicca(&f, "cmdChiudi"));
        EXPECT_EQ(lblFileFoto.text(), path);
    }
}

TEST_F(FotoGrandi, PhonePhotosShowInTheSlideShow)
{
    for (const QSize size : kFoto)
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("F%1").arg(size.width())},
                         {campo::FileFoto, testenv::fotoDiProva(size)}}));
    frmSlide s;
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    EXPECT_TRUE(testenv::clicca(&s, "Picture1")); // start
    for (const QSize size : kFoto) {
        SCOPED_TRACE(size.width());
        const Misura m = misura([&] { s.Timer1_Timer(); });
        std::printf("slide show, %d x %d: shown in %lld ms, the process grew by %lld MB at its peak\n",
                    size.width(), size.height(), m.ms, m.cresciuta >> 20);
        EXPECT_EQ(s.windowTitle(), QStringLiteral(" Slide Show - F%1").arg(size.width()));
        EXPECT_LT(m.cresciuta, crescitaMassima(size));
        const QSize finestra = s.size();
        mostraLaFoto(s.grab().toImage(),
                     QPoint((finestra.width() - size.width()) / 2, (finestra.height() - size.height()) / 2), size,
                     testenv::fotoDiProva(size));
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// A photo printed at its own size runs off the sheet: what reaches the paper
// is the photo's own pixels at its resolution, its middle across and its top
// below the title, read alone from a photo of 108 million pixels.
TEST_F(FotoGrandi, PhonePhotoPrintsWhatFallsOnTheSheet)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("foto.pdf"));
    platform::setPrintToPdfFile(pdf);
    const QString path = testenv::fotoDiProva(testenv::kFoto108);
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    hooks.files = {path};
    EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
    hooks.answer(platform::Answer::Ok);
    const Misura m = misura([&] { EXPECT_TRUE(testenv::clicca(&f, "cmdStampa")); });
    platform::setPrintToPdfFile(QString());
    std::printf("photo printout, 12000 x 9000: printed in %lld ms, the process grew by %lld MB at its peak\n", m.ms,
                m.cresciuta >> 20);
    ASSERT_EQ(hooks.messages.size(), 1u) << hooks.lastText().toStdString();
    EXPECT_LT(m.cresciuta, crescitaMassima(testenv::kFoto108));
    EXPECT_TRUE(testenv::pdfText(pdf).contains(QStringLiteral("Foto articolo A1")));

    QProcess elenco;
    testenv::avvia(elenco, QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(testenv::attendiFine(elenco));
    const QStringList righe = QString::fromUtf8(elenco.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(righe.size(), 3);
    const QStringList campi = righe.at(2).simplified().split(u' ');
    ASSERT_GT(campi.size(), 13);
    const int larghezza = campi.at(3).toInt(), altezza = campi.at(4).toInt();
    // A4 is 8.27 inches wide: some 794 of the photo's columns at 96 dpi, and
    // the rows from its top to the sheet's foot.
    EXPECT_NEAR(larghezza, 794, 2);
    EXPECT_GT(altezza, 900);
    EXPECT_LT(altezza, 1123);
    EXPECT_NEAR(campi.at(12).toDouble(), 96, 1); // x-ppi: its own size

    QProcess estrai;
    testenv::avvia(estrai, QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, out.filePath(QStringLiteral("p"))});
    ASSERT_TRUE(testenv::attendiFine(estrai));
    const QImage stampata = QImage(out.filePath(QStringLiteral("p-000.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(stampata.size(), QSize(larghezza, altezza));
    // The photo's middle columns, to a pixel, from its first row.
    bool trovata = false;
    for (int x = (12000 - larghezza) / 2 - 1; x <= (12000 - larghezza) / 2 + 1 && !trovata; ++x)
        trovata = stampata == pixelDellaFoto(path, QRect(x, 0, larghezza, altezza));
    EXPECT_TRUE(trovata);
}

// A picture that cannot be read in part beyond what a picture held whole may
// take (a scan saved as PNG, 33.6 million pixels) is told as too large, with
// what can be loaded; the window goes on as for any picture it cannot load.
TEST_F(FotoGrandi, TooLargeIsToldAsTooLarge)
{
    QTemporaryDir dir;
    const QString scansione = dir.filePath(QStringLiteral("scansione.png"));
    ASSERT_TRUE(testenv::scriviTroppoGrande(scansione, false));
    const QString foto = testenv::fotoDiProva(QSize(400, 300));
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    hooks.files = {foto, scansione};
    EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: impossibile caricare l'immagine"));
    EXPECT_EQ(hooks.lastText(), testenv::testoTroppoGrande());
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
    EXPECT_EQ(f.txtCarica->text(), QString());
    EXPECT_EQ(f.immagine().size(), QSize(400, 300)); // the earlier picture stays

    // In the show, as any picture it cannot load: a white pixel, and no word.
    aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("S1")}, {campo::FileFoto, scansione}}));
    frmSlide s;
    EXPECT_TRUE(testenv::clicca(&s, "Picture1"));
    s.Timer1_Timer();
    EXPECT_EQ(s.windowTitle(), QStringLiteral(" Slide Show - S1"));
    EXPECT_EQ(s.immagine().size(), QSize(1, 1));
    EXPECT_EQ(hooks.messages.size(), 1u);
}
