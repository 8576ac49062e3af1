// The editor's writers through the write seam: every failure is said, nothing
// claims success, and the files stay as they were.
#include "invoices/EditorFixture.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmNote.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"
#include "support/SmallFilesystem.h"
#include "support/WriteFaults.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace invoices;
using storage::IoStep;

namespace {

// A file that cannot be opened yields "<missing>" and not an empty array, so a comparison before
// and after also notices a file that has vanished, which would otherwise look like an empty one.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The general text, which names no cause. The faults injected at a single step lead to it, while
// the disks that are really read-only or full lead to the two texts below.
const QString kSaveFailure =
    QStringLiteral("Il Sistema non permette di salvare i dati.\n\nAccertarsi che il file di "
                   "archivio relativo all'anno solare selezionato sia presente nella directory "
                   "del programma e che non abbia attributi di protezione.");
// The same failure where the system said why.
const QString kReadOnlyDisk =
    QStringLiteral("Il Sistema non permette di salvare i dati.\n\nNon è stato possibile scrivere il file di "
                   "archivio: il disco è in sola lettura. Rendere il disco scrivibile, poi salvare di nuovo.");
const QString kFullDisk =
    QStringLiteral("Il Sistema non permette di salvare i dati.\n\nNon è stato possibile scrivere il file di "
                   "archivio: il disco è pieno. Liberare spazio sul disco, poi salvare di nuovo.");

class FailedWriteTest : public EditorTest {
protected:
    // The fault is cleared before the fixture's own clean-up. A test that stops at a failed ASSERT
    // may leave one armed, and it would then strike the clean-up or the next test.
    void TearDown() override
    {
        storage::clearFault();
        EditorTest::TearDown();
    }
};

TEST_F(FailedWriteTest, SaveReportsEveryFailureAndKeepsTheArchive)
{
    fill();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva")); // record 1
    ASSERT_EQ(archiveSize(), 3708);
    struct Case {
        IoStep step;
        bool shortWrite;
        bool rewrite;
    };
    // The first four cases append a new invoice and the last two rewrite record 1. A short write
    // stands for a write that stores only part of its bytes.
    const Case cases[] = {{IoStep::Write, false, false}, {IoStep::Write, true, false},
                          {IoStep::Flush, false, false}, {IoStep::Sync, false, false},
                          {IoStep::Write, true, true},   {IoStep::Sync, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.step) << c.shortWrite << c.rewrite);
        const QByteArray before = contentOf(archive);
        // A failed save must not move the editor: a new invoice still has no position, and the
        // rewritten one still shows record 1.
        const QString pos = c.rewrite ? QStringLiteral(" 1") : QString();
        showInvoice(c.rewrite ? 1 : 0);
        fill();
        // A surname other than the one stored in record 1, so a rewrite that reached the file
        // would change its bytes and be noticed.
        w->txtCognomeCliente->setText(QStringLiteral("Verdi"));
        hooks.messages.clear();
        // The fault is armed only now, after the editor has been filled, so that the first such
        // step is the one made by the save.
        storage::failNth(c.step, 1, c.shortWrite);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
        storage::clearFault();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.messages[0].text, kSaveFailure);
        EXPECT_EQ(contentOf(archive), before);
        EXPECT_EQ(w->lblPosizione->text(), pos);
    }
}

TEST_F(FailedWriteTest, ClosingTheEditorOrTheNotesSaysWhatWasNotSaved)
{
    const QString ini = platform::settingsPath();
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Dati Ditta Emittente"),
                                             QStringLiteral("Denominazione"), QStringLiteral("Studio")));

    // Runs in place of the dialog's own event loop: it types a note, makes the rename fail and
    // closes the dialog, which is when the notes are written. It must be set before the click that
    // opens the dialog.
    hooks.onModal = [&](QDialog *d) {
        static_cast<frmNote *>(d)->txtNote01->setText(QStringLiteral("nota nuova"));
        storage::failNth(IoStep::Rename, 1);
        hooks.answer(platform::Answer::Ok);
        d->close();
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmNote"));
    EXPECT_TRUE(testenv::clicca(w, "cmdImportaNote"));
    storage::clearFault();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Annotazioni non salvate"));
    EXPECT_EQ(platform::readProfileString(ini, QStringLiteral("Annotazioni in fattura"),
                                          QStringLiteral("Note 1"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));

    // The second half does the same for the editor itself. The notes' message is dropped first, so
    // the count of one below belongs to this close.
    hooks.messages.clear();
    w->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
    storage::failNth(IoStep::Sync, 1);
    hooks.answer(platform::Answer::Ok);
    w->close();
    storage::clearFault();
    EXPECT_EQ(closeMenus(), 1); // the window still closes
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impostazioni non salvate"));
    // The name written at the start of the test is still there, not the "Studio Bianchi" typed
    // before the close.
    EXPECT_EQ(platform::readProfileString(ini, QStringLiteral("Dati Ditta Emittente"),
                                          QStringLiteral("Denominazione")),
              QStringLiteral("Studio"));
}

// The seller's defaults and the withholding percentage go in one replacement
// of the settings file when the editor closes: a failure at any step leaves
// the file as it was and says that nothing was saved; otherwise the file
// holds them all, and nothing is said.
TEST_F(FailedWriteTest, ClosingTheEditorStoresTheSellerWholeOrNotAtAll)
{
    const QString ini = platform::settingsPath();
    testenv::put(ini, "[Dati Ditta Emittente]\r\nDenominazione=Studio\r\nIndirizzo=Via Roma 1\r\n"
                      "CAP=00100\r\n[Ritenuta di Acconto]\r\nPercentuale=20\r\n");
    const QByteArray before = contentOf(ini);
    // A fresh editor with every seller's box and the percentage changed, closed.
    auto chiudi = [&] {
        hooks.messages.clear();
        // The pointer becomes null if closing has already destroyed the editor, and deleting null
        // does nothing. If the editor still exists, the delete below destroys it, so no editor is
        // left over from one run to the next.
        QPointer<frmFattura> e = new frmFattura;
        e->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
        e->txtViaDitta->setText(QStringLiteral("Via Milano 2"));
        e->txtCapDitta->setText(QStringLiteral("20100"));
        e->txtCittaDitta->setText(QStringLiteral("Milano"));
        e->txtProvDitta->setEditText(QStringLiteral("MI"));
        e->txtTelDitta->setText(QStringLiteral("02 123"));
        e->txtFaxDitta->setText(QStringLiteral("BNCSTD80A01F205X"));
        e->txtIvaDitta->setText(QStringLiteral("01234567890"));
        e->txtImpresaDitta->setEditText(QStringLiteral("Impresa"));
        e->txtPercRA->setEditText(QStringLiteral("4"));
        e->close();
        delete e.data();
        closeMenus();
        // No message means that the settings were saved; the callers below take this result as
        // such.
        return hooks.messages.empty();
    };
    // A trial run collects the faults that the writes of one close can meet. The settings are put
    // back after the result is taken, so that the next run starts from the same file.
    const auto faults = testenv::faultsOf([&] {
        const bool ok = chiudi();
        testenv::put(ini, before);
        return ok;
    });
    // A run without a fault gives the reference content. It has to differ from the content before,
    // or the loop could not tell a saved file from an untouched one.
    ASSERT_TRUE(chiudi());
    const QByteArray after = contentOf(ini);
    ASSERT_NE(after, before);
    for (const testenv::WriteFault &f : faults) {
        SCOPED_TRACE(testing::Message() << f);
        testenv::put(ini, before);
        storage::failNth(f.step, f.n, f.shortWrite);
        // The box of a failed save, if the fault fails it.
        hooks.answer(platform::Answer::Ok);
        const bool saved = chiudi();
        // The queued answer shows whether a box appeared: it is still there after a successful
        // save (1 withdrawn) and used up after a failed one (0).
        EXPECT_EQ(hooks.withdrawAnswers(), saved ? 1u : 0u);
        storage::clearFault();
        // Only two contents are accepted, the complete new file or the old one byte for byte, so a
        // mixture of old and new seller data fails the test.
        EXPECT_EQ(contentOf(ini), saved ? after : before);
        if (!saved) {
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impostazioni non salvate"));
        }
    }
}

TEST_F(FailedWriteTest, PastedLineBreaksNeverReachTheSettingsFile)
{
    const QString ini = platform::settingsPath();
    // Pasted: the box turns the breaks into blanks.
    QApplication::clipboard()->setText(QStringLiteral("a\r\nb\nc"));
    // Each break character becomes one blank: the pair after "a" gives two and the single one
    // after "b" gives one.
    w->txtViaDitta->paste();
    EXPECT_EQ(w->txtViaDitta->text(), QStringLiteral("a  b c"));
    // Written from code: the settings file turns them into blanks.
    w->txtNomeDitta->setText(QStringLiteral("x\n[Uninstall]\r\nSettings=ABC"));
    w->close();
    closeMenus();
    // Had the breaks been kept, the text after the first would have opened a section of its own
    // with a Settings key. The key must be absent and the whole text stay in the seller's name.
    EXPECT_EQ(platform::readProfileString(ini, QStringLiteral("Uninstall"), QStringLiteral("Settings"),
                                          QStringLiteral("<none>")),
              QStringLiteral("<none>"));
    EXPECT_EQ(platform::readProfileString(ini, QStringLiteral("Dati Ditta Emittente"),
                                          QStringLiteral("Denominazione")),
              QStringLiteral("x [Uninstall]  Settings=ABC"));
}

// A read-only archive is browsed and numbered by its real count; only the
// save reports the failure.
TEST_F(FailedWriteTest, ReadOnlyArchiveIsBrowsedAndNumberedOnlySaveFails)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("256k"))
        GTEST_SKIP() << "mounting a small tmpfs needs root and permission";
    const QString path = disk.file(QStringLiteral("2014.iva"));
    {
        // The inner block ends the archive's life before the remount, since Linux refuses to make
        // a file system read-only while a file on it is open for writing.
        ArchivioAnnuale a(path);
        ASSERT_TRUE(a.open());
        for (int n = 1; n <= 3; ++n) {
            ValoriFattura v = valoriVuoti();
            v[campo::NumeroFattura - 1] = QString::number(n);
            ASSERT_TRUE(a.scrivi(n, v));
        }
    }
    ASSERT_TRUE(disk.remountReadOnly());
    w->apriArchivio(path);
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("3"));
    EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
    // Three records are counted on the read-only disk, so the new invoice gets 3 + 1 = 4. A failed
    // count would have given 1.
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("4"));
    EXPECT_TRUE(hooks.messages.empty());
    fill(QStringLiteral("4"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, kReadOnlyDisk);
}

// A really full disk: the save and the close say so and change nothing.
TEST_F(FailedWriteTest, FullDiskDuringSaveAndClose)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("64k"))
        GTEST_SKIP() << "mounting a small tmpfs needs root and permission";
    // The program folder moves to the small disk before the settings path is asked for, so that
    // the archive and the settings share the disk that fills up.
    platform::setProgramFolder(disk.path());
    const QString path = disk.file(QStringLiteral("2014.iva"));
    const QString ini = platform::settingsPath();
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Dati Ditta Emittente"),
                                             QStringLiteral("Denominazione"), QStringLiteral("Studio")));
    w->apriArchivio(path);
    fill();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(QFileInfo(path).size(), 3708);
    // Both files already exist with real content at this point. Only further writes meet the full
    // disk, and the copies taken next show whether they left a trace.
    disk.fill();
    const QByteArray archiveBefore = contentOf(path), iniBefore = contentOf(ini);

    hooks.messages.clear();
    showInvoice(0);
    fill();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, kFullDisk);
    EXPECT_EQ(contentOf(path), archiveBefore);

    hooks.messages.clear();
    // A name of 4000 characters makes the settings file much larger than before, so it needs room
    // that the full disk cannot give.
    w->txtNomeDitta->setText(QString(4000, QLatin1Char('N')));
    hooks.answer(platform::Answer::Ok);
    w->close();
    closeMenus();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impostazioni non salvate"));
    EXPECT_EQ(contentOf(ini), iniBefore);
    // The fixture's folder is set again before the disk goes out of scope at the end of the test.
    platform::setProgramFolder(folder.path());
}

} // namespace
