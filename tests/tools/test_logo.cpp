/*
 * Tests the two windows that make Logo.bmp, a picture of 246 x 147 pixels in the program folder:
 * frmLogo, which imports, erases, goes back to the euro or hands the file to a picture program,
 * and frmScritta, which draws seven lines of text. A change is written at once; a close writes
 * when the file is missing, unreadable or not yet of the box's size. When one of these frmLogo
 * writes fails, a message says so and the box goes back to what the file holds. written() checks
 * the bitmap's header before the tests compare its pixels.
 */
#include "invoices/EditorFixture.h"
#include "platform/Forms.h"
#include "platform/PictureFile.h"
#include "platform/Pictures.h"
#include "platform/core/ProgramFolder.h"
#include "printing/frmPrnFattura01.h"
#include "storage/SafeWrite.h"
#include "support/DesktopDefaults.h"
#include "support/SmallFilesystem.h"
#include "support/WriteFaults.h"
#include "tools/ArchivioFixture.h"
#include "tools/Logo.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>

using namespace tools;
using namespace tools_test;

namespace {

class LogoTest : public testenv::AppTest {
protected:
    QTemporaryDir pics;
    QString logo() const { return folder.file(QStringLiteral("Logo.bmp")); }

    // Makes a one-colour file in pics and returns its path. The format argument decides the
    // encoding, not the name's ending, so the caller has to keep the two in step.
    QString picture(const char *name, QSize size, QColor colour, const char *format = "PNG")
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = pics.filePath(QString::fromLatin1(name));
        img.save(path, format);
        return path;
    }

    // Logo.bmp as written: a 24-bit bitmap of 246 x 147 pixels.
    QImage written()
    {
        const QByteArray bytes = contenuto(logo());
        // The two headers of a plain BMP take 14 + 40 = 54 bytes. EXPECT does not stop the
        // function, so the return below keeps the reads at 18, 22 and 28 (width, height, bits per
        // pixel) within the data.
        EXPECT_GE(bytes.size(), 54);
        if (bytes.size() < 54)
            return QImage();
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 18), 246);
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 147);
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
        // One common format, because QImage's == also compares formats; callers convert their side
        // to RGB32 too.
        return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    }
    static bool allOf(const QImage &img, QRect r, QColor c)
    {
        // bottom() and right() are the last row and column inside a QRect, hence <=. r has to lie
        // within img: pixelColor outside it gives an invalid colour, which matches no real one.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) != c)
                    return false;
        return true;
    }
};

const QColor kWhite(Qt::white);

} // namespace

TEST_F(LogoTest, FirstCloseWritesTheEuroLogoAtTheTopLeft)
{
    {
        frmLogo w(nullptr);
        EXPECT_FALSE(QFile::exists(logo())); // nothing written at opening
        EXPECT_TRUE(testenv::clicca(&w, "cmdChiudi"));
    }
    const QImage img = written();
    const QImage euro = printing::logoDiProgetto().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.copy(0, 0, 99, 94), euro);
    // The euro takes 99 x 94 in the corner. 246 - 99 = 147 columns stay to its right and 147 - 94
    // = 53 rows below, and both strips must be white.
    EXPECT_TRUE(allOf(img, QRect(99, 0, 147, 147), kWhite));
    EXPECT_TRUE(allOf(img, QRect(0, 94, 246, 53), kWhite));

    // A Logo.bmp that is no picture shows the euro logo and is replaced on close.
    scrivi(logo(), "rovinato");
    {
        frmLogo w(nullptr);
        w.show();
        w.close(); // the title bar's close box
    }
    EXPECT_EQ(written().copy(0, 0, 99, 94), euro);
}

TEST_F(LogoTest, ImportsEraseAndEuro)
{
    struct Case {
        const char *name;
        QSize size;
        const char *format;
    };
    const Case cases[] = {
        {"grande.png", QSize(400, 300), "PNG"},
        {"piccola.bmp", QSize(60, 40), "BMP"},
        {"foto.jpg", QSize(120, 80), "JPEG"},
    };
    // One window for the three imports, so the small picture after the large one also shows that
    // nothing of the previous logo is left.
    frmLogo w(nullptr);
    for (const Case &c : cases) {
        hooks.files.push_back(picture(c.name, c.size, Qt::red, c.format));
        EXPECT_TRUE(testenv::clicca(&w, "cmdFileBmp"));
        const QImage img = written();
        // The part of the picture that fits the box: 400 x 300 is cut to 246 x 147, while 60 x 40
        // stays whole. Its centre is far from a blurred edge.
        const QRect inside = QRect(QPoint(0, 0), c.size).intersected(QRect(0, 0, 246, 147));
        // JPEG is lossy: compare away from its edges by colour family.
        const QColor px = img.pixelColor(inside.center());
        EXPECT_GT(px.red(), 200) << c.name;
        EXPECT_LT(px.green(), 60) << c.name;
        // Two columns beside the picture are skipped because of the JPEG blur. For width 60 the
        // strip starts at 62 and is 184 wide, ending at column 245, the last one.
        if (c.size.width() < 246)
            EXPECT_TRUE(allOf(img, QRect(c.size.width() + 2, 0, 244 - c.size.width(), 147), kWhite)) << c.name;
        else
            EXPECT_TRUE(allOf(img, QRect(0, 0, 246, 147), QColor(Qt::red))) << c.name;
    }
    EXPECT_TRUE(hooks.messages.empty());

    EXPECT_TRUE(testenv::clicca(&w, "cmdCancella"));
    EXPECT_TRUE(allOf(written(), QRect(0, 0, 246, 147), kWhite));
    EXPECT_TRUE(testenv::clicca(&w, "cmdEuro"));
    EXPECT_EQ(written().copy(0, 0, 99, 94), printing::logoDiProgetto().convertToFormat(QImage::Format_RGB32));

    // Cancelling the dialog changes nothing.
    const QByteArray before = contenuto(logo());
    hooks.files.push_back(QString());
    EXPECT_TRUE(testenv::clicca(&w, "cmdFileBmp"));
    EXPECT_EQ(contenuto(logo()), before);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(LogoTest, UnreadablePicturesAreRefused)
{
    frmLogo w(nullptr);
    // A good import first, so that there is a file and a shown picture for the refusals to leave
    // alone.
    hooks.files.push_back(picture("piccola.bmp", QSize(30, 30), Qt::blue, "BMP"));
    EXPECT_TRUE(testenv::clicca(&w, "cmdFileBmp"));
    const QByteArray before = contenuto(logo());
    const QImage shown = w.picCorrente->immagine();
    const QString text = pics.filePath(QStringLiteral("note.txt"));
    scrivi(text, "solo testo");
    const QString wmf = pics.filePath(QStringLiteral("disegno.wmf"));
    scrivi(wmf, QByteArray("\xD7\xCD\xC6\x9A\0\0", 6) + QByteArray(100, '\0'));
    for (const QString &f : {text, wmf, pics.filePath(QStringLiteral("manca.jpg"))}) {
        hooks.messages.clear();
        hooks.files.push_back(f);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdFileBmp"));
        ASSERT_EQ(hooks.messages.size(), 1u) << f.toStdString();
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di Errore"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Il logo selezionato non è un file bitmap valido."));
        EXPECT_EQ(contenuto(logo()), before);
        EXPECT_EQ(w.picCorrente->immagine(), shown);
    }
}

namespace {

const QString kNonSalvato = QStringLiteral(
    "Impossibile salvare il logo nel file Logo.bmp.\r\n\r\nAccertarsi che la cartella del "
    "programma non sia protetta dalla scrittura e che il disco non sia pieno.");

// The actions tried against the write faults. Their order is that of the names in the operator
// below, which are looked up by value.
enum class Azione { Importa, Cancella, Euro, Chiudi };

// Lets a failed check name the action instead of a number. A new value needs its name at the same
// place in nomi, or the index runs past the end.
std::ostream &operator<<(std::ostream &os, Azione a)
{
    const char *nomi[] = {"import", "erase", "euro", "close"};
    return os << nomi[int(a)];
}

} // namespace

// Every write of the window that fails says which file was not saved, and the
// window goes back to showing what Logo.bmp holds.
TEST_F(LogoTest, FailedWritesAreToldAndTheBoxShowsTheFile)
{
    // A logo that is not yet box-sized, so that even a close has to write.
    const QByteArray prima = contenuto(picture("blu.png", QSize(30, 30), Qt::blue));
    // What the box has to show while the file holds prima: the 30 x 30 picture as immagineLogo
    // turns it into the box's image.
    const QImage mostrata = immagineLogo(QImage::fromData(prima));
    const QString verde = picture("verde.png", QSize(20, 20), Qt::green);
    const auto esegui = [&](Azione a, frmLogo &w) {
        switch (a) {
        case Azione::Importa: hooks.files.push_back(verde); w.cmdFileBmp_Click(); break;
        case Azione::Cancella: w.cmdCancella_Click(); break;
        case Azione::Euro: w.cmdEuro_Click(); break;
        case Azione::Chiudi: w.cmdChiudi_Click(); break;
        }
    };
    for (Azione a : {Azione::Importa, Azione::Cancella, Azione::Euro, Azione::Chiudi}) {
        // Trial runs from a known file supply the faults to inject for this action. The lambda
        // says whether Logo.bmp changed, and puts prima back so that the next run starts alike.
        const auto faults = testenv::faultsOf([&] {
            testenv::put(logo(), prima);
            frmLogo w(nullptr);
            esegui(a, w);
            const bool scritto = contenuto(logo()) != prima;
            testenv::put(logo(), prima);
            return scritto;
        });
        for (const testenv::WriteFault &f : faults) {
            hooks.messages.clear();
            // Opened before the fault is armed and while Logo.bmp holds prima, so the fault hits
            // the action and not the opening.
            frmLogo w(nullptr);
            ASSERT_EQ(w.picCorrente->immagine(), mostrata);
            hooks.answer(platform::Answer::Ok);
            {
                // The fault lasts to the end of this block; the checks below run without it.
                testenv::ArmedFault armed(f);
                esegui(a, w);
            }
            ASSERT_EQ(hooks.messages.size(), 1u) << a << " " << f;
            EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical) << a << " " << f;
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di Errore"));
            EXPECT_EQ(hooks.lastText(), kNonSalvato) << a << " " << f;
            EXPECT_EQ(contenuto(logo()), prima) << a << " " << f;
            EXPECT_EQ(w.picCorrente->immagine(), mostrata) << a << " " << f;
            if (a == Azione::Chiudi) {
                EXPECT_EQ(w.result(), int(QDialog::Rejected)); // the close is not refused
            }
        }
    }
}

// A close with nothing changed writes nothing: a read-only program folder
// shows the logo and closes without a word.
TEST_F(LogoTest, CloseOfAnUnchangedLogoWritesNothing)
{
    {
        // Leaves a Logo.bmp of the box's size; one of another size would be rewritten by the
        // close, as in the test above.
        frmLogo w(nullptr);
        EXPECT_TRUE(testenv::clicca(&w, "cmdEuro"));
    }
    const QByteArray prima = contenuto(logo());
    // Both trap and counter: a write in the next window would fail with a message, and ioCount
    // would no longer be 0.
    storage::failNth(storage::IoStep::Write, 1);
    {
        frmLogo w(nullptr);
        w.show();
        w.close();
    }
    EXPECT_EQ(storage::ioCount(storage::IoStep::Write), 0);
    storage::clearFault();
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(contenuto(logo()), prima);
}

// A real full disk: the picture is good, the file cannot take it.
TEST_F(LogoTest, ImportOnAFullDiskSaysTheLogoWasNotSaved)
{
    testenv::SmallFilesystem disk;
    // The skip comes before the program folder is changed, so there is nothing to put back in that
    // case.
    if (!disk.mount("256k"))
        GTEST_SKIP() << "no tmpfs without root";
    platform::setProgramFolder(disk.path());
    {
        frmLogo w(nullptr);
        EXPECT_TRUE(testenv::clicca(&w, "cmdEuro"));
        const QByteArray prima = contenuto(logo());
        // Filled after the euro has been written, so there is a good logo to fall back on; the
        // picture to import lies in pics, off this disk.
        disk.fill();
        hooks.files.push_back(picture("rossa.png", QSize(40, 40), Qt::red));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdFileBmp"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastText(), kNonSalvato);
        EXPECT_EQ(contenuto(logo()), prima);
        EXPECT_EQ(w.picCorrente->immagine(), immagineLogo(printing::logoDiProgetto()));
        disk.unfill();
    }
    platform::setProgramFolder(folder.path());
}

TEST_F(LogoTest, EditWritesBeforeHandingOverAndNotAgainOnClose)
{
    frmLogo w(nullptr);
    // Erasing writes the blank logo itself. The fault below is armed after it, so the count covers
    // the write of cmdEdita and a possible one at the close.
    EXPECT_TRUE(testenv::clicca(&w, "cmdCancella"));
    hooks.expectHandOver(QUrl::fromLocalFile(logo()).toString());
    storage::failNth(storage::IoStep::Rename, 2); // a second write would fail: none comes
    EXPECT_TRUE(testenv::clicca(&w, "cmdEdita"));
    EXPECT_EQ(storage::ioCount(storage::IoStep::Rename), 1);
    storage::clearFault();
    ASSERT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.urls[0].toLocalFile(), logo());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_TRUE(allOf(written(), QRect(0, 0, 246, 147), kWhite));
    EXPECT_TRUE(hooks.messages.empty());

    // When Logo.bmp cannot be written the program gets nothing and the window stays.
    frmLogo again(nullptr);
    // Nothing was changed in this window, and still the click on cmdEdita has to write: unlike a
    // close, it writes an unchanged logo too.
    storage::failNth(storage::IoStep::Write, 1);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&again, "cmdEdita"));
    storage::clearFault();
    EXPECT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Il file Logo.bmp non è un'immagine valida."));
    EXPECT_EQ(again.result(), 0);
}

// An edit the desktop cannot hand over is told as the other hand-overs are:
// which program is missing, or that it could not open the file. The window
// stays open, Logo.bmp holding the box, for the user to change it here.
TEST_F(LogoTest, EditWithNoPictureProgramSaysSoAndStays)
{
    // tipi sets what the desktop can open, and testo is the message that follows from it. With a
    // PDF program alone none is found for a bitmap; with one for image/bmp the program exists but
    // the hand-over fails.
    const struct {
        const char *nome;
        QStringList tipi; // the types the desktop has a program for
        const char *testo;
    } casi[] = {
        {"no picture program", {QStringLiteral("application/pdf")},
         "Su questo computer non è stato trovato un programma per la gestione dei file grafici con cui "
         "aprire il file Logo.bmp."},
        {"a picture program that fails", {QStringLiteral("image/bmp")},
         "Il programma per la gestione dei file grafici non ha potuto aprire il file Logo.bmp."},
    };
    testenv::DesktopDefaults desktop;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        desktop.handles(c.tipi);
        hooks.messages.clear();
        frmLogo w(nullptr);
        EXPECT_TRUE(testenv::clicca(&w, "cmdCancella"));
        // false makes the hand-over fail, which the second case needs to get as far as its
        // message.
        hooks.expectHandOver(QUrl::fromLocalFile(logo()).toString(), false);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdEdita"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: impossibile aprire il file"));
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(c.testo));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(allOf(written(), QRect(0, 0, 246, 147), kWhite));
        // The window goes on as before: the euro, then the close.
        EXPECT_TRUE(testenv::clicca(&w, "cmdEuro"));
        EXPECT_TRUE(testenv::clicca(&w, "cmdChiudi"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), int(QDialog::Rejected));
        EXPECT_EQ(written().copy(0, 0, 99, 94), printing::logoDiProgetto().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(LogoTest, HelpTopic)
{
    const QString help = frmLogo::paragrafiGuida().join(QStringLiteral("\r\n\r\n"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Il pulsante con il simbolo del copyright")));
    EXPECT_TRUE(help.contains(QStringLiteral("seguenti:\r\n\r\n   - Bitmap (*.bmp)\r\n   - Graphics "
                                             "Interchange Format di CompuServe (*.gif)\r\n   - JPEG "
                                             "(*.jpg)\r\n\r\nE' possibile")));
    EXPECT_TRUE(help.contains(QStringLiteral("Il programma  propone")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("salvare il file LOGO.BMP nella cartella del programma.")));
    // A blank line counts as two line ends. The 2 are the single ones between the three formats of
    // the list.
    EXPECT_EQ(help.count(QStringLiteral("\r\n")), 8 + 2);
}

// The chooser, the window's label and its help name only formats that the
// program's picture loader reads.
TEST_F(LogoTest, OffersOnlyReadableFormats)
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // Takes the letters after "*.", so the "(*)" for all files gives no format.
    const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const auto formatsIn = [&](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
            found << m.captured(1);
        return found;
    };
    const QStringList offered = formatsIn(platform::pictureFileFilter());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("gif")}));
    for (const QString &f : offered)
        EXPECT_TRUE(readable.contains(f.toLatin1())) << f.toStdString();
    EXPECT_TRUE(platform::pictureFileFilter().endsWith(QStringLiteral(";;Tutti i file (*)")));

    frmLogo w(nullptr);
    // The label writes the endings without an asterisk, so formatsIn would find none; the whole
    // text is compared instead.
    EXPECT_EQ(w.lblInfo->text(), QStringLiteral("Premere questo pulsante per selezionare un file di "
                                                "immagine (.bmp, .jpg, .gif) da inserire come logo "
                                                "nella stampa delle fatture."));
    // Sorted on both sides: the help names bmp, gif, jpg, the chooser bmp, jpg, gif.
    QStringList inHelp = formatsIn(frmLogo::paragrafiGuida().join(QString()));
    inHelp.sort();
    QStringList sorted = offered;
    sorted.sort();
    EXPECT_EQ(inHelp, sorted);
}

// Opens the text designer d over a frmLogo and hands it that window's picture box, which shows the
// new logo once it is made. logo() and written() come from LogoTest.
class ScrittaTest : public LogoTest {
protected:
    void SetUp() override
    {
        logoWindow = std::make_unique<frmLogo>(nullptr);
        d = std::make_unique<frmScritta>(logoWindow.get(), logoWindow->picCorrente);
        d->show();
        d->activateWindow();
        // The focus checks need an active window; before that QApplication::focusWidget() need not
        // name a widget of d.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    }
    // Declared before d and so destroyed after it: d uses the picture box that belongs to this
    // window.
    std::unique_ptr<frmLogo> logoWindow;
    std::unique_ptr<frmScritta> d;
};

TEST_F(ScrittaTest, CreateLogoEnablingAndFocus)
{
    EXPECT_EQ(QApplication::focusWidget(), d->Text[1]);
    EXPECT_FALSE(d->cmdCreaLogo->isEnabled());
    EXPECT_EQ(d->Text[1]->maxLength(), 30);
    EXPECT_EQ(d->Text[6]->maxLength(), 38);
    d->Text[3]->setText(QStringLiteral("   "));
    EXPECT_FALSE(d->cmdCreaLogo->isEnabled());
    d->Text[2]->setText(QStringLiteral("a"));
    EXPECT_TRUE(d->cmdCreaLogo->isEnabled());
    d->Text[5]->setText(QStringLiteral("b"));
    d->Text[5]->clear();
    EXPECT_TRUE(d->cmdCreaLogo->isEnabled());
    d->Text[2]->clear();
    EXPECT_FALSE(d->cmdCreaLogo->isEnabled());

    d->Text[3]->setFocus();
    QTest::keyClick(d->Text[3], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Text[4]);
    d->Text[7]->setFocus();
    QTest::keyClick(d->Text[7], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Text[1]);
}

TEST_F(ScrittaTest, StylesOnlySwitchOnAndNormalClears)
{
    EXPECT_TRUE(testenv::clicca(d->cmdBold[2]));
    EXPECT_TRUE(d->riga(2).grassetto);
    // Normal is the way to take a style off: the second click on cmdItalic below leaves italic on.
    EXPECT_TRUE(testenv::clicca(d->cmdNormal[2]));
    EXPECT_TRUE(testenv::clicca(d->cmdItalic[2]));
    const RigaLogo r = d->riga(2);
    EXPECT_FALSE(r.grassetto);
    EXPECT_TRUE(r.corsivo);
    EXPECT_FALSE(r.sottolineato);
    EXPECT_TRUE(testenv::clicca(d->cmdUnderlined[2]));
    EXPECT_TRUE(testenv::clicca(d->cmdItalic[2]));
    EXPECT_TRUE(d->riga(2).corsivo);
    EXPECT_TRUE(d->riga(2).sottolineato);
    EXPECT_TRUE(d->riga(1).grassetto); // other lines untouched

    // Colour: cancelled leaves it; chosen colours the box and focuses it.
    int asked = 0;
    // An invalid QColor is what the colour dialog gives when cancelled; the second call returns a
    // dark red.
    platform::setColorHook([&](const QColor &) {
        ++asked;
        return asked == 1 ? QColor() : QColor(200, 0, 0);
    });
    EXPECT_TRUE(testenv::clicca(d->cmdColor[4]));
    EXPECT_EQ(d->riga(4).colore, QColor(Qt::black));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(d->cmdColor[4]));
    EXPECT_TRUE(testenv::clicca(d->cmdColor[4]));
    EXPECT_EQ(d->riga(4).colore, QColor(200, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), d->Text[4]);
    EXPECT_EQ(asked, 2);
}

TEST_F(ScrittaTest, LinePlacementAndTheWrittenLogo)
{
    QList<RigaLogo> righe(7);
    righe[6].testo = QStringLiteral("Via Roma 1");
    QList<QRect> posti;
    const QImage img = logoTestuale(righe, &posti);
    ASSERT_EQ(posti.size(), 7);
    EXPECT_EQ(img.size(), QSize(246, 147));
    EXPECT_EQ(posti[0].top(), 3); // 50 twips
    EXPECT_EQ(posti[0].left(), 3);
    const int alta = posti[0].height(), bassa = posti[5].height();
    EXPECT_GT(alta, bassa);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(posti[i].height(), alta);
    // Empty lines keep their heights: line 7 stands below five big and one small.
    EXPECT_NEAR(posti[6].top(), 50.0 / 15 + 5 * alta + bassa, 1.0);
    EXPECT_TRUE(allOf(img, QRect(0, 0, 246, posti[6].top()), kWhite));
    EXPECT_FALSE(allOf(img, posti[6], kWhite));

    // Leading blanks move the text right.
    QList<RigaLogo> spostata(7);
    spostata[0].testo = QStringLiteral("   X");
    QList<QRect> p2;
    const QImage img2 = logoTestuale(spostata, &p2);
    // The line starts at column 3, so white from column 0 to 11 means that the blanks took up
    // width.
    EXPECT_TRUE(allOf(img2, QRect(0, 0, 12, 147), kWhite));

    // The same line through the window: the file and the box must match what logoTestuale drew
    // directly.
    d->Text[7]->setText(QStringLiteral("Via Roma 1"));
    EXPECT_TRUE(testenv::clicca(d.get(), "cmdCreaLogo"));
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_EQ(written(), img.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(logoWindow->picCorrente->immagine().convertToFormat(QImage::Format_RGB32),
              img.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ScrittaTest, UnwritableLogoKeepsTheDesignerOpen)
{
    d->Text[1]->setText(QStringLiteral("Studio Bianchi"));
    storage::failNth(storage::IoStep::Sync, 1);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(d.get(), "cmdCreaLogo"));
    storage::clearFault();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(d->result(), 0);
    EXPECT_TRUE(d->isVisible());
    // Neither window had written before, and the failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(logo()));
}
