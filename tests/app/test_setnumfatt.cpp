/*
 * Drives the numbering window through its box, arrows, menu, keys and buttons, then compares the
 * box text, the spinner position, the recorded messages and the number found in the settings. The
 * box and the spinner are two views of one number, so many checks change one and read the other.
 * Storing is checked by reading the settings back, not by trusting the confirmation. Where an
 * action shows a message, its answer is queued in hooks beforehand, because the message is
 * answered while the action runs.
 */
#include "platform/SelettoreNumerico.h"
#include "app/frmSetNumFatt.h"
#include "platform/Forms.h"
#include "platform/core/Profile.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class SetNumFatt : public testenv::AppTest {
protected:
    // The fallback "<nessuno>" cannot be mistaken for a number, so a test can tell that nothing
    // was stored from a stored 1.
    QString numeroSalvato()
    {
        return platform::readProfileString(platform::settingsPath(), "Numerazione Automatica",
                                           "Numero Prima Fattura Differita", "<nessuno>");
    }
    // The directions look reversed: on a scroll bar the upper arrow subtracts a step, yet here it
    // must raise the number. From "1", SliderSingleStepSub gives "2", and SliderSingleStepAdd
    // brings it back to "1".
    static void frecciaSu(QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderSingleStepSub); }
    static void frecciaGiu(QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
};

TEST_F(SetNumFatt, SpinnerAndBoxFollowEachOther)
{
    // A stored 37 that differs from the opening value is what gives the next checks their meaning:
    // a window that loaded the setting would show 37.
    ASSERT_TRUE(platform::writeProfileString(platform::settingsPath(), "Numerazione Automatica",
                                             "Numero Prima Fattura Differita", "37"));
    frmSetNumFatt w;
    platform::SelettoreNumerico *s = w.selettore;
    // Every opening starts from 1, whatever is stored.
    EXPECT_EQ(w.txtCopie->text(), "1");
    EXPECT_EQ(s->spinnerPosition(), 1);
    EXPECT_EQ(w.txtCopie->maxLength(), 4);

    frecciaSu(w.vsCopie);
    EXPECT_EQ(w.txtCopie->text(), "2");
    frecciaGiu(w.vsCopie);
    // The first step down goes from 2 to 1; this second one meets the lower bound and must leave
    // 1, not 0.
    frecciaGiu(w.vsCopie);
    EXPECT_EQ(w.txtCopie->text(), "1");

    w.txtCopie->setText("250");
    // Text set in the box moves the spinner too, so the next arrow continues from 250 to 251 and
    // not from the earlier 1.
    EXPECT_EQ(s->spinnerPosition(), 250);
    frecciaSu(w.vsCopie);
    EXPECT_EQ(w.txtCopie->text(), "251");

    w.txtCopie->setText("9999");
    frecciaSu(w.vsCopie);
    EXPECT_EQ(w.txtCopie->text(), "9999");

    // Zeros and an empty box leave the spinner where it is.
    w.txtCopie->setText("");
    EXPECT_EQ(s->spinnerPosition(), 9999);
    w.txtCopie->setText("007");
    // Leading zeros do not stop the spinner from following, here from 9999 to 7, and the text is
    // not rewritten to "7" in return.
    EXPECT_EQ(s->spinnerPosition(), 7);
    EXPECT_EQ(w.txtCopie->text(), "007");
}

TEST_F(SetNumFatt, MenuStepsStayWithinBounds)
{
    // Both results start from `prima`; `togli` is not applied to the outcome of `aggiungi`.
    struct Caso {
        const char *prima;
        const char *aggiungi;
        const char *togli;
    };
    // The rows cover both ends: from "0" either command lands on 1, "1" cannot go lower, and
    // "9999" cannot go higher but steps down to 9998.
    const Caso casi[] = {{"", "1", "1"}, {"0", "1", "1"}, {"1", "2", "1"}, {"250", "251", "249"},
                         {"9999", "9999", "9998"}};
    frmSetNumFatt w;
    for (const auto &c : casi) {
        w.txtCopie->setText(c.prima);
        w.selettore->mnuAggiungi->trigger();
        EXPECT_EQ(w.txtCopie->text(), c.aggiungi) << c.prima;
        EXPECT_EQ(w.selettore->spinnerPosition(), w.txtCopie->text().toInt());
        // The start is put back before the second command. Without this, the 250 row would step
        // down from 251 and give 250 instead of 249.
        w.txtCopie->setText(c.prima);
        w.selettore->mnuTogli->trigger();
        EXPECT_EQ(w.txtCopie->text(), c.togli) << c.prima;
    }
    EXPECT_EQ(w.selettore->mnuCopie->title(), "Numero di copie");
    EXPECT_EQ(w.selettore->mnuAggiungi->text(), "Aggiungi 1");
    EXPECT_EQ(w.selettore->mnuTogli->text(), "Togli 1");

    w.show();
    QTest::mouseClick(w.txtCopie, Qt::RightButton);
    EXPECT_TRUE(w.selettore->mnuCopie->isVisible());
    // The menu stays open after the click returns, so it is closed by hand before the window goes
    // out of scope.
    w.selettore->mnuCopie->hide();
}

TEST_F(SetNumFatt, KeysPasteAndLeavingTheBox)
{
    frmSetNumFatt w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtCopie->setFocus();
    // With the opening "1" selected, the first typed digit replaces it; otherwise that 1 would
    // remain beside the typed 12.
    w.txtCopie->selectAll();
    // One answer for each refused key of "1a ,.2": the letter, the space, the comma and the full
    // stop. The digits 1 and 2 raise no message.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    QTest::keyClicks(w.txtCopie, "1a ,.2");
    EXPECT_EQ(w.txtCopie->text(), "12");
    ASSERT_EQ(hooks.messages.size(), 4u);
    for (const auto &m : hooks.messages) {
        EXPECT_EQ(m.icon, platform::Icon::Exclamation);
        EXPECT_EQ(m.title, "Attenzione!");
        EXPECT_EQ(m.text, "Digitare solo caratteri numerici.");
    }

    // Pasted text that is not digits is refused too, and the box keeps its number.
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    // The insertion is refused as a whole: the 3 is not kept although it is a digit, and the two
    // characters cause one message, not two.
    w.txtCopie->insert("3x");
    EXPECT_EQ(w.txtCopie->text(), "12");
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(w.selettore->spinnerPosition(), 12);

    // Enter goes to "OK"; leaving an empty box puts 1 back.
    QTest::keyClick(w.txtCopie, Qt::Key_Backspace);
    QTest::keyClick(w.txtCopie, Qt::Key_Backspace);
    EXPECT_EQ(w.txtCopie->text(), "");
    // Enter moves the focus away, and it is this loss of focus that fills the box. The message
    // count stays at 1, so Enter is not treated here as a wrong character.
    QTest::keyClick(w.txtCopie, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOK);
    EXPECT_EQ(w.txtCopie->text(), "1");
    EXPECT_EQ(hooks.messages.size(), 1u);
    // A second Enter presses "OK": stores, confirms and closes.
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.cmdOK, Qt::Key_Return);
    EXPECT_EQ(numeroSalvato(), "1");
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("La numerazione automatica partirà dal n. 1."));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SetNumFatt, EnterPressesTheFocusedButtonOnly)
{
    frmSetNumFatt w;
    // The reader is replaced so that the outcome does not depend on the separator of the desktop
    // running the test.
    w.leggiSeparatoreDecimale = [] { return QStringLiteral(","); };
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtCopie->setText("40");
    // Enter on the separator check runs that check: it neither stores nor closes.
    w.cmdSeparatore->setFocus();
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.cmdSeparatore, Qt::Key_Return);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), "Controllo impostazioni separatore decimale");
    EXPECT_EQ(numeroSalvato(), "<nessuno>");
    EXPECT_TRUE(w.isVisible());
    // Enter on the store button stores and confirms; the window stays.
    w.cmdNumerazione->setFocus();
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.cmdNumerazione, Qt::Key_Return);
    EXPECT_EQ(numeroSalvato(), "40");
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("La numerazione automatica partirà dal n. 40."));
    EXPECT_TRUE(w.isVisible());
}

// Here the selector stands alone, with 999 as its highest number and three characters in the box.
// Unlike in frmSetNumFatt, Enter counts as a character that is not a digit: it brings the warning
// and the focus stays in the box.
TEST_F(SetNumFatt, PrintDialogCopyRefusesEnter)
{
    QWidget finestra;
    platform::SelettoreNumerico s(999, 3, &finestra);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    s.txtCopie->setFocus();
    EXPECT_EQ(s.txtCopie->maxLength(), 3);
    s.txtCopie->setText("999");
    s.mnuAggiungi->trigger();
    EXPECT_EQ(s.txtCopie->text(), "999");
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(s.txtCopie, Qt::Key_Return);
    EXPECT_EQ(hooks.lastText(), "Digitare solo caratteri numerici.");
    EXPECT_EQ(QApplication::focusWidget(), s.txtCopie);
}

TEST_F(SetNumFatt, StoresTheStartNumberAndConfirms)
{
    frmSetNumFatt w;
    w.show();
    w.txtCopie->setText("250");
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdNumerazione));
    EXPECT_EQ(numeroSalvato(), "250");
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.lastTitle(), "Impostazione numerazione automatica");
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("La numerazione automatica partirà dal n. 250."));
    EXPECT_TRUE(w.isVisible());

    // An emptied box stores 1; "OK" stores, confirms and closes.
    w.txtCopie->setText("");
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdOK));
    EXPECT_EQ(numeroSalvato(), "1");
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("La numerazione automatica partirà dal n. 1."));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // The close button stores nothing.
    frmSetNumFatt w2;
    w2.show();
    w2.txtCopie->setText("77");
    QTest::mouseClick(w2.cmdChiudi, Qt::LeftButton);
    EXPECT_FALSE(w2.isVisible());
    EXPECT_EQ(numeroSalvato(), "1");
}

TEST_F(SetNumFatt, FailedWriteIsReportedAndKeepsTheWindowOpen)
{
    // A folder in place of the settings file cannot be written.
    ASSERT_TRUE(QDir().mkpath(platform::settingsPath()));
    frmSetNumFatt w;
    w.show();
    w.txtCopie->setText("40");
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdOK));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    // The confirmation's wording must not appear in the error. With the window still open and 40
    // still in the box, the user can try again without retyping.
    EXPECT_FALSE(hooks.lastText().contains("partirà"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtCopie->text(), "40");
}

TEST_F(SetNumFatt, DecimalSeparatorCheckInformsAndAsksNothing)
{
    // Amounts are read and written with the comma whatever the desktop uses:
    // whatever it finds, the check shows one information and asks no change.
    struct Caso {
        const char *separatore;
        const char *testo; // the message begins so
    };
    const Caso casi[] = {
        {",", "Il separatore decimale è impostato correttamente."},
        {".", "Il computer su cui si lavora utilizza \".\" come separatore decimale.\r\n\r\n"
              "Non è necessario modificarlo"},
        {"'", "Il computer su cui si lavora utilizza \"'\" come separatore decimale."},
        {"", "Non è stato possibile leggere il separatore decimale"},
    };
    for (const auto &c : casi) {
        // Messages are cleared on each turn so that the count of one below belongs to this row
        // alone.
        hooks.messages.clear();
        frmSetNumFatt w;
        w.leggiSeparatoreDecimale = [&] { return QString::fromLatin1(c.separatore); };
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w.cmdSeparatore));
        ASSERT_EQ(hooks.messages.size(), 1u) << c.separatore;
        const auto &m = hooks.messages[0];
        EXPECT_EQ(m.title, "Controllo impostazioni separatore decimale");
        EXPECT_EQ(m.icon, platform::Icon::Information);
        // A lone Ok button is how the test knows that nothing is asked: there is no choice to
        // make.
        EXPECT_EQ(m.buttons, platform::Buttons::Ok);
        EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(c.testo))) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains("amministratore"));
    }
}

} // namespace
