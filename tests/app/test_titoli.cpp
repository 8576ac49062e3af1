// Every window's title is its caption exactly: the program sets no display
// name that Qt would append to each title, and every window carries the
// program's icon.
#include "app/core/PasswordStore.h"
#include "app/frmCF.h"
#include "app/frmCambiaPW.h"
#include "app/frmCalcIva.h"
#include "app/frmCarta.h"
#include "app/frmChkDate.h"
#include "app/frmEmail.h"
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "app/frmPassword.h"
#include "app/frmSelezione.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "app/Pictures.h"
#include "articles/BackupMagazzino.h"
#include "articles/FinestraElenco.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "articles/frmSlide.h"
#include "articles/MenuElenchi.h"
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "invoices/EditorFixture.h"
#include "invoices/frmNote.h"
#include "platform/Desktop.h"
#include "printing/frmStampaFatt.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"
#include "shared/FinestraRicerca.h"
#include "tools/BackupFatture.h"
#include "tools/frmEliminaFatt.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QGuiApplication>
#include <QLabel>
#include <memory>

using namespace articles;
using namespace customers;
using namespace printing;
using namespace queries;
using namespace summaries;
using namespace tools;

namespace {

// Adds nothing of its own to the fixture. The test below takes from it the open editor window `w`
// and the scratch directory `folder`.
class Titoli : public EditorTest {};

// Table-driven: a row pairs a function that builds a window with the caption expected of it. The
// windows are built but not shown here, so title and icon must already be set when the builder
// returns.
TEST_F(Titoli, EveryWindowsTitleIsItsCaption)
{
    // `crea` returns a new window that the caller owns and must delete. It is a function rather
    // than a ready widget so that the windows need not all exist at once.
    struct Finestra {
        const char *classe;
        std::function<QWidget *()> crea;
        const char *didascalia;
        // Rows that leave this out get false, meaning that the window must carry the program's
        // icon.
        bool iconaPropria = false; // a window drawn with its own icon keeps it
    };
    // A local copy of the fixture's pointer, so that the rows capturing with [=] hold the pointer
    // itself and not the fixture through `this`.
    frmFattura *editor = w;
    // Done before the first window is built, and fatal on failure: the sweep doesn't go on without
    // the store in the test's directory.
    ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    // The windows a window opens over itself or over another: the card, the
    // logo frame, the photo box, and the backup wizards' words.
    frmScheda schedaClienti;
    // The rows keep references or pointers to these locals, which therefore have to be declared
    // before the table and outlive the windows made from it.
    frmMag schedaArticoli;
    tools::CorniceLogo cornice(nullptr);
    QLabel foto;
    // The three parameter sets need names of their own: the page builders below keep a reference
    // to them and use it later, when the loop calls `crea`. A temporary passed in their place
    // would be gone by then.
    const shared::ParametriBackup bakClienti = parametriBackupClienti(&schedaClienti);
    const shared::ParametriBackup bakMagazzino = parametriBackupMagazzino(&schedaArticoli);
    const shared::ParametriBackup bakFatture = parametriBackupFatture(*editor);
    // Returns a builder for a wizard's copy page. `p` is held by reference to the caller's object,
    // while `ripristino` is copied, because the argument ends with this call and the builder runs
    // after it. False gives the page titled "Creazione", true the one titled "Ripristino".
    const auto pagina = [](const shared::ParametriBackup &p, bool ripristino) {
        return [&p, ripristino]() -> QWidget * { return new shared::PaginaCopiaBackup(p, ripristino, nullptr); };
    };
    // The same arrangement for a wizard's opening page, which takes no direction.
    const auto inizio = [](const shared::ParametriBackup &p) {
        return [&p]() -> QWidget * { return new shared::PaginaInizialeBackup(p, nullptr); };
    };
    // Captions are compared exactly, so a leading blank in a row is part of the expected title.
    // The photo row also covers trimming: the article is passed as " A1 ", yet the title must end
    // in "A1" with one blank before it. A new window needs a row here to be covered.
    const Finestra finestre[] = {
        {"frmPassword", [] { return new frmPassword; }, "Bolmeris - Accesso al programma"},
        {"frmCambiaPW", [] { return new frmCambiaPW; }, " Cambia password"},
        {"frmSelezione", [] { return new frmSelezione; }, " Bolmeris - Selezione archivio annuale"},
        {"frmChkDate", [] { return new frmChkDate; }, " Controllo formato data"},
        {"frmHelpForm", [] { return new frmHelpForm; }, " Guida in linea"},
        {"frmEmail", [] { return new frmEmail; }, " Invio e-mail"},
        {"frmVardelio", [] { return new frmVardelio; }, " Bolmeris 3.0"},
        {"frmInfo", [] { return new frmInfo; }, "Informazioni su Bolmeris 3.0"},
        {"frmInfoFatture", [] { return new frmInfoFatture; }, "Bolmeris 3.0"},
        {"frmSetNumFatt", [] { return new frmSetNumFatt; }, " Impostazioni archivio fatture"},
        {"frmCF", [] { return new frmCF; }, "Controllo codice fiscale"},
        {"frmCalcIva", [] { return new frmCalcIva; }, "Controllo partita IVA"},
        {"frmCarta", [] { return new frmCarta; }, "Controllo carta di credito"},
        {"frmNote", [=] { return new frmNote(editor); }, " Importa note"},
        {"frmStampaFatt", [=] { return new frmStampaFatt(*editor); }, " Stampa fattura", true},
        {"frmFindFatt", [=] { return new frmFindFatt(editor); }, "Trova fattura"},
        {"frmToExcel01", [=] { return new frmToExcel01(editor); }, " Esporta archivio in foglio di MS Excel"},
        {"frmEliminaFatt", [=] { return new frmEliminaFatt(*editor); }, "Eliminazione fattura"},
        {"frmImpArt", [=] { return new frmImpArt(editor); }, "Importa dati articolo"},
        {"frmScheda", [] { return new frmScheda; }, "Gestione clienti"},
        {"frmMag", [] { return new frmMag; }, "Gestione magazzino"},
        {"frmEAN13", [] { return new frmEAN13; }, " Crea codice a barre EAN13"},
        {"frmSlide", [] { return new frmSlide; }, " Bolmeris - Slide Show"},
        {"frmInventari", [] { return new frmInventari; }, " Inventario articoli", true},
        {"frmListini", [] { return new frmListini; }, " Listino prezzi", true},
        {"frmManagerFatt", [] { return new frmManagerFatt; }, "Riepiloghi fatture emesse"},
        {"frmRiepAnnFatt", [] { return new frmRiepAnnFatt; }, " Riepilogo annuale fatture"},
        {"frmRiepTrimFatt", [] { return new frmRiepTrimFatt; }, " Riepilogo fatture per trimestre IVA"},
        {"frmRiepMensFatt", [] { return new frmRiepMensFatt; }, " Riepilogo fatture mensile"},
        {"frmRiepClienteDif", [] { return new frmRiepClienteDif; }, " Riepilogo fatture per cliente"},
        {"frmImposta", [] { return new frmImposta; }, " Impostazioni Slide Show"},
        {"frmLogo", [] { return new tools::frmLogo(nullptr); }, "Importa/Modifica logo azienda"},
        {"frmScritta", [&] { return new tools::frmScritta(nullptr, &cornice); }, " Creazione logo testuale"},
        {"frmFotoArticolo", [&] { return new frmFotoArticolo(QStringLiteral(" A1 "), &foto); }, " Foto articolo A1"},
        {"frmInventa", [] { return new FinestraElenco(Elenco::Inventario, std::nullopt); }, "Inventario completo",
         true},
        {"frmListinoCompleto", [] { return new FinestraElenco(Elenco::Listino, std::nullopt); },
         "Listino prezzi completo", true},
        {"frmFindInviata", [&] { return new shared::FinestraRicerca(parametriTrovaCliente(&schedaClienti), nullptr); },
         "Trova cliente"},
        {"frmImpClienti02", [=] { return new shared::FinestraRicerca(parametriImportaCliente(editor), nullptr); },
         "Importa dati cliente"},
        {"frmFindArticolo", [&] { return new shared::FinestraRicerca(parametriTrovaArticolo(&schedaArticoli), nullptr); },
         "Trova articolo"},
        {"frmBakClienti", inizio(bakClienti), "Gestione backup archivio clienti"},
        {"frmBakClienti01", pagina(bakClienti, false), "Creazione backup archivio clienti"},
        {"frmRipClienti01", pagina(bakClienti, true), "Ripristino backup archivio clienti"},
        {"frmBakMag", inizio(bakMagazzino), "Gestione backup magazzino"},
        {"frmBakMag01", pagina(bakMagazzino, false), "Creazione backup magazzino"},
        {"frmRipMag01", pagina(bakMagazzino, true), "Ripristino backup magazzino"},
        {"frmBakFatt00", inizio(bakFatture), "Gestione backup fatture"},
        {"frmBakFatt01", pagina(bakFatture, false), "Creazione backup fatture anno solare 2014"},
        {"frmRipFatt01", pagina(bakFatture, true), "Ripristino backup fatture anno solare 2014"},
    };
    // Fetched once, as the reference for all rows.
    const QIcon programma = app::programIcon();
    for (const Finestra &f : finestre) {
        // The window is destroyed at the end of its turn, before the next one is built.
        std::unique_ptr<QWidget> finestra(f.crea());
        // A mismatch doesn't stop the loop, so one run reports all wrong captions, each with its
        // row's name.
        EXPECT_EQ(finestra->windowTitle(), QString::fromUtf8(f.didascalia)) << f.classe;
        const bool delProgramma =
            finestra->windowIcon().pixmap(48).toImage() == programma.pixmap(48).toImage();
        // The two flags must be opposite. Icons are compared by their pixels at 48, since QIcon
        // has no equality operator. For frmCF the images must match (true against false); for
        // frmStampaFatt they must differ (false against true), so a window that loses its own icon
        // fails as well.
        EXPECT_NE(delProgramma, f.iconaPropria) << f.classe;
    }
    // A window opened from another still has its own caption.
    frmScheda scheda;
    // Declared after `scheda`, whose address it takes, and so destroyed before it.
    frmStampa stampa(&scheda);
    EXPECT_EQ(stampa.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
}

// Qt appends a display name to every title on X11 only when one is set; an
// unset display name follows the application's name.
TEST(Identita, NoDisplayNameIsAppendedToTitles)
{
    // Must come first: the names checked below are read after this call has set up the
    // application.
    platform::prepareDesktop(app::programIcon());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Bolmeris"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("bolmeris"));
    // The name belongs to the whole process, so it is kept here and put back at the end. The
    // checks in between are EXPECT, not ASSERT, so that a failure still reaches the restoring
    // line.
    const QString nome = QCoreApplication::applicationName();
    // A made-up name tells the two cases apart: an unset display name follows the change, while
    // one set explicitly would keep its old value.
    QCoreApplication::setApplicationName(QStringLiteral("nome di prova"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("nome di prova"));
    QCoreApplication::setApplicationName(nome);
}

TEST(Identita, ProgramIconIsTheEmblemAtEverySize)
{
    const QIcon icona = app::programIcon();
    // QIcon may return a pixmap smaller than the one asked for, so the size is checked as well as
    // the picture.
    for (int size : app::kProgramIconSizes) {
        const QImage img = icona.pixmap(size).toImage();
        EXPECT_EQ(img.size(), QSize(size, size));
        // QImage equality also fails on differing pixel formats, hence the conversion to the
        // format the pixmap came back in.
        EXPECT_EQ(img, app::emblem(size).convertToFormat(img.format())) << size;
    }
    // The emblem: blue in the middle of its left edge, transparent corners.
    const QImage e = app::emblem(64);
    // The sample points are tied to the side of 64: (3, 32) is three pixels in from the left edge
    // at half the height. Blue above 120 with red below 40 rules out white and grey there.
    EXPECT_EQ(e.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(e.pixelColor(3, 32).blue(), 120);
    EXPECT_LT(e.pixelColor(3, 32).red(), 40);
}

// The letter is one outline scaled to each size: at every size there is white
// in the middle of the square, the letter's strokes, centred left to right.
TEST(Identita, EmblemLetterAtEverySize)
{
    for (int size : app::kProgramIconSizes) {
        const QImage e = app::emblem(size).convertToFormat(QImage::Format_ARGB32);
        int white = 0, left = 0, right = 0;
        // Scans the central area, leaving out a quarter at top and bottom and a fifth at either
        // side. For a side of 64 that is rows 16 to 47 and columns 12 to 51.
        for (int y = size / 4; y < size - size / 4; ++y)
            for (int x = size / 5; x < size - size / 5; ++x) {
                const QColor c = e.pixelColor(x, y);
                // All three channels must be high, so blue ground fails on red, and edge pixels
                // blended strongly with it are not counted.
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                    // A white pixel also goes to one half: at 64, column 31 counts as left and
                    // column 32 as right. So `white` equals `left` plus `right`.
                    ++white;
                    (x < size / 2 ? left : right) += 1;
                }
            }
        // The threshold grows with the area and rounds down: at 64 it is 4096 / 40 = 102, so at
        // least 103 white pixels are needed.
        EXPECT_GT(white, size * size / 40) << size;
        // A "B" has its stem on the left and its bowls on the right.
        EXPECT_GT(left, 0) << size;
        // One white pixel in a half is enough; the balance between the halves is not measured.
        EXPECT_GT(right, 0) << size;
    }
}

} // namespace

namespace {

// Each window hands the window system every size its icon offers: the title
// bars' and window lists' sizes, not the launcher's largest. Those are still
// drawn when asked for, and the greyed emblem is the emblem greyed.
TEST(Identita, WindowsOfferTheWindowSystemTheSmallerSizesOfTheEmblem)
{
    // The expected list is derived from the same constants as the sizes drawn, with the limit
    // itself included. QList equality also compares order, so the icon must list its sizes in the
    // order of `kProgramIconSizes`.
    const QIcon icona = app::programIcon();
    QList<QSize> attese;
    for (int size : app::kProgramIconSizes)
        if (size <= app::kWindowIconLargest)
            attese.append(QSize(size, size));
    EXPECT_EQ(icona.availableSizes(), attese);
    // Checks the expected list rather than the icon: raising the limit to take in 256 would
    // otherwise pass unnoticed.
    EXPECT_FALSE(attese.contains(QSize(256, 256)));
    // Asking for a size that `availableSizes` leaves out must still give a full 256 image, not a
    // smaller one.
    EXPECT_EQ(icona.pixmap(256).toImage().size(), QSize(256, 256));
    // Checks that the disabled picture keeps its size and differs from the normal one, not its
    // exact colours.
    const QImage spento = icona.pixmap(32, QIcon::Disabled).toImage();
    EXPECT_EQ(spento.size(), QSize(32, 32));
    EXPECT_NE(spento, icona.pixmap(32).toImage());
}

} // namespace
