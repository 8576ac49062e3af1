/*
 * Follows an article's photo from the file on disk to the card, the printed page and the
 * full-screen view. Pictures are written to temporary folders, chosen through frmFotoArticolo, and
 * their path goes back to the caller's label when that window closes. File choices, message
 * answers and modal windows pass through hooks, so a test queues what it needs before the click
 * that uses it. Prints go to a PDF that is then examined. The frmCento tests first move the dots
 * by direct calls, then let the window's own timer do it.
 */
#include "ArticoliFixture.h"
#include "articles/ImmaginiFoto.h"
#include "articles/frmCento.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmMag.h"
#include "platform/PictureFile.h"
#include "platform/Printer.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>

using namespace articles;

namespace {

// Returns the path so that a test can write a picture and name it in one statement. A dpi of 0
// leaves the image's default resolution alone.
QString scriviImmagine(const QString &path, QSize size, const char *formato, int dpi = 0)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    if (dpi > 0) {
        // QImage keeps its resolution in dots per metre: 150 dpi is 150 / 0.0254 = 5905.5, which
        // the added half rounds to 5906.
        img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    }
    // An ASSERT would not compile here, since it needs a function returning void; a failed save is
    // recorded and the test goes on.
    EXPECT_TRUE(img.save(path, formato));
    return path;
}

void scriviTesto(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failure here leaves only this helper, not the test that called it. The bytes reach the
    // disk when the QFile is destroyed at the end of the function.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class Foto : public testenv::AppTest {
protected:
    // Stands in for the card's path label: the photo window reads its starting path from here and
    // writes the final one back on closing. Each test gets a new fixture, so it starts out empty.
    QLabel lblFileFoto;
};

TEST(PictureFile, ReadsByContentAndReportsWhatItCannot)
{
    QTemporaryDir dir;
    for (const char *formato : {"BMP", "JPG"}) {
        // The name says nothing: the content decides.
        const QString p = scriviImmagine(dir.filePath(QStringLiteral("foto_%1.dat").arg(formato)),
                                         QSize(30, 20), formato);
        QImage img;
        EXPECT_TRUE(platform::loadPicture(p, &img)) << formato;
        EXPECT_EQ(img.size(), QSize(30, 20));
    }
    // Qt writes no GIF: a 1 x 1 one by hand.
    scriviTesto(dir.filePath(QStringLiteral("punto.gif")),
                QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000"
                                    "00010001000002024401003b"));
    QImage gif;
    EXPECT_TRUE(platform::loadPicture(dir.filePath(QStringLiteral("punto.gif")), &gif));
    EXPECT_EQ(gif.size(), QSize(1, 1));
    scriviTesto(dir.filePath(QStringLiteral("testo.jpg")), "non sono un'immagine");
    // A Windows metafile's placeable header: no reader of ours knows it.
    scriviTesto(dir.filePath(QStringLiteral("disegno.wmf")),
                QByteArray::fromHex("d7cdc69a00000000000000100010a00500000000000000000000"));
    scriviTesto(dir.filePath(QStringLiteral("vuoto.bmp")), "");
    // Four ways to fail: text under a picture's extension, a format without a reader, an empty
    // file and a file that does not exist.
    for (const char *nome : {"testo.jpg", "disegno.wmf", "vuoto.bmp", "mancante.gif"}) {
        // Goes in with a size of its own, so that a failed load which cleared or replaced the
        // caller's image would show.
        QImage img(5, 5, QImage::Format_RGB32);
        EXPECT_FALSE(platform::loadPicture(dir.filePath(QString::fromLatin1(nome)), &img)) << nome;
        EXPECT_EQ(img.size(), QSize(5, 5)) << nome; // left alone
    }
}

TEST_F(Foto, CardWithoutPhotoHandsBackEmpty)
{
    frmMag card;
    card.txtCodArt->setText(QStringLiteral("A1  "));
    // A path made only of blanks counts as no photo: the window opens with an empty path and the
    // placeholder, and the card gets back an empty string instead of the two spaces.
    card.lblFileFoto->setText(QStringLiteral("  "));
    QString titolo;
    bool segnaposto = false;
    // The callback runs while the window is open and is the only place where its pointer is at
    // hand, so what is checked later is copied out here.
    hooks.onModal = [&](QDialog *d) {
        auto *f = static_cast<frmFotoArticolo *>(d);
        titolo = f->windowTitle();
        segnaposto = f->immagine() == immagineSegnaposto() && f->txtCarica->text().isEmpty();
        EXPECT_TRUE(testenv::clicca(f, "cmdChiudi"));
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmFotoArticolo"));
    EXPECT_TRUE(testenv::clicca(card.cmdFoto));
    EXPECT_EQ(titolo, QStringLiteral(" Foto articolo A1"));
    EXPECT_TRUE(segnaposto);
    EXPECT_EQ(card.lblFileFoto->text(), QString());
}

TEST_F(Foto, ChosenPhotoGoesBackToTheCard)
{
    const QString foto = scriviImmagine(folder.file(QStringLiteral("vaso.png")), QSize(40, 30), "PNG");
    // This file is never written, so the window opens on a path that leads nowhere.
    lblFileFoto.setText(folder.file(QStringLiteral("cancellata.jpg")));
    hooks.onModal = [&](QDialog *d) {
        auto *f = static_cast<frmFotoArticolo *>(d);
        // A photo that cannot be loaded at opening: the path stays, the placeholder shows.
        EXPECT_EQ(f->txtCarica->text(), folder.file(QStringLiteral("cancellata.jpg")));
        EXPECT_EQ(f->immagine(), immagineSegnaposto());
        hooks.files.push_back(QString()); // cancelled: nothing changes
        EXPECT_TRUE(testenv::clicca(f, "cmdCarica"));
        EXPECT_EQ(f->txtCarica->text(), folder.file(QStringLiteral("cancellata.jpg")));
        hooks.files.push_back(foto);
        EXPECT_TRUE(testenv::clicca(f, "cmdCarica"));
        EXPECT_EQ(f->txtCarica->text(), foto);
        EXPECT_EQ(f->immagine().size(), QSize(40, 30));
        EXPECT_TRUE(testenv::clicca(f, "cmdChiudi"));
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmFotoArticolo"));
    mostraFotoArticolo(nullptr, QStringLiteral("A1"), &lblFileFoto);
    EXPECT_EQ(lblFileFoto.text(), foto);
    // Neither the missing file at opening nor the cancelled choice raises a message.
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(Foto, UnreadablePictureEmptiesThePath)
{
    const QString foto = scriviImmagine(folder.file(QStringLiteral("vaso.png")), QSize(40, 30), "PNG");
    scriviTesto(folder.file(QStringLiteral("testo.jpg")), "testo");
    scriviTesto(folder.file(QStringLiteral("disegno.wmf")),
                QByteArray::fromHex("d7cdc69a00000000000000100010a00500000000000000000000"));
    for (const char *nome : {"testo.jpg", "disegno.wmf"}) {
        hooks.messages.clear();
        frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
        // Two clicks take these in order: first the good photo, so that there is a picture to
        // keep, then the unreadable file.
        hooks.files = {foto, folder.file(QString::fromLatin1(nome))};
        EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
        // Queued before the second click, because the error message opens during that click.
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
        // Stops the test here when no message came, since back() on an empty list is undefined.
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Il file selezionato non è un'immagine valida."));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: impossibile caricare l'immagine"));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
        // The path and the picture part ways here: the path is emptied while the 40 x 30 picture
        // stays on show. The print below is refused even so, which means that it goes by the path.
        EXPECT_EQ(f.txtCarica->text(), QString());
        EXPECT_EQ(f.immagine().size(), QSize(40, 30)); // the earlier picture stays
        // A print is then refused.
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: nessuna foto corrente"));
        EXPECT_TRUE(testenv::clicca(&f, "cmdChiudi"));
        EXPECT_EQ(lblFileFoto.text(), QString());
    }
}

TEST_F(Foto, PathThatDoesNotFitTheCardIsRefused)
{
    QTemporaryDir lunga;
    // Two folder names of 150 characters take the path past 300, while each stays below the 255
    // that file systems commonly allow for one name.
    const QString cartella = lunga.filePath(QString(150, 'c') + QStringLiteral("/") + QString(150, 'd'));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString troppoLungo = scriviImmagine(cartella + QStringLiteral("/f.png"), QSize(4, 4), "PNG");
    // This path is short, so it is its characters that get it refused, not its length.
    const QString cinese = scriviImmagine(folder.file(QStringLiteral("照片.png")), QSize(4, 4), "PNG");
    for (const QString &p : {troppoLungo, cinese}) {
        hooks.messages.clear();
        frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
        // A refused path leaves the earlier one in place, unlike an unreadable picture, which
        // empties it; closing then hands the earlier path back to the label.
        f.txtCarica->setText(QStringLiteral("/prima/foto.jpg"));
        hooks.files = {p};
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: impossibile associare l'immagine"));
        EXPECT_EQ(f.txtCarica->text(), QStringLiteral("/prima/foto.jpg"));
        EXPECT_TRUE(testenv::clicca(&f, "cmdChiudi"));
        EXPECT_EQ(lblFileFoto.text(), QStringLiteral("/prima/foto.jpg"));
    }
}

TEST_F(Foto, BackspaceClearsOtherKeysChoose)
{
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    const QString foto = scriviImmagine(folder.file(QStringLiteral("vaso.png")), QSize(40, 30), "PNG");
    hooks.files = {foto};
    EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
    // Backspace drops the photo without asking: the path empties and the placeholder returns.
    QTest::keyClick(f.txtCarica, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCarica->text(), QString());
    EXPECT_EQ(f.immagine(), immagineSegnaposto());
    hooks.files = {foto};
    // Any letter would do the same as this one is expected to: it opens the file choice, as
    // cmdCarica does, and is not typed into the field.
    QTest::keyClick(f.txtCarica, Qt::Key_X);
    EXPECT_EQ(f.txtCarica->text(), foto);
    // An empty queue shows that the key press really took the file from the choice.
    EXPECT_TRUE(hooks.files.empty());
}

// Sends prints to a PDF in a temporary folder of the test's own. The setting is global, so
// TearDown clears it; otherwise later tests would inherit a path inside a folder that is deleted
// with the fixture.
class FotoStampa : public Foto {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("foto.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
};

TEST_F(FotoStampa, PhotoPrintsAtItsOwnSizeUnderTheTitle)
{
    // 300 x 150 pixels at 150 dpi: 2 x 1 inches on paper.
    const QString foto = scriviImmagine(folder.file(QStringLiteral("vaso.png")), QSize(300, 150),
                                        "PNG", 150);
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    hooks.files = {foto};
    EXPECT_TRUE(testenv::clicca(&f, "cmdCarica"));
    // The print asks first: Cancel must leave no file behind, and the second click asks again.
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa foto articolo"));
    EXPECT_FALSE(QFile::exists(pdf()));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
    // Two questions and nothing else: a print that succeeds adds no message of its own.
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_TRUE(testenv::pdfText(pdf()).contains(QStringLiteral("Foto articolo A1")));
    QProcess elenco;
    testenv::avvia(elenco, QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf()});
    testenv::attendiFine(elenco);
    // The pdfimages table opens with two heading lines, so the first image is on the third, index
    // 2.
    const QStringList righe = QString::fromUtf8(elenco.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(righe.size(), 3);
    // The columns are padded with runs of blanks; simplified() reduces each run to one, so that
    // the split gives one field per column.
    const QStringList campi = righe.at(2).simplified().split(u' ');
    ASSERT_GT(campi.size(), 13);
    // Column 3 is the width in pixels: all 300 reach the PDF, so the photo is not resampled.
    EXPECT_EQ(campi.at(3), QStringLiteral("300"));
    // 300 pixels over 2 inches give 150 per inch; the same photo stretched to 4 inches would give
    // 75. The tolerance allows for rounding in the page's units.
    EXPECT_NEAR(campi.at(12).toDouble(), 150, 2); // x-ppi: printed at its own size
}

TEST_F(FotoStampa, FailedPrintIsReported)
{
    // Replaces the path that SetUp chose with one in a folder that does not exist; TearDown still
    // clears it.
    platform::setPrintToPdfFile(out.filePath(QStringLiteral("manca/cartella/foto.pdf")));
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    // The path need only be filled in for the print to go ahead, even though no such file exists.
    f.txtCarica->setText(QStringLiteral("/foto/che/non/esiste.jpg"));
    // Two answers are needed: the first accepts the print, the second closes the error message.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "cmdStampa"));
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + out.filePath(QStringLiteral("manca/cartella/foto.pdf")) +
                                               QStringLiteral("\r\n\r\nLa cartella non esiste."));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
}

TEST_F(Foto, FullScreenShowsThePictureWithItsCaption)
{
    frmFotoArticolo f(QStringLiteral(" A1 "), &lblFileFoto);
    QString titolo;
    QSize misura;
    hooks.onModal = [&](QDialog *d) {
        auto *c = static_cast<frmCento *>(d);
        titolo = c->windowTitle();
        // The picture keeps its own size in the full-screen window and is not scaled up to the
        // screen.
        misura = c->Picture1->size();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmCento"));
    EXPECT_TRUE(testenv::clicca(&f, "cmdFullScreen"));
    EXPECT_EQ(titolo, QStringLiteral(" Foto articolo A1"));
    EXPECT_EQ(misura, immagineSegnaposto().size());
}

TEST(Cento, RowsSpacingAndDots)
{
    // The distance between rows of dots, in whole pixels, grows with the window's height; row i
    // lies at passoRighe * i.
    EXPECT_EQ(passoRigheCento(600), 8);
    EXPECT_EQ(passoRigheCento(768), 10);
    EXPECT_EQ(passoRigheCento(1080), 14);

    frmCento c(immagineSegnaposto(), QStringLiteral(" Foto articolo A1"));
    c.Timer1->stop();
    // Back to a normal window, since a full-screen one takes the screen's size and the figures
    // below need exactly 400 x 600.
    c.setWindowState(Qt::WindowNoState);
    c.show();
    c.resize(400, 600);
    // Lets the resize reach the window before the checks. No events are processed after this, so
    // from here the dots move only through the direct calls to Timer1_Timer.
    QCoreApplication::processEvents();
    EXPECT_EQ(c.passoRighe, 8);
    // The placeholder measures 295 x 61, so it is centred at (52, 269), both halves rounded down.
    EXPECT_EQ(c.Picture1->pos(), QPoint((400 - 295) / 2, (600 - 61) / 2));
    // Only the range of the speeds is checked, not their values. The lowest is 1, so no dot stands
    // still; kUltimo is itself a valid index.
    for (int i = 0; i <= frmCento::kUltimo; ++i) {
        EXPECT_GE(c.velocita[i], 1);
        EXPECT_LE(c.velocita[i], 12);
    }
    // Copied before dot 0 gets a speed of the test's choosing, which is why the last loop starts
    // from 1.
    const auto velocita = c.velocita;
    // A step draws each dot at its x and then adds its speed. Dot 0 is drawn at 395 and moves to
    // 400; the next step takes it to 405, past the width, so it restarts from 0. Dot 1 is drawn at
    // 10, then at 10 plus its speed.
    c.x[0] = 395;
    c.velocita[0] = 5;
    c.x[1] = 10;
    c.Timer1_Timer();
    EXPECT_EQ(c.x[0], 400); // equal to the width: not yet wrapped
    EXPECT_EQ(c.superficie().pixel(395, 0), qRgb(255, 255, 255));
    EXPECT_EQ(c.superficie().pixel(10, 8), qRgb(255, 255, 255));
    c.Timer1_Timer();
    EXPECT_EQ(c.x[0], 0);
    EXPECT_EQ(c.superficie().pixel(395, 0), qRgb(0, 0, 0)); // erased where it was
    EXPECT_EQ(c.superficie().pixel(10, 8), qRgb(0, 0, 0));
    EXPECT_EQ(c.superficie().pixel(10 + velocita[1], 8), qRgb(255, 255, 255));
    for (int i = 1; i <= frmCento::kUltimo; ++i)
        EXPECT_EQ(c.velocita[i], velocita[i]); // speeds never change
}

namespace {
// Processor time used by the whole process, all threads together. Time spent asleep does not
// count, so the difference between two readings shows how busy a wait was.
double secondiDiProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
} // namespace

// Left alone, the full-screen photo moves its dots from the event loop, one
// step for each picture the screen shows, and leaves the processor idle in
// between; hidden, it takes no steps at all.
TEST(Cento, DotsMoveAtTheScreensPaceWithAnIdleProcessor)
{
    // 1000 / 60 is 16.7 ms, rounded to 17. A rate of 0, from a screen that reports none, gives the
    // same interval.
    EXPECT_EQ(intervalloCento(60), 17);
    EXPECT_EQ(intervalloCento(0), 17);
    frmCento c(immagineSegnaposto(), QStringLiteral(" Foto articolo A1"));
    c.show();
    // Waits until the window is on screen, so that the cost of opening it stays out of the
    // measurement.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QSignalSpy passi(c.Timer1, &QTimer::timeout);
    // The loop sleeps between events, so the waiting itself uses next to no processor time and
    // what is measured is the work of the dots.
    const auto attendi = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const double prima = secondiDiProcessore();
    attendi(2000);
    const double usati = secondiDiProcessore() - prima;
    EXPECT_LT(usati, 0.2) << "seconds of processor in 2 s"; // under 10 % of one core
    EXPECT_GE(passi.count(), 3); // a loaded machine may deliver few
    // At 17 ms about 117 steps fit into 2 s and the limit is 4000 / 17 = 235; a timer firing every
    // millisecond would come near 2000.
    EXPECT_LE(passi.count(), 2 * 2000 / c.Timer1->interval()); // not one a millisecond
    std::printf("full-screen photo: %d steps, %.3f s of processor in 2 s\n", int(passi.count()), usati);
    for (int i = 0; i <= frmCento::kUltimo; ++i) {
        const QPoint dove(c.precedente[i], c.passoRighe * i);
        // A dot's last x can equal the width, as 400 does in a window 400 wide, and there is no
        // pixel there to read.
        if (c.superficie().rect().contains(dove)) { // drawn where it was last put
            EXPECT_EQ(c.superficie().pixel(dove), qRgb(255, 255, 255)) << i;
        }
    }

    c.hide();
    // Drops the steps counted while the window was visible, so that the next count covers only the
    // hidden time.
    passi.clear();
    attendi(300);
    EXPECT_EQ(passi.count(), 0);
    // The dots are at rest while the window is hidden, so this copy is exactly where they stopped;
    // a single step after show() is enough to make it differ.
    const auto x = c.x;
    c.show();
    attendi(300);
    EXPECT_GT(passi.count(), 0);
    EXPECT_NE(c.x, x); // going on from where it stopped
}
