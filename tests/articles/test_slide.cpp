/*
 * Drives the slide show window and its settings dialog through their own widgets, calling the
 * timer handler by hand so that no test waits for a real interval. The fixture saves one small
 * picture, and the tests that need cards write three of them to the archive. Messages and modal
 * dialogs are answered through hooks, which must be set before the action that opens them. Both
 * windows read the settings file while they are built, so a test writes its settings first and
 * creates the window afterwards.
 */
#include "ArticoliFixture.h"
#include "articles/ImmaginiFoto.h"
#include "articles/core/ImpostazioniSlide.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImposta.h"
#include "articles/frmSlide.h"
#include "platform/Forms.h"
#include "platform/core/Profile.h"
#include "platform/core/SettingsKeys.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace articles;
using articoli_test::aggiungi;
using articoli_test::scheda;

class Slide : public testenv::AppTest {
protected:
    // Full path of the picture saved by SetUp, ready for a card to name as its photo.
    QString foto;
    void SetUp() override
    {
        foto = folder.file(QStringLiteral("vaso.png"));
        // The 40 x 30 size matters more than the colour: the tests recognise this picture by its
        // size.
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(foto));
    }
    // Writes one card for each picture case: A1 names a file that exists, A2 names none, and A3
    // names a file that is never created. The blanks after "A1" check that the window title shows
    // the code without them.
    void tre()
    {
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("A1  ")}, {campo::FileFoto, foto}}));
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("A2")}}));
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("A3")},
                         {campo::FileFoto, folder.file(QStringLiteral("cancellata.jpg"))}}));
    }
    // Stores both settings as raw text, so a test can also try values that are not numbers. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void scrivi(const QString &intervallo, const QString &colore)
    {
        ASSERT_TRUE(platform::writeSetting(platform::settings::kSlideIntervallo, intervallo));
        ASSERT_TRUE(platform::writeSetting(platform::settings::kSlideColore, colore));
    }
};

TEST_F(Slide, ThreeCardsThenTheQuestion)
{
    tre();
    frmSlide s;
    EXPECT_EQ(s.windowTitle(), QStringLiteral(" Bolmeris - Slide Show"));
    // No settings were written, so this is the default of 5 seconds, in milliseconds.
    EXPECT_EQ(s.Timer1->interval(), 5000);
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_TRUE(testenv::clicca(&s, "Picture1")); // start
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_TRUE(s.picImposta->isHidden());

    // The size tells which picture is on show: the real photo for A1, the "not available" image
    // for A2, and a 1 x 1 image for A3, whose file is missing.
    const struct {
        const char *titolo;
        QSize misura;
    } passi[] = {{" Slide Show - A1", QSize(40, 30)},
                 {" Slide Show - A2", immagineNonDisponibile().size()},
                 {" Slide Show - A3", QSize(1, 1)}};
    for (const auto &p : passi) {
        // The first tick shows card 1; the click on the picture only started the timer.
        s.Timer1_Timer();
        EXPECT_EQ(s.windowTitle(), QString::fromLatin1(p.titolo));
        EXPECT_EQ(s.immagine().size(), p.misura);
    }
    EXPECT_EQ(s.lblPosizione->text(), QStringLiteral(" 3"));

    // After the last card: Cancel starts again from card 1; the show held
    // still while the question was open.
    bool fermo = false;
    hooks.answer(platform::Answer::Cancel);
    // Wraps the hook already installed, kept in `prima`, because that one records the message and
    // gives the queued answer. The extra tick comes from inside the question: if it asked again,
    // this hook would be entered a second time and more than one message would be counted.
    platform::setMessageHook([&, prima = platform::messageHook()](const platform::MessageRecord &m) {
        fermo = !s.Timer1->isActive();
        s.Timer1_Timer(); // a tick that falls due meanwhile asks nothing more
        return prima(m);
    });
    s.Timer1_Timer();
    EXPECT_TRUE(fermo);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Slide Show terminato"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral(
        "Sono state visualizzate tutte le foto degli articoli in magazzino.\r\n\r\n"
        "Premere OK se si desidera tornare alla schermata di lavoro principale.\r\n\r\n"
        "Premere Annulla se si vuole ripetere la sequenza."));
    // Cancel clears the position at once but leaves the last card's title in place; a new card
    // appears only with a later tick.
    EXPECT_EQ(s.lblPosizione->text(), QString());
    EXPECT_EQ(s.windowTitle(), QStringLiteral(" Slide Show - A3"));
}

// The card shown is the show's own: a number another hand writes into the
// hidden lblPosizione does not move the show.
TEST_F(Slide, TheShowGoesOnFromTheCardItShowed)
{
    tre();
    frmSlide s;
    EXPECT_TRUE(testenv::clicca(&s, "Picture1")); // start
    s.Timer1_Timer();
    ASSERT_EQ(s.windowTitle(), QStringLiteral(" Slide Show - A1"));
    // The label normally holds the number of the card shown. With " 2" written after card 1, a
    // show that trusted the label would skip to A3; with an empty label after card 2, it would go
    // back to A1.
    const std::pair<const char *, const char *> passi[] = {{" 2", " Slide Show - A2"}, {"", " Slide Show - A3"}};
    for (const auto &[altro, titolo] : passi) {
        s.lblPosizione->setText(QString::fromLatin1(altro));
        s.Timer1_Timer();
        EXPECT_EQ(s.windowTitle(), QString::fromLatin1(titolo)) << altro;
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// Follows the OK answer through two windows: it closes the show, then the photo window that opened
// it, and the photo path reaches the caller's label.
TEST_F(Slide, OkEndsTheShowAndThePhotoWindow)
{
    tre();
    QLabel lblFileFoto;
    frmFotoArticolo f(QStringLiteral("A1"), &lblFileFoto);
    f.txtCarica->setText(QStringLiteral(" /foto/vaso.jpg "));
    f.show();
    int domande = 0;
    hooks.onModal = [&](QDialog *d) {
        // The hook receives the dialog as a plain QDialog; the cast holds because the click on
        // cmdSlideShow opens a frmSlide. Everything the user would do in the show has to happen
        // inside this hook.
        auto *s = static_cast<frmSlide *>(d);
        s->show();
        EXPECT_TRUE(testenv::clicca(s, "Picture1"));
        hooks.answer(platform::Answer::Ok);
        // Three ticks show the three cards, and the fourth finds no further card, asks the
        // question and takes the queued OK.
        for (int i = 0; i < 4; ++i)
            s->Timer1_Timer();
        domande = int(hooks.messages.size());
        EXPECT_FALSE(s->isVisible());
        EXPECT_FALSE(s->Timer1->isActive());
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmSlide"));
    EXPECT_TRUE(testenv::clicca(&f, "cmdSlideShow"));
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(f.isVisible());
    // The text typed had a blank on each side; the label gets it trimmed.
    EXPECT_EQ(lblFileFoto.text(), QStringLiteral("/foto/vaso.jpg"));
}

// The click starts the show even with no cards. The first tick finds the archive empty, reports
// it, and closes the window once OK is answered.
TEST_F(Slide, EmptyArchiveIsReported)
{
    frmSlide s;
    s.show();
    EXPECT_TRUE(testenv::clicca(&s, "Picture1"));
    hooks.answer(platform::Answer::Ok);
    s.Timer1_Timer();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda.\r\n\r\n"
                                               "Premere OK per tornare alla schermata di lavoro "
                                               "principale."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: operazione non applicabile"));
    EXPECT_FALSE(s.isVisible());
    // The archive file is there although this test never wrote a card.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Magazzino.edb"))));
}

TEST_F(Slide, SecondClickEndsTheShow)
{
    frmSlide s;
    // The window has to be shown first: without this, the check that it is no longer visible would
    // hold from the start and prove nothing.
    s.show();
    EXPECT_TRUE(testenv::clicca(&s, "Picture1"));
    EXPECT_TRUE(testenv::clicca(&s, "Picture1"));
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1->isActive());
}

TEST_F(Slide, ShowReadsItsSettings)
{
    // The interval is stored in seconds, with a decimal comma, and runs in milliseconds: "2,5"
    // gives 2500. Colour numbers keep red in the lowest byte, so 255 is pure red. An interval that
    // is not a number also drops the colour, so "lettere" with 255 gives black, whereas an empty
    // interval means 5 seconds and leaves the colour in force.
    const struct {
        const char *intervallo, *colore;
        int ms;
        QColor sfondo;
    } casi[] = {
        {"300", "16777215", 300000, Qt::white}, {"2,5", "", 2500, Qt::black},
        {"lettere", "255", 5000, Qt::black},    {"", "255", 5000, QColor(255, 0, 0)},
    };
    for (const auto &c : casi) {
        scrivi(QString::fromLatin1(c.intervallo), QString::fromLatin1(c.colore));
        frmSlide s;
        EXPECT_EQ(s.Timer1->interval(), c.ms) << c.intervallo;
        EXPECT_EQ(s.sfondo(), c.sfondo) << c.intervallo;
    }
}

TEST_F(Slide, SettingsRoundTrip)
{
    // Each row goes from the stored texts to what the dialog shows, then to what OK saves; nullptr
    // means that no settings are written. The box shows a readable interval as it was stored, but
    // saving makes it a whole number: "007" becomes "7" and "2,5" becomes "2", while "0" becomes
    // the default "5". An unreadable colour discards the interval too, so "20" with "rosso" opens
    // as 5 seconds and black. 12632064 is hexadecimal C0C000: blue and green C0, red 0.
    const struct {
        const char *intervallo, *colore;
        const char *casella, *etichetta;
        QColor corrente;
        const char *salvato;
    } casi[] = {
        {nullptr, nullptr, "5", "5 secondi", Qt::black, "5"},
        {"007", "255", "007", "007 secondi", QColor(255, 0, 0), "7"},
        {"0", "", "0", "0 secondi", Qt::black, "5"},
        {"", "12632064", "5", "5 secondi", QColor(0, 0xC0, 0xC0), "5"},
        {"2,5", "", "2,5", "2,5 secondi", Qt::black, "2"},
        {"20", "rosso", "5", "5 secondi", Qt::black, "5"},
    };
    for (const auto &c : casi) {
        // Starts each row without a settings file, so that nothing saved by the row before can
        // show up in the dialog.
        QFile::remove(platform::settingsPath());
        if (c.intervallo)
            scrivi(QString::fromLatin1(c.intervallo), QString::fromLatin1(c.colore));
        frmImposta d;
        EXPECT_EQ(d.txtInterval->text(), QString::fromLatin1(c.casella));
        EXPECT_EQ(d.lblIntervallo->text(), QString::fromLatin1(c.etichetta));
        EXPECT_EQ(d.picSfondoCorrente->palette().color(QPalette::Window), c.corrente);
        int applicato = 0;
        QColor sfondo;
        // The dialog reports its result through this callback, which must be set before OK is
        // clicked. It writes into the two locals above, so the dialog must not call it after this
        // pass of the loop.
        d.applica = [&](int ms, const QColor &colore) {
            applicato = ms;
            sfondo = colore;
        };
        EXPECT_TRUE(testenv::clicca(&d, "cmdOK"));
        EXPECT_EQ(leggiIntervallo(), QString::fromLatin1(c.salvato));
        EXPECT_EQ(leggiColore(), QString::number(numeroColore(c.corrente)));
        // The callback gets the saved interval, not the one typed: the row with "2,5" saves "2"
        // and applies 2000 milliseconds, not 2500.
        EXPECT_EQ(applicato, QString::fromLatin1(c.salvato).toInt() * 1000);
        EXPECT_EQ(sfondo, c.corrente);
    }
}

TEST_F(Slide, SettingsApplyToTheOpenShowOrNothing)
{
    frmSlide s;
    hooks.onModal = [&](QDialog *dlg) {
        auto *d = static_cast<frmImposta *>(dlg);
        // Sample 18 is the turquoise checked below as QColor(0, 0xC0, 0xC0).
        QTest::mouseClick(d->campioni.at(18), Qt::LeftButton);
        d->txtInterval->setText(QStringLiteral("600"));
        EXPECT_TRUE(testenv::clicca(d, "cmdOK"));
        return 1;
    };
    hooks.expectModal(QStringLiteral("frmImposta"));
    s.apriImpostazioni();
    EXPECT_EQ(s.Timer1->interval(), 600000);
    EXPECT_EQ(s.sfondo(), QColor(0, 0xC0, 0xC0));
    EXPECT_EQ(leggiColore(), QStringLiteral("12632064"));

    hooks.onModal = [&](QDialog *dlg) {
        auto *d = static_cast<frmImposta *>(dlg);
        QTest::mouseClick(d->campioni.at(0), Qt::LeftButton);
        // The defaults button changes the dialog at once, as its label shows, but neither the file
        // nor the open show. Cancelling afterwards must therefore leave both at the 600 seconds
        // saved before.
        EXPECT_TRUE(testenv::clicca(d, "cmdPredefinite"));
        EXPECT_EQ(d->lblIntervallo->text(), QStringLiteral("5 secondi"));
        EXPECT_TRUE(testenv::clicca(d, "cmdAnnulla"));
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmImposta"));
    s.apriImpostazioni();
    EXPECT_EQ(s.Timer1->interval(), 600000);
    EXPECT_EQ(leggiIntervallo(), QStringLiteral("600"));
}

// "Applica e chiudi" on a settings file that cannot be written: the user is
// told, and the open show runs with what the file holds.
TEST_F(Slide, UnsavedSettingsAreToldAndTheShowKeepsTheFile)
{
    const auto scegli = [](frmImposta *d) {
        QTest::mouseClick(d->campioni.at(18), Qt::LeftButton); // turquoise
        d->txtInterval->setText(QStringLiteral("600"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    };
    // 20 seconds and red differ both from the new choice and from the defaults, so the values
    // found later tell whether they came from the old file, the new choice or a fallback.
    const QByteArray prima = "[Impostazioni Slide-Show]\r\nIntervallo in secondi=20\r\nColore sfondo=255\r\n";
    const auto faults = testenv::faultsOf([&] {
        testenv::put(platform::settingsPath(), prima);
        frmImposta d;
        d.show();
        scegli(&d);
        // Success is judged from the file itself: the new colour can be read back only if the save
        // reached it. This must be read before the next line restores the old bytes.
        const bool scritto = leggiColore() == QStringLiteral("12632064");
        testenv::put(platform::settingsPath(), prima);
        return scritto;
    });
    for (const testenv::WriteFault &f : faults) {
        // Each fault starts from the same file and an empty message list, so the count of one
        // below belongs to this pass alone.
        testenv::put(platform::settingsPath(), prima);
        hooks.messages.clear();
        frmSlide s;
        hooks.onModal = [&](QDialog *dlg) {
            hooks.answer(platform::Answer::Ok);
            // Armed only here, once the show and the dialog have been built and have read the
            // file, so that the fault meets the save and not the preparation.
            testenv::ArmedFault armed(f);
            scegli(static_cast<frmImposta *>(dlg));
            return dlg->result();
        };
        hooks.expectModal(QStringLiteral("frmImposta"));
        s.apriImpostazioni();
        ASSERT_EQ(hooks.messages.size(), 1u) << f;
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di Errore"));
        EXPECT_EQ(hooks.lastText(),
                  QStringLiteral("Impossibile salvare le impostazioni dello Slide Show nel file "
                                 "Soluzione.ini.\r\n\r\nAccertarsi che la cartella del programma "
                                 "non sia protetta dalla scrittura e che il disco non sia pieno."));
        // Each key holds its old value or its new one, and the show follows the file.
        const QString intervallo = leggiIntervallo(), colore = leggiColore();
        EXPECT_TRUE(intervallo == QStringLiteral("20") || intervallo == QStringLiteral("600")) << f;
        EXPECT_TRUE(colore == QStringLiteral("255") || colore == QStringLiteral("12632064")) << f;
        // The two keys may end up mixed. A file left with 600 and 255, for example, must give an
        // interval of 600000 milliseconds on a red background.
        EXPECT_EQ(s.Timer1->interval(), intervallo.toInt() * 1000) << f;
        EXPECT_EQ(s.sfondo(), platform::bgr(colore.toUInt())) << f;
    }
}

TEST_F(Slide, IntervalBoxTakesDigitsOnly)
{
    frmImposta d;
    d.show();
    d.activateWindow();
    // Typed keys and focus need an active window, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.txtInterval->setFocus();
    d.txtInterval->clear();
    // Queued before typing, because the message opens in the middle of the key sequence.
    hooks.answer(platform::Answer::Ok);
    // "1" is accepted, "a" is refused with the one message, and "2" and "3" fill the box. "4" and
    // "5" no longer fit and are dropped without a message.
    QTest::keyClicks(d.txtInterval, QStringLiteral("1a2345"));
    EXPECT_EQ(d.txtInterval->text(), QStringLiteral("123"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione:"));
}

TEST_F(Slide, ColourChoiceOffersBlackCustomColours)
{
    frmImposta d;
    // Custom colours belong to the whole application, not to one dialog. The red placed here would
    // still be among them if the dialog did not turn them black before opening the chooser.
    QColorDialog::setCustomColor(3, Qt::red);
    bool nere = false;
    // Runs in place of the colour chooser, the only moment at which the custom colours offered to
    // the user can be checked. The colour returned counts as the user's choice.
    platform::setColorHook([&](const QColor &) {
        nere = true;
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            nere = nere && QColorDialog::customColor(i) == QColor(Qt::black);
        return QColor(10, 20, 30);
    });
    EXPECT_TRUE(testenv::clicca(&d, "cmdPersonalColors"));
    // Takes over from the hook above, which refers to a local of this test, and makes any further
    // opening of the chooser a failure.
    platform::setColorHook([](const QColor &) {
        ADD_FAILURE() << "unexpected colour chooser";
        return QColor();
    });
    EXPECT_TRUE(nere);
    EXPECT_EQ(d.picSfondoCorrente->palette().color(QPalette::Window), QColor(10, 20, 30));
    QColor applicato;
    d.applica = [&](int, const QColor &colore) { applicato = colore; };
    EXPECT_TRUE(testenv::clicca(&d, "cmdOK"));
    EXPECT_EQ(applicato, QColor(10, 20, 30));
}

// A keyboard user starts the show with Enter or Space on the picture, which
// has the focus when the window opens, and reaches the settings link by Tab.
TEST_F(Slide, KeysStartAndStopTheShowAndOpenTheSettings)
{
    tre();
    frmSlide s;
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    EXPECT_EQ(QApplication::focusWidget(), s.Picture1);
    // Keys are sent to the window rather than to a widget, so that Qt delivers them to whatever
    // has the focus, as with a real keyboard.
    QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.lblImposta);
    hooks.onModal = [](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmImposta"));
        return int(QDialog::Rejected);
    };
    QTest::keyClick(s.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(hooks.modalTitles.size(), 1u);
    // Return on the link opened the settings and must not have started the show as well.
    EXPECT_FALSE(s.Timer1->isActive());
    s.Picture1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_TRUE(s.picImposta->isHidden());
    // With the show running, the same picture takes the key as a stop: the timer halts and the
    // window closes.
    QTest::keyClick(s.windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_FALSE(s.isVisible());
}
