// A new user's road through the customer register, window by window.
#include "ClientiFixture.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "invoices/frmFattura.h"
#include "platform/Printer.h"
#include "shared/FinestraRicerca.h"
#include "shared/ProceduraGuidataBackup.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace customers;

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class PercorsoClienti : public testenv::AppTest {
protected:
    // Receives both the PDF and the backup file. QTemporaryDir deletes the folder with its content
    // when the fixture goes away, so nothing is left for the next run.
    QTemporaryDir out;
};

// One long scenario in which each step needs the archive as the step before left it: three cards,
// a fourth from the invoice, three after the deletion, then the saved four again. The steps can't
// be reordered or split without rebuilding that state.
TEST_F(PercorsoClienti, AddSearchImportPrintBackUpDeleteRestore)
{
    frmScheda card;
    const char *people[][3] = {{"Rossi", "Mario", "Milano"}, {"Bianchi", "Anna", "Torino"},
                               {"Verdi", "Luca", "Roma"}};
    for (const auto &p : people) {
        EXPECT_TRUE(testenv::clicca(&card, "cmdNuovo"));
        card.txtCog->setText(QString::fromUtf8(p[0]));
        card.txtNom->setText(QString::fromUtf8(p[1]));
        card.txtCit->setText(QString::fromUtf8(p[2]));
        // The reply is queued before the click, because the message comes up while the click is
        // still being handled.
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&card, "cmdSalva"));
    }
    EXPECT_EQ(contaSchede(), 3);
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    // Moves from record 1 to record 2. Bianchi was entered second, so the buttons follow the order
    // of entry; in alphabetical order the second card would be Rossi.
    EXPECT_TRUE(testenv::clicca(&card, "cmdAvanti"));
    EXPECT_EQ(card.txtCog->text(), QStringLiteral("Bianchi"));

    // The editor's import button: search by surname, double click.
    frmFattura invoice;
    hooks.onModal = [](QDialog *d) {
        auto *w = qobject_cast<shared::FinestraRicerca *>(d);
        EXPECT_NE(w, nullptr);
        // EXPECT_NE only records the failure, and the ASSERT macros can't be used in a lambda that
        // returns a value, so the null case has to leave by hand.
        if (!w)
            return 0;
        EXPECT_EQ(w->objectName(), QStringLiteral("frmImpClienti02"));
        // Box 1 is the surname. Of the three cards only Verdi begins with "ve", which is why row 0
        // can be double clicked without looking at it.
        w->caselle[1]->setText(QStringLiteral("ve"));
        EXPECT_TRUE(testenv::clicca(w, "cmdDestina"));
        EXPECT_TRUE(testenv::doppioClicca(w->lstTrovati, w->lstTrovati->model()->index(0, 0)));
        return w->result();
    };
    hooks.expectModal(QStringLiteral("frmImpClienti02"));
    EXPECT_TRUE(testenv::clicca(&invoice, "cmdImportaCliente"));
    EXPECT_EQ(invoice.txtCognomeCliente->text(), QStringLiteral("Verdi"));
    EXPECT_EQ(invoice.txtCittaCliente->text(), QStringLiteral("Roma"));

    // The invoice's customer, changed, becomes a fourth card.
    invoice.txtNomeCliente->setText(QStringLiteral("Luigi"));
    // Replaces the earlier hook, which accepts nothing but a search window. A dialog of another
    // type would save nothing here and show up as a wrong count below.
    hooks.onModal = [](QDialog *d) {
        auto *s = qobject_cast<frmScheda *>(d);
        if (s) {
            EXPECT_TRUE(testenv::clicca(s, "cmdSalva"));
        }
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmScheda"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&invoice, "cmdSalvaCliente"));
    EXPECT_EQ(contaSchede(), 4);

    // The card prints.
    const QString pdf = out.filePath(QStringLiteral("scheda.pdf"));
    platform::setPrintToPdfFile(pdf);
    // The fourth card was saved through another window, so this also checks that the open card
    // reaches records it did not add itself.
    EXPECT_TRUE(testenv::clicca(&card, "cmdUltimo"));
    frmStampa print(&card);
    EXPECT_TRUE(testenv::clicca(&print, "cmdStampa"));
    platform::setPrintToPdfFile(QString());
    EXPECT_TRUE(testenv::pdfText(pdf).contains(QStringLiteral("Scheda del cliente Luigi Verdi")));

    // Backup, delete, restore: the file is back byte for byte.
    const QByteArray saved = bytesOf(percorsoArchivio());
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    {
        shared::PaginaCopiaBackup backup(p, false, &card);
        // The queued path is what the file choice will return: a folder for the backup, the backup
        // file itself for the restore.
        hooks.files.push_back(out.path());
        EXPECT_TRUE(testenv::clicca(&backup, "cmdSelect"));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&backup, "cmdEffettua"));
    }
    const QString made = out.filePath(parametriBackupClienti(nullptr).nomeBackup(QDate::currentDate()));
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&card, "picVuoto"));
    EXPECT_EQ(contaSchede(), 3);
    {
        shared::PaginaCopiaBackup restore(p, true, &card);
        hooks.files.push_back(made);
        EXPECT_TRUE(testenv::clicca(&restore, "cmdSelect"));
        hooks.answer(platform::Answer::Yes);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&restore, "cmdEffettua"));
    }
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved);
    // After a restore the card shows no position, so the test moves to the first record before
    // reading the surname.
    EXPECT_TRUE(card.lblPosizione->text().isEmpty());
    EXPECT_TRUE(testenv::clicca(&card, "cmdPrimo"));
    EXPECT_EQ(card.txtCog->text(), QStringLiteral("Rossi"));
}
