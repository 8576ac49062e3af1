// The program folder on a disk really mounted read-only: each save, deletion
// and stock update, clicked in its window, says that the disk is read-only
// (the cause the system gave, never a permission the program supposed),
// writes nothing and loses nothing; once the disk is writable again, the
// same click does it.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmImpArt.h"
#include "articles/frmMag.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"
#include "invoices/EditorFixture.h"
#include "shared/ImportaVite.h"
#include "shared/SchedeDiProva.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "platform/core/ProgramFolder.h"
#include "support/CommaLocale.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"
#include "tools/frmEliminaFatt.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using CartellaSolaLettura = testenv::CartellaSuDisco<testenv::ReadOnlyFolder>;

// Works for each window type used here. The wait matters because the clicks that follow are meant
// for an active window; the ASSERT leaves only this function, not the test that called it.
template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Stops after "poi " so that each check can add its own ending, "salvare di nuovo." or "ripetere
// la cancellazione.". The invoice deletion cannot use it, because its message puts the archive's
// path in the middle of the sentence.
const QString kSolaLettura = QStringLiteral("Non è stato possibile scrivere il file di archivio: il disco è in sola "
                                            "lettura. Rendere il disco scrivibile, poi ");

class SolaLetturaVeraTest : public testenv::AppTest {
protected:
    // A member, so it is in force before the test body starts and until the test object is
    // destroyed.
    testenv::CommaLocale italiano;
};

// A card window with a new card typed in (its box `casella`) over the three
// cards of `path`: on the read-only disk the save of the new card and the
// deletion of the first card each say that the disk is read-only, and the
// file keeps every byte; writable again, the deletion is done.
template <class W>
void scheda(testenv::Hooks &hooks, CartellaSolaLettura &cartella, W &w, const QString &path, QLineEdit *casella,
            const QString &salvataggio)
{
    // Taken while the disk is still writable: the later comparison is byte for byte, and the last
    // check works out the expected size from it.
    const QByteArray prima = testenv::contentOf(path);
    const QString scritta = casella->text();
    ASSERT_TRUE(cartella.disco.makeReadOnly());

    // Answers are queued before the click, because the message opens and closes while the click is
    // being handled.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(), salvataggio + QStringLiteral("\r\n\r\n") + kSolaLettura +
                                    QStringLiteral("salvare di nuovo."));
    // An empty position means that the card is still a new one: the failed save must not give it a
    // place in the archive.
    EXPECT_TRUE(w.lblPosizione->text().isEmpty());
    EXPECT_EQ(casella->text(), scritta);

    // The deletion acts on the card on show, so the window first leaves the unsaved card for card
    // 1, which is in the file.
    EXPECT_TRUE(testenv::clicca(&w, "cmdPrimo"));
    ASSERT_EQ(w.lblPosizione->text(), QStringLiteral(" 1"));

    // Two answers, in the order of the questions: Yes confirms the deletion, Ok closes the error
    // that follows.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "picVuoto"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile eliminare la scheda.\r\n\r\n") + kSolaLettura +
                                    QStringLiteral("ripetere la cancellazione."));
    EXPECT_EQ(w.lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(testenv::contentOf(path), prima);
    // Nothing left in the queue shows that both the confirmation and the error really appeared.
    EXPECT_EQ(hooks.pending(), 0u);

    ASSERT_TRUE(cartella.disco.makeWritable());
    // The same two answers serve again, but now Ok closes the notice that the deletion is done.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "picVuoto"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Cancellazione terminata"));
    // Holds for an archive of exactly three cards of equal length: with n bytes each, 3n / 3 * 2
    // leaves 2n. A caller that writes another number of cards breaks this check.
    EXPECT_EQ(testenv::contentOf(path).size(), prima.size() / 3 * 2);
}

} // namespace

TEST_F(SolaLetturaVeraTest, CustomerCardSaveAndDeletion)
{
    // Mounted before the cards are written, so that the archive lies on the disk that is later
    // made read-only. Declared before the window, so it also outlives it.
    CartellaSolaLettura cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    // Three cards, as the size check in scheda() needs. The wrapper stops the test if the helper
    // fails, since a fatal failure inside it would end only the helper.
    ASSERT_NO_FATAL_FAILURE(scriviClienti({"Rossi", "Bianchi", "Verdi"}));
    customers::frmScheda w;
    mostra(w);
    w.txtCog->setText(QStringLiteral("Neri"));
    w.txtNom->setText(QStringLiteral("Anna"));
    // The surname box is the one watched: its text must survive the refused save.
    scheda(hooks, cartella, w, customers::percorsoArchivio(), w.txtCog,
           QStringLiteral("Il sistema non permette di salvare i dati."));
}

TEST_F(SolaLetturaVeraTest, ArticleCardSaveAndDeletion)
{
    CartellaSolaLettura cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    ASSERT_NO_FATAL_FAILURE(scriviArticoli({"A1", "A2", "A3"}));
    articles::frmMag w;
    mostra(w);
    scriviArticoloNuovo(w);
    // The article card's own capital S, as its design writes it.
    scheda(hooks, cartella, w, articles::percorsoArchivio(), w.txtCodArt,
           QStringLiteral("Il Sistema non permette di salvare i dati."));
}

namespace {

class SolaLetturaVeraFatturaTest : public EditorTest {
protected:
    testenv::CommaLocale italiano;
};

} // namespace

TEST_F(SolaLetturaVeraFatturaTest, InvoiceSaveAndDeletion)
{
    CartellaSolaLettura cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    // Set before the archive is opened, so that the invoices are saved on the mounted disk and the
    // checks below read that same file.
    archive = cartella.disco.file(QStringLiteral("2014.iva"));
    w->apriArchivio(archive);
    // Two invoices are saved while the disk is writable: one to delete, and one that must remain
    // afterwards.
    for (const char *numero : {"1", "2"}) {
        showInvoice(0);
        fill(QString::fromUtf8(numero));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    }
    // One record of 3708 bytes for each invoice, 7416 in all; a wrong size here would make the
    // later comparisons meaningless.
    ASSERT_EQ(archiveSize(), 2 * 3708);
    const QByteArray prima = testenv::contentOf(archive);
    ASSERT_TRUE(cartella.disco.makeReadOnly());

    showInvoice(0);
    fill(QStringLiteral("3"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
    // The text is compared exactly: this message parts its paragraphs with "\n\n", where the card
    // windows use "\r\n\r\n".
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Il Sistema non permette di salvare i dati.\n\n") + kSolaLettura +
                                    QStringLiteral("salvare di nuovo."));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());

    // Leaves the refused third invoice for the first stored one, the one to be deleted.
    showInvoice(1);
    // The deletion says nothing when it is done.
    const auto elimina = [&](bool fallisce) {
        // Runs in place of the user while the dialog is open: it clicks Yes and hands back the
        // result that the click gave the dialog.
        hooks.onModal = [&, fallisce](QDialog *d) {
            // Queued only for the failing case: a successful deletion shows no message, and the
            // answer would stay in the queue.
            if (fallisce)
                hooks.answer(platform::Answer::Ok);
            EXPECT_TRUE(testenv::clicca(d, "cmdSi"));
            return d->result();
        };
        hooks.expectModal(QStringLiteral("frmEliminaFatt"));
        EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
        // Removed after each deletion, so that it cannot answer a dialog opened later.
        hooks.onModal = nullptr;
    };
    elimina(true);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impossibile rimuovere la fattura dall'archivio"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\nNon è stato possibile scrivere "
                             "il file di archivio (%1): il disco è in sola lettura. Rendere il disco scrivibile, "
                             "poi ripetere la cancellazione.")
                  .arg(archive));
    EXPECT_EQ(testenv::contentOf(archive), prima);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(hooks.pending(), 0u);

    ASSERT_TRUE(cartella.disco.makeWritable());
    elimina(false);
    // 7416 - 3708: one record is gone and the other is left.
    EXPECT_EQ(archiveSize(), 3708);
}

TEST_F(SolaLetturaVeraFatturaTest, StockUpdateOnImport)
{
    CartellaSolaLettura cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    ASSERT_NO_FATAL_FAILURE(scriviVite());
    const QString path = articles::percorsoArchivio();
    const QByteArray prima = testenv::contentOf(path);
    ASSERT_TRUE(cartella.disco.makeReadOnly());

    articles::frmImpArt imp(w, w);
    scegliVite(imp);
    mostra(imp);
    // Chooses to update the stock together with the import; this is the write that the read-only
    // disk refuses.
    EXPECT_TRUE(testenv::clicca(&imp, "optSi"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&imp, "cmdImporta"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Impossibile aggiornare la giacenza nel file di archivio.\r\n\r\nL'articolo non è "
                             "stato importato e la giacenza non è cambiata.\r\n\r\n") +
                  kSolaLettura + QStringLiteral("importare di nuovo l'articolo."));
    EXPECT_EQ(testenv::contentOf(path), prima);
    // Still 0, so the window was not accepted and the same import can be tried again in it.
    EXPECT_EQ(imp.result(), 0);
    // Row 2 still equals an empty DatiRiga: the article must not reach the invoice when its stock
    // could not be updated.
    EXPECT_EQ(w->leggiRiga(2), invoices::DatiRiga{});

    ASSERT_TRUE(cartella.disco.makeWritable());
    // Nothing is chosen again and no answer is queued: the window has kept the article and the
    // option, and success shows no message to close.
    EXPECT_TRUE(testenv::clicca(&imp, "cmdImporta"));
    EXPECT_EQ(imp.result(), int(QDialog::Accepted));
    QStringList letta;
    ASSERT_TRUE(articles::leggiScheda(1, &letta));
    // Fields are numbered from 1 and the list from 0, hence the - 1. The card is read back from
    // the file, so the 7 is the stock as stored.
    EXPECT_EQ(letta.at(articles::campo::Giacenza - 1), QStringLiteral("7"));
}
