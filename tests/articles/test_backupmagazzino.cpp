/*
 * Checks that the article archive survives a backup, a deletion and a restore without a byte
 * changing, and that the texts and file names around it are exact. The first test needs no window.
 * The second drives the real pages by button clicks, with the replies to file choosers and message
 * boxes queued in `hooks` before the click that uses them. The archive file is the state shared by
 * the card window and both pages, so each step depends on what the previous one left on disk.
 */
#include "ArticoliFixture.h"
#include "articles/BackupMagazzino.h"
#include "articles/frmMag.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

TEST(BackupMagazzino, NamesAndTexts)
{
    // Day and month carry no leading zero: 5 March 2024 gives 5_3_2024.
    EXPECT_EQ(parametriBackupMagazzino(nullptr).nomeBackup(QDate(2024, 3, 5)), QStringLiteral("Backup_Magazzino_5_3_2024.bkm"));
    EXPECT_EQ(parametriBackupMagazzino(nullptr).nomeBackup(QDate(2026, 12, 12)), QStringLiteral("Backup_Magazzino_12_12_2026.bkm"));
    // 2977 / 1488 = 2.000672043..., written with a decimal comma and 15 significant digits.
    EXPECT_EQ(shared::numeroSchede(2977, 1488), QStringLiteral("2,00067204301075"));
    const shared::ParametriBackup p = parametriBackupMagazzino(nullptr);
    EXPECT_EQ(p.titoloIniziale, QStringLiteral("Gestione backup magazzino"));
    EXPECT_EQ(p.filtroRipristino, QStringLiteral("Backup magazzino (*.bkm);;Tutti i file (*.*)"));
    EXPECT_EQ(p.opzioneRipristino, QStringLiteral(" Ripristina il file di backup di un magazzino "
                                                  "creato precedentemente. "));
}

class BackupMagazzinoTest : public testenv::AppTest {
protected:
    // A fresh folder for each test, deleted with its contents when the fixture is destroyed.
    QTemporaryDir dest;
};

TEST_F(BackupMagazzinoTest, BackupDeleteRestoreByteForByte)
{
    aggiungi(scheda({{c::CodiceArticolo, "A1"}}));
    aggiungi(scheda({{c::CodiceArticolo, "A2"}}));
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x"); // 2977 bytes: the count shows its decimals
    f.close();
    // Taken with the stray byte still in place, so later checks compare against its first 2976
    // bytes.
    const QByteArray saved = bytesOf(percorsoArchivio());
    // Declared before the two pages that take its pointer: locals are destroyed in reverse order,
    // so the card outlives them.
    frmMag card;
    const shared::ParametriBackup p = parametriBackupMagazzino(&card);
    shared::PaginaCopiaBackup backup(p, false, &card);
    EXPECT_EQ(backup.windowTitle(), QStringLiteral("Creazione backup magazzino"));
    EXPECT_TRUE(backup.lblInfo01->text().startsWith(
        QStringLiteral("Il magazzino misura 2977 byte e contiene 2,00067204301075 schede.")));
    hooks.files.push_back(dest.path());
    EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
    // The byte of a third card is set aside first: the backup holds whole cards.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    // The first message is checked here because the success message follows it.
    EXPECT_EQ(hooks.messages.front().title, QStringLiteral("Archivio incompleto"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Creazione del file di backup effettuata con successo."));
    const QString made = dest.filePath(parametriBackupMagazzino(nullptr).nomeBackup(QDate::currentDate()));
    EXPECT_EQ(bytesOf(made), saved.left(2 * 1488));
    EXPECT_EQ(bytesOf(percorsoArchivio() + QStringLiteral(".incompleto")), QByteArray("x"));

    // The card window browses and then restores the two whole cards (a
    // restore takes whole cards only): the card is emptied, photo path included.
    QFile::resize(percorsoArchivio(), 2 * 1488);
    QFile::resize(made, 2 * 1488);
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    card.lblFileFoto->setText(QStringLiteral("/f/a.jpg"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&card, "picVuoto"));
    ASSERT_EQ(contaSchede(), 1);
    // Built after the deletion, so its text counts the one card left: 1488 / 1488 = 1, with no
    // decimals.
    shared::PaginaCopiaBackup restore(p, true, &card);
    EXPECT_EQ(restore.windowTitle(), QStringLiteral("Ripristino backup magazzino"));
    EXPECT_TRUE(restore.lblInfo01->text().startsWith(
        QStringLiteral("Il magazzino attualmente in uso misura 1488 byte e contiene 1 schede.")));
    // Fills the card again, so that the empty fields checked at the end can only come from the
    // restore.
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    card.lblFileFoto->setText(QStringLiteral("/f/a.jpg"));
    hooks.files.push_back(made);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("File di backup ripristinato con successo."));
    // Compared with the bytes read before the backup, not with the backup file, so the whole round
    // trip is covered.
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved.left(2 * 1488));
    EXPECT_TRUE(card.lblPosizione->text().isEmpty());
    EXPECT_TRUE(card.txtCodArt->text().isEmpty());
    EXPECT_TRUE(card.lblFileFoto->text().isEmpty());
}
