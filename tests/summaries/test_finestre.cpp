/*
 * Drives the yearly, quarterly and monthly invoice summary windows and their menu by simulated
 * clicks, then checks labels, titles, button states and messages. A test queues what the user
 * would do next, a path in hooks.files or a reply through hooks.answer, and then clicks the button
 * that consumes it. Windows that give way to one another are released by deferred deletion, so the
 * posted deletions are flushed before the screen is examined. The table returned by azioni() is
 * shared between tests and is set again after each one.
 */
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"
#include "summaries/Servizi.h"

#include "summaries/core/ArchivioProva.h"
#include "app/frmHelpForm.h"
#include "app/frmVardelio.h"
#include "support/TestEnv.h"
#include "platform/ShowWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace summaries;

namespace {

// Fixture for the summary windows. Tests reach a window either as a local that is never shown, or
// as a heap object found among the application's top-level widgets; the second kind is what
// TearDown has to clear away.
class FinestreTest : public prova::ArchivioTest {
protected:
    void TearDown() override
    {
        // A test may have stored lambdas that capture its own locals by reference. Those locals
        // are gone once the test body has returned, so the table is replaced before any window is
        // destroyed.
        azioni() = azioniStampa();
        // The summaries windows and menus, and the main menus they showed.
        const auto tops = QApplication::topLevelWidgets();
        // The loop runs over a list taken beforehand, so deleting a window does not disturb the
        // iteration. Windows declared as locals in a test were destroyed with its body and are no
        // longer in the list.
        for (QWidget *t : tops)
            if (qobject_cast<RiepilogoPeriodico *>(t) || qobject_cast<frmManagerFatt *>(t) ||
                qobject_cast<frmVardelio *>(t))
                delete t;
    }
    // Hidden windows are filtered out because a window that has been closed or replaced can stay
    // in the top-level list until it is deleted. An object of a class derived from T is returned
    // as well, since qobject_cast accepts it.
    template <class T> static std::vector<T *> visibili()
    {
        std::vector<T *> v;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *t : tops)
            if (auto *w = qobject_cast<T *>(t); w && w->isVisible())
                v.push_back(w);
        return v;
    }
    // Takes the texts in the order of the Etichetta values, from 0 to NumEtichette - 1, so that a
    // whole window can be compared in one check against a snapshot or against kVuote.
    static QStringList valori(const RiepilogoPeriodico &w)
    {
        QStringList l;
        for (int e = 0; e < NumEtichette; ++e)
            l << w.etichetta(Etichetta(e))->text();
        return l;
    }
    // Chooses `path` in the window's open-file dialog.
    void scegli(const QString &path) { hooks.files.push_back(path); }
};

// What valori() gives for a window with no summary on it: one empty text for each label. An empty
// label differs from "0,00", which is a computed result.
const QStringList kVuote = QStringList(NumEtichette, QString());

TEST_F(FinestreTest, MenuOpensEachSummaryAndEachClosingBringsItBack)
{
    // An empty table, set before the menu is opened, so that no per-customer action is connected
    // when the state of cmdCliente is checked below.
    azioni() = AzioniRiepiloghi();
    frmVardelio *principale = showMainMenu();
    EXPECT_TRUE(testenv::clicca(principale, "cmdRiepiloghi"));
    // Deferred deletions are normally carried out by a running event loop, and a test body has
    // none. Naming the DeferredDelete event type forces them now; without it, replaced windows
    // would still exist at the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visibili<frmVardelio>().empty());
    // An ASSERT, because the next line takes element 0.
    ASSERT_EQ(visibili<frmManagerFatt>().size(), 1u);
    frmManagerFatt *menu = visibili<frmManagerFatt>()[0];
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Riepiloghi fatture emesse"));
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowCloseButtonHint);
    // Nothing connected the per-customer summary: its button waits.
    EXPECT_FALSE(menu->cmdCliente->isEnabled());

    // A stray close request is ignored.
    menu->close();
    EXPECT_TRUE(menu->isVisible());

    // Each button is paired with the object name of the window it must open. The name is used for
    // the search because the three windows are of different classes.
    const std::pair<const char *, const char *> pulsanti[] = {{"cmdMese", "frmRiepMensFatt"},
                                                             {"cmdTrimestre", "frmRiepTrimFatt"},
                                                             {"cmdSlide", "frmRiepAnnFatt"}};
    for (const auto &[pulsante, nome] : pulsanti) {
        EXPECT_TRUE(testenv::clicca(menu, pulsante));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *w = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == QLatin1String(nome))
                w = t;
        ASSERT_TRUE(w) << nome;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(nome));
        EXPECT_TRUE(visibili<frmManagerFatt>().empty()) << nome;
        // The cast is unchecked: it relies on the three names in the table belonging to classes
        // derived from RiepilogoPeriodico.
        auto *r = static_cast<RiepilogoPeriodico *>(w);
        EXPECT_EQ(r->lblAnno->text(), QStringLiteral("Nessun anno solare selezionato"));
        EXPECT_EQ(valori(*r), kVuote);
        EXPECT_FALSE(r->cmdStampa->isEnabled());
        // Its close button, then the title bar's close box, bring the menu back.
        EXPECT_TRUE(testenv::clicca(r, "cmdChiudi"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(visibili<frmManagerFatt>().size(), 1u) << nome;
        // The menu that came back need not be the object that was clicked, so the pointer is taken
        // afresh before it is used again.
        menu = visibili<frmManagerFatt>()[0];
    }
    EXPECT_TRUE(testenv::clicca(menu, "cmdSlide"));
    visibili<frmRiepAnnFatt>()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(visibili<frmManagerFatt>().size(), 1u);
    menu = visibili<frmManagerFatt>()[0];

    // Leaving the summaries menu by its own button leads one level further up, to a single main
    // menu.
    EXPECT_TRUE(testenv::clicca(menu, "cmdChiudi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visibili<frmManagerFatt>().empty());
    EXPECT_EQ(visibili<frmVardelio>().size(), 1u);
}

TEST_F(FinestreTest, TheConnectedActionsRun)
{
    int stampe = 0;
    // The counter also records the button's state: a call with printing enabled adds 1, a call
    // with it disabled adds 100. A final value of 1 therefore means exactly one call, made while
    // the button was enabled.
    azioni().stampaAnnuale = [&](frmRiepAnnFatt &w) { stampe += w.cmdStampa->isEnabled() ? 1 : 100; };
    QWidget *cliente = nullptr;
    // A plain widget plays the customer summary. The action creates it, shows it and returns it,
    // and the captured pointer lets the test look at it afterwards.
    azioni().apriRiepilogoCliente = [&] {
        cliente = new QWidget;
        cliente->setAttribute(Qt::WA_DeleteOnClose);
        platform::showWindow(cliente);
        return cliente;
    };
    frmManagerFatt *menu = mostraMenuRiepiloghi();
    EXPECT_TRUE(testenv::clicca(menu, "cmdCliente"));
    ASSERT_NE(cliente, nullptr);
    EXPECT_TRUE(cliente->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visibili<frmManagerFatt>().empty());
    // TearDown recognises summary windows and menus by class and would pass over a plain QWidget,
    // so it is deleted here.
    delete cliente;

    // The annual window computes as soon as an archive is chosen, so one selection is enough to
    // make printing available.
    frmRiepAnnFatt w;
    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSeleziona"));
    EXPECT_TRUE(testenv::clicca(w.cmdStampa));
    EXPECT_EQ(stampe, 1);
}

TEST_F(FinestreTest, HelpShowsTheAreaTopic)
{
    QStringList mostrati;
    // Runs when a modal dialog comes up and notes title and body as one text, separated by a bar,
    // so that a single comparison covers both. Dialogs of another class add nothing to the list.
    hooks.onModal = [&](QDialog *d) {
        if (auto *h = qobject_cast<frmHelpForm *>(d))
            mostrati << h->lblTitolo->text() + QLatin1Char('|') + h->txtTesto->toPlainText();
        return 0;
    };
    // One expected dialog for each of the three clicks on cmdGuida below: two from the menu, to
    // see that a repeated opening gives the same text, and one from the monthly window.
    for (int i = 0; i < 3; ++i)
        hooks.expectModal(QStringLiteral("frmHelpForm"));
    frmManagerFatt *menu = mostraMenuRiepiloghi();
    EXPECT_TRUE(testenv::clicca(menu, "cmdGuida"));
    EXPECT_TRUE(testenv::clicca(menu, "cmdGuida"));
    frmRiepMensFatt w;
    EXPECT_TRUE(testenv::clicca(&w, "cmdGuida"));
    ASSERT_EQ(mostrati.size(), 3);
    const QString atteso = QStringLiteral("Riepiloghi delle fatture emesse|") +
                           paragrafiGuida().join(QStringLiteral("\n\n"));
    EXPECT_EQ(mostrati[0], atteso);
    EXPECT_EQ(mostrati[1], atteso);
    EXPECT_EQ(mostrati[2], atteso);
    // The expected text above is itself built from paragrafiGuida(), so this check ties the first
    // paragraph to a literal wording.
    EXPECT_TRUE(paragrafiGuida()[0].startsWith(QStringLiteral("La funzione Riepiloghi dà accesso")));
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(FinestreTest, AnnualWindowSummarisesTheChosenYearAtOnce)
{
    frmRiepAnnFatt w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Riepilogo annuale fatture"));
    // An empty path plays a dialog closed without a choice. The window must stay as it was opened,
    // with no year and printing off.
    scegli(QString()); // cancelled
    EXPECT_TRUE(testenv::clicca(&w, "cmdSeleziona"));
    EXPECT_EQ(w.lblAnno->text(), QStringLiteral("Nessun anno solare selezionato"));
    EXPECT_FALSE(w.cmdStampa->isEnabled());

    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSeleziona"));
    EXPECT_EQ(w.lblAnno->text(), QStringLiteral("Anno solare 2024"));
    EXPECT_EQ(w.lblFile->text(), archivio);
    EXPECT_EQ(w.etichetta(TotLordo)->text(), QStringLiteral("3160,38"));
    EXPECT_EQ(w.lblEmesse->text(), QStringLiteral("7"));
    EXPECT_TRUE(w.cmdStampa->isEnabled());
    // The window is never shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the label would appear if the window did, which shows that it is hidden on its own
    // account.
    EXPECT_FALSE(w.lblFile->isVisibleTo(&w));
    EXPECT_FALSE(w.lblEmesse->isVisibleTo(&w));

    // Any name is accepted; the year label takes its first four characters.
    const QString copia = folder.file(QStringLiteral("Copia.iva"));
    // The copy holds a single invoice, so the figures must fall from 3160,38 and 7 to 122,00 and
    // 1. Adding to the previous summary would give 3282,38 and 8 instead.
    ASSERT_TRUE(prova::scrivi(copia, {prova::kAnno[0]}));
    scegli(copia);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSeleziona"));
    EXPECT_EQ(w.lblAnno->text(), QStringLiteral("Anno solare Copi"));
    EXPECT_EQ(w.etichetta(TotLordo)->text(), QStringLiteral("122,00"));
    EXPECT_EQ(w.lblEmesse->text(), QStringLiteral("1"));
    EXPECT_TRUE(hooks.messages.empty());
}

// The archive chosen is the window's own: a path another hand writes into
// the hidden lblFile changes no summary.
TEST_F(FinestreTest, ThePeriodSummaryIsOfTheArchiveChosen)
{
    const QString altro = folder.file(QStringLiteral("1999.iva"));
    ASSERT_TRUE(prova::scrivi(altro, {prova::kAnno[3]}));
    frmRiepTrimFatt t;
    frmRiepMensFatt m;
    // Chooses an archive, optionally overwrites the path label, asks for the first period of the
    // window (quarter 1 or the first month entry) and returns the label texts. The overwrite comes
    // after the choice, because choosing an archive fills lblFile itself.
    const auto riepilogo = [&](RiepilogoPeriodico *w, const QString &scelto, const QString &scritto) {
        scegli(scelto);
        EXPECT_TRUE(testenv::clicca(w, "cmdSeleziona"));
        if (!scritto.isEmpty())
            w->lblFile->setText(scritto);
        if (w == &t) {
            EXPECT_TRUE(testenv::clicca(t.optTrim[1]));
        } else {
            m.cboMese->setCurrentIndex(0);
            EXPECT_TRUE(testenv::clicca(&m, "cmdMostra"));
        }
        return valori(*w);
    };
    for (RiepilogoPeriodico *w : std::initializer_list<RiepilogoPeriodico *>{&t, &m}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QStringList scelto = riepilogo(w, archivio, {});
        // The two archives have to give different figures in this period. If they were equal, the
        // next check would pass whichever file the window had read.
        ASSERT_NE(scelto, riepilogo(w, altro, {}));
        EXPECT_EQ(riepilogo(w, archivio, altro), scelto);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(FinestreTest, AnArchiveThatCannotBeReadLeavesEveryWindowAsItWas)
{
    // Three paths that cannot be used: a file that does not exist, a directory with an archive's
    // name, and a file name of 304 characters. The first two must bring up an error; the third
    // never gets out of the dialog.
    const QString mancante = folder.file(QStringLiteral("2031.iva"));
    const QString cartella = folder.file(QStringLiteral("2030.iva"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    const QString lungo = folder.file(QString(300, QLatin1Char('a')) + QStringLiteral(".iva"));

    frmRiepAnnFatt a;
    frmRiepTrimFatt t;
    frmRiepMensFatt m;
    // Each window is first brought to a complete summary in its own way: the annual one by the
    // choice alone, the quarterly one with an option, the monthly one with a month and cmdMostra.
    // Only then is there something that a failed choice could destroy.
    for (RiepilogoPeriodico *w : std::initializer_list<RiepilogoPeriodico *>{&a, &t, &m}) {
        scegli(archivio);
        if (w == &a)
            EXPECT_TRUE(testenv::clicca(&a, "cmdSeleziona"));
        else if (w == &t) {
            EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
            EXPECT_TRUE(testenv::clicca(t.optTrim[1]));
        } else {
            EXPECT_TRUE(testenv::clicca(&m, "cmdSeleziona"));
            m.cboMese->setCurrentIndex(2);
            EXPECT_TRUE(testenv::clicca(&m, "cmdMostra"));
        }
        // Title and figures are recorded once and compared after each bad path, so damage that
        // builds up over the three attempts is noticed too.
        const QString titolo = w->windowTitle();
        const QStringList prima = valori(*w);
        for (const QString &p : {mancante, cartella, lungo}) {
            hooks.messages.clear();
            scegli(p);
            // A reply is queued only where a message box is due. For the long path none appears,
            // and the reply would be left over for a later box.
            if (p != lungo)
                hooks.answer(platform::Answer::Ok);
            if (w == &a)
                EXPECT_TRUE(testenv::clicca(&a, "cmdSeleziona"));
            else if (w == &t)
                EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
            else
                EXPECT_TRUE(testenv::clicca(&m, "cmdSeleziona"));
            if (p == lungo) { // too long for the dialog: as if cancelled
                EXPECT_TRUE(hooks.messages.empty());
            } else {
                ASSERT_EQ(hooks.messages.size(), 1u) << w->objectName().toStdString();
                EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
                EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Messaggio di errore"));
                EXPECT_EQ(hooks.messages[0].text, QStringLiteral("L'anno solare selezionato non è un file valido."));
            }
            EXPECT_EQ(w->lblAnno->text(), QStringLiteral("Anno solare 2024"));
            EXPECT_EQ(w->lblFile->text(), archivio);
            EXPECT_EQ(w->windowTitle(), titolo);
            EXPECT_EQ(valori(*w), prima);
            // The old summary is still on screen and still valid, so it can still be printed.
            EXPECT_TRUE(w->cmdStampa->isEnabled());
        }
    }
    // Trying to read a missing archive must not create an empty one in its place.
    EXPECT_FALSE(QFileInfo::exists(mancante));

    // The archive vanishes after the choice: the quarter is not shown as empty.
    hooks.messages.clear();
    // The quarter window still has this archive chosen, and a click on another quarter reads the
    // file again. With the file gone the labels must go blank and printing must go off, rather
    // than leave the first quarter's figures under a new title.
    QFile::remove(archivio);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(t.optTrim[2]));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Messaggio di errore"));
    EXPECT_FALSE(t.cmdStampa->isEnabled());
    EXPECT_EQ(valori(t), kVuote);
    EXPECT_FALSE(QFileInfo::exists(archivio));
}

TEST_F(FinestreTest, AnUnreadableAmountWarnsOnceAndKeepsPrintingOff)
{
    auto fatture = prova::kAnno;
    // A point in place of the decimal comma in one column and a word in another: two bad amounts
    // in two different invoices, which must still lead to one warning.
    fatture[0].iva22 = "22.00";
    fatture[5].pagato = "ventuno";
    ASSERT_TRUE(prova::scrivi(archivio, fatture));
    frmRiepAnnFatt w;
    scegli(archivio);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSeleziona"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: importi non validi"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Impossibile calcolare il totale."));
    // The columns holding a bad amount show 0,00, while a column without one keeps its sum, as
    // 2149,50 does here. The field iva22 is the one that feeds the label Imposta20.
    EXPECT_EQ(w.etichetta(Imposta20)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.etichetta(TotPagato)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.etichetta(Tot20)->text(), QStringLiteral("2149,50"));
    EXPECT_FALSE(w.cmdStampa->isEnabled());

    // The quarter without the bad amounts prints; the one with them does not.
    frmRiepTrimFatt t;
    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
    // The annual window's warning is still in the list and would be counted with those of the
    // quarter window.
    hooks.messages.clear();
    EXPECT_TRUE(testenv::clicca(t.optTrim[2]));
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(t.cmdStampa->isEnabled());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(t.optTrim[1]));
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_FALSE(t.cmdStampa->isEnabled());
}

TEST_F(FinestreTest, QuarterWindowWaitsForAQuarterAfterEachArchiveChoice)
{
    frmRiepTrimFatt t;
    EXPECT_EQ(t.windowTitle(), QStringLiteral(" Riepilogo fatture per trimestre IVA"));
    EXPECT_FALSE(t.fraTrimIVA->isEnabled());
    EXPECT_EQ(t.fraTrimIVA->title(), QStringLiteral(" Seleziona trimestre IVA "));
    EXPECT_EQ(t.optTrim[1]->toolTip(), QStringLiteral(" Trimestre gennaio, febbraio, marzo "));

    // True only when the four options are all unchecked and all enabled, which is the state of
    // waiting for a quarter. The options are indexed by quarter number, so the loop runs from 1 to
    // 4.
    auto nessunaAccesa = [&] {
        for (int q = 1; q <= 4; ++q)
            if (t.optTrim[q]->isChecked() || !t.optTrim[q]->isEnabled())
                return false;
        return true;
    };
    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
    // Choosing an archive already changes the title, although no quarter is on and nothing has
    // been computed.
    EXPECT_EQ(t.windowTitle(), QStringLiteral(" Riepilogo fatture differite per trimestre IVA"));
    EXPECT_TRUE(nessunaAccesa());
    EXPECT_FALSE(t.cmdStampa->isEnabled());
    EXPECT_EQ(valori(t), kVuote);

    EXPECT_TRUE(testenv::clicca(t.optTrim[2]));
    EXPECT_EQ(t.windowTitle(), QStringLiteral(" Riepilogo fatture 2° trimestre IVA (aprile, maggio, giugno)"));
    EXPECT_EQ(t.etichetta(TotLordo)->text(), QStringLiteral("1543,65"));
    EXPECT_EQ(t.lblEmesse->text(), QStringLiteral("2"));
    EXPECT_TRUE(t.cmdStampa->isEnabled());
    // Clicking the option that is on recomputes and keeps it on.
    EXPECT_TRUE(testenv::clicca(t.optTrim[2]));
    EXPECT_TRUE(t.optTrim[2]->isChecked());
    EXPECT_TRUE(testenv::clicca(t.optTrim[3]));
    EXPECT_FALSE(t.optTrim[2]->isChecked());
    // A quarter's total may be negative and is shown with its sign.
    EXPECT_EQ(t.etichetta(TotLordo)->text(), QStringLiteral("-44,00"));
    // The exempt row of a quarter without exempt amounts after one with them.
    EXPECT_TRUE(testenv::clicca(t.optTrim[1]));
    EXPECT_EQ(t.etichetta(Tot00)->text(), QStringLiteral("12,34"));
    EXPECT_TRUE(testenv::clicca(t.optTrim[4]));
    EXPECT_EQ(t.etichetta(Tot00)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.etichetta(Imposta00)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.windowTitle(), frmRiepTrimFatt::titoloTrimestre(4));

    scegli(QString()); // cancel keeps the quarter
    EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
    EXPECT_TRUE(t.optTrim[4]->isChecked());
    EXPECT_TRUE(t.cmdStampa->isEnabled());

    // The same archive is chosen again, and that alone clears the quarter, the figures and the
    // title. Unlike a cancelled dialog, a completed choice starts over even when the path has not
    // changed.
    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
    EXPECT_TRUE(nessunaAccesa());
    EXPECT_FALSE(t.cmdStampa->isEnabled());
    EXPECT_EQ(valori(t), kVuote);
    EXPECT_EQ(t.windowTitle(), QStringLiteral(" Riepilogo fatture differite per trimestre IVA"));
}

TEST_F(FinestreTest, MonthlyWindowShowsThePickedMonthOnDemand)
{
    frmRiepMensFatt m;
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mensile"));
    // The list holds twelve entries but none is current, so the text is empty until a month is
    // picked.
    EXPECT_EQ(m.cboMese->currentText(), QString());
    EXPECT_EQ(m.cboMese->count(), 12);
    EXPECT_FALSE(m.cboMese->isEditable());
    EXPECT_FALSE(m.cmdMostra->isEnabled());
    EXPECT_EQ(m.fraTrimIVA->title(), QStringLiteral(" Seleziona mese: "));

    scegli(archivio);
    EXPECT_TRUE(testenv::clicca(&m, "cmdSeleziona"));
    EXPECT_TRUE(m.cmdMostra->isEnabled());
    // cmdMostra is enabled by the archive alone, so it can be clicked with no month picked. The
    // window then answers with a message and leaves title and labels untouched.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&m, "cmdMostra"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: nessun mese selezionato"));
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Per ottenere il riepilogo, è prima necessario selezionare il mese di interesse."));
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mensile"));
    EXPECT_EQ(valori(m), kVuote);

    // On a list that cannot be edited, setCurrentText() selects the entry with that text and does
    // nothing if there is none, so the spelling has to match the list.
    m.cboMese->setCurrentText(QStringLiteral("Aprile"));
    EXPECT_TRUE(testenv::clicca(m.cmdMostra));
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mese di aprile anno solare 2024"));
    EXPECT_EQ(m.etichetta(TotLordo)->text(), QStringLiteral("1230,40"));
    EXPECT_EQ(m.lblEmesse->text(), QStringLiteral("1"));
    EXPECT_TRUE(m.cmdStampa->isEnabled());

    // Picking another month changes nothing until "Mostra Riepilogo".
    m.cboMese->setCurrentText(QStringLiteral("Dicembre"));
    EXPECT_EQ(m.etichetta(TotLordo)->text(), QStringLiteral("1230,40"));

    // A new archive keeps the picked month.
    const QString altro = folder.file(QStringLiteral("2023.iva"));
    // The second archive holds the same invoices under another name, so the year in the title can
    // only come from the file name.
    ASSERT_TRUE(prova::scrivi(altro, prova::kAnno));
    scegli(altro);
    EXPECT_TRUE(testenv::clicca(&m, "cmdSeleziona"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mensile"));
    EXPECT_EQ(valori(m), kVuote);
    EXPECT_FALSE(m.cmdStampa->isEnabled());
    EXPECT_EQ(m.cboMese->currentText(), QStringLiteral("Dicembre"));
    // The month kept from before is enough: one click gives the summary for December 2023.
    EXPECT_TRUE(testenv::clicca(&m, "cmdMostra"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mese di dicembre anno solare 2023"));
    EXPECT_EQ(m.etichetta(TotLordo)->text(), QStringLiteral("26,00"));
}

} // namespace

namespace {

TEST_F(FinestreTest, EachRateRowShowsItsRateBesideItsThreeLabels)
{
    frmRiepAnnFatt w;
    // The names of the first row say 20 while the rate on screen is 22%, so the table states the
    // visible text separately from the label names.
    const struct {
        const char *nome, *testo;
        Etichetta imponibile, imposta, totale;
    } righe[] = {{"img20", "22%", Impone20, Imposta20, Tot20}, {"img10", "10%", Impone10, Imposta10, Tot10},
                 {"img04", "4%", Impone04, Imposta04, Tot04},   {"img02", "2%", Impone02, Imposta02, Tot02},
                 {"img00", "0%", Impone00, Imposta00, Tot00}};
    for (const auto &r : righe) {
        const QLabel *aliquota = w.findChild<QLabel *>(QString::fromLatin1(r.nome));
        ASSERT_NE(aliquota, nullptr) << r.nome;
        EXPECT_EQ(aliquota->text(), QString::fromLatin1(r.testo));
        // The row's labels stand on the rate's line, left to right.
        const int y = aliquota->geometry().top();
        // Holds the left edge of the previous item and moves on at each step. Each label must
        // start strictly further right, in the order taxable amount, tax, total, so two labels at
        // the same place would fail.
        int x = aliquota->geometry().left();
        for (Etichetta e : {r.imponibile, r.imposta, r.totale}) {
            const QLabel *l = w.etichetta(e);
            EXPECT_EQ(l->objectName(), nomeEtichetta(e));
            EXPECT_EQ(l->geometry().top(), y) << r.nome;
            EXPECT_GT(l->geometry().left(), x) << r.nome;
            x = l->geometry().left();
        }
    }
}

} // namespace
