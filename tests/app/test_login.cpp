/*
 * Checks the log-in window, the password change and the start-up's refusal of a store it cannot
 * use, all against a real store file in the test's folder. A log-in reads that store and leads to
 * the main menu or to a refusal; a change starts from the log-in's lblCambia, rewrites the store
 * and brings a log-in back on closing. Message boxes go through hooks: a test queues the answer,
 * or the expected end of the program, before the step that needs it, and reads the recorded texts
 * afterwards. Windows are closed between attempts, because they are looked up by type among the
 * visible ones.
 */
#include "app/core/PasswordStore.h"
#include "app/frmCambiaPW.h"
#include "storage/SafeWrite.h"
#include "app/frmHelpForm.h"
#include "app/frmPassword.h"
#include "app/frmVardelio.h"
#include "platform/core/LongestFiles.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "platform/Forms.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>

using testenv::visibleWindow;

class LoginTest : public testenv::AppTest {
protected:
    // Each test starts from the first-access password, so one that changes the password or spoils
    // the store does not affect the next.
    void SetUp() override { ASSERT_TRUE(app::installFirstAccessStore(folder.path())); }
    // Tests leave windows open and hold bare pointers to them, so they are closed here, before the
    // next test looks for a visible window by type.
    void TearDown() override { testenv::closeAllWindows(); }

    // Nothing here owns the window. A test must not use the pointer after a step that may close
    // it, such as a successful log-in or closeAllWindows.
    frmPassword *openLogin()
    {
        auto *w = new frmPassword;
        w->show();
        return w;
    }
    // Goes the user's way: log-in window, change link, three boxes, OK. The outcome is not checked
    // here, so refused changes can use it too, but the caller must have queued an answer for the
    // message box that reports it. It returns void because the ASSERT macros need that.
    void changePassword(const QString &oldPw, const QString &newPw, const QString &confirm)
    {
        auto *login = openLogin();
        EXPECT_TRUE(testenv::clicca(login, "lblCambia"));
        // Objects given to deleteLater go away when control returns to the event loop, and the
        // test runs none here. Delivering those events by hand clears closed windows before the
        // next lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *change = visibleWindow<frmCambiaPW>();
        ASSERT_NE(change, nullptr);
        change->txtOldPW->setText(oldPw);
        change->txtNewPW->setText(newPw);
        change->txtConfirmNew->setText(confirm);
        ASSERT_TRUE(change->cmdOK->isEnabled());
        EXPECT_TRUE(testenv::clicca(change, "cmdOK"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Tries a password in a fresh log-in window; true when the main menu opened.
    bool tryLogin(const QString &typed)
    {
        // A main menu left open by an earlier attempt would make a refused log-in look like a
        // successful one.
        testenv::closeAllWindows();
        auto *login = openLogin();
        login->txtPW->setText(typed);
        // The list may still hold messages from earlier steps, so a refusal is recognised by
        // exactly one more than before. The caller queues the Ok for it.
        const size_t before = hooks.messages.size();
        EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool opened = visibleWindow<frmVardelio>() != nullptr;
        // The log-in window is read in this branch alone: after a refusal it is still open, with
        // its box emptied and its button disabled again, while after a success it may be gone.
        if (!opened) {
            EXPECT_EQ(hooks.messages.size(), before + 1);
            EXPECT_EQ(hooks.lastText(), QStringLiteral("Password errata."));
            EXPECT_EQ(login->txtPW->text(), QString());
            EXPECT_FALSE(login->cmdAccedi->isEnabled());
        }
        testenv::closeAllWindows();
        return opened;
    }
    // Opens the log-in window on a store it cannot use: the window is not
    // loaded, one critical box is shown and the program ends.
    void loginEndsTheProgram()
    {
        hooks.messages.clear();
        // Tests call this in a loop, so the end and the messages of the round before must be
        // wiped, or they would pass for this round's.
        hooks.ended = false;
        hooks.expectEnd();
        hooks.answer(platform::Answer::Ok);
        // The constructor alone must find the trouble: the window is never shown, and by the next
        // line the box has been answered and the end recorded.
        auto *login = new frmPassword;
        EXPECT_FALSE(login->loaded());
        EXPECT_TRUE(hooks.ended);
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_TRUE(hooks.lastText().endsWith(QStringLiteral("\r\n\r\nIl programma verrà ora terminato.")));
    }
};

TEST_F(LoginTest, FirstAccessPasswordInAnyCase)
{
    // Blanks around the password and the case of its letters do not count, so this and the next
    // spelling both open the menu.
    EXPECT_TRUE(tryLogin(QStringLiteral("  pralinoverdeba ")));
    EXPECT_TRUE(tryLogin(QStringLiteral("PralinoVerdeba")));
    hooks.answer(platform::Answer::Ok);
    // One character short of the right password.
    EXPECT_FALSE(tryLogin(QStringLiteral("pralinoverde")));
    // Only the first character differs: same seed, still refused.
    hooks.answer(platform::Answer::Ok);
    EXPECT_FALSE(tryLogin(QStringLiteral("xralinoverdeba")));
    // The comma runs tryLogin first and drops its result. That order matters, as tryLogin closes
    // all windows at its end and would take the menu with it if the menu were made first.
    auto *menu = (tryLogin(QStringLiteral("pralinoverdeba")), showMainMenu());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral(" Bolmeris 3.0"));
}

TEST_F(LoginTest, EmptyAndBlankEntries)
{
    auto *login = openLogin();
    EXPECT_FALSE(login->cmdAccedi->isEnabled());
    login->txtPW->setText(QStringLiteral("   "));
    EXPECT_FALSE(login->cmdAccedi->isEnabled());
    // Key presses reach the box as a user's would only if the window is active and the box has the
    // focus; otherwise the check that Return does nothing could pass for the wrong reason.
    login->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    login->txtPW->setFocus();
    QTest::keyClick(login->txtPW, Qt::Key_Return);
    EXPECT_TRUE(hooks.messages.empty());
    // The button stays disabled for a blank entry; its handler refuses one on its own too.
    hooks.answer(platform::Answer::Ok);
    // Calls the handler directly, because a click on a disabled button would not get as far as the
    // blank check.
    login->cmdAccedi_Click();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Accesso negato"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Non è stata immessa nessuna password."));
    // Enter with a password logs in.
    login->txtPW->setText(QStringLiteral("pralinoverdeba"));
    QTest::keyClick(login->txtPW, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(visibleWindow<frmVardelio>(), nullptr);
}

TEST_F(LoginTest, MissingStoreOrKeyEndsTheProgram)
{
    // Three ways to have no password: no file at all (the empty content is not written), a section
    // without the Settings key, and a key holding nothing but blanks. All must give the same
    // message.
    for (const QByteArray &content : {QByteArray(), QByteArray("[Uninstall]\r\nAltro=1\r\n"),
                                     QByteArray("[Uninstall]\r\nSettings=   \r\n")}) {
        QFile::remove(app::passwordStorePath());
        if (!content.isEmpty()) {
            QFile f(app::passwordStorePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file object goes out of scope at the closing brace, which flushes and closes it
            // before the log-in reads the store.
            f.write(content);
        }
        loginEndsTheProgram();
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Programma non installato correttamente"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A store longer than any settings file is no store: the program names it
// and ends, never reading it.
TEST_F(LoginTest, AStoreLongerThanAnySettingsFileEndsTheProgram)
{
    // The longest value, quoted for its leading blank.
    ASSERT_TRUE(app::writePasswordStore(QLatin1Char(' ') + QString(app::kLongestPassword - 1, QLatin1Char('x'))));
    QFile f(app::passwordStorePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // One byte past the limit. The file still begins with what writePasswordStore put there, so
    // the refusal has to come from the length and not from a malformed store.
    ASSERT_TRUE(f.resize(platform::longest::kSettingsFile + 1));
    f.close();
    loginEndsTheProgram();
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File non utilizzabile"));
    EXPECT_TRUE(hooks.lastText().startsWith(
        QStringLiteral("Il file \"%1\" è molto più lungo").arg(QDir::toNativeSeparators(app::passwordStorePath()))))
        << qPrintable(hooks.lastText());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Something other than a file at the store's name (a pipe, a folder, a link
// to a device or to nothing): the start-up names it and ends, never waiting
// on it. A read that waits on the pipe is let go and remembered, so that the
// test fails rather than hangs.
TEST_F(LoginTest, WhatStandsAtTheStoresNameIsNamedAndTheProgramEnds)
{
    const QString store = app::passwordStorePath();
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("altrove/unins000.dll"));
    for (const auto &kind : testenv::kNotAFiles) {
        SCOPED_TRACE(kind.name);
        // The round before may have left a folder or something else at this name, and one call
        // removes the first, the other the second. In the first round it is the store from SetUp
        // that has to go.
        QDir(store).removeRecursively();
        QFile::remove(store);
        ASSERT_TRUE(testenv::makeNotAFile(kind.kind, store, nowhere));
        // Filled for the pipe alone, once the pipe exists and before the start-up can open it.
        // Being local to the round, the watch also ends before the next round replaces what it
        // watches.
        std::optional<testenv::PipeWatch> watch;
        if (kind.kind == testenv::NotAFileKind::Pipe)
            watch.emplace(store);
        loginEndsTheProgram();
        if (watch) {
            EXPECT_FALSE(watch->waitedOn()) << "the start-up waited on the pipe";
        }
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File non utilizzabile"));
        EXPECT_TRUE(hooks.lastText().startsWith(
            QStringLiteral("Il file \"%1\" ").arg(QDir::toNativeSeparators(store))))
            << qPrintable(hooks.lastText());
        // A link to nothing gets a text of its own, since there the missing target is the trouble;
        // the other kinds share one text.
        EXPECT_TRUE(hooks.lastText().contains(kind.kind == testenv::NotAFileKind::DanglingLink
                                                  ? QStringLiteral("collegamento a un file che non esiste")
                                                  : QStringLiteral("non è un file che il programma possa usare")))
            << qPrintable(hooks.lastText());
        // The start-up may only report what it found: it must not delete it or put a fresh store
        // in its place.
        EXPECT_TRUE(testenv::stillThere(kind.kind, store));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LoginTest, BlinkingHelpIconEndsPurple)
{
    auto *login = openLogin();
    // The ticks are called by hand, so no real time passes. Eleven of them leave the count at 10:
    // the last one adds nothing.
    for (int i = 0; i < 11; ++i)
        login->Timer1_Timer();
    EXPECT_EQ(login->lblConta->text(), QStringLiteral("10"));
    EXPECT_FALSE(login->Timer1->isActive());
    EXPECT_TRUE(login->picGuida->isVisible());
    EXPECT_FALSE(login->picGuida2->isVisible());
}

// The blinks are counted by the window: a count another hand writes into
// the hidden lblConta neither stops the blinking early nor makes it go on.
TEST_F(LoginTest, TheBlinksCountedAreTheWindowsOwn)
{
    auto *login = openLogin();
    for (int i = 0; i < 5; ++i)
        login->Timer1_Timer();
    // 10 is the count at which the blinking ends. If the window took its count from the label, the
    // next tick would stop the timer; instead it is the sixth tick, and the label is set to 6.
    login->lblConta->setText(QStringLiteral("10"));
    login->Timer1_Timer();
    EXPECT_TRUE(login->Timer1->isActive());
    EXPECT_EQ(login->lblConta->text(), QStringLiteral("6"));
    // The opposite case: counting on from this 0 would give 5 after five ticks, with the timer
    // still running. The window's own count goes from 6 to 10 and stops.
    login->lblConta->setText(QStringLiteral("0"));
    for (int i = 0; i < 5; ++i)
        login->Timer1_Timer();
    EXPECT_FALSE(login->Timer1->isActive());
    EXPECT_EQ(login->lblConta->text(), QStringLiteral("10"));
}

TEST_F(LoginTest, HelpTopic)
{
    QString title, text;
    // Called while the help window is up, so the texts are copied into locals that outlive it.
    hooks.onModal = [&](QDialog *d) {
        auto *h = qobject_cast<frmHelpForm *>(d);
        title = h->lblTitolo->text();
        text = h->txtTesto->toPlainText();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(openLogin(), "picGuida"));
    EXPECT_EQ(title, QStringLiteral("Gestione della password di accesso"));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Per il primo accesso al programma, bisogna utilizzare la parola chiave \"pralinoverdeba\" "
        "(senza virgolette).")));
}

TEST_F(LoginTest, ChangeThenNewPasswordIsInForce)
{
    hooks.answer(platform::Answer::Ok);
    // The old password is typed in mixed case with blanks round it, and the new one with blanks
    // too. The log-in with NuovaPass1 below shows that neither the blanks nor the case became part
    // of it.
    changePassword(QStringLiteral(" PRALINOverdeba "), QStringLiteral("  nuovapass1 "), QStringLiteral("  nuovapass1 "));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Modifica completata"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Password aggiornata con successo."));
    // Closing the change brings a log-in window back.
    EXPECT_NE(visibleWindow<frmPassword>(), nullptr);
    EXPECT_TRUE(tryLogin(QStringLiteral("NuovaPass1")));
    hooks.answer(platform::Answer::Ok);
    EXPECT_FALSE(tryLogin(QStringLiteral("pralinoverdeba")));
}

TEST_F(LoginTest, ChangeRefusals)
{
    struct Case { QString oldPw, newPw, confirm; const char *title; const char *text; };
    // Each row reaches a different check. The first has both a wrong old password and a
    // confirmation differing only in case, which is enough to be refused. The third new password
    // is 8 characters long with its blanks but 3 without, so the length counts after trimming. The
    // fourth has 9 characters, long enough for the accented letter to be the reason.
    const Case cases[] = {
        // The confirmation is checked before the old password.
        {QStringLiteral("sbagliata"), QStringLiteral("abcdefgh"), QStringLiteral("ABCDEFGH"),
         "Aggiornamento non consentito", "Attenzione: il valore immesso nella casella di conferma"},
        {QStringLiteral("sbagliata"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"),
         "Modifica password non consentita", "Vecchia password errata."},
        {QStringLiteral("pralinoverdeba"), QStringLiteral("  abc   "), QStringLiteral("  abc   "),
         "Password non valida", "La nuova password deve essere costituita da almeno 8 (otto) caratteri."},
        {QStringLiteral("pralinoverdeba"), QStringLiteral("perché123"), QStringLiteral("perché123"),
         "Password non valida", "non è ammesso"},
    };
    for (const Case &c : cases) {
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        changePassword(c.oldPw, c.newPw, c.confirm);
        ASSERT_FALSE(hooks.messages.empty());
        EXPECT_EQ(hooks.messages.front().title, QString::fromUtf8(c.title));
        // The table holds fragments, so the text is searched for them and not compared whole.
        EXPECT_TRUE(hooks.messages.front().text.contains(QString::fromUtf8(c.text)))
            << hooks.messages.front().text.toStdString();
        testenv::closeAllWindows();
    }
    // After four refusals the store must still accept the first password.
    EXPECT_TRUE(tryLogin(QStringLiteral("pralinoverdeba")));
}

TEST_F(LoginTest, FailedWriteIsReportedAndOldPasswordStays)
{
    hooks.answer(platform::Answer::Ok);
    auto *login = openLogin();
    EXPECT_TRUE(testenv::clicca(login, "lblCambia"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *change = visibleWindow<frmCambiaPW>();
    ASSERT_NE(change, nullptr);
    // The store can no longer be written: a folder stands where its new copy would go.
    QFile::remove(app::passwordStorePath());
    // This happens once the change window is open. Done earlier, the log-in window itself would
    // have refused the folder and ended the program, and the change could not have been reached.
    QDir(folder.path()).mkdir(QStringLiteral("unins000.dll"));
    change->txtOldPW->setText(QStringLiteral("pralinoverdeba"));
    change->txtNewPW->setText(QStringLiteral("nuovapass1"));
    change->txtConfirmNew->setText(QStringLiteral("nuovapass1"));
    EXPECT_TRUE(testenv::clicca(change, "cmdOK"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_NE(hooks.lastText(), QStringLiteral("Password aggiornata con successo."));
    // A failed change keeps the window open, so the user can try again or give up.
    EXPECT_TRUE(change->isVisible());
    // With a folder at the store's name, the log-in that comes back on
    // closing names it, and the program ends.
    hooks.answer(platform::Answer::Ok);
    // Closing the change window builds a new log-in window, so its answer and the end of the
    // program have to be queued before closeAllWindows.
    hooks.expectEnd();
    testenv::closeAllWindows();
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File non utilizzabile"));
}

TEST_F(LoginTest, EveryFailedStoreWriteKeepsTheOldPassword)
{
    // Read inside a lambda called on the spot, so the file is closed again before the first change
    // tries to replace it.
    const QByteArray before = [] {
        QFile f(app::passwordStorePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // One round for each step of saving the store, from writing the new copy to renaming it.
    // Whichever fails, the old file must stay whole.
    for (storage::IoStep step : {storage::IoStep::Write, storage::IoStep::Flush, storage::IoStep::Sync,
                                 storage::IoStep::Rename}) {
        hooks.messages.clear();
        auto *login = openLogin();
        EXPECT_TRUE(testenv::clicca(login, "lblCambia"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *change = visibleWindow<frmCambiaPW>();
        ASSERT_NE(change, nullptr);
        change->txtOldPW->setText(QStringLiteral("pralinoverdeba"));
        change->txtNewPW->setText(QStringLiteral("nuovapass1"));
        change->txtConfirmNew->setText(QStringLiteral("nuovapass1"));
        // Set just before the click, so that the first such step to come is the one that saves the
        // password, and cleared straight after it, so that no later file work fails by mistake.
        storage::failNth(step, 1);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(change, "cmdOK"));
        storage::clearFault();
        ASSERT_EQ(hooks.messages.size(), 1u) << int(step);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Modifica password non riuscita"));
        QFile f(app::passwordStorePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, which also catches a store that was cut short or half rewritten.
        EXPECT_EQ(f.readAll(), before);
        testenv::closeAllWindows();
    }
    EXPECT_TRUE(tryLogin(QStringLiteral("pralinoverdeba")));
}

TEST_F(LoginTest, ShowHidePasswords)
{
    auto *login = openLogin();
    EXPECT_TRUE(testenv::clicca(login, "lblCambia"));
    auto *change = visibleWindow<frmCambiaPW>();
    ASSERT_NE(change, nullptr);
    // The same icon shows and hides: the first click makes the characters readable, the second
    // masks them again. One box is looked at after each click.
    EXPECT_TRUE(testenv::clicca(change, "picAsterischi"));
    EXPECT_EQ(change->txtConfirmNew->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(testenv::clicca(change, "picAsterischi"));
    EXPECT_EQ(change->txtNewPW->echoMode(), QLineEdit::Password);
}

// Everything the program's widgets show or tell an accessibility client.
static QStringList exposedTexts()
{
    QStringList out;
    // Takes in child and hidden widgets as well as windows, so a secret kept in an invisible label
    // is found too.
    const auto widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        out << w->windowTitle() << w->toolTip() << w->whatsThis() << w->statusTip()
            << w->accessibleName() << w->accessibleDescription() << w->objectName();
        if (auto *l = qobject_cast<QLabel *>(w))
            out << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text();
        // displayText is what the box shows, mask characters in a password box, whereas text()
        // would return what was typed and fail the test for every password entered.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out << e->displayText() << e->placeholderText();
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            out << t->toPlainText();
        // Values attached to a widget by name at run time are not among its ordinary properties,
        // so they are gathered separately.
        for (const QByteArray &name : w->dynamicPropertyNames())
            out << w->property(name).toString();
        // The interface can be null for a widget, and the texts are asked for only when there is
        // one.
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w))
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                        QAccessible::Help, QAccessible::Accelerator})
                out << a->text(t);
    }
    return out;
}

TEST_F(LoginTest, NoWidgetHoldsThePassword)
{
    // A password of the user's own (the first-access one is printed in the help).
    hooks.answer(platform::Answer::Ok);
    changePassword(QStringLiteral("pralinoverdeba"), QStringLiteral("segreto123"),
                   QStringLiteral("segreto123"));
    ASSERT_EQ(hooks.lastTitle(), QStringLiteral("Modifica completata"));
    testenv::closeAllWindows();
    // Two things must stay out of sight: the password, in capitals here although the search
    // ignores case, and the text kept in the store.
    QStringList secrets{QStringLiteral("SEGRETO123"), app::readPasswordStore()};
    // Holds secrets by reference, so a later change of the list counts from the next call on.
    // Closed windows are deleted first, so that the search covers the widgets still alive.
    auto expectNoSecret = [&](const char *when) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList texts = exposedTexts();
        for (const QString &secret : secrets)
            for (const QString &t : texts)
                EXPECT_FALSE(t.contains(secret, Qt::CaseInsensitive))
                    << when << ": " << t.toStdString();
    };
    // Log-in: a wrong password that differs only in its first letter unscrambles
    // the store to the right one; then the right password.
    for (const QString &typed : {QStringLiteral("xegreto123"), QStringLiteral("segreto123")}) {
        auto *login = openLogin();
        login->txtPW->setText(typed);
        if (typed.startsWith(QLatin1Char('x')))
            hooks.answer(platform::Answer::Ok); // "Password errata."
        EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
        // With no answer left over, the wrong password is known to have raised its box; the right
        // one had none queued.
        EXPECT_EQ(hooks.pending(), 0u);
        expectNoSecret("log-in");
        testenv::closeAllWindows();
    }
    // Change: a confirmation that differs (the window stays open), a wrong old
    // password differing in its first letter, then a right change.
    struct Change { const char *oldPw, *newPw, *confirm; };
    // The successful change comes last, because from then on segreto123 is no longer the old
    // password and the two refusals would fail for another reason.
    for (const Change &c : {Change{"segreto123", "altrapass9", "ALTRAPASS9"},
                            Change{"xegreto123", "altrapass9", "altrapass9"},
                            Change{"segreto123", "altrapass9", "altrapass9"}}) {
        auto *login = openLogin();
        EXPECT_TRUE(testenv::clicca(login, "lblCambia"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *change = visibleWindow<frmCambiaPW>();
        ASSERT_NE(change, nullptr);
        change->txtOldPW->setText(QString::fromLatin1(c.oldPw));
        change->txtNewPW->setText(QString::fromLatin1(c.newPw));
        change->txtConfirmNew->setText(QString::fromLatin1(c.confirm));
        hooks.answer(platform::Answer::Ok); // each says how it went
        EXPECT_TRUE(testenv::clicca(change, "cmdOK"));
        EXPECT_EQ(hooks.pending(), 0u);
        expectNoSecret("change");
        testenv::closeAllWindows();
    }
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Modifica completata"));
    // The store now holds the new password, so both the word and the stored text are replaced
    // before the last search.
    secrets = {QStringLiteral("ALTRAPASS9"), app::readPasswordStore()};
    auto *login = openLogin();
    login->txtPW->setText(QStringLiteral("altrapass9"));
    EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
    expectNoSecret("after the change");
}

TEST_F(LoginTest, ChangeLinkTurnsDarkRedUnderThePointer)
{
    auto *login = openLogin();
    // Delivers the move directly to the widget, without moving the real pointer and with no button
    // held.
    auto move = [](QWidget *w) {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    auto colour = [&] { return login->lblCambia->palette().color(QPalette::WindowText); };
    move(login->lblCambia);
    EXPECT_EQ(colour(), QColor(192, 0, 0));
    move(login->picContainer);
    EXPECT_EQ(colour(), QColor(0, 0, 128));
    move(login->lblCambia);
    // Leaving for the bare window must restore the colour just as leaving for the container does,
    // so the link is entered again first.
    move(login);
    EXPECT_EQ(colour(), QColor(0, 0, 128));
}
