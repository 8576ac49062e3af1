// The program folder on a really full disk, as a user finds it at start: the
// program starts as on a read-only folder, without a word; the user logs in,
// lists, searches and prints an invoice of the year's archive; a save names
// the full disk and changes no byte of any file; a second copy started
// beside it is refused. A read-only folder starts and reads as before, and
// lets a second copy read beside the first.
#include "app/Programma.h"
#include "app/core/PasswordStore.h"
#include "app/frmPassword.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Printer.h"
#include "platform/ProgramLock.h"
#include "platform/core/ProgramFolder.h"
#include "queries/FattureFixture.h"
#include "queries/frmFindFatt.h"
#include "storage/Journal.h"
#include "storage/SafeWrite.h"
#include "support/CommaLocale.h"
#include "support/OtherCopy.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

namespace {

// Every file of a folder with its bytes, hidden ones included, the lock file
// aside: start-up makes it where the disk has a name left for it.
std::map<QString, QByteArray> contenuto(const QString &cartella)
{
    std::map<QString, QByteArray> c;
    const QDir d(cartella);
    for (const QString &nome : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nome != QLatin1String(storage::kLockFileName))
            c[nome] = testenv::contentOf(d.filePath(nome));
    return c;
}

// A stored invoice of 2024 as the editor saves it: one line, calculated.
QByteArray fattura(const char *cognome, const char *nome, const char *numero, const char *totale)
{
    using namespace invoices::campo;
    return fatture::record({{CognomeCliente, cognome}, {NomeCliente, nome}, {NumeroFattura, numero},
                            {Giorno, "5"}, {Mese, "03"}, {Anno, "2024"}, {Quantita, "1"},
                            {Descrizione, "Consulenza"}, {PrezzoUnitario, totale}, {ImportoRiga, totale},
                            {AliquotaIva, "0"}, {ImponibileEsente, totale}, {TotaleNetto, totale},
                            {TotaleIva, "0,00"}, {TotaleFattura, totale}, {ImportoRitenuta, "0,00"},
                            {TotalePagato, totale}});
}

void mostra(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

class AvvioDiscoPieno : public testenv::AppTest {
protected:
    testenv::CommaLocale italiano;
    QTemporaryDir stampe;
    void TearDown() override
    {
        // Start-up's handlers tell the user what the files' layer finds from
        // then on: the next test's own come back.
        storage::setNotAFileHandler({});
        storage::setUnappliedJournalHandler({});
        testenv::closeAllWindows();
        platform::setPrintToPdfFile(QString());
        platform::setProgramFolder(folder.path());
    }
};

} // namespace

namespace {

// The disks the program folder is on, and what start-up and a write find there.
struct Disco {
    const char *nome;
    bool pieno, senzaNomi;
    char secondaCopia; // what a second copy started beside the first comes to
    const char *causa, *rimedio;
};

const Disco kDischi[] = {
    {"full to its last byte", true, false, 'I', "il disco è pieno", "Liberare spazio sul disco"},
    {"full, no name left either", true, true, 'I', "il disco è pieno", "Liberare spazio sul disco"},
    {"read-only, as before", false, false, 'U', "il disco è in sola lettura", "Rendere il disco scrivibile"},
};

} // namespace

TEST_F(AvvioDiscoPieno, TheProgramStartsListsSearchesAndPrintsAndASaveNamesTheDisk)
{
    for (const Disco &d : kDischi) {
        SCOPED_TRACE(d.nome);
        testenv::SmallFilesystem piccolo;
        testenv::ReadOnlyFolder protetta;
        if (d.pieno ? !piccolo.mount("256k", 64) : !protetta.bind())
            GTEST_SKIP() << "mounting a disk needs root";
        const QString cartella = d.pieno ? piccolo.path() : protetta.path();
        platform::setProgramFolder(cartella);
        ASSERT_TRUE(app::installFirstAccessStore(cartella));
        const QString archivio = invoices::percorsoArchivio(cartella, QStringLiteral("2024"));
        ASSERT_TRUE(fatture::scriviArchivio(archivio, {fattura("Rossi", "Mario", "1", "100,00"),
                                                       fattura("Bianchi", "Anna", "2", "250,00"),
                                                       fattura("Verdi", "Luca", "3", "80,00")}));
        if (!d.pieno) {
            ASSERT_TRUE(protetta.makeReadOnly());
        } else {
            piccolo.fill();
            if (d.senzaNomi)
                piccolo.fillNames();
        }
        const auto prima = contenuto(cartella);

        auto lock = app::prendiCartella();
        ASSERT_NE(lock, nullptr) << hooks.lastText().toStdString();
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        EXPECT_EQ(testenv::OtherCopy().take(cartella), d.secondaCopia);

        // The log-in, the main menu, the year's archive.
        auto *login = new frmPassword;
        ASSERT_TRUE(login->loaded());
        ASSERT_NO_FATAL_FAILURE(mostra(login));
        login->txtPW->setFocus();
        QTest::keyClicks(login->txtPW, QStringLiteral("pralinoverdeba"));
        EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
        auto *menu = testenv::visibleWindow<frmVardelio>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(testenv::clicca(menu, "cmdFatture"));
        auto *anno = testenv::visibleWindow<frmSelezione>();
        ASSERT_NE(anno, nullptr);
        anno->txtAnno->setText(QStringLiteral("2024"));
        EXPECT_TRUE(testenv::clicca(anno, "cmdAnno"));
        QPointer<frmFattura> editore = testenv::visibleWindow<frmFattura>();
        ASSERT_NE(editore, nullptr);

        // The year's list printed, then an invoice found by typing and
        // recalled with a double click.
        const QString elenco = stampe.filePath(QStringLiteral("elenco.pdf"));
        hooks.expectModal(QStringLiteral("frmFindFatt"), [&](QDialog *w) {
            auto *f = qobject_cast<queries::frmFindFatt *>(w);
            EXPECT_NE(f, nullptr);
            if (!f)
                return w->result();
            platform::setPrintToPdfFile(elenco);
            hooks.answer(platform::Answer::Ok);
            EXPECT_TRUE(testenv::clicca(f, "picStampa"));
            f->Text1->setFocus();
            QTest::keyClicks(f->Text1, QStringLiteral("bia"));
            const QModelIndexList scelte = f->List1->selectionModel()->selectedIndexes();
            EXPECT_EQ(scelte.size(), 1);
            EXPECT_TRUE(testenv::doppioClicca(f->List1, scelte.value(0)));
            return w->result();
        });
        EXPECT_TRUE(testenv::clicca(editore, "cmdTrova"));
        const QString righe = testenv::pdfText(elenco);
        for (const char *cliente : {"Rossi", "Bianchi", "Verdi"})
            EXPECT_TRUE(righe.contains(QString::fromLatin1(cliente))) << cliente << "\n" << righe.toStdString();
        EXPECT_EQ(editore->txtCognomeCliente->text(), QStringLiteral("Bianchi"));
        EXPECT_EQ(editore->lblPosizione->text(), QStringLiteral(" 2"));

        // The invoice printed.
        const QString fattura = stampe.filePath(QStringLiteral("fattura.pdf"));
        platform::setPrintToPdfFile(fattura);
        hooks.expectModal(QStringLiteral("frmStampaFatt"), [](QDialog *w) {
            EXPECT_TRUE(testenv::clicca(w, "cmdStampa"));
            return w->result();
        });
        EXPECT_TRUE(testenv::clicca(editore, "cmdStampa"));
        const QString stampata = testenv::pdfText(fattura);
        EXPECT_TRUE(stampata.contains(QStringLiteral("Bianchi"))) << stampata.toStdString();
        EXPECT_TRUE(stampata.contains(QStringLiteral("250,00"))) << stampata.toStdString();

        // A save names the disk's state and changes nothing.
        editore->txtRife->setText(QStringLiteral("Rivista"));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(editore, "cmdSalva"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Il Sistema non permette di salvare i dati.\n\nNon è stato "
                                                   "possibile scrivere il file di archivio: %1. %2, poi salvare "
                                                   "di nuovo.")
                                        .arg(QString::fromUtf8(d.causa), QString::fromUtf8(d.rimedio)));
        EXPECT_EQ(editore->lblPosizione->text(), QStringLiteral(" 2"));
        EXPECT_EQ(editore->txtRife->text(), QStringLiteral("Rivista"));
        // So does the editor's close, which keeps the seller's data.
        hooks.answer(platform::Answer::Ok);
        editore->close();
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impostazioni non salvate"));
        EXPECT_TRUE(hooks.lastText().contains(QStringLiteral("Soluzione.ini: %1.").arg(QString::fromUtf8(d.causa))))
            << hooks.lastText().toStdString();
        testenv::closeAllWindows();
        EXPECT_EQ(hooks.pending(), 0u);
        EXPECT_TRUE(contenuto(cartella) == prima);
        hooks.messages.clear();
        lock.reset();
        platform::setProgramFolder(folder.path());
    }
}
