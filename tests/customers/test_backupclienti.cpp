/*
 * Exercises the customer archive's backup and restore, from the plain helpers that name, count,
 * copy and word errors up to the wizard pages driven by button clicks. The parameters from
 * parametriBackupClienti supply the customer wording and tie the pages to an open card window,
 * which a successful restore empties. Dialog choices and message answers are queued in hooks
 * before the click that uses them, so their order has to follow the order of the questions.
 * Results are judged by comparing the files' bytes before and after, along with the message shown
 * and the page's result.
 */
#include "ClientiFixture.h"
#include "app/frmHelpForm.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "platform/core/FileErrors.h"
#include "shared/ProceduraGuidataBackup.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <gtest/gtest.h>

using namespace customers;
using namespace clienti_test;
using shared::EsitoCopia;
namespace c = customers::campo;

namespace {
QByteArray bytesOf(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // means something when the expected bytes are known not to be empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(BackupClienti, NamesAndCounts)
{
    // Day and month carry no leading zero: 5 March 2024 gives 5_3_2024.
    EXPECT_EQ(parametriBackupClienti(nullptr).nomeBackup(QDate(2024, 3, 5)), QStringLiteral("Backup_Clienti_5_3_2024.bkc"));
    EXPECT_EQ(parametriBackupClienti(nullptr).nomeBackup(QDate(2024, 12, 25)), QStringLiteral("Backup_Clienti_25_12_2024.bkc"));
    // 1915 is the length of one card in bytes. A size that divides evenly prints a whole number.
    EXPECT_EQ(shared::numeroSchede(0, 1915), QStringLiteral("0"));
    EXPECT_EQ(shared::numeroSchede(100 * 1915, 1915), QStringLiteral("100"));
    // One byte over two cards is 3831 / 1915, about 2.0005, so the count turns into a decimal with
    // a comma. The check stops at four characters and leaves the number of further digits open.
    EXPECT_EQ(shared::numeroSchede(2 * 1915 + 1, 1915).left(4), QStringLiteral("2,00"));
}

TEST(BackupClienti, ErrorTexts)
{
    // No card window is needed here, since these checks read just the texts and never carry out a
    // restore.
    const shared::ParametriBackup p = parametriBackupClienti(nullptr);
    struct Case {
        bool restore;
        int err;
        const char *text;
    };
    // The same kind of failure is worded by direction: a protected file points to the destination
    // folder for a backup, but to the program's folder and the archive in use for a restore.
    // ENOSPC has no line of its own and falls to the general restore hint.
    const Case cases[] = {
        {false, ENOMEDIUM, "Impossibile effettuare il backup.\r\n\r\nAccertarsi che il dischetto sia stato inserito nell'apposito drive."},
        {false, EROFS, "Impossibile effettuare il backup.\r\n\r\nAccertarsi che la cartella e il file di destinazione non siano protetti dalla scrittura."},
        {false, ENOENT, "Impossibile effettuare il backup.\r\n\r\nAccertarsi che il percorso della cartella di destinazione sia valido."},
        {true, EACCES, "Impossibile effettuare il ripristino.\r\n\r\nAccertarsi che la cartella del programma e il file di archivio attualmente in uso non siano protetti dalla scrittura."},
        {true, ENOTDIR, "Impossibile effettuare il ripristino.\r\n\r\nAccertarsi che il percorso del file di archivio sia valido."},
        {true, ENOSPC, "Impossibile effettuare il ripristino.\r\n\r\nAccertarsi che il file di backup selezionato esista e sia leggibile, e che nella cartella del programma ci sia spazio sufficiente."},
    };
    // The error passes through the same steps as a real failure: errno to file error, file error
    // to outcome, outcome to text. The hints are indexed by direction, 0 for the backup and 1 for
    // the restore.
    for (const Case &k : cases)
        EXPECT_EQ(shared::messaggioErrore(k.restore, shared::esitoDa(platform::fileErrorFromErrno(k.err)),
                                          p.suggerimenti[k.restore ? 1 : 0]),
                  QString::fromUtf8(k.text))
            << k.err;
}

// Adds a destination folder separate from the program folder that holds the archive. It is a
// member, so each test gets a fresh empty one that is deleted with the fixture.
class BackupClientiTest : public testenv::AppTest {
protected:
    QTemporaryDir dest;
};

TEST_F(BackupClientiTest, CopyRefusesTheSameFileAndReportsAMissingFolder)
{
    // The archive needs some content, or a copy that truncated it would go unnoticed in the byte
    // comparisons below.
    aggiungi(scheda({{c::Cognome, "Rossi"}}));
    const QByteArray before = bytesOf(percorsoArchivio());
    EXPECT_EQ(shared::copiaFile(percorsoArchivio(), percorsoArchivio()), EsitoCopia::StessoFile);
    // The same file spelled with "/./" has to be recognised too, so comparing the two path strings
    // would not be enough.
    EXPECT_EQ(shared::copiaFile(percorsoArchivio(), folder.path() + QStringLiteral("/./Clienti.edb")),
              EsitoCopia::StessoFile);
    EXPECT_EQ(bytesOf(percorsoArchivio()), before);
    // A missing destination folder has an outcome of its own, which leads to the hint about the
    // path; a missing source, checked next, falls under the general one.
    EXPECT_EQ(shared::copiaFile(percorsoArchivio(), dest.filePath(QStringLiteral("nessuna/x.bkc"))),
              EsitoCopia::Percorso);
    EXPECT_EQ(shared::copiaFile(dest.filePath(QStringLiteral("manca.bkc")), percorsoArchivio()),
              EsitoCopia::Altro);
    // The archive was the target of the copy whose source does not exist, so the source must fail
    // before the target is touched.
    EXPECT_EQ(bytesOf(percorsoArchivio()), before);
}

TEST_F(BackupClientiTest, BackupIntoAFolderAndRestoreByteForByte)
{
    for (const char *s : {"Rossi", "Bianchi", "Verdi"})
        aggiungi(scheda({{c::Cognome, s}, {c::Nome, "N"}}));
    const QByteArray saved = bytesOf(percorsoArchivio());
    frmScheda card;
    // The parameters are tied to this window, which is how the restore below comes to empty it.
    const shared::ParametriBackup p = parametriBackupClienti(&card);

    // The second argument picks the direction: false for a backup, true for a restore.
    shared::PaginaCopiaBackup backup(p, false, &card);
    EXPECT_EQ(backup.windowTitle(), QStringLiteral("Creazione backup archivio clienti"));
    // Three cards of 1915 bytes make 5745.
    EXPECT_TRUE(backup.lblInfo01->text().startsWith(
        QStringLiteral("L'archivio clienti misura 5745 byte e contiene 3 schede.\r\n\r\n")));
    EXPECT_FALSE(backup.cmdEffettua->isEnabled());
    // The queued path is what the folder choice will return, so it has to be there before the
    // click. The button for the copy stays disabled until a choice has been made.
    hooks.files.push_back(dest.path());
    EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
    EXPECT_TRUE(backup.cmdEffettua->isEnabled());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Creazione del file di backup effettuata con successo."));
    // The choice names a folder; the page adds the dated file name itself, so the test builds the
    // same name to find the copy.
    const QString made = dest.filePath(parametriBackupClienti(nullptr).nomeBackup(QDate::currentDate()));
    EXPECT_EQ(bytesOf(made), saved);

    // A second backup the same day asks first; No copies nothing.
    shared::PaginaCopiaBackup again(p, false, &card);
    hooks.files.push_back(dest.path());
    EXPECT_TRUE(testenv::clicca(&again, "cmdSelect"));
    // One answer is queued, because refusing the overwrite ends the attempt with no further
    // message. The result stays 0, so the page has not been accepted.
    hooks.answer(platform::Answer::No);
    EXPECT_TRUE(testenv::clicca(&again, "cmdEffettua"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File di backup esistente"));
    EXPECT_EQ(again.result(), 0);

    // Delete a card, then restore: the file is back byte for byte and the
    // card window is emptied.
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    // Yes confirms the deletion and Ok closes the message that reports it.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&card, "picVuoto"));
    ASSERT_EQ(contaSchede(), 2);
    // Filling the phone box enables its call button, so the check after the restore can tell that
    // emptying the window disabled it again.
    card.txtCas->setText(QStringLiteral("02 1"));
    shared::PaginaCopiaBackup restore(p, true, &card);
    // Two cards are left, and 2 x 1915 is 3830.
    EXPECT_TRUE(restore.lblInfo01->text().startsWith(
        QStringLiteral("L'archivio clienti attualmente in uso misura 3830 byte e contiene 2 schede.")));
    // A restore is given a file where the backup was given a folder.
    hooks.files.push_back(made);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    EXPECT_EQ(restore.lblCartella->text(), QDir::toNativeSeparators(made));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    // The confirmation is the message before the last; the last one reports success.
    EXPECT_EQ(hooks.messages.at(hooks.messages.size() - 2).title, QStringLiteral("Conferma ripristino"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("File di backup ripristinato con successo."));
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved);
    // The card that was shown may no longer match the restored file, so position, text and buttons
    // are all back to those of an empty window.
    EXPECT_TRUE(card.lblPosizione->text().isEmpty());
    EXPECT_TRUE(card.txtCog->text().isEmpty());
    EXPECT_FALSE(card.cmdCasa->isEnabled());
}

// The folder and the file chosen are the page's own: a path another hand
// writes into lblCartella moves neither the backup nor the restore.
TEST_F(BackupClientiTest, TheCopyGoesWhereTheChoiceSaid)
{
    aggiungi(scheda({{c::Cognome, "Rossi"}, {c::Nome, "N"}}));
    const QByteArray saved = bytesOf(percorsoArchivio());
    QTemporaryDir altrove;
    frmScheda card;
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    const QString nome = p.nomeBackup(QDate::currentDate());

    shared::PaginaCopiaBackup backup(p, false, &card);
    hooks.files.push_back(dest.path());
    EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
    // The label is changed after the choice and before the copy, the moment at which reading the
    // path back from it would go wrong.
    backup.lblCartella->setText(altrove.path());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Creazione del file di backup effettuata con successo."));
    EXPECT_EQ(bytesOf(dest.filePath(nome)), saved);
    EXPECT_FALSE(QFile::exists(QDir(altrove.path()).filePath(nome)));

    // The restore takes the file chosen, not the one the label was made to name.
    aggiungi(scheda({{c::Cognome, "Bianchi"}, {c::Nome, "N"}}));
    // The decoy holds the two-card archive twice, four whole cards. One card after the restore
    // means the chosen file, two an untouched archive, four the decoy, so each outcome can be told
    // apart.
    const QString falso = QDir(altrove.path()).filePath(QStringLiteral("falso.bkc"));
    {
        // The inner block closes the file, and so flushes it, before the restore page is used.
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytesOf(percorsoArchivio()) + bytesOf(percorsoArchivio()));
    }
    shared::PaginaCopiaBackup restore(p, true, &card);
    hooks.files.push_back(dest.filePath(nome));
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    restore.lblCartella->setText(falso);
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("File di backup ripristinato con successo."));
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved);
}

TEST_F(BackupClientiTest, FailedRestoreLeavesTheCardAndTheFile)
{
    aggiungi(scheda({{c::Cognome, "Rossi"}}));
    const QByteArray saved = bytesOf(percorsoArchivio());
    frmScheda card;
    // A card is put on screen first, so that the test can see the failed restore leave it there.
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    shared::PaginaCopiaBackup restore(p, true, &card);
    // The page takes the chosen path as it is: the missing file comes to light when the copy is
    // tried, after the confirmation.
    hooks.files.push_back(dest.filePath(QStringLiteral("non_esiste.bkc")));
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino non riuscito"));
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Impossibile effettuare il ripristino.")));
    // The page is not accepted on failure, so another file can be chosen on it, as the next step
    // does.
    EXPECT_EQ(restore.result(), 0);
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved);

    // A cancelled choice discards the one before.
    hooks.files.push_back(QString());
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    EXPECT_EQ(restore.lblCartella->text(), QStringLiteral("Nessun file di backup selezionato"));
    EXPECT_FALSE(restore.cmdEffettua->isEnabled());
}

TEST_F(BackupClientiTest, BackupIntoAFolderRemovedMeanwhile)
{
    frmScheda card;
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    shared::PaginaCopiaBackup backup(p, false, &card);
    EXPECT_TRUE(QFile::exists(percorsoArchivio())); // the measuring created it
    // The folder exists when it is chosen and is removed before the copy, so the failure has to be
    // caught by the copy and not by the choice.
    const QString gone = dest.filePath(QStringLiteral("sparita"));
    QDir().mkdir(gone);
    hooks.files.push_back(gone);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
    QDir().rmdir(gone);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Backup non riuscito"));
    // The lost folder gives the path hint, not the general one.
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile effettuare il backup.\r\n\r\nAccertarsi "
                                               "che il percorso della cartella di destinazione sia "
                                               "valido."));
}

TEST_F(BackupClientiTest, StartPageLeadsToTheChosenPage)
{
    frmScheda card;
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    QStringList shown;
    // Called for each dialog that opens. It records the name, acts on the page and returns the
    // result the click left there, which decides where the wizard goes next.
    hooks.onModal = [&](QDialog *d) {
        shown.append(d->objectName());
        if (auto *s = qobject_cast<shared::PaginaInizialeBackup *>(d)) {
            EXPECT_FALSE(s->cmdAvanti->isEnabled());
            // Both options are clicked in turn and the last one wins, so the wizard must go on to
            // the restore page.
            EXPECT_TRUE(testenv::clicca(s, "optBakDDT"));
            EXPECT_TRUE(testenv::clicca(s, "optRipDDT"));
            EXPECT_TRUE(testenv::clicca(s, "cmdAvanti"));
            return d->result();
        }
        auto *page = qobject_cast<shared::PaginaCopiaBackup *>(d);
        // Back once, then leave.
        if (shown.size() == 2)
            EXPECT_TRUE(testenv::clicca(page, "cmdIndietro"));
        else
            EXPECT_TRUE(testenv::clicca(page, "cmdEsci"));
        return d->result();
    };
    // The dialogs are announced in the order they should open: start, restore, start again after
    // the step back, restore.
    for (const char *pagina : {"frmBakClienti", "frmRipClienti01", "frmBakClienti", "frmRipClienti01"})
        hooks.expectModal(QString::fromLatin1(pagina));
    EXPECT_TRUE(testenv::clicca(&card, "cmdBackup"));
    EXPECT_EQ(shown, (QStringList{"frmBakClienti", "frmRipClienti01", "frmBakClienti",
                                  "frmRipClienti01"}));
}

TEST_F(BackupClientiTest, AFailedCopyIsReportedAndReplacesNothing)
{
    aggiungi(scheda({{c::Cognome, "Rossi"}}));
    frmScheda card;
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    const QString target = dest.filePath(parametriBackupClienti(nullptr).nomeBackup(QDate::currentDate()));
    // An older backup already sits at the target, so each round first asks about overwriting and
    // then has something to lose.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchia copia");
    old.close();
    // The fault is placed in turn at the writing, at the flush to disk and at the final rename;
    // the old copy has to outlive each of them.
    for (storage::IoStep step : {storage::IoStep::Write, storage::IoStep::Sync, storage::IoStep::Rename}) {
        shared::PaginaCopiaBackup backup(p, false, &card);
        hooks.files.push_back(dest.path());
        EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
        // Set after the choice and cleared right after the click, so that the fault hits the copy
        // and not the steps around it.
        storage::failNth(step, 1, true);
        // Yes accepts the overwrite, Ok closes the failure message.
        hooks.answer(platform::Answer::Yes);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
        storage::clearFault();
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Backup non riuscito")) << int(step);
        EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Impossibile effettuare il backup.\r\n\r\n")));
        EXPECT_EQ(backup.result(), 0);
        EXPECT_EQ(bytesOf(target), QByteArray("vecchia copia"));
        // One file, the old backup: the failed attempt leaves no partial copy beside it in the
        // listing.
        EXPECT_EQ(QDir(dest.path()).entryList(QDir::Files).size(), 1);
    }
}

// A page keeps its own copy of the wizard's words: it may outlive the
// parameters its caller built it from.
TEST_F(BackupClientiTest, PagesKeepTheirWordsAfterTheCallersAreGone)
{
    customers::frmScheda scheda;
    // Held by pointer so that it can be destroyed while the pages built from it are still alive.
    auto parametri = std::make_unique<shared::ParametriBackup>(customers::parametriBackupClienti(&scheda));
    const QString titolo = parametri->titoloGuida;
    ASSERT_FALSE(titolo.isEmpty());
    shared::PaginaInizialeBackup pagina(*parametri, nullptr);
    shared::PaginaCopiaBackup copia(*parametri, false, nullptr);
    // Overwritten, then freed: a page that still read them would show other words.
    *parametri = shared::ParametriBackup{};
    parametri.reset();
    QStringList visti;
    // Catches the title of the help window, whose words come from the page's parameters and are
    // first needed after the originals are gone.
    hooks.onModal = [&](QDialog *d) {
        if (auto *h = qobject_cast<frmHelpForm *>(d))
            visti << h->lblTitolo->text();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(&pagina, "imgGuida"));
    EXPECT_EQ(visti, QStringList{titolo});
    EXPECT_EQ(copia.cmdEffettua->text().isEmpty(), false);
}
