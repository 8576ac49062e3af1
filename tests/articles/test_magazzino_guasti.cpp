// Save and delete when the disk fails: every failure is reported and leaves
// the article file byte for byte as it was.
#include "ArticoliFixture.h"
#include "articles/frmMag.h"
#include "platform/Printer.h"
#include "storage/SafeWrite.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

namespace {
// Destructor-only guard: it disarms a fault still set when a test body ends before reaching its
// own clearFault, so the failure cannot spill into the next test.
struct SenzaGuasti {
    ~SenzaGuasti() { storage::clearFault(); }
};
} // namespace

class GuastiTest : public testenv::AppTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this guard's destructor runs after
    // each one, whether it passed, failed or was skipped.
    SenzaGuasti pulizia;
    void SetUp() override
    {
        // Three cards, A1 to A3: the " 3" expected after cmdUltimo and the " 2" expected after
        // cmdPrimo and cmdAvanti both depend on this count and order.
        for (int i = 1; i <= 3; ++i)
            aggiungi(scheda({{c::CodiceArticolo, QStringLiteral("A%1").arg(i)},
                             {c::Descrizione, QStringLiteral("D")}}));
    }
    // N1 differs from the stored codes A1 to A3, so a save over an existing card that did get
    // through would alter the file's bytes.
    void compila(frmMag &w)
    {
        w.txtCodArt->setText(QStringLiteral("N1"));
        w.txtDesc->setText(QStringLiteral("Nuovo"));
        w.txtCosto->setText(QStringLiteral("1"));
        w.txtPrezzo->setText(QStringLiteral("2"));
        w.txtAliquota->setText(QStringLiteral("22"));
    }
};

TEST_F(GuastiTest, FailedSavesChangeNothingAndSaySo)
{
    // Taken once, ahead of the loop, so damage done by an earlier case still shows in the later
    // ones.
    const QByteArray before = bytesOf(percorsoArchivio());
    struct Caso {
        storage::IoStep step;
        bool shortWrite;
        bool nuova;
    };
    const Caso casi[] = {
        {storage::IoStep::Write, true, true},  {storage::IoStep::Sync, false, true},
        {storage::IoStep::Write, true, false}, {storage::IoStep::Sync, false, false},
    };
    for (const Caso &k : casi) {
        frmMag w;
        if (!k.nuova) {
            EXPECT_TRUE(testenv::clicca(&w, "cmdUltimo"));
        }
        compila(w);
        hooks.messages.clear();
        // Armed only after the window is open and the card filled, so that the first matching step
        // to fail belongs to the save.
        storage::failNth(k.step, 1, k.shortWrite);
        // Queued before the click, because the error message opens and waits for its answer inside
        // cmdSalva's handler.
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
        storage::clearFault();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
        EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Il Sistema non permette di salvare i dati.")));
        EXPECT_EQ(bytesOf(percorsoArchivio()), before);
        // A new card shows no number after a failed append.
        EXPECT_EQ(w.lblPosizione->text(), k.nuova ? QString() : QStringLiteral(" 3"));
        // The typed code stays on the card after the failure, so the user can try again without
        // retyping.
        EXPECT_EQ(w.txtCodArt->text(), QStringLiteral("N1"));
    }
}

TEST_F(GuastiTest, FailedDeletesLeaveTheFileAndTheCard)
{
    const QByteArray before = bytesOf(percorsoArchivio());
    // Rename is tried here as well as Write and Sync; whichever step fails, Articoli.tmp must not
    // be left in the folder.
    for (storage::IoStep step : {storage::IoStep::Write, storage::IoStep::Sync, storage::IoStep::Rename}) {
        frmMag w;
        EXPECT_TRUE(testenv::clicca(&w, "cmdPrimo"));
        // The second of three cards has a neighbour on each side, so a card removed or shifted by
        // mistake would show in the position or the code.
        EXPECT_TRUE(testenv::clicca(&w, "cmdAvanti"));
        hooks.messages.clear();
        // Answers are used in the order queued: Yes for the question before deleting, then Ok for
        // the error message, which is the one lastText returns.
        hooks.answer(platform::Answer::Yes);
        storage::failNth(step, 1);
        hooks.answer(platform::Answer::Ok);
        w.picVuoto_MouseUp();
        storage::clearFault();
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile eliminare la scheda.\r\n\r\nAccertarsi "
                                                   "che il file di archivio non abbia attributi di "
                                                   "protezione."));
        EXPECT_EQ(bytesOf(percorsoArchivio()), before);
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Articoli.tmp"))));
        EXPECT_EQ(w.lblPosizione->text(), QStringLiteral(" 2"));
        EXPECT_EQ(w.txtCodArt->text(), QStringLiteral("A2"));
    }
}

TEST_F(GuastiTest, ACancelledCardPrintSaysNothing)
{
    // The PDF target is shared by the whole process, so it is put back on both ways out: before
    // GTEST_SKIP, which returns at once, and before the ASSERT below, which may.
    const QString saved = platform::printToPdfFile();
    platform::setPrintToPdfFile(QString());
    if (platform::defaultPrinterName() != platform::pdfPrinterName()) {
        platform::setPrintToPdfFile(saved);
        GTEST_SKIP() << "this machine has a printer: the print would not ask for a file";
    }
    frmMag w;
    w.txtCodArt->setText(QStringLiteral("A1"));
    hooks.answer(platform::Answer::Ok);
    hooks.files.push_back(QString()); // no PDF file chosen
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    platform::setPrintToPdfFile(saved);
    ASSERT_EQ(hooks.messages.size(), 1u); // the confirmation only
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa scheda articolo"));
}
