// The program folder on a really full disk: each save, deletion and stock
// update, clicked in its window, says that the disk is full (not that the
// file is protected), writes nothing and loses nothing; once room is made,
// the same click does it.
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

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using CartellaSuDisco = testenv::CartellaSuDisco<testenv::SmallFilesystem>;

// The assertion ends only this helper, not the test that called it: if the window never becomes
// active, the failure is recorded and the test goes on.
template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The middle of the expected messages: each test puts the operation's own first sentence before it
// and what to repeat after "poi ". The invoice deletion can't use it, because there the archive's
// path stands inside the sentence.
const QString kPieno = QStringLiteral("Non è stato possibile scrivere il file di archivio: il disco è pieno. "
                                      "Liberare spazio sul disco, poi ");

class DiscoPienoTest : public testenv::AppTest {
protected:
    testenv::CommaLocale italiano;
};

} // namespace

TEST_F(DiscoPienoTest, CustomerCardSaveAndDeletion)
{
    CartellaSuDisco cartella(folder.path());
    // The skip returns from the test body, so without the mount nothing below runs and the test is
    // reported as skipped, not failed.
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // The cards must be stored before the disk is filled, since these writes need room too. The
    // wrapper stops the test if the helper fails, as an assertion inside a helper would not.
    ASSERT_NO_FATAL_FAILURE(scriviClienti({"Rossi", "Bianchi"}));
    const QString path = customers::percorsoArchivio();
    customers::frmScheda w;
    mostra(w);
    cartella.disco.fill();
    // Taken once the disk is full and before the first refused click, so both the failed save and
    // the failed deletion are compared with the same bytes.
    const QByteArray prima = testenv::contentOf(path);

    w.txtCog->setText(QStringLiteral("Neri"));
    w.txtNom->setText(QStringLiteral("Anna"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il sistema non permette di salvare i dati.\r\n\r\n") + kPieno +
                  QStringLiteral("salvare di nuovo."));
    EXPECT_EQ(testenv::contentOf(path), prima);
    // An empty position marks a card not yet stored: the failed save must not give it a number.
    EXPECT_TRUE(w.lblPosizione->text().isEmpty());

    EXPECT_TRUE(testenv::clicca(&w, "cmdPrimo"));
    // Answers are queued before the click, in the order they are used: Yes confirms the deletion,
    // Ok closes the error that follows. The text checked next is therefore the error's, not the
    // question's.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "picVuoto"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Impossibile eliminare la scheda.\r\n\r\n") + kPieno +
                  QStringLiteral("ripetere la cancellazione."));
    EXPECT_EQ(testenv::contentOf(path), prima);
    EXPECT_EQ(w.txtCog->text(), QStringLiteral("Rossi"));

    // Room made: the same clicks do it.
    cartella.disco.unfill();
    // The window still shows card 1 after the refused deletion. Saving from there would write over
    // that card; a new card is appended instead, so the two stored cards become three and the
    // position reads 3.
    EXPECT_TRUE(testenv::clicca(&w, "cmdNuovo"));
    w.txtCog->setText(QStringLiteral("Neri"));
    w.txtNom->setText(QStringLiteral("Anna"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(w.lblPosizione->text(), QStringLiteral(" 3"));
    EXPECT_EQ(customers::contaSchede(), 3);
}

TEST_F(DiscoPienoTest, ArticleCardSave)
{
    CartellaSuDisco cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    ASSERT_NO_FATAL_FAILURE(scriviArticoli({"A1"}));
    const QString path = articles::percorsoArchivio();
    articles::frmMag w;
    mostra(w);
    cartella.disco.fill();
    const QByteArray prima = testenv::contentOf(path);

    scriviArticoloNuovo(w);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\n") + kPieno +
                  QStringLiteral("salvare di nuovo."));
    EXPECT_EQ(testenv::contentOf(path), prima);
    EXPECT_TRUE(w.lblPosizione->text().isEmpty());
    // The typed code survives the failure, which lets the second save below click again without
    // filling the card in anew.
    EXPECT_EQ(w.txtCodArt->text(), QStringLiteral("B7"));

    cartella.disco.unfill();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(w.lblPosizione->text(), QStringLiteral(" 2"));
    // One card was stored and one is added by the retry, so a count of 3 would mean that the
    // refused save had left something behind.
    EXPECT_EQ(articles::contaSchede(), 2);
}

namespace {

class DiscoPienoFatturaTest : public EditorTest {
protected:
    testenv::CommaLocale italiano;
};

} // namespace

TEST_F(DiscoPienoFatturaTest, InvoiceSaveAndDeletion)
{
    CartellaSuDisco cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // The archive is placed on the small disk by its path and opened again in the fixture's
    // window, so that the saves below go to the disk that gets filled.
    archive = cartella.disco.file(QStringLiteral("2014.iva"));
    w->apriArchivio(archive);
    fill(QStringLiteral("1"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    // One invoice takes 3708 bytes and the file holds nothing else, so its size tells the number
    // of invoices: 3708, then 7416, and 11124 after the last save.
    ASSERT_EQ(archiveSize(), 3708);
    // Moves to a new invoice. Without it the next save would rewrite invoice 1 and the file would
    // stay at 3708 bytes.
    showInvoice(0);
    fill(QStringLiteral("2"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(archiveSize(), 2 * 3708);
    cartella.disco.fill();
    const QByteArray prima = testenv::contentOf(archive);

    showInvoice(0);
    fill(QStringLiteral("3"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il Sistema non permette di salvare i dati.\n\n") + kPieno +
                  QStringLiteral("salvare di nuovo."));
    EXPECT_EQ(testenv::contentOf(archive), prima);
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("3"));

    showInvoice(1);
    // The confirmation is a dialog of its own, so the click on its button has to happen while it
    // is open, inside this hook. The answer queued here closes the error message, and the dialog's
    // result goes back to the code that opened it.
    hooks.onModal = [&](QDialog *d) {
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(d, "cmdSi"));
        return d->result();
    };
    hooks.expectModal(QStringLiteral("frmEliminaFatt"));
    EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
    // The hook is dropped once the deletion is over, so it can't act on a later dialog.
    hooks.onModal = nullptr;
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impossibile rimuovere la fattura dall'archivio"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\nNon è stato possibile scrivere "
                             "il file di archivio (%1): il disco è pieno. Liberare spazio sul disco, poi ripetere "
                             "la cancellazione.")
                  .arg(archive));
    EXPECT_EQ(testenv::contentOf(archive), prima);
    // Invoice 1 is still the one shown, so the save after room is made must start from a new
    // invoice to become the third.
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));

    cartella.disco.unfill();
    showInvoice(0);
    fill(QStringLiteral("3"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(archiveSize(), 3 * 3708);
}

TEST_F(DiscoPienoFatturaTest, StockUpdateOnImport)
{
    CartellaSuDisco cartella(folder.path());
    if (!cartella.monta())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // The article is stored while there is room; only the stock update of the import has to meet
    // the full disk.
    ASSERT_NO_FATAL_FAILURE(scriviVite());
    const QString path = articles::percorsoArchivio();
    cartella.disco.fill();
    const QByteArray prima = testenv::contentOf(path);

    articles::frmImpArt imp(w, w);
    scegliVite(imp);
    mostra(imp);
    EXPECT_TRUE(testenv::clicca(&imp, "optSi"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&imp, "cmdImporta"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Impossibile aggiornare la giacenza nel file di archivio.\r\n\r\nL'articolo non è "
                             "stato importato e la giacenza non è cambiata.\r\n\r\n") +
                  kPieno + QStringLiteral("importare di nuovo l'articolo."));
    EXPECT_EQ(testenv::contentOf(path), prima);
    // A dialog's result is 0 until it is accepted, so this shows that the failed import did not
    // complete it. The stock label and the empty row 2 show that neither half of the import was
    // done alone.
    EXPECT_EQ(imp.result(), 0);
    EXPECT_EQ(imp.lblGiacenza->text(), QStringLiteral("10"));
    EXPECT_EQ(w->leggiRiga(2), invoices::DatiRiga{});

    cartella.disco.unfill();
    // The article and the option chosen before the failure are still in place, so one more click
    // is enough. No answer is queued for it, unlike the failed click.
    EXPECT_TRUE(testenv::clicca(&imp, "cmdImporta"));
    EXPECT_EQ(imp.result(), int(QDialog::Accepted));
    EXPECT_EQ(w->leggiRiga(2).art, QStringLiteral("A12"));
    QStringList letta;
    // The stock is read back from the file, not from the window: it goes from 10 to 7. The
    // assertion guards the access below, which would be out of range on an empty list; field
    // numbers start at 1, hence the -1.
    ASSERT_TRUE(articles::leggiScheda(1, &letta));
    EXPECT_EQ(letta.at(articles::campo::Giacenza - 1), QStringLiteral("7"));
}
