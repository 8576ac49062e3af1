/*
 * Takes the editor's year archive through backup and restore by way of the pages a user would
 * click, and checks files, messages and editor afterwards. Control runs through the hooks: chosen
 * files, message answers and dialog handlers are set before the click that uses them, because the
 * whole exchange takes place inside that click. parametriBackupFatture(*w) ties a page to the
 * editor's archive, and the page's second argument picks backup (false) or restore (true). The
 * editor's year is 2014, though the sample invoices are dated 2024; file names and captions follow
 * the editor.
 */
#include "invoices/EditorFixture.h"
#include "platform/core/FileErrors.h"
#include "tools/ArchivioFixture.h"
#include "tools/BackupFatture.h"
#include "tools/Strumenti.h"
#include "tools/frmEliminaFatt.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>

using namespace tools_test;
using shared::PaginaCopiaBackup;

namespace {

// Adds a folder for the copies to the editor fixture, apart from the one that holds the archive.
class BackupFattureTest : public EditorTest {
protected:
    QTemporaryDir dest;
    QString backupFile() const { return dest.filePath(QStringLiteral("Fatture_anno_2014.bak")); }

    // Deletes invoice n the way a user does: shows it, clicks cmdElimina and has the dialog's
    // cmdSi clicked. n counts from 1. A failing ASSERT leaves this helper alone, so the calling
    // test runs on after it.
    void elimina(qint64 n)
    {
        ASSERT_TRUE(w->mostraRecord(n));
        // Runs while the click on cmdElimina below is still in progress, so it has to be set
        // first; the dialog's own result goes back to the code that opened it.
        hooks.onModal = [](QDialog *d) {
            EXPECT_TRUE(testenv::clicca(d, "cmdSi"));
            return d->result();
        };
        hooks.expectModal(QStringLiteral("frmEliminaFatt"));
        EXPECT_TRUE(testenv::clicca(w, "cmdElimina"));
        // Otherwise the next dialog a test opens would be sent a click on cmdSi as well.
        hooks.onModal = nullptr;
    }
};

} // namespace

TEST(BackupFatture, FileErrorKinds)
{
    using platform::FileError;
    // EIO counts as a medium that is not there, like ENXIO; a full disk has no kind of its own and
    // falls under Other, and 0 is no error.
    const std::pair<int, FileError> cases[] = {
        {ENOENT, FileError::NoPath},   {ENOTDIR, FileError::NoPath},  {EACCES, FileError::Denied},
        {EPERM, FileError::Denied},    {EROFS, FileError::Denied},    {ENXIO, FileError::NoMedium},
        {ENODEV, FileError::NoMedium}, {ENOMEDIUM, FileError::NoMedium}, {EIO, FileError::NoMedium},
        {ENOSPC, FileError::Other},    {EEXIST, FileError::Other},    {0, FileError::None},
    };
    for (const auto &[err, kind] : cases)
        EXPECT_EQ(platform::fileErrorFromErrno(err), kind) << err;
}

TEST_F(BackupFattureTest, WalkBackupDeleteTwoRestore)
{
    // The walk: a year of 5, the third deleted; backed up; two more deleted;
    // restored: the 4 are back and the editor is empty.
    scrivi(archive, archivioDi(5));
    elimina(3);
    const QByteArray quattro = contenuto(archive);
    // An invoice takes 3708 bytes: 4 make 14832, the figure the page quotes below.
    ASSERT_EQ(quattro.size(), 4 * 3708);

    // Made while the archive holds 4 invoices and used again for the restore page, which has to
    // report the 2 left by then: the size is read for the page, not kept in p.
    const shared::ParametriBackup p = tools::parametriBackupFatture(*w);
    {
        PaginaCopiaBackup backup(p, false, w);
        EXPECT_EQ(backup.objectName(), QStringLiteral("frmBakFatt01"));
        EXPECT_EQ(backup.windowTitle(), QStringLiteral("Creazione backup fatture anno solare 2014"));
        EXPECT_EQ(backup.lblInfo01->text(),
                  QStringLiteral("L'archivio fatture relativo all'anno solare 2014 misura 14832 "
                                 "byte e contiene 4 schede.\r\n\r\nPer effettuare il backup è "
                                 "necessario selezionare la cartella dove si vuole salvare la copia "
                                 "di sicurezza del file, dopodiché fare clic sul pulsante Effettua "
                                 "backup."));
        // A backup is given a folder and names the copy itself; the restore below is given the
        // file.
        hooks.files.push_back(dest.path());
        EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Information);
        EXPECT_EQ(contenuto(backupFile()), quattro);
    }
    // Position 1 both times: after the first deletion the next invoice has moved up into it. Of 1,
    // 2, 4, 5 the last two remain, 7416 bytes.
    elimina(1);
    elimina(1);
    ASSERT_EQ(contenuto(archive).size(), 2 * 3708);
    ASSERT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));

    // Drops the message of the backup, so that the count of 2 below is the restore's own.
    hooks.messages.clear();
    PaginaCopiaBackup restore(p, true, w);
    EXPECT_EQ(restore.objectName(), QStringLiteral("frmRipFatt01"));
    EXPECT_EQ(restore.windowTitle(), QStringLiteral("Ripristino backup fatture anno solare 2014"));
    EXPECT_TRUE(restore.lblInfo01->text().startsWith(
        QStringLiteral("L'archivio fatture attualmente in uso relativo all'anno solare 2014 misura "
                       "7416 byte e contiene 2 schede.\r\n\r\n")));
    hooks.files.push_back(backupFile());
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    // Queued in the order the messages come: Yes to the overwrite question, Ok to the closing
    // notice.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Conferma ripristino"));
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Question);
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Attenzione: si sta per sovrascrivere il file di archivio attualmente "
                             "in uso relativo alle fatture dell'anno solare 2014 con la copia di "
                             "backup selezionata.\r\n\r\nSi vuole proprio sovrascrivere il file "
                             "esistente?"));
    EXPECT_EQ(hooks.messages[1].title, QStringLiteral("Ripristino terminato"));
    EXPECT_EQ(hooks.messages[1].text, QStringLiteral("l file di backup relativo alle fatture dell'anno "
                                                     "solare 2014 è stato ripristinato con successo."));
    EXPECT_EQ(contenuto(archive), quattro);
    // The restored file may hold other invoices at the old positions, so the editor shows none of
    // them; the seller's name stays filled in for the next invoice.
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->txtNumFatt->text().isEmpty());
    EXPECT_TRUE(w->txtCognomeCliente->text().isEmpty());
    EXPECT_EQ(w->txtNomeDitta->text(), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(restore.result(), int(QDialog::Accepted));
}

TEST_F(BackupFattureTest, OverwriteQuestionAndOddLength)
{
    // 1854 is half of 3708: 5562 bytes are 1,5 invoices, shown with a decimal comma.
    scrivi(archive, archivioDi(1) + QByteArray(1854, ' '));
    scrivi(backupFile(), "older");
    const shared::ParametriBackup p = tools::parametriBackupFatture(*w);
    PaginaCopiaBackup backup(p, false, w);
    EXPECT_TRUE(backup.lblInfo01->text().contains(QStringLiteral("misura 5562 byte e contiene 1,5 schede.")));
    hooks.files.push_back(dest.path());
    EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
    // The half invoice is set aside first (a backup holds whole invoices),
    // then the existing copy is asked about.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::No);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    EXPECT_EQ(hooks.messages.front().title, QStringLiteral("Archivio incompleto"));
    // The cut to 1 whole invoice has been made and stays, although the overwriting is then
    // refused.
    EXPECT_EQ(contenuto(archive), archivioDi(1));
    EXPECT_TRUE(backup.lblInfo01->text().contains(QStringLiteral("misura 3708 byte e contiene 1 schede.")));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File di backup esistente"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("ATTENZIONE: nella cartella di destinazione "
                                               "specificata è già presente una copia di backup "
                                               "dell'archivio fatture relativo all'anno solare "
                                               "2014.\r\n\r\nSi vuole sovrascrivere la copia "
                                               "esistente?"));
    EXPECT_EQ(contenuto(backupFile()), QByteArray("older"));
    EXPECT_TRUE(backup.cmdEffettua->isEnabled());
    // The archive is whole now, so the second try starts with the overwrite question: Yes to that,
    // Ok to the notice.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua")); // Yes
    EXPECT_EQ(contenuto(backupFile()), archivioDi(1));
}

TEST_F(BackupFattureTest, MissingArchiveIsCreatedEmpty)
{
    const shared::ParametriBackup p = tools::parametriBackupFatture(*w);
    // Building the page is enough to create the file; no button is clicked.
    PaginaCopiaBackup backup(p, false, w);
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(backup.lblInfo01->text().contains(QStringLiteral("misura 0 byte e contiene 0 schede.")));
}

TEST_F(BackupFattureTest, RestoreRefusalsKeepArchiveEditorAndPage)
{
    scrivi(archive, archivioDi(2));
    ASSERT_TRUE(w->mostraRecord(2));
    const shared::ParametriBackup p = tools::parametriBackupFatture(*w);
    struct Case {
        const char *name;
        QString source;
        const char *line;
    };
    const Case cases[] = {
        {"itself", archive, "Il file scelto e il file di destinazione coincidono"},
        {"missing", dest.filePath(QStringLiteral("manca.bak")), "Accertarsi che il file di backup"},
    };
    for (const Case &c : cases) {
        hooks.messages.clear();
        PaginaCopiaBackup restore(p, true, w);
        hooks.files.push_back(c.source);
        EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
        // Both refusals come although the overwrite question is answered Yes, so the archive must
        // still be untouched after that answer.
        hooks.answer(platform::Answer::Yes);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino non riuscito")) << c.name;
        EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\n") +
                                                QString::fromUtf8(c.line)))
            << c.name << hooks.lastText().toStdString();
        EXPECT_EQ(restore.result(), 0) << c.name;
        EXPECT_TRUE(restore.cmdEffettua->isEnabled());
        EXPECT_EQ(contenuto(archive), archivioDi(2));
        // No restore took place, so the editor is not emptied as it is after a successful one.
        EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    }

    // A text file is no year archive: it is refused and nothing changes.
    const QString text = dest.filePath(QStringLiteral("note.txt"));
    scrivi(text, "non un archivio");
    PaginaCopiaBackup restore(p, true, w);
    hooks.files.push_back(text);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    // A single Ok is queued: here the refusal is expected without the overwrite question before
    // it.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino non riuscito"));
    EXPECT_EQ(contenuto(archive), archivioDi(2));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
}

TEST_F(BackupFattureTest, StartPageCaptionsAndHelp)
{
    QStringList captions, shown;
    // Plays the user on four pages in turn; shown.size() tells which one is open: 1 start, 2
    // backup, 3 start again, 4 restore.
    hooks.onModal = [&](QDialog *d) {
        shown.append(d->objectName());
        if (auto *s = qobject_cast<shared::PaginaInizialeBackup *>(d)) {
            captions.append(s->optBakDDT->text());
            if (shown.size() == 1) {
                EXPECT_EQ(s->windowTitle(), QStringLiteral("Gestione backup fatture"));
                EXPECT_EQ(s->optRipDDT->text(), QStringLiteral(" Ripristina il file di backup di "
                                                               "un archivio fatture creato "
                                                               "precedentemente. "));
                EXPECT_TRUE(testenv::clicca(s, "optBakDDT"));
            } else {
                // Back on the start page no option is chosen yet, so Avanti is disabled until the
                // click on optRipDDT.
                EXPECT_FALSE(s->cmdAvanti->isEnabled());
                EXPECT_TRUE(testenv::clicca(s, "optRipDDT"));
            }
            EXPECT_TRUE(testenv::clicca(s, "cmdAvanti"));
            return d->result();
        }
        auto *page = qobject_cast<PaginaCopiaBackup *>(d);
        if (shown.size() == 2)
            EXPECT_TRUE(testenv::clicca(page, "cmdIndietro"));
        else
            EXPECT_TRUE(testenv::clicca(page, "cmdEsci"));
        return d->result();
    };
    for (const char *pagina : {"frmBakFatt00", "frmBakFatt01", "frmBakFatt00", "frmRipFatt01"})
        hooks.expectModal(QString::fromLatin1(pagina));
    // The four pages run inside this one click.
    EXPECT_TRUE(testenv::clicca(w, "cmdEuro"));
    EXPECT_EQ(shown, (QStringList{"frmBakFatt00", "frmBakFatt01", "frmBakFatt00", "frmRipFatt01"}));
    // The caption has no blanks at its ends when the start page is reached again by Indietro.
    EXPECT_EQ(captions, (QStringList{
                            " Effettua il backup dell'archivio fatture relativo all'anno solare 2014. ",
                            "Effettua il backup dell'archivio fatture relativo all'anno solare 2014."}));

    const shared::ParametriBackup p = tools::parametriBackupFatture(*w);
    // The year comes from the argument, not from the editor, which is set to 2014.
    EXPECT_EQ(tools::nomeBackupFatture(QStringLiteral("2024")), QStringLiteral("Fatture_anno_2024.bak"));
    EXPECT_EQ(p.titoloGuida, QStringLiteral("Copia di sicurezza dei dati"));
    const QString help = p.guida.join(QStringLiteral("\r\n\r\n"));
    EXPECT_TRUE(help.contains(QStringLiteral("I loro nomi sono\r\n\r\n   CLIENTI.EDB\r\n   MAGAZZINO.EDB\r\n\r\nPer directory")));
    EXPECT_TRUE(help.startsWith(QStringLiteral("E' buona norma")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("servendosi della funzione di ripristino dei dati.")));
    EXPECT_EQ(p.guida.size(), 8);
}
