// Esc in every window the main menu leads to, pressed as a user presses it, in
// the program's own event loop and with the program's own rule that the last
// window closed ends it: Esc either does nothing (the menus, and the windows
// where a record is typed, which keep the typing) or closes the window through
// its own close, after which the window that called it, or the main menu, is
// on screen again. The program never ends.
#include "app/frmInfoFatture.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmMag.h"
#include "articles/frmSlide.h"
#include "articles/MenuElenchi.h"
#include "customers/frmScheda.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/ShellServices.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "tools/frmLogo.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// One step of the way to a window: given the window on screen, it opens the
// next one and returns it when it opens modeless (a modal one arrives through
// the modal hook).
using Passo = std::function<QWidget *(QWidget *)>;

// Finds a window on screen by its object name, or returns null. Several windows can carry the same
// name, so the active one wins; otherwise the last match in Qt's list is returned, which is why
// the loop goes on after a first match.
QWidget *visibile(const QString &nome)
{
    QWidget *trovata = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nome) {
            if (w == QApplication::activeWindow())
                return w;
            trovata = w;
        }
    return trovata;
}

// Turns a handler without arguments into a step. The handler's return value is dropped and the
// step returns null, so this suits handlers that open a modal window: that window reaches modale()
// through the hook while the handler is still running. A handler whose returned window matters
// needs its own lambda, as in editor and riepilogo.
template <class T, class R>
Passo premi(R (T::*gestore)())
{
    return [gestore](QWidget *w) -> QWidget * {
        T *t = qobject_cast<T *>(w);
        // EXPECT is used because an ASSERT returns without a value and would not compile in a
        // lambda that returns a pointer.
        EXPECT_NE(t, nullptr) << "the way expected another window than " << w->objectName().toStdString();
        if (t)
            (t->*gestore)();
        return nullptr;
    };
}

// A press that opens a window modeless, named `finestra`.
template <class T, class R>
Passo apre(R (T::*gestore)(), const char *finestra)
{
    // The press itself yields null, so the window is looked up by name afterwards. If it did not
    // open, null goes back to avanza, the walk ends there, and prova also reports that Esc was
    // never pressed.
    return [gestore, finestra](QWidget *w) -> QWidget * {
        premi(gestore)(w);
        QWidget *aperta = visibile(QString::fromLatin1(finestra));
        EXPECT_NE(aperta, nullptr) << finestra << " did not open";
        return aperta;
    };
}

// A click on a push button of the window.
Passo clic(const char *pulsante)
{
    // Serves buttons reached by object name instead of through a handler. QAbstractButton::click()
    // does nothing on a disabled button, in which case the next window never arrives and the row
    // fails in prova.
    return [pulsante](QWidget *w) -> QWidget * {
        auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(pulsante));
        EXPECT_NE(b, nullptr) << pulsante;
        if (b)
            b->click();
        return nullptr;
    };
}

// Writes a text into a box of the window.
Passo scrivi(const char *casella, const char *testo)
{
    return [casella, testo](QWidget *w) -> QWidget * {
        auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(casella));
        EXPECT_NE(e, nullptr) << casella;
        if (e)
            e->setText(QString::fromUtf8(testo));
        return nullptr;
    };
}

// Joins several actions on one window into a single step. This is needed because avanza goes on
// only with a window that a step returns or that the modal hook delivers: a step that merely ticks
// an option would end the walk. In {sceltaBackup, paginaBackup} the first action chooses and
// returns null, the second opens the next page. Every action receives the same starting window,
// and the last window returned by any of them is the result.
Passo insieme(std::vector<Passo> passi)
{
    return [passi](QWidget *w) -> QWidget * {
        QWidget *aperta = nullptr;
        for (const Passo &p : passi)
            if (QWidget *a = p(w))
                aperta = a;
        return aperta;
    };
}

// The title each window has when the user meets it on these ways.
QString didascalia(const std::string &finestra)
{
    // Keyed by object name, so a window reached by several ways, such as frmHelpForm, must show
    // the same title on each. A leading blank is part of the title and is compared too.
    static const std::map<std::string, QString> titoli = {
        {"frmVardelio", QStringLiteral(" Bolmeris 3.0")},
        {"frmHelpForm", QStringLiteral(" Guida in linea")},
        {"frmInfo", QStringLiteral("Informazioni su Bolmeris 3.0")},
        {"frmInfoFatture", QStringLiteral("Bolmeris 3.0")},
        {"frmEmail", QStringLiteral(" Invio e-mail")},
        {"frmScheda", QStringLiteral("Gestione clienti")},
        {"frmFindInviata", QStringLiteral("Trova cliente")},
        {"frmStampa", QStringLiteral(" Stampa scheda corrente")},
        {"frmBakClienti", QStringLiteral("Gestione backup archivio clienti")},
        {"frmBakClienti01", QStringLiteral("Creazione backup archivio clienti")},
        {"frmRipClienti01", QStringLiteral("Ripristino backup archivio clienti")},
        {"frmCalcIva", QStringLiteral("Controllo partita IVA")},
        {"frmCF", QStringLiteral("Controllo codice fiscale")},
        {"frmCarta", QStringLiteral("Controllo carta di credito")},
        {"frmMag", QStringLiteral("Gestione magazzino")},
        {"frmFindArticolo", QStringLiteral("Trova articolo")},
        {"frmBakMag", QStringLiteral("Gestione backup magazzino")},
        // The card shows no article: the code after the words is empty.
        {"frmFotoArticolo", QStringLiteral(" Foto articolo ")},
        {"frmCento", QStringLiteral(" Foto articolo")},
        {"frmSlide", QStringLiteral(" Bolmeris - Slide Show")},
        {"frmImposta", QStringLiteral(" Impostazioni Slide Show")},
        {"frmEAN13", QStringLiteral(" Crea codice a barre EAN13")},
        {"frmInventari", QStringLiteral(" Inventario articoli")},
        {"frmInventa", QStringLiteral("Inventario completo")},
        {"frmListini", QStringLiteral(" Listino prezzi")},
        {"frmListinoCompleto", QStringLiteral("Listino prezzi completo")},
        {"frmSelezione", QStringLiteral(" Bolmeris - Selezione archivio annuale")},
        {"frmChkDate", QStringLiteral(" Controllo formato data")},
        {"frmSetNumFatt", QStringLiteral(" Impostazioni archivio fatture")},
        // The year choice opens the current year.
        {"frmFattura", QStringLiteral("Gestione fatture - Anno solare ") + QDate::currentDate().toString(QStringLiteral("yyyy"))},
        {"frmNote", QStringLiteral(" Importa note")},
        {"frmStampaFatt", QStringLiteral(" Stampa fattura")},
        {"frmFindFatt", QStringLiteral("Trova fattura")},
        {"frmToExcel01", QStringLiteral(" Esporta archivio in foglio di MS Excel")},
        {"frmEliminaFatt", QStringLiteral("Eliminazione fattura")},
        {"frmBakFatt00", QStringLiteral("Gestione backup fatture")},
        {"frmBakFatt01", QStringLiteral("Creazione backup fatture anno solare ") + QDate::currentDate().toString(QStringLiteral("yyyy"))},
        {"frmRipFatt01", QStringLiteral("Ripristino backup fatture anno solare ") + QDate::currentDate().toString(QStringLiteral("yyyy"))},
        {"frmLogo", QStringLiteral("Importa/Modifica logo azienda")},
        {"frmScritta", QStringLiteral(" Creazione logo testuale")},
        {"frmImpClienti02", QStringLiteral("Importa dati cliente")},
        {"frmImpArt", QStringLiteral("Importa dati articolo")},
        {"frmManagerFatt", QStringLiteral("Riepiloghi fatture emesse")},
        {"frmRiepAnnFatt", QStringLiteral(" Riepilogo annuale fatture")},
        {"frmRiepTrimFatt", QStringLiteral(" Riepilogo fatture per trimestre IVA")},
        {"frmRiepMensFatt", QStringLiteral(" Riepilogo fatture mensile")},
        {"frmRiepClienteDif", QStringLiteral(" Riepilogo fatture per cliente")},
    };
    const auto t = titoli.find(finestra);
    // A name without an entry fails here and yields an empty title, so the end iterator is never
    // read.
    EXPECT_NE(t, titoli.end()) << finestra << " has no title in the table";
    return t == titoli.end() ? QString() : t->second;
}

// Chiude asks that the window is hidden or deleted after Esc and, if it is a dialog that still
// exists, that its result is Rejected. Inerte asks that it is still visible and that the typed
// text is unchanged.
enum class Esc { Chiude, Inerte };

// One walk of the test. The name in finestra is checked against the object name of the window
// reached and is also the key into the title table.
struct Riga {
    const char *finestra;     // the window Esc is pressed in
    std::vector<Passo> passi; // from the main menu to it
    Esc esc;
    // Not necessarily the window that made the last step: frmSlide is opened from frmFotoArticolo,
    // yet frmMag is the one expected on screen. For an Inerte row it is the window itself.
    const char *poi;              // the window on screen after Esc
    // Null when nothing is typed. The text is compared after Esc only in Inerte rows; in a Chiude
    // row, such as the last one with txtCodice, it just puts the focus and some typing in the box
    // first.
    const char *casella = nullptr; // a box typed into before Esc
};

// The ways into the areas.
const Passo clienti = apre(&frmVardelio::cmdClienti_Click, "frmScheda");
const Passo magazzino = apre(&frmVardelio::cmdMagazzino_Click, "frmMag");
const Passo fatture = apre(&frmVardelio::cmdFatture_Click, "frmSelezione");
// cmdAnno_Click returns the editor it opens, and that pointer has to reach avanza for the walk to
// go on; premi would drop it.
const Passo editor = [](QWidget *w) -> QWidget * {
    auto *s = qobject_cast<frmSelezione *>(w);
    EXPECT_NE(s, nullptr);
    return s ? s->cmdAnno_Click() : nullptr;
};
const Passo riepiloghi = apre(&frmVardelio::cmdRiepiloghi_Click, "frmManagerFatt");
template <class R>
Passo riepilogo(R (summaries::frmManagerFatt::*gestore)())
{
    // Hands the handler's own return value on as the next window, so no lookup by name is needed,
    // unlike in apre.
    return [gestore](QWidget *w) -> QWidget * {
        auto *m = qobject_cast<summaries::frmManagerFatt *>(w);
        EXPECT_NE(m, nullptr);
        return m ? (m->*gestore)() : nullptr;
    };
}
// The editor showing a stored invoice, as deleting asks: the year's first,
// stored for the purpose.
const Passo mostrata = [](QWidget *w) -> QWidget * {
    // Returns null and opens nothing, so it works only inside insieme, followed by the press that
    // opens the next window.
    auto *f = qobject_cast<frmFattura *>(w);
    EXPECT_NE(f, nullptr);
    if (f) {
        // The record is written through a separate archive object on the editor's own file, which
        // is closed again before the editor is asked to show record 1.
        invoices::ArchivioAnnuale archivio(f->archivioAperto());
        EXPECT_TRUE(archivio.open());
        EXPECT_TRUE(archivio.scrivi(1, invoices::valoriVuoti()));
        archivio.close();
        EXPECT_TRUE(f->mostraRecord(1));
    }
    return nullptr;
};
// The backup wizard's start page, with an option chosen, goes on to its page.
const Passo paginaBackup = premi(&shared::PaginaInizialeBackup::cmdAvanti_Click);
// Only selects an option on the start page; paginaBackup must follow on the same window, within
// insieme. The customer and the invoice wizards share these steps, because both start pages cast
// to shared::PaginaInizialeBackup.
const Passo sceltaBackup = premi(&shared::PaginaInizialeBackup::optBakDDT_Click);
const Passo sceltaRipristino = premi(&shared::PaginaInizialeBackup::optRipDDT_Click);

// Walks one row at a time. prova starts the event loop and opens the main menu, avanza takes the
// steps, modale brings in each modal window, and premiEsc presses the key and checks the result
// once the steps are used up. All of it happens in nested calls inside one timer callback, with
// the position kept in the members.
class EscTest : public testenv::AppTest {
protected:
    void TearDown() override { chiudiNuove(); }

    // Runs the row inside the application's event loop, quitting when the last
    // window closes, as the program does.
    void prova(const Riga &r)
    {
        SCOPED_TRACE(r.finestra);
        m_riga = &r;
        // The position and the flag start afresh for each row; m_foto deliberately does not, so
        // picture numbers go on through the test.
        m_prossimo = 0;
        m_premuto = false;
        // From here on a modal dialog is handed to modale, whose return value stands for the
        // dialog's result.
        hooks.onModal = [this](QDialog *d) { return modale(d); };
        bool ultimaChiusa = false;
        // Records the signal itself, so an Esc that closes the last window is noticed even though
        // the walk ends the loop on its own anyway. The connection is removed below because the
        // lambda refers to a local variable.
        const auto c = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ultimaChiusa = true; });
        QApplication::setQuitOnLastWindowClosed(true);
        // Queued so that the walk begins once exec() is running: exit() has no effect on a loop
        // that has not started. When avanza returns, the whole row, Esc included, is over and
        // every modal call has unwound.
        QTimer::singleShot(0, [this] {
            avanza(platform::openMainMenu());
            QCoreApplication::exit(0);
        });
        QApplication::exec();
        // The setting belongs to the whole application, so it is turned off before chiudiNuove
        // deletes the remaining windows.
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::disconnect(c);
        hooks.onModal = nullptr;
        // Catches a way that stopped early, for instance at a press that opened nothing, which
        // would otherwise pass with no check made.
        EXPECT_TRUE(m_premuto) << "Esc was never pressed";
        EXPECT_FALSE(ultimaChiusa) << "the program ended";
        EXPECT_FALSE(hooks.ended) << "the program ended";
        for (const auto &m : hooks.messages)
            ADD_FAILURE() << "unexpected box: " << m.title.toStdString() << " / " << m.text.toStdString();
        // Emptied so that a box reported for this row is not reported again for the next.
        hooks.messages.clear();
        chiudiNuove();
    }

private:
    const Riga *m_riga = nullptr;
    // Index in passi of the next step to take; equal to the size when the window on screen is the
    // one to test.
    size_t m_prossimo = 0;
    bool m_premuto = false;
    int m_foto = 0;
    // The windows that existed when the fixture was built. chiudiNuove leaves them alone; the
    // pointers are only compared, never followed.
    std::set<QWidget *> m_prima = topLevels();

    // The list is kept in a variable because both iterators must come from the same one, and each
    // call of topLevelWidgets() returns a new list.
    static std::set<QWidget *> topLevels()
    {
        const auto l = QApplication::topLevelWidgets();
        return {l.begin(), l.end()};
    }

    // Deletes the windows the row left (whatever their close steps).
    void chiudiNuove()
    {
        // Windows that have already asked for deleteLater go first, so they are not collected
        // below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting one window may take another with it. A QPointer then turns null, and deleting
        // null does nothing. Windows with a parent are skipped, since the parent deletes them.
        std::vector<QPointer<QWidget>> nuove;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!m_prima.count(w) && !w->parentWidget())
                nuove.emplace_back(w);
        for (const auto &w : nuove)
            delete w.data();
    }

    // Both the focus widget used for the key press and the preference in visibile depend on which
    // window is active.
    static void attiva(QWidget *w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
    }

    // Called by the hook in place of the dialog's own loop, so the handler that opened the dialog
    // waits until this returns. A dialog still visible at the end, such as frmFotoArticolo after
    // Esc closed frmCento above it, is answered as Rejected; one already closed gives its own
    // result.
    int modale(QDialog *d)
    {
        attiva(d);
        avanza(d);
        // A window the way went through is left as Esc's window left it.
        return d->isVisible() ? int(QDialog::Rejected) : d->result();
    }

    // Takes one step, then goes on in the window it led to. A modeless window is returned by the
    // step and handled here; a modal one comes back into this function through modale, before the
    // step returns. For {clienti, cmdTrova_Click}: step 0 returns frmScheda, step 1 opens
    // frmFindInviata through the hook, and there m_prossimo is 2, the size, so Esc is pressed.
    void avanza(QWidget *w)
    {
        if (!w)
            return;
        if (m_prossimo == m_riga->passi.size()) {
            premiEsc(w);
            return;
        }
        // The index must move on before the step runs: a modal window opened by the step re-enters
        // avanza during the call and would otherwise repeat the same step.
        const Passo &p = m_riga->passi[m_prossimo++];
        if (QWidget *aperta = p(w)) {
            attiva(aperta);
            avanza(aperta);
        }
    }

    // With BOLMERIS_SCREENSHOTS naming a folder, every window of the walk is
    // saved there as a picture, so a change meant to move no pixel can be
    // compared window by window.
    void fotografa(QWidget *w)
    {
        // Called from premiEsc only, so it pictures the window each row ends at, before any typing
        // or Esc.
        const QString cartella = qEnvironmentVariable("BOLMERIS_SCREENSHOTS");
        if (cartella.isEmpty())
            return;
        QDir().mkpath(cartella);
        // The running number, padded to two digits, keeps apart rows that end at the same window:
        // the first two files are 00_frmVardelio.png and 01_frmHelpForm.png.
        const QString nome = QStringLiteral("%1_%2.png").arg(m_foto++, 2, 10, QLatin1Char('0')).arg(w->objectName());
        EXPECT_TRUE(w->grab().save(QDir(cartella).filePath(nome))) << nome.toStdString();
    }

    // Checks that the walk reached the right window, types if the row asks for it, presses Esc and
    // compares the outcome. For a modal window this runs while the handlers that opened it are
    // still waiting, so the final check sees the screen before they resume.
    void premiEsc(QWidget *w)
    {
        const Riga &r = *m_riga;
        EXPECT_EQ(w->objectName().toStdString(), std::string(r.finestra));
        EXPECT_EQ(w->windowTitle(), didascalia(r.finestra));
        fotografa(w);
        // Esc may delete the window, not just hide it. The QPointer then reads null, where w would
        // dangle, so only finestra is used after the key press.
        QPointer<QWidget> finestra = w;
        const QString scritto = QStringLiteral("Rossi");
        QLineEdit *casella = nullptr;
        if (r.casella) {
            casella = w->findChild<QLineEdit *>(QString::fromLatin1(r.casella));
            EXPECT_NE(casella, nullptr) << r.casella;
            if (casella) {
                casella->setFocus();
                // Emptied first, so the text expected after Esc is exactly what was typed,
                // whatever the box held before. Real key presses are sent instead of setText, as a
                // user's typing would arrive.
                casella->clear();
                QTest::keyClicks(casella, scritto);
            }
        }
        // The key goes to the widget with the focus, as from a keyboard, so that widget gets Esc
        // before its window does. If nothing has the focus, or it lies in another window, the
        // window receives the key directly.
        QWidget *bersaglio = QApplication::focusWidget();
        if (!bersaglio || bersaglio->window() != w)
            bersaglio = w;
        m_premuto = true;
        QTest::keyClick(bersaglio, Qt::Key_Escape);
        // Lets whatever the key press has queued run before the state is read.
        QCoreApplication::processEvents();

        if (r.esc == Esc::Inerte) {
            EXPECT_TRUE(finestra && finestra->isVisible()) << "Esc closed the window";
            if (casella && finestra) {
                EXPECT_EQ(casella->text(), scritto) << "Esc lost the typing";
            }
        } else {
            // Deleted and hidden both count as closed. The cast below gives null for a deleted
            // window, so the result is read only from a dialog that still exists.
            EXPECT_TRUE(!finestra || !finestra->isVisible()) << "Esc left the window open";
            if (auto *d = qobject_cast<QDialog *>(finestra.data())) {
                EXPECT_EQ(d->result(), int(QDialog::Rejected));
            }
        }
        EXPECT_NE(visibile(QString::fromLatin1(r.poi)), nullptr) << r.poi << " is not on screen";
    }
};

} // namespace

// All rows run in one fixture. Between them prova removes the windows and the messages, but files
// written into the program folder by one row are not removed by it.
TEST_F(EscTest, EveryWindowOfTheMainMenuKeepsOrClosesOnEscAndTheProgramGoesOn)
{
    using namespace articles;
    using namespace customers;
    using namespace shared;
    using namespace summaries;
    using namespace tools;
    // The per-customer wizard on page 3: a year archive chosen, the whole year.
    const Passo paginaTre = [this](QWidget *w) -> QWidget * {
        auto *r = qobject_cast<frmRiepClienteDif *>(w);
        EXPECT_NE(r, nullptr);
        if (!r)
            return nullptr;
        // An empty file is enough for the wizard to accept it as the archive.
        QFile archivio(folder.file(QStringLiteral("2024.iva")));
        EXPECT_TRUE(archivio.open(QIODevice::WriteOnly));
        archivio.close();
        // The name is supplied before cmdSeleziona_Click, which is the press that asks for a file.
        hooks.files.push_back(archivio.fileName());
        r->cmdSeleziona_Click();
        r->cmdAvanti->click();
        r->optAnnuale->click();
        r->cmdAvanti->click();
        EXPECT_EQ(r->pagina(), 3);
        // Null here would end the walk on this page without Esc; returning the same window makes
        // avanza continue with it, and as no step is left, Esc is pressed.
        return r; // the same window, now on its page 3
    };
    // The initialisers follow the order of Riga: window, steps, effect of Esc, window expected
    // afterwards and, where given, the box to type into. The steps of a row must lead exactly to
    // the window it names.
    const Riga righe[] = {
        // The main menu and its boxes.
        {"frmVardelio", {}, Esc::Inerte, "frmVardelio"},
        {"frmHelpForm", {premi(&frmVardelio::imgGuida_MouseUp)}, Esc::Chiude, "frmVardelio"},
        {"frmInfo", {premi(&frmVardelio::imgReg_MouseUp)}, Esc::Chiude, "frmVardelio"},
        {"frmInfoFatture", {premi(&frmVardelio::picRights_MouseUp)}, Esc::Chiude, "frmVardelio"},
        {"frmEmail", {premi(&frmVardelio::picRights_MouseUp), premi(&frmInfoFatture::imgEmail_MouseUp)},
         Esc::Chiude, "frmVardelio"},

        // Customers: the card keeps what is typed.
        {"frmScheda", {clienti}, Esc::Inerte, "frmScheda", "txtCog"},
        {"frmFindInviata", {clienti, premi(&frmScheda::cmdTrova_Click)}, Esc::Chiude, "frmScheda"},
        {"frmStampa", {clienti, premi(&frmScheda::cmdStampa_Click)}, Esc::Chiude, "frmScheda"},
        {"frmBakClienti", {clienti, premi(&frmScheda::cmdBackup_Click)}, Esc::Chiude, "frmScheda"},
        {"frmBakClienti01", {clienti, premi(&frmScheda::cmdBackup_Click), insieme({sceltaBackup, paginaBackup})},
         Esc::Chiude, "frmScheda"},
        {"frmRipClienti01",
         {clienti, premi(&frmScheda::cmdBackup_Click), insieme({sceltaRipristino, paginaBackup})}, Esc::Chiude,
         "frmScheda"},
        {"frmCalcIva", {clienti, premi(&frmScheda::cmdCheckIva_Click)}, Esc::Chiude, "frmScheda"},
        {"frmCF", {clienti, premi(&frmScheda::cmdCheckFisc_Click)}, Esc::Chiude, "frmScheda"},
        {"frmCarta", {clienti, premi(&frmScheda::cmdCarta_Click)}, Esc::Chiude, "frmScheda"},
        {"frmEmail", {clienti, insieme({scrivi("txtEma", "rossi@example.com"), premi(&frmScheda::cmdEmail_Click)})},
         Esc::Chiude, "frmScheda"},
        {"frmHelpForm", {clienti, premi(&frmScheda::cmdGuida_Click)}, Esc::Chiude, "frmScheda"},

        // Warehouse: the card keeps what is typed.
        {"frmMag", {magazzino}, Esc::Inerte, "frmMag", "txtCodArt"},
        {"frmFindArticolo", {magazzino, premi(&frmMag::cmdTrova_Click)}, Esc::Chiude, "frmMag"},
        {"frmBakMag", {magazzino, premi(&frmMag::cmdBackup_Click)}, Esc::Chiude, "frmMag"},
        {"frmHelpForm", {magazzino, premi(&frmMag::cmdGuida_Click)}, Esc::Chiude, "frmMag"},
        {"frmFotoArticolo", {magazzino, clic("cmdFoto")}, Esc::Chiude, "frmMag"},
        {"frmCento", {magazzino, clic("cmdFoto"), premi(&frmFotoArticolo::cmdFullScreen_Click)}, Esc::Chiude,
         "frmFotoArticolo"},
        {"frmSlide", {magazzino, clic("cmdFoto"), premi(&frmFotoArticolo::cmdSlideShow_Click)}, Esc::Chiude,
         "frmMag"},
        {"frmImposta",
         {magazzino, clic("cmdFoto"), premi(&frmFotoArticolo::cmdSlideShow_Click), premi(&frmSlide::apriImpostazioni)},
         Esc::Chiude, "frmSlide"},
        {"frmEAN13", {magazzino, clic("cmdBarCode")}, Esc::Chiude, "frmMag"},
        {"frmInventari", {magazzino, apre(&frmMag::cmdInventario_Click, "frmInventari")}, Esc::Inerte,
         "frmInventari"},
        {"frmInventa",
         {magazzino, apre(&frmMag::cmdInventario_Click, "frmInventari"), premi(&MenuElenchi::picCompleto_MouseUp)},
         Esc::Chiude, "frmInventari"},
        {"frmListini", {magazzino, apre(&frmMag::cmdListino_Click, "frmListini")}, Esc::Inerte, "frmListini"},
        {"frmListinoCompleto",
         {magazzino, apre(&frmMag::cmdListino_Click, "frmListini"), premi(&MenuElenchi::picCompleto_MouseUp)},
         Esc::Chiude, "frmListini"},

        // Invoices: the year choice, its boxes, the editor keeps what is typed.
        // The year choice leaves as its close button does, the focus in the year box.
        {"frmSelezione", {fatture}, Esc::Chiude, "frmVardelio"},
        {"frmChkDate", {fatture, premi(&frmSelezione::cmdMargini_Click)}, Esc::Chiude, "frmSelezione"},
        {"frmSetNumFatt", {fatture, premi(&frmSelezione::picSettings_Click)}, Esc::Chiude, "frmSelezione"},
        {"frmHelpForm", {fatture, premi(&frmSelezione::cmdGuida_Click)}, Esc::Chiude, "frmSelezione"},
        {"frmFattura", {fatture, editor}, Esc::Inerte, "frmFattura", "txtCognomeCliente"},
        {"frmNote", {fatture, editor, premi(&frmFattura::cmdImportaNote_Click)}, Esc::Chiude, "frmFattura"},
        {"frmStampaFatt", {fatture, editor, premi(&frmFattura::cmdStampa_Click)}, Esc::Chiude, "frmFattura"},
        {"frmFindFatt", {fatture, editor, premi(&frmFattura::cmdTrova_Click)}, Esc::Chiude, "frmFattura"},
        {"frmToExcel01", {fatture, editor, premi(&frmFattura::cmdExcel_Click)}, Esc::Chiude, "frmFattura"},
        {"frmEliminaFatt",
         {fatture, editor, insieme({mostrata, premi(&frmFattura::cmdElimina_Click)})},
         Esc::Chiude, "frmFattura"},
        {"frmBakFatt00", {fatture, editor, premi(&frmFattura::cmdEuro_Click)}, Esc::Chiude, "frmFattura"},
        {"frmBakFatt01",
         {fatture, editor, premi(&frmFattura::cmdEuro_Click), insieme({sceltaBackup, paginaBackup})},
         Esc::Chiude, "frmFattura"},
        {"frmRipFatt01",
         {fatture, editor, premi(&frmFattura::cmdEuro_Click), insieme({sceltaRipristino, paginaBackup})},
         Esc::Chiude, "frmFattura"},
        {"frmLogo", {fatture, editor, premi(&frmFattura::cmdLogo_Click)}, Esc::Chiude, "frmFattura"},
        {"frmScritta", {fatture, editor, premi(&frmFattura::cmdLogo_Click), premi(&frmLogo::cmdScritta_Click)},
         Esc::Chiude, "frmLogo"},
        {"frmImpClienti02", {fatture, editor, premi(&frmFattura::cmdImportaCliente_Click)}, Esc::Chiude,
         "frmFattura"},
        {"frmImpArt", {fatture, editor, [](QWidget *w) -> QWidget * {
                           // cmdImp_Click takes an argument, so premi, which accepts only handlers
                           // without one, cannot wrap it.
                           if (auto *f = qobject_cast<frmFattura *>(w))
                               f->cmdImp_Click(1);
                           return nullptr;
                       }},
         Esc::Chiude, "frmFattura"},
        {"frmScheda", {fatture, editor, premi(&frmFattura::cmdSalvaCliente_Click)}, Esc::Inerte, "frmScheda",
         "txtCog"},
        {"frmCF", {fatture, editor, premi(&frmFattura::cmdCheckCFDest_Click)}, Esc::Chiude, "frmFattura"},
        {"frmCalcIva", {fatture, editor, premi(&frmFattura::cmdCheckIvaDest_Click)}, Esc::Chiude, "frmFattura"},
        {"frmHelpForm", {fatture, editor, premi(&frmFattura::cmdGuida_Click)}, Esc::Chiude, "frmFattura"},

        // Summaries.
        {"frmManagerFatt", {riepiloghi}, Esc::Inerte, "frmManagerFatt"},
        {"frmHelpForm", {riepiloghi, premi(&frmManagerFatt::cmdGuida_Click)}, Esc::Chiude, "frmManagerFatt"},
        {"frmRiepAnnFatt", {riepiloghi, riepilogo(&frmManagerFatt::cmdSlide_Click)}, Esc::Inerte, "frmRiepAnnFatt"},
        {"frmRiepTrimFatt", {riepiloghi, riepilogo(&frmManagerFatt::cmdTrimestre_Click)}, Esc::Inerte,
         "frmRiepTrimFatt"},
        {"frmRiepMensFatt", {riepiloghi, riepilogo(&frmManagerFatt::cmdMese_Click)}, Esc::Inerte, "frmRiepMensFatt"},
        // The per-customer wizard closes, on its first page and on a later one.
        {"frmRiepClienteDif", {riepiloghi, riepilogo(&frmManagerFatt::cmdCliente_Click)}, Esc::Chiude,
         "frmManagerFatt"},
        {"frmRiepClienteDif",
         {riepiloghi, riepilogo(&frmManagerFatt::cmdCliente_Click), paginaTre},
         Esc::Chiude, "frmManagerFatt", "txtCodice"},
    };
    // A failed expectation does not stop the loop, so one run reports every row that breaks, each
    // traced with its window's name.
    for (const Riga &r : righe)
        prova(r);
}
