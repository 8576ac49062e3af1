/*
 * Drives the deletion of an invoice from the editor's button to the file: show a record, click
 * cmdElimina, answer frmEliminaFatt, then look at the archive, the record on screen and the
 * messages. A success shows the invoice before the deleted one, or the new first, and when none is
 * left a new invoice with a proposed number. A failure keeps the archive and the shown position
 * and says so in a message. The dialog is answered through hooks.onModal and message boxes through
 * hooks.answer, both set before the click.
 */
#include "invoices/EditorFixture.h"
#include "platform/core/Profile.h"
#include "storage/SafeWrite.h"
#include "tools/ArchivioFixture.h"
#include "tools/Strumenti.h"
#include "tools/frmEliminaFatt.h"

#include <QPushButton>

using namespace tools_test;

namespace {

class EliminaTest : public EditorTest {
protected:
    // Deletes the invoice on screen, answering the dialog with Sì.
    void elimina()
    {
        hooks.onModal = [](QDialog *d) {
            // With some other dialog open dlg is null: the handler then answers Rejected instead
            // of using the pointer.
            auto *dlg = qobject_cast<tools::frmEliminaFatt *>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return int(QDialog::Rejected);
            // The dialog has to open with the focus on No, not on the button that deletes.
            EXPECT_EQ(dlg->focusWidget(), dlg->cmdNo);
            EXPECT_TRUE(testenv::clicca(dlg, "cmdSi"));
            return dlg->result();
        };
        hooks.expectModal(QStringLiteral("frmEliminaFatt"));
        EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
        hooks.onModal = nullptr;
    }
    void mostra(qint64 n) { ASSERT_TRUE(w->mostraRecord(n)); }
    // Empties an archive of one invoice and gives back the number the editor then proposes.
    // startNumber is written to the settings first; nullptr writes nothing, so it tests a missing
    // key only while no earlier call has set one.
    QString numeroProposto(const char *startNumber)
    {
        if (startNumber) {
            EXPECT_TRUE(platform::writeProfileString(platform::settingsPath(),
                                                     QStringLiteral("Numerazione Automatica"),
                                                     QStringLiteral("Numero Prima Fattura Differita"),
                                                     QString::fromLatin1(startNumber)));
        }
        scrivi(archive, fattura(1));
        mostra(1);
        elimina();
        return w->txtNumFatt->text();
    }
};

} // namespace

TEST_F(EliminaTest, DeletingTheThirdOfFiveShowsTheSecond)
{
    scrivi(archive, archivioDi(5));
    mostra(3);
    // Leaves page 1, so that the return to it after the deletion shows.
    w->mostraPagina(3);
    elimina();
    EXPECT_EQ(hooks.messages.size(), 0u);
    EXPECT_EQ(contenuto(archive), fattura(1) + fattura(2) + fattura(4) + fattura(5));
    // Offset 7416 is where the third invoice began; the fourth has moved down to it.
    EXPECT_EQ(contenuto(archive).mid(2 * 3708, 3708), fattura(4));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Cliente 2"));
    EXPECT_EQ(paginaMostrata(*w), 1);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Fattura.tmp"))));
}

TEST_F(EliminaTest, FirstAndLastRecords)
{
    scrivi(archive, archivioDi(3));
    mostra(1);
    // Position 1 has none before it, so it stays 1 and shows the former second invoice. Position 2
    // is then invoice 3, and deleting that leaves invoice 2 alone.
    elimina();
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("2"));
    mostra(2);
    elimina();
    EXPECT_EQ(contenuto(archive), fattura(2));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
}

TEST_F(EliminaTest, NewInvoiceIsRefusedAndNoKeepsEverything)
{
    scrivi(archive, archivioDi(2));
    EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
    w->mostraPagina(2);
    hooks.answer(platform::Answer::Ok);
    // No dialog is expected: an invoice not yet in the archive is refused by a message before
    // frmEliminaFatt opens, and page 2 stays.
    EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Operazione non applicabile"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La cancellazione può essere applicata soltanto ad "
                                               "una fattura già presente in archivio.\r\n\r\nSe si "
                                               "vuole semplicemente vuotare tutti i campi di testo, "
                                               "fare clic su Nuovo."));
    EXPECT_TRUE(hooks.modalTitles.empty());
    EXPECT_EQ(paginaMostrata(*w), 2);

    mostra(2);
    w->mostraPagina(4);
    hooks.onModal = [](QDialog *d) {
        EXPECT_TRUE(testenv::clicca(d, "cmdNo"));
        return d->result();
    };
    hooks.expectModal(QStringLiteral("frmEliminaFatt"));
    EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
    EXPECT_EQ(hooks.modalTitles.back(), QStringLiteral("Eliminazione fattura"));
    EXPECT_EQ(contenuto(archive), archivioDi(2));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    // Even after No the editor goes back from page 4 to page 1, unlike after the refusal above.
    EXPECT_EQ(paginaMostrata(*w), 1);
}

TEST_F(EliminaTest, FailureAtEveryStepKeepsArchiveAndEditor)
{
    using storage::IoStep;
    for (IoStep step : {IoStep::Write, IoStep::Flush, IoStep::Sync, IoStep::Rename}) {
        hooks.messages.clear();
        scrivi(archive, archivioDi(4));
        mostra(3);
        // An unsaved edit: a failed deletion must not reload the invoice and lose it.
        w->txtRife->setText(QStringLiteral("modificata"));
        storage::failNth(step, 1);
        // For the failure message; the dialog itself is answered in elimina().
        hooks.answer(platform::Answer::Ok);
        elimina();
        storage::clearFault();
        EXPECT_EQ(contenuto(archive), archivioDi(4)) << int(step);
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Fattura.tmp"))));
        EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
        EXPECT_EQ(w->txtRife->text(), QStringLiteral("modificata"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impossibile rimuovere la fattura dall'archivio"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Il sistema non permette di cancellare i dati."
                                                   "\r\n\r\nVerificare che il file di archivio (") +
                                        archive + QStringLiteral(") non abbia attributi di protezione."));
    }
}

TEST_F(EliminaTest, ArchiveOpenedByItsTrimmedPathAndNamedAsSet)
{
    // Blanks around the path the year choice set: the file opened is the
    // trimmed path, the message names the path as it was set.
    const QString impostato = QStringLiteral("  ") + archive + QStringLiteral(" ");
    w->apriArchivio(impostato);
    scrivi(archive, archivioDi(3));
    mostra(2);
    storage::failNth(storage::IoStep::Rename, 1);
    hooks.answer(platform::Answer::Ok);
    elimina();
    storage::clearFault();
    EXPECT_EQ(contenuto(archive), archivioDi(3));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Il sistema non permette di cancellare i dati."
                                               "\r\n\r\nVerificare che il file di archivio (") +
                                    impostato + QStringLiteral(") non abbia attributi di protezione."));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));

    // The same deletion without the fault: the count stays 1, so it adds no message, and the
    // change is found in the file at the trimmed path.
    elimina();
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(contenuto(archive), fattura(1) + fattura(3));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Cliente 1"));
}

TEST_F(EliminaTest, ShownRecordNoLongerInTheArchiveIsRefused)
{
    scrivi(archive, archivioDi(4));
    mostra(4);
    hooks.answer(platform::Answer::Ok);
    scrivi(archive, archivioDi(3)); // shortened behind the editor's back
    elimina();
    // Position 4 is past the 3 invoices now in the file. The editor keeps showing it, and the text
    // says that nothing was deleted.
    EXPECT_EQ(contenuto(archive), archivioDi(3));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 4"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impossibile rimuovere la fattura dall'archivio"));
    EXPECT_TRUE(hooks.lastText().contains(QStringLiteral("nessun dato è stato cancellato")));
}

TEST_F(EliminaTest, NumberingAfterTheOnlyInvoiceIsDeleted)
{
    // The start number is read as far as its digits go, after leading blanks: " 7abc" gives 7.
    // Without the key the proposal is 1, and a negative start gives an empty field. The nullptr
    // case has to come first, before a key is written.
    const std::pair<const char *, const char *> cases[] = {
        {nullptr, "1"}, {"100", "100"}, {"-5", ""}, {" 7abc", "7"},
    };
    for (const auto &[start, number] : cases) {
        EXPECT_EQ(numeroProposto(start), QString::fromLatin1(number)) << (start ? start : "no key");
        EXPECT_EQ(contenuto(archive).size(), 0);
        EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    }
}

TEST_F(EliminaTest, NewInvoiceAfterDeletionKeepsSellerAndWithholding)
{
    scrivi(archive, fattura(1));
    mostra(1);
    // A changed caption, which the new invoice must set back to "Partita IVA".
    w->lblIvaCliente->setText(QStringLiteral("altro"));
    elimina();
    const QDate today = QDate::currentDate();
    // Seller and withholding are taken over from the deleted invoice, while customer, description
    // and total are emptied and the date 05/03/2024 gives way to today's.
    EXPECT_EQ(w->txtNomeDitta->text(), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(w->txtPercRA->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(w->txtCognomeCliente->text().isEmpty());
    EXPECT_TRUE(w->txtDesc[1]->text().isEmpty());
    EXPECT_TRUE(w->lblTotFattura->text().isEmpty());
    EXPECT_EQ(w->txtGiorno->currentText(), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(w->txtAnno->text(), today.toString(QStringLiteral("yyyy")));
    EXPECT_EQ(w->lblIvaCliente->text(), QStringLiteral("Partita IVA"));

    // A later save appends: no other invoice is overwritten.
    fill(QStringLiteral("1"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    // One invoice long: the save went to position 1 of the emptied archive.
    EXPECT_EQ(contenuto(archive).size(), 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
}
