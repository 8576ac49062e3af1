/*
 * Drives the notes window the way a user does and then looks at three places: the boxes in the
 * window, the notes field of the invoice behind it, and the settings file. Windows opened modally
 * are handled by a hook that must be set, together with the expected window name, before the click
 * that opens them. The last test makes writes fail on purpose, to pin down when closing is held
 * back and which message is shown.
 */
#include "invoices/EditorFixture.h"

#include "app/frmHelpForm.h"
#include "invoices/frmNote.h"
#include "platform/core/Profile.h"
#include "storage/SafeWrite.h"

#include <QFile>

namespace {

class NotesTest : public EditorTest {
protected:
    QString note(int k) const
    {
        return platform::readProfileString(platform::settingsPath(), QStringLiteral("Annotazioni in fattura"),
                                           QStringLiteral("Note %1").arg(k), QStringLiteral("<none>"));
    }
};

TEST_F(NotesTest, ExportReplacesTheInvoiceNotesAndStoresAllThree)
{
    // Only notes 1 and 3 are stored beforehand, so box 2 shows how a missing key is presented: as
    // empty text.
    const QString sezione = QStringLiteral("Annotazioni in fattura");
    ASSERT_TRUE(platform::writeProfileString(platform::settingsPath(), sezione, QStringLiteral("Note 1"),
                                             QString(200, QLatin1Char('l'))));
    ASSERT_TRUE(platform::writeProfileString(platform::settingsPath(), sezione, QStringLiteral("Note 3"),
                                             QStringLiteral("Operazione esente")));
    w->txtNote->setText(QStringLiteral("vecchia nota"));

    int shown = 0;
    // The hook plays the user while the window is open: it receives the dialog, checks it, acts on
    // it and returns the dialog's result.
    hooks.onModal = [&](QDialog *d) {
        auto *n = qobject_cast<frmNote *>(d);
        EXPECT_NE(n, nullptr);
        ++shown;
        EXPECT_EQ(n->windowTitle(), QStringLiteral(" Importa note"));
        EXPECT_EQ(n->txtNote01->text(), QString(200, QLatin1Char('l')));
        EXPECT_EQ(n->txtNote02->text(), QString());
        // The surrounding spaces are deliberate: the invoice receives the text as typed, while the
        // settings file gets it trimmed.
        n->txtNote02->setText(QStringLiteral("  Pagamento a 30 giorni  "));
        EXPECT_TRUE(testenv::clicca(n, QStringLiteral("cmdImp02")));
        // The note reaches the invoice even with Rejected, so the transfer must not depend on an
        // accepted dialog.
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmNote"));
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdImportaNote")));
    // Without this count, a window that never opened would leave the checks inside the hook unrun
    // and unnoticed.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->txtNote->text(), QStringLiteral("  Pagamento a 30 giorni  "));
    // Pressing the button of box 2 stores all three boxes. Note 1 keeps its 200 characters here;
    // the cut to 120 applies to the invoice's field alone.
    EXPECT_EQ(note(1), QString(200, QLatin1Char('l')));
    EXPECT_EQ(note(2), QStringLiteral("Pagamento a 30 giorni"));
    EXPECT_EQ(note(3), QStringLiteral("Operazione esente"));

    // An empty note empties the invoice's notes; a long one arrives as the
    // invoice's notes field keeps it, its first 120 characters.
    hooks.onModal = [&](QDialog *d) {
        auto *n = static_cast<frmNote *>(d);
        n->txtNote03->clear();
        EXPECT_TRUE(testenv::clicca(d, QStringLiteral("cmdImp03")));
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmNote"));
    w->cmdImportaNote_Click();
    EXPECT_EQ(w->txtNote->text(), QString());
    EXPECT_EQ(note(3), QString());
    hooks.onModal = [&](QDialog *d) {
        EXPECT_TRUE(testenv::clicca(d, QStringLiteral("cmdImp01")));
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmNote"));
    w->cmdImportaNote_Click();
    EXPECT_EQ(w->txtNote->text(), QString(120, QLatin1Char('l')));
}

TEST_F(NotesTest, EnterCyclesTheBoxesAndHelpOpens)
{
    frmNote n(nullptr);
    n.show();
    n.activateWindow();
    // QApplication::focusWidget() reports a widget only while one of the application's windows is
    // active, so the focus checks have to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&n));
    n.txtNote03->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), n.txtNote03) << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    // Return in the last box must wrap round to the first one.
    QTest::keyClick(n.txtNote03, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), n.txtNote01);
    QString title;
    hooks.onModal = [&](QDialog *d) {
        title = static_cast<frmHelpForm *>(d)->lblTitolo->text();
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdGuida")));
    EXPECT_EQ(title, QStringLiteral("Aggiunta di annotazioni ad una fattura"));
    n.txtNote01->setText(QStringLiteral("uno"));
    EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdChiudi")));
    EXPECT_EQ(note(1), QStringLiteral("uno"));
    // Closing with cmdChiudi saves the untouched boxes too: note 2 is now stored as empty, not
    // missing.
    EXPECT_EQ(note(2), QString());
}

// On a folder where nothing can be written a typed note is not lost: the
// failure is said and the window stays open with the typing, to be copied or
// saved again. Saved again when the folder can be written; a second failure
// with the same typing closes the window, as the message said.
TEST_F(NotesTest, AFailedSaveKeepsTheWindowOpenWithTheTyping)
{
    // The seam refuses every write as a read-only disk does: the message names it.
    const QString primo = QStringLiteral(
        "Non è stato possibile salvare le annotazioni nel file Soluzione.ini: il disco è in sola lettura.\r\n\r\n"
        "Rendere il disco scrivibile, poi riprovare.");
    // The first failure adds this paragraph to the basic message; the later checks tell the two
    // situations apart by comparing the full text.
    const QString resta = primo + QStringLiteral(
        "\r\n\r\nLa finestra resta aperta con le annotazioni digitate, per poterle copiare o "
        "riprovare a salvarle chiudendola di nuovo. Se il salvataggio non riesce ancora, la "
        "finestra si chiude senza salvarle.");
    // The first pass lets the second save succeed, the second pass makes it fail again. Both start
    // with the same typing and the same refused save.
    for (const bool poiRiesce : {true, false}) {
        SCOPED_TRACE(poiRiesce);
        frmNote n(w);
        n.show();
        n.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&n));
        n.txtNote02->setFocus();
        QTest::keyClicks(n.txtNote02, QStringLiteral("Pagamento a 30 giorni"));
        // Writes are refused only once the text is typed, and stay refused until clearFault().
        storage::refuseWriteOpens();
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdChiudi")));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Annotazioni non salvate"));
        EXPECT_EQ(hooks.lastText(), resta);
        EXPECT_TRUE(n.isVisible());
        EXPECT_EQ(n.txtNote02->text(), QStringLiteral("Pagamento a 30 giorni"));
        EXPECT_EQ(note(2), QStringLiteral("<none>"));

        // Emptied so that the counts below concern the second close alone.
        hooks.messages.clear();
        if (poiRiesce) {
            storage::clearFault();
            EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdChiudi")));
            EXPECT_TRUE(hooks.messages.empty());
            EXPECT_EQ(note(2), QStringLiteral("Pagamento a 30 giorni"));
        } else {
            hooks.answer(platform::Answer::Ok);
            EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdChiudi")));
            storage::clearFault();
            ASSERT_EQ(hooks.messages.size(), 1u);
            // The second failure shows the short message, without the promise that the window
            // stays open, because this time it closes.
            EXPECT_EQ(hooks.lastText(), primo);
            EXPECT_EQ(note(2), QStringLiteral("<none>"));
        }
        EXPECT_FALSE(n.isVisible());
        QFile::remove(platform::settingsPath());
    }

    // Nothing typed: nothing would be lost, the window closes after the message.
    frmNote n(w);
    n.show();
    n.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&n));
    storage::refuseWriteOpens();
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&n, QStringLiteral("cmdChiudi")));
    storage::clearFault();
    ASSERT_EQ(hooks.messages.size(), 1u);
    // With no typing to protect, the very first failure gives the short message and closes the
    // window.
    EXPECT_EQ(hooks.lastText(), primo);
    EXPECT_FALSE(n.isVisible());
}

} // namespace
