// The help and close buttons of the windows, clicked as a user does: a help
// button opens its window's topic and leaves the window open; a close button
// takes the window away.
#include "app/core/PasswordStore.h"
#include "app/frmCF.h"
#include "app/frmCambiaPW.h"
#include "app/frmChkDate.h"
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "app/frmPassword.h"
#include "app/frmSetNumFatt.h"
#include "articles/FinestraElenco.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/FinestraRicerca.h"
#include "shared/ProceduraGuidataBackup.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"
#include "tools/frmLogo.h"

#include <QLabel>
#include <QPointer>
#include <functional>

namespace {

// The fixture keeps one frmFattura and one customers::frmScheda for the table rows whose window
// needs a companion. They are built on first request, so a row that asks for neither pays nothing
// for them.
class Pulsanti : public testenv::AppTest {
protected:
    // The store goes into the test's own folder before a test body builds its first window. A
    // failed assertion here makes googletest skip the body, so no click runs without the store.
    void SetUp() override { ASSERT_TRUE(app::installFirstAccessStore(folder.path())); }
    testenv::SchermoPulito schermo;
    // The windows some of them need beside them.
    QLabel destinazione;
    // QPointer becomes null when the widget it watches is destroyed. If a test deletes the editor
    // or a click takes it away, the next call builds another one instead of handing out a dangling
    // pointer.
    frmFattura *editor() { return m_editor ? m_editor.data() : (m_editor = new frmFattura).data(); }
    customers::frmScheda *scheda() { return m_scheda ? m_scheda.data() : (m_scheda = new customers::frmScheda).data(); }
    // The backup pages keep a reference to their parameters: these outlive them.
    shared::PaginaInizialeBackup *backup()
    {
        // This overwrites the parameters that an earlier page still refers to, so a page must be
        // gone before the next call. The loops below keep to that by deleting each row's window at
        // the end of its turn.
        m_backup = customers::parametriBackupClienti(scheda());
        return new shared::PaginaInizialeBackup(m_backup, nullptr);
    }

private:
    QPointer<frmFattura> m_editor;
    QPointer<customers::frmScheda> m_scheda;
    shared::ParametriBackup m_backup;
};

// One table row: a name for the failure trace, a factory, and the object name of the button to
// click. The factory delays construction until the row's turn, and the loop that calls it owns the
// window and deletes it.
struct Finestra {
    const char *nome;
    std::function<QWidget *()> apri;
    const char *pulsante;
};

// For each row the test builds the window, clicks its help button and collects what opens through
// hooks.onModal, which answers Rejected in place of a user. The row passes when exactly one dialog
// opened, its title is the expected topic, and the clicked window still exists and is visible.
TEST_F(Pulsanti, HelpOpensTheWindowsTopicAndLeavesItOpen)
{
    struct Caso {
        Finestra finestra;
        const char *titolo;
    };
    const Caso casi[] = {
        {{"frmPassword", [] { return new frmPassword; }, "picGuida"}, "Gestione della password di accesso"},
        {{"frmPassword",
          [] {
              // The tick is called directly, so the second picture is up at once and the row does
              // not depend on the timer's real interval.
              auto *w = new frmPassword;
              w->Timer1_Timer(); // one blink of the help mark: its second picture shows
              return w;
          },
          "picGuida2"},
         "Gestione della password di accesso"},
        {{"frmCambiaPW", [] { return new frmCambiaPW; }, "picGuida"}, "Gestione della password di accesso"},
        {{"frmSetNumFatt", [] { return new frmSetNumFatt; }, "cmdGuida"}, "Impostazione separatore decimale e numerazione automatica"},
        {{"frmCF", [] { return new frmCF; }, "cmdGuida"}, "Verifica del codice fiscale"},
        {{"frmEAN13", [] { return new articles::frmEAN13; }, "cmdGuida"}, "Creazione e stampa di etichette di codici a barre"},
        {{"frmFotoArticolo", [this] { return new articles::frmFotoArticolo(QStringLiteral("A1"), &destinazione); }, "cmdGuida"}, "Associazione di una foto ad un articolo e Slide Show"},
        {{"frmImposta", [] { return new articles::frmImposta; }, "cmdGuida"}, "Associazione di una foto ad un articolo e Slide Show"},
        {{"frmMag", [] { return new articles::frmMag; }, "cmdGuida"}, "Gestione del magazzino"},
        {{"frmToExcel01", [this] { return new queries::frmToExcel01(editor()); }, "cmdGuida"}, "Esportazione fatture in Microsoft Excel"},
        {{"frmLogo", [] { return new tools::frmLogo(nullptr); }, "cmdGuida"}, "Impostazione e modifica del logo"},
        {{"FinestraRicerca", [this] { return new shared::FinestraRicerca(customers::parametriTrovaCliente(scheda())); },
          "cmdGuida"}, "Ricerca di una scheda in archivio"},
        {{"PaginaInizialeBackup", [this] { return backup(); }, "imgGuida"}, "Copia di sicurezza dei dati"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::string(k.finestra.nome) + " " + k.finestra.pulsante);
        // A plain pointer could not tell a living window from one destroyed by the click; the
        // QPointer turns null, and the assertion after the click relies on that.
        QPointer<QWidget> w = k.finestra.apri();
        QStringList aperte;
        // The handler writes into this turn's list by reference, so it has to be set again for
        // every row, before the click.
        hooks.onModal = [&](QDialog *d) {
            auto *h = qobject_cast<frmHelpForm *>(d);
            // A dialog of another class leaves its class name in the list, so a failed comparison
            // shows which window opened instead of the help.
            aperte << (h ? h->lblTitolo->text() : QString::fromLatin1(d->metaObject()->className()));
            return int(QDialog::Rejected);
        };
        hooks.expectModal(QStringLiteral("frmHelpForm"));
        EXPECT_TRUE(testenv::clicca(w, k.finestra.pulsante));
        // This has to be fatal: with an empty list, reading the first element on the next line
        // would be out of bounds.
        ASSERT_EQ(aperte.size(), 1);
        EXPECT_EQ(aperte[0], QString::fromUtf8(k.titolo));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        delete w.data();
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// This is the same walk as the help test, but it compares the class of the opened dialog rather
// than a title. It does not check whether the clicked window stays open.
TEST_F(Pulsanti, ButtonsOpenTheirWindow)
{
    struct Caso {
        Finestra finestra;
        // Qt's meta-object reports the name with its namespace, so the table needs
        // "tools::frmScritta" in full, while frmEmail, which is in no namespace, stands bare.
        const char *apre; // the class of the window that opens
    };
    const Caso casi[] = {
        {{"frmLogo", [] { return new tools::frmLogo(nullptr); }, "cmdScritta"}, "tools::frmScritta"},
        {{"frmMag", [] { return new articles::frmMag; }, "cmdTrova"}, "shared::FinestraRicerca"},
        {{"frmMag", [] { return new articles::frmMag; }, "cmdBackup"}, "shared::PaginaInizialeBackup"},
        {{"frmInfoFatture", [] { return new frmInfoFatture; }, "imgEmail"}, "frmEmail"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::string(k.finestra.nome) + " " + k.finestra.pulsante);
        QPointer<QWidget> w = k.finestra.apri();
        QStringList aperte;
        hooks.onModal = [&](QDialog *d) {
            aperte << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        };
        hooks.expectModal(QString::fromLatin1(k.apre));
        EXPECT_TRUE(testenv::clicca(w, k.finestra.pulsante));
        // Comparing whole lists checks the count and the class together: no dialog, a second
        // dialog or a wrong one all fail here.
        EXPECT_EQ(aperte, QStringList{QString::fromLatin1(k.apre)});
        delete w.data();
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// A window may close by hiding or by destroying itself, and both count. No dialog or message may
// appear on the way, which the two checks after the loop confirm for all the rows together.
TEST_F(Pulsanti, CloseTakesTheWindowAway)
{
    const Finestra casi[] = {
        {"frmChkDate", [] { return new frmChkDate; }, "cmdEsci"},
        {"frmHelpForm", [] { return new frmHelpForm; }, "cmdChiudi"},
        {"frmInfo", [] { return new frmInfo; }, "cmdOK"},
        {"frmInfoFatture", [] { return new frmInfoFatture; }, "cmdChiudi"},
        {"frmCF", [] { return new frmCF; }, "cmdChiudi"},
        {"frmEAN13", [] { return new articles::frmEAN13; }, "cmdChiudi"},
        {"FinestraElenco", [] { return new articles::FinestraElenco(articles::Elenco::Inventario, std::nullopt); },
         "cmdChiudi"},
        {"frmToExcel01", [this] { return new queries::frmToExcel01(editor()); }, "cmdChiudi"},
        {"frmFindFatt", [this] { return new queries::frmFindFatt(editor()); }, "picChiudi01"},
        {"FinestraRicerca", [this] { return new shared::FinestraRicerca(customers::parametriTrovaCliente(scheda())); },
         "cmdChiudi"},
        {"PaginaInizialeBackup", [this] { return backup(); }, "cmdEsci"},
    };
    for (const Finestra &k : casi) {
        SCOPED_TRACE(std::string(k.nome) + " " + k.pulsante);
        QPointer<QWidget> w = k.apri();
        EXPECT_TRUE(testenv::clicca(w, k.pulsante));
        // A window that closes through deleteLater is destroyed only when its deferred delete
        // event is delivered. Delivering it here settles the window's fate before the pointer is
        // examined and before the explicit delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!w || !w->isVisible());
        // When the window has already destroyed itself the pointer is null, and deleting null does
        // nothing; a window that was only hidden is freed here.
        delete w.data();
    }
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(hooks.modalTitles.empty());
}

} // namespace
