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

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RipristinoTest : public testenv::AppTest {
protected:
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
        const Caso casi[] = {
            {"5 byte", QByteArray("abcde"), false},
            {"un record e 100 byte", QByteArray(l + 100, 'r'), false},
            {"copia dell'altro registro", QByteArray(2 * altroRegistro, 'a'), false},
            {"copia di 2 record", QByteArray(2 * l, 'b'), true},
            {"file vuoto", QByteArray(), true},
        };
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            const QByteArray prima(3 * l, 'x');
            testenv::put(dati, prima);
            const QString scelta = scelte.filePath(QString::fromUtf8(c.nome));
            testenv::put(scelta, c.contenuto);
            shared::PaginaCopiaBackup pagina(p, true, nullptr);
            hooks.files.push_back(scelta);
            EXPECT_TRUE(testenv::clicca(&pagina, "cmdSelect"));
            hooks.messages.clear();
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
            EXPECT_EQ(hooks.lastText(),
                      QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\nIl file selezionato (%1 "
                                     "byte) non è una copia di sicurezza di questo archivio: la sua "
                                     "lunghezza non corrisponde a un numero intero di schede da %2 "
                                     "byte.\r\n\r\nIl file di archivio attualmente in uso non è stato "
                                     "modificato.")
                          .arg(c.contenuto.size())
                          .arg(l));
            EXPECT_EQ(testenv::contentOf(dati), prima);
            EXPECT_EQ(pagina.result(), 0);
            EXPECT_TRUE(pagina.cmdEffettua->isEnabled());
        }
    }
};

} // namespace

TEST_F(RipristinoTest, CustomerRestoreTakesOnlyWholeCards)
{
    customers::frmScheda scheda;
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
    editor.setWindowTitle(QStringLiteral("Gestione fatture - Anno solare 2014"));
    editor.lblFile->setText(folder.file(QStringLiteral("2014.iva")));
    provaFile(tools::parametriBackupFatture(editor), 1915,
              QStringLiteral("l file di backup relativo alle fatture dell'anno solare 2014 è stato "
                             "ripristinato con successo."));
}
