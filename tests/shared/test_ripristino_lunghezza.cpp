// A restore takes only a file of whole records of its register: any other
// length is refused before anything is replaced, and the register keeps
// every byte; a whole-record file, an empty one too, is restored after the
// question.
#include "articles/BackupMagazzino.h"
#include "articles/frmMag.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/core/ProgramFolder.h"
#include "shared/ProceduraGuidataBackup.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"
#include "tools/BackupFatture.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both helpers take a ParametriBackup, so the customer, article and year registers go through the
// same steps. Each test only builds the parameters and passes the texts it expects. All file sizes
// derive from the record length in those parameters.
class RipristinoTest : public testenv::AppTest {
protected:
    // Holds the files picked for a restore and the backups made, under paths of their own, so
    // comparing the register with one of them compares two separate files.
    QTemporaryDir scelte;

    // Restores each file over a register of 3 records through the wizard of p.
    void provaFile(const shared::ParametriBackup &p, int altroRegistro, const QString &successo)
    {
        const int l = p.lunghezzaRecord;
        const QString dati = platform::programFile(p.nomeFile);
        struct Caso {
            const char *nome;
            QByteArray contenuto;
            bool ripristinato;
        };
        // The refused sizes must not be multiples of l. With l above 100, l + 100 bytes leave a
        // remainder of 100, and 2 * altroRegistro must not divide by l either, or that case would
        // count as whole records. An empty file is zero records, hence whole.
        const Caso casi[] = {
            {"5 byte", QByteArray("abcde"), false},
            {"un record e 100 byte", QByteArray(l + 100, 'r'), false},
            {"copia dell'altro registro", QByteArray(2 * altroRegistro, 'a'), false},
            {"copia di 2 record", QByteArray(2 * l, 'b'), true},
            {"file vuoto", QByteArray(), true},
        };
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            // Three records of 'x', a letter no case uses, so an untouched register and a replaced
            // one cannot be confused. It is written again on each round because a restore that
            // succeeds replaces it.
            const QByteArray prima(3 * l, 'x');
            testenv::put(dati, prima);
            const QString scelta = scelte.filePath(QString::fromUtf8(c.nome));
            testenv::put(scelta, c.contenuto);
            shared::PaginaCopiaBackup pagina(p, true, nullptr);
            // Queued before the click, since pressing cmdSelect is what asks for the file.
            hooks.files.push_back(scelta);
            EXPECT_TRUE(testenv::clicca(&pagina, "cmdSelect"));
            // Cleared after the choice, so the counts below cover only what cmdEffettua brings up.
            hooks.messages.clear();
            // The length is checked before the question, so a refused file brings a single box and
            // needs only the Ok. A whole-record file needs Yes for the question first, then Ok for
            // the closing message.
            if (c.ripristinato)
                hooks.answer(platform::Answer::Yes);
            hooks.answer(platform::Answer::Ok);
            QTest::mouseClick(pagina.cmdEffettua, Qt::LeftButton);
            if (c.ripristinato) {
                ASSERT_EQ(hooks.messages.size(), 2u);
                EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Conferma ripristino"));
                EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino terminato"));
                EXPECT_EQ(hooks.lastText(), successo);
                EXPECT_EQ(testenv::contentOf(dati), c.contenuto);
                EXPECT_EQ(pagina.result(), int(QDialog::Accepted));
                continue;
            }
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino non riuscito"));
            // The message gives the size of the file picked and the record length: for the first
            // case, 5 bytes against cards of l bytes.
            EXPECT_EQ(hooks.lastText(),
                      QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\nIl file selezionato (%1 "
                                     "byte) non è una copia di sicurezza di questo archivio: la sua "
                                     "lunghezza non corrisponde a un numero intero di schede da %2 "
                                     "byte.\r\n\r\nIl file di archivio attualmente in uso non è stato "
                                     "modificato.")
                          .arg(c.contenuto.size())
                          .arg(l));
            EXPECT_EQ(testenv::contentOf(dati), prima);
            // The page is not accepted and its button stays enabled, so the user can pick another
            // file and try again.
            EXPECT_EQ(pagina.result(), 0);
            EXPECT_TRUE(pagina.cmdEffettua->isEnabled());
        }
    }

    // A data file of 3 records and 100 bytes of a fourth (an interrupted
    // save) backed up through the wizard of p: the backup holds the whole
    // records only, once the part is set aside with consent, and the restore
    // takes it. Without consent, or when the part cannot be set aside, no
    // backup is made and none is called successful.
    void provaBackupConCoda(const shared::ParametriBackup &p, const QString &domanda)
    {
        const int l = p.lunghezzaRecord;
        const QString dati = platform::programFile(p.nomeFile);
        // The part set aside goes next to the register, under its full file name with this suffix
        // added.
        const QString accanto = dati + QStringLiteral(".incompleto");
        QByteArray intere;
        // The records are filled with '1', '2' and '3' and the tail with 'z', so a record lost,
        // swapped or cut shows up in the comparisons.
        for (int n = 1; n <= 3; ++n)
            intere += QByteArray(l, char('0' + n));
        const QByteArray coda(100, 'z');
        // For a backup the user picks a folder and the page names the file from the date, so the
        // test works out the same name to find it.
        const QString copia = scelte.filePath(p.nomeBackup(QDate::currentDate()));
        enum class Caso { No, NonSeparabile, Si };
        // Si comes last: it leaves the side file and the backup on disk. Run earlier, its side
        // file would fail the check that the other two cases leave none, and the restore after the
        // loop needs its backup.
        for (const Caso c : {Caso::No, Caso::NonSeparabile, Caso::Si}) {
            SCOPED_TRACE(int(c));
            testenv::put(dati, intere + coda);
            QFile::remove(copia);
            shared::PaginaCopiaBackup pagina(p, false, nullptr);
            hooks.files.push_back(scelte.path());
            EXPECT_TRUE(testenv::clicca(&pagina, "cmdSelect"));
            hooks.messages.clear();
            // No ends the matter with one box. After Yes a second box follows, telling either the
            // failure or the success, and takes the Ok.
            hooks.answer(c == Caso::No ? platform::Answer::No : platform::Answer::Yes);
            if (c != Caso::No)
                hooks.answer(platform::Answer::Ok);
            // Set after the register is written and the folder chosen, and cleared right after the
            // click, so the fault hits only the backup itself and not the test's own writes.
            if (c == Caso::NonSeparabile)
                storage::refuseWriteOpens();
            QTest::mouseClick(pagina.cmdEffettua, Qt::LeftButton);
            storage::clearFault();
            ASSERT_GE(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Archivio incompleto"));
            EXPECT_EQ(hooks.messages[0].text, domanda);
            if (c != Caso::Si) {
                EXPECT_EQ(hooks.messages.size(), c == Caso::No ? 1u : 2u);
                if (c == Caso::NonSeparabile) {
                    EXPECT_EQ(hooks.lastText(),
                              QStringLiteral("Non è stato possibile togliere la parte incompleta "
                                             "dall'archivio: il backup non è stato effettuato.\n\n"
                                             "Verificare che il disco non sia pieno e che la cartella "
                                             "del programma sia accessibile in scrittura."));
                }
                // Neither outcome leaves a trace: no backup, no side file, and the register still
                // holds its 3 * l + 100 bytes.
                EXPECT_FALSE(QFile::exists(copia));
                EXPECT_EQ(testenv::contentOf(dati), intere + coda);
                EXPECT_FALSE(QFile::exists(accanto));
                EXPECT_EQ(pagina.result(), 0);
                continue;
            }
            ASSERT_EQ(hooks.messages.size(), 2u);
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
            // The 3 * l + 100 bytes are split without loss: 3 * l in both backup and register, the
            // last 100 in the side file.
            EXPECT_EQ(testenv::contentOf(copia), intere);
            EXPECT_EQ(testenv::contentOf(dati), intere);
            EXPECT_EQ(testenv::contentOf(accanto), coda);
        }

        // The backup made is one the restore takes.
        testenv::put(dati, QByteArray(l, 'x'));
        // The register now holds one record of 'x', so finding the three records afterwards proves
        // they came from the backup.
        shared::PaginaCopiaBackup ripristino(p, true, nullptr);
        hooks.files.push_back(copia);
        EXPECT_TRUE(testenv::clicca(&ripristino, "cmdSelect"));
        hooks.messages.clear();
        hooks.answer(platform::Answer::Yes);
        hooks.answer(platform::Answer::Ok);
        QTest::mouseClick(ripristino.cmdEffettua, Qt::LeftButton);
        ASSERT_EQ(hooks.messages.size(), 2u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Ripristino terminato"));
        EXPECT_EQ(testenv::contentOf(dati), intere);
    }
};

// The 100 bytes and the 3 records are written into the text and must match the tail and the
// records that provaBackupConCoda builds. The nouns are passed in singular and plural because they
// differ by register.
QString domandaCoda(const QString &archivio, const char *uno, const char *tanti)
{
    return QStringLiteral("%1 termina con una %2 incompleta (100 byte), lasciata da un salvataggio "
                          "interrotto. Le 3 %3 complete sono intatte.\n\nSi desidera conservare la "
                          "parte incompleta in un file a parte, toglierla dall'archivio ed effettuare "
                          "il backup?")
        .arg(archivio, QString::fromLatin1(uno), QString::fromLatin1(tanti));
}

} // namespace

TEST_F(RipristinoTest, CustomerRestoreTakesOnlyWholeCards)
{
    customers::frmScheda scheda;
    // The second argument sizes the foreign copy: 2 * 1488 = 2976 bytes, which must not be a whole
    // number of customer cards.
    provaFile(customers::parametriBackupClienti(&scheda), 1488,
              QStringLiteral("File di backup ripristinato con successo."));
}

TEST_F(RipristinoTest, ArticleRestoreTakesOnlyWholeCards)
{
    articles::frmMag scheda;
    provaFile(articles::parametriBackupMagazzino(&scheda), 1915,
              QStringLiteral("File di backup ripristinato con successo."));
}

TEST_F(RipristinoTest, YearArchiveRestoreTakesOnlyWholeInvoices)
{
    frmFattura editor;
    // Opened before the parameters are built from the editor: the expected message names 2014, the
    // year of this archive.
    editor.apriArchivio(folder.file(QStringLiteral("2014.iva")));
    provaFile(tools::parametriBackupFatture(editor), 1915,
              QStringLiteral("l file di backup relativo alle fatture dell'anno solare 2014 è stato "
                             "ripristinato con successo."));
}

TEST_F(RipristinoTest, CustomerBackupOfAFileWithAnIncompleteCardIsRestorable)
{
    customers::frmScheda scheda;
    provaBackupConCoda(customers::parametriBackupClienti(&scheda),
                       domandaCoda(QStringLiteral("L'archivio clienti"), "scheda", "schede"));
}

TEST_F(RipristinoTest, ArticleBackupOfAFileWithAnIncompleteCardIsRestorable)
{
    articles::frmMag scheda;
    provaBackupConCoda(articles::parametriBackupMagazzino(&scheda),
                       domandaCoda(QStringLiteral("Il magazzino"), "scheda", "schede"));
}

TEST_F(RipristinoTest, YearArchiveBackupOfAFileWithAnIncompleteInvoiceIsRestorable)
{
    frmFattura editor;
    editor.apriArchivio(folder.file(QStringLiteral("2014.iva")));
    provaBackupConCoda(tools::parametriBackupFatture(editor),
                       domandaCoda(QStringLiteral("L'archivio fatture relativo all'anno solare 2014"),
                                   "fattura", "fatture"));
}
