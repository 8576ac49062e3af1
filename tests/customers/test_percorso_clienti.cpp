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
    QTemporaryDir out;
};

TEST_F(PercorsoClienti, AddSearchImportPrintBackUpDeleteRestore)
{
    frmScheda card;
    const char *people[][3] = {{"Rossi", "Mario", "Milano"}, {"Bianchi", "Anna", "Torino"},
                               {"Verdi", "Luca", "Roma"}};
    for (const auto &p : people) {
        card.cmdNuovo_Click();
        card.txtCog->setText(QString::fromUtf8(p[0]));
        card.txtNom->setText(QString::fromUtf8(p[1]));
        card.txtCit->setText(QString::fromUtf8(p[2]));
        hooks.answer(platform::Answer::Ok);
        card.cmdSalva_Click();
    }
    EXPECT_EQ(contaSchede(), 3);
    card.cmdPrimo_Click();
    card.cmdAvanti_Click();
    EXPECT_EQ(card.txtCog->text(), QStringLiteral("Bianchi"));

    // The editor's import button: search by surname, double click.
    frmFattura invoice;
    hooks.onModal = [](QDialog *d) {
        auto *w = qobject_cast<shared::FinestraRicerca *>(d);
        EXPECT_NE(w, nullptr);
        if (!w)
            return 0;
        EXPECT_EQ(w->objectName(), QStringLiteral("frmImpClienti02"));
        w->caselle[1]->setText(QStringLiteral("ve"));
        w->cerca(1);
        w->selezionaRiga(0);
        w->richiama();
        return w->result();
    };
    invoice.cmdImportaCliente_Click();
    EXPECT_EQ(invoice.txtCognomeCliente->text(), QStringLiteral("Verdi"));
    EXPECT_EQ(invoice.txtCittaCliente->text(), QStringLiteral("Roma"));

    // The invoice's customer, changed, becomes a fourth card.
    invoice.txtNomeCliente->setText(QStringLiteral("Luigi"));
    hooks.onModal = [](QDialog *d) {
        auto *s = qobject_cast<frmScheda *>(d);
        if (s)
            s->cmdSalva_Click();
        return 0;
    };
    hooks.answer(platform::Answer::Ok);
    invoice.cmdSalvaCliente_Click();
    EXPECT_EQ(contaSchede(), 4);

    // The card prints.
    const QString pdf = out.filePath(QStringLiteral("scheda.pdf"));
    platform::setPrintToPdfFile(pdf);
    card.cmdUltimo_Click();
    frmStampa print(&card);
    print.cmdStampa_Click();
    platform::setPrintToPdfFile(QString());
    EXPECT_TRUE(testenv::pdfText(pdf).contains(QStringLiteral("Scheda del cliente Luigi Verdi")));

    // Backup, delete, restore: the file is back byte for byte.
    const QByteArray saved = bytesOf(percorsoArchivio());
    const shared::ParametriBackup p = parametriBackupClienti(&card);
    {
        shared::PaginaCopiaBackup backup(p, false, &card);
        hooks.files.push_back(out.path());
        backup.cmdSelect_Click();
        hooks.answer(platform::Answer::Ok);
        backup.cmdEffettua_Click();
    }
    const QString made = out.filePath(nomeBackupClienti(QDate::currentDate()));
    card.cmdPrimo_Click();
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    card.picVuoto_MouseUp();
    EXPECT_EQ(contaSchede(), 3);
    {
        shared::PaginaCopiaBackup restore(p, true, &card);
        hooks.files.push_back(made);
        restore.cmdSelect_Click();
        hooks.answer(platform::Answer::Yes);
        hooks.answer(platform::Answer::Ok);
        restore.cmdEffettua_Click();
    }
    EXPECT_EQ(bytesOf(percorsoArchivio()), saved);
    EXPECT_TRUE(card.lblPosizione->text().isEmpty());
    card.cmdPrimo_Click();
    EXPECT_EQ(card.txtCog->text(), QStringLiteral("Rossi"));
}
