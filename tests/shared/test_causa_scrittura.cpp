// A write of a record file that fails says why, when the system said it: a
// full disk, a read-only one, a permission refused, a folder in the way. Each
// save, deletion and stock update, through its window, fails through the
// write seam with each system error: the message keeps its first sentence,
// then names the cause and what to do; an error that names no cause keeps the
// advice it always gave. Nothing is written, and nothing claims success.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmImpArt.h"
#include "articles/frmMag.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"
#include "invoices/EditorFixture.h"
#include "shared/ImportaVite.h"
#include "shared/SchedeDiProva.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "storage/SafeWrite.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"
#include "tools/frmEliminaFatt.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

using storage::IoStep;

// A failure of the write seam: the first operation of a step fails with a
// system error, or every open for writing is refused (a read-only disk).
struct Guasto {
    int errore;
    IoStep passo;
    bool solaLettura = false;
    void arma() const
    {
        if (solaLettura)
            storage::refuseWriteOpens();
        else
            storage::failNth(passo, 1, false, errore);
    }
};

// Each error, where it strikes, and the cause and the remedy the user reads
// (none for an error that names no cause).
struct Causa {
    Guasto guasto;
    const char *causa;
    const char *rimedio;
};
const Causa kCause[] = {
    {{ENOSPC, IoStep::Write}, "il disco è pieno", "Liberare spazio sul disco"},
    {{EDQUOT, IoStep::Sync}, "il disco è pieno", "Liberare spazio sul disco"},
    {{EROFS, IoStep::Write, true}, "il disco è in sola lettura", "Rendere il disco scrivibile"},
    {{EROFS, IoStep::Rename}, "il disco è in sola lettura", "Rendere il disco scrivibile"},
    {{EACCES, IoStep::Write}, "il sistema non l'ha permesso", "Verificare i permessi del file e della sua cartella"},
    {{EPERM, IoStep::Rename}, "il sistema non l'ha permesso", "Verificare i permessi del file e della sua cartella"},
    {{EISDIR, IoStep::Rename}, "al suo posto c'è una cartella con lo stesso nome", "Rimuovere o rinominare la cartella"},
    {{EIO, IoStep::Sync}, "il disco ha dato un errore di scrittura", "Verificare il disco"},
    {{0, IoStep::Write}, nullptr, nullptr},
    {{EBUSY, IoStep::Flush}, nullptr, nullptr},
};

// A failed operation's message: its title; with a cause, `prima` then the
// cause's paragraph ("Non è stato possibile scrivere <file>: <cause>.
// <remedy>, poi <dopo>."); with none, `senzaCausa` whole.
struct Messaggio {
    QString titolo, prima, senzaCausa, dopo;
    QString file = QStringLiteral("il file di archivio");
    QString atteso(const Causa &c) const
    {
        if (!c.causa)
            return senzaCausa;
        return prima + QStringLiteral("Non è stato possibile scrivere %1: %2. %3, poi %4.")
                           .arg(file, QString::fromUtf8(c.causa), QString::fromUtf8(c.rimedio), dopo);
    }
};

// The message of a card window's failed save or deletion.
Messaggio dellaScheda(const QString &primaFrase, const QString &dopo)
{
    const QString prima = primaFrase + QStringLiteral("\r\n\r\n");
    return {QStringLiteral("Messaggio di errore"), prima,
            prima + QStringLiteral("Accertarsi che il file di archivio non abbia attributi di protezione."), dopo};
}

template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Runs `operazione` (which clicks what fails) once for each cause: the one
// message it shows is `m`'s, and `path` keeps every byte.
void perOgniCausa(testenv::Hooks &hooks, const QString &path, const Messaggio &m,
                  const std::function<void(const Guasto &)> &operazione)
{
    const QByteArray prima = testenv::contentOf(path);
    for (const Causa &c : kCause) {
        SCOPED_TRACE(testing::Message() << "errno " << c.guasto.errore << " step " << int(c.guasto.passo)
                                        << (c.guasto.solaLettura ? " read-only" : ""));
        hooks.messages.clear();
        operazione(c.guasto);
        storage::clearFault();
        EXPECT_EQ(hooks.pending(), 0u);
        ASSERT_FALSE(hooks.messages.empty());
        EXPECT_EQ(hooks.lastTitle(), m.titolo);
        EXPECT_EQ(hooks.lastText(), m.atteso(c));
        EXPECT_EQ(testenv::contentOf(path), prima);
    }
}

class CausaSchedaTest : public testenv::AppTest {
protected:
    testenv::CommaLocale italiano;
    void TearDown() override { storage::clearFault(); }
};

} // namespace

// A card window with a new card typed in (its first box `casella` holding
// `scritta`) and cards in its file: each failed save leaves the card as typed
// and unsaved; then, on the card `vai` shows (`posizione`, its first box
// `mostrata`), each failed deletion leaves it where it is.
template <class W>
void salvaEdElimina(testenv::Hooks &hooks, W &w, const QString &path, QLineEdit *casella, const QString &primaFrase,
                    const char *vai, const QString &posizione, const QString &mostrata)
{
    const QString scritta = casella->text();
    perOgniCausa(hooks, path, dellaScheda(primaFrase, QStringLiteral("salvare di nuovo")), [&](const Guasto &g) {
        g.arma();
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
        EXPECT_TRUE(w.lblPosizione->text().isEmpty());
        EXPECT_EQ(casella->text(), scritta);
    });

    EXPECT_TRUE(testenv::clicca(&w, vai));
    ASSERT_EQ(w.lblPosizione->text(), posizione);
    perOgniCausa(hooks, path,
                 dellaScheda(QStringLiteral("Impossibile eliminare la scheda."),
                             QStringLiteral("ripetere la cancellazione")),
                 [&](const Guasto &g) {
                     g.arma();
                     hooks.answer(platform::Answer::Yes);
                     hooks.answer(platform::Answer::Ok);
                     EXPECT_TRUE(testenv::clicca(&w, "picVuoto"));
                     EXPECT_EQ(w.lblPosizione->text(), posizione);
                     EXPECT_EQ(casella->text(), mostrata);
                 });
}

TEST_F(CausaSchedaTest, CustomerCardSaveAndDeletion)
{
    ASSERT_NO_FATAL_FAILURE(scriviClienti({"Rossi", "Bianchi", "Verdi"}));
    customers::frmScheda w;
    mostra(w);
    w.txtCog->setText(QStringLiteral("Neri"));
    w.txtNom->setText(QStringLiteral("Anna"));
    salvaEdElimina(hooks, w, customers::percorsoArchivio(), w.txtCog,
                   QStringLiteral("Il sistema non permette di salvare i dati."), "cmdUltimo", QStringLiteral(" 3"),
                   QStringLiteral("Verdi"));
}

TEST_F(CausaSchedaTest, ArticleCardSaveAndDeletion)
{
    ASSERT_NO_FATAL_FAILURE(scriviArticoli({"A1", "A2"}));
    articles::frmMag w;
    mostra(w);
    scriviArticoloNuovo(w);
    // The article card's own capital S, as its design writes it.
    salvaEdElimina(hooks, w, articles::percorsoArchivio(), w.txtCodArt,
                   QStringLiteral("Il Sistema non permette di salvare i dati."), "cmdPrimo", QStringLiteral(" 1"),
                   QStringLiteral("A1"));
}

namespace {

class CausaFatturaTest : public EditorTest {
protected:
    testenv::CommaLocale italiano;
    void TearDown() override
    {
        storage::clearFault();
        EditorTest::TearDown();
    }
    void treFatture()
    {
        invoices::ArchivioAnnuale a(archive);
        ASSERT_TRUE(a.open());
        for (int n = 1; n <= 3; ++n) {
            fill(QString::number(n));
            ASSERT_TRUE(a.scrivi(n, w->valoriModulo()));
        }
    }
};

} // namespace

TEST_F(CausaFatturaTest, InvoiceSaveAndDeletion)
{
    treFatture();
    showInvoice(0);
    fill(QStringLiteral("4"));
    const QString salvataggio = QStringLiteral("Il Sistema non permette di salvare i dati.\n\n");
    perOgniCausa(hooks, archive,
                 {QStringLiteral("Messaggio di errore"), salvataggio,
                  salvataggio + QStringLiteral("Accertarsi che il file di archivio relativo all'anno solare "
                                               "selezionato sia presente nella directory del programma e che "
                                               "non abbia attributi di protezione."),
                  QStringLiteral("salvare di nuovo")},
                 [&](const Guasto &g) {
                     g.arma();
                     hooks.answer(platform::Answer::Ok);
                     EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
                     EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
                     EXPECT_TRUE(w->lblPosizione->text().isEmpty());
                     EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("4"));
                 });

    showInvoice(2);
    const QString cancellazione = QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\n");
    perOgniCausa(hooks, archive,
                 {QStringLiteral("Impossibile rimuovere la fattura dall'archivio"), cancellazione,
                  cancellazione + QStringLiteral("Verificare che il file di archivio (") + archive +
                      QStringLiteral(") non abbia attributi di protezione."),
                  QStringLiteral("ripetere la cancellazione"), QStringLiteral("il file di archivio (%1)").arg(archive)},
                 [&](const Guasto &g) {
                     hooks.onModal = [&](QDialog *d) {
                         g.arma();
                         hooks.answer(platform::Answer::Ok);
                         EXPECT_TRUE(testenv::clicca(d, "cmdSi"));
                         return d->result();
                     };
                     hooks.expectModal(QStringLiteral("frmEliminaFatt"));
                     EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
                     hooks.onModal = nullptr;
                     EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
                     EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Fattura.tmp"))));
                 });
}

TEST_F(CausaFatturaTest, StockUpdateOnImport)
{
    ASSERT_NO_FATAL_FAILURE(scriviVite());
    const QString giacenza = QStringLiteral("Impossibile aggiornare la giacenza nel file di archivio.\r\n\r\n"
                                            "L'articolo non è stato importato e la giacenza non è cambiata.");
    perOgniCausa(hooks, articles::percorsoArchivio(),
                 {QStringLiteral("Attenzione: messaggio di errore"), giacenza + QStringLiteral("\r\n\r\n"), giacenza,
                  QStringLiteral("importare di nuovo l'articolo")},
                 [&](const Guasto &g) {
                     articles::frmImpArt imp(w, w);
                     scegliVite(imp);
                     mostra(imp);
                     EXPECT_TRUE(testenv::clicca(&imp, "optSi"));
                     g.arma();
                     hooks.answer(platform::Answer::Ok);
                     EXPECT_TRUE(testenv::clicca(&imp, "cmdImporta"));
                     EXPECT_EQ(imp.result(), 0);
                     EXPECT_EQ(imp.lblGiacenza->text(), QStringLiteral("10"));
                     EXPECT_EQ(w->leggiRiga(2), invoices::DatiRiga{});
                 });
}
