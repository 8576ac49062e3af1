// Picture buttons and push buttons under the keyboard: focus by Tab, the focus
// mark, Space and Enter pressing as the mouse does, Enter kept by other controls.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace platform;

namespace {

// Each test gets a shown, active window with the text box focused and a picture button at its
// design place. Tests move the focus, send keys through handle() or straight to the button, then
// compare its position with design or held() and count its signals, so a press shows both as
// movement and as a signal.
class Tasti : public testenv::AppTest {
protected:
    QWidget window;
    // Created before the picture button, so the box comes first in Qt's default tab order and one
    // Tab from it lands on the button. The window must be declared above it, as its address is
    // used here.
    QLineEdit *box = new QLineEdit(&window);
    PictureButton *button = nullptr;
    QPoint design;

    void SetUp() override
    {
        window.resize(300, 200);
        button = makePictureButton(&window, QStringLiteral("cmdSalva"), QStringLiteral(" Salva "),
                                   QStringLiteral("salva"), 24, {1500, 1500});
        // Read once the button is placed and before any press, since a press moves it.
        design = button->pos();
        window.show();
        window.activateWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends keys to
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
    // Null until the window has been shown. A key sent to this QWindow is delivered by Qt to
    // whichever widget has the focus, whereas one sent to a widget bypasses that choice.
    QWindow *handle() { return window.windowHandle(); }
    QPoint held() const { return design + QPoint(px(20), px(20)); }
};

TEST_F(Tasti, TabReachesAPictureButtonAClickLeavesTheFocusWhereItIs)
{
    QTest::keyClick(handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    // The caption was given as " Salva ", so the padding spaces must not reach the accessible
    // name.
    EXPECT_EQ(button->accessibleName(), "Salva");

    box->setFocus();
    QSignalSpy released(button, &PictureButton::released);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->pos(), held());
    // The point (-50, -50) lies outside the button, yet the release must still be reported and the
    // button must return to its place.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-50, -50)); // wherever the pointer is
    EXPECT_EQ(button->pos(), design);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(Tasti, SpaceHoldsTheButtonDownAsTheMouseDoes)
{
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(button, &PictureButton::pressed), released(button, &PictureButton::released);
    QTest::keyPress(handle(), Qt::Key_Space);
    EXPECT_EQ(button->pos(), held());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 0);
    // The key held down repeats: the button stays pressed once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // The last constructor argument marks the event as an auto-repeat. It is sent directly and
    // handled before the call returns, so the next checks already see its effect.
    QApplication::sendEvent(button, &repeat);
    EXPECT_EQ(button->pos(), held());
    EXPECT_EQ(pressed.count(), 1);
    QTest::keyRelease(handle(), Qt::Key_Space);
    EXPECT_EQ(button->pos(), design);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(Tasti, EnterPressesAndReleasesOnce)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        button->setFocus(Qt::TabFocusReason);
        // The spies are rebuilt on each pass, so the counts start from zero for Return and again
        // for the keypad's Enter.
        QSignalSpy pressed(button, &PictureButton::pressed), released(button, &PictureButton::released);
        QTest::keyClick(handle(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(pressed.count(), 1) << key;
        EXPECT_EQ(released.count(), 1) << key;
        EXPECT_EQ(button->pos(), design) << key;
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(button, &repeat);
        EXPECT_EQ(released.count(), 1) << key;
    }
}

TEST_F(Tasti, FocusLeavingWhileSpaceIsHeldPressesNothing)
{
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy released(button, &PictureButton::released);
    QTest::keyPress(handle(), Qt::Key_Space);
    // Moving the focus while Space is down must restore the position by itself: the key release
    // below goes to the box, so the button does not receive it.
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->pos(), design);
    QTest::keyRelease(handle(), Qt::Key_Space);
    EXPECT_EQ(released.count(), 0);
}

TEST_F(Tasti, OtherKeysGoOnToTheWindow)
{
    button->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_F1}) {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(button, &k);
        // Qt offers an ignored key to the parent widgets in turn and marks it accepted before
        // delivery. False here therefore means that the button let it go and the plain window did
        // not take it either.
        EXPECT_FALSE(k.isAccepted()) << key;
    }
}

TEST_F(Tasti, TheFocusIsSeenOnThePicture)
{
    // Taken while the box has the focus, as the reference for both comparisons: the image must
    // differ with focus and match this one exactly once focus leaves.
    const QImage without = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    const QImage with = button->grab().toImage();
    EXPECT_NE(with, without);
    EXPECT_EQ(button->pos(), design); // marked in place, not moved
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->grab().toImage(), without);
}

// Enter on a focused push or tool button presses it in a plain window as in a
// dialog; in a text box, a check box or a dialog's box it keeps its own meaning.
TEST(EnterSuiPulsanti, PressesTheFocusedButtonAndOnlyIt)
{
    testenv::Hooks hooks;
    QWidget window;
    auto *push = new QPushButton(QStringLiteral("Chiudi"), &window);
    auto *tool = new QToolButton(&window);
    auto *check = new QCheckBox(QStringLiteral("Opzione"), &window);
    auto *box = new QLineEdit(&window);
    // Without the moves all four controls would lie on top of one another at the window's corner.
    tool->move(0, 40);
    check->move(0, 80);
    box->move(0, 120);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy pushed(push, &QPushButton::clicked), tooled(tool, &QToolButton::clicked),
        checked(check, &QCheckBox::clicked), entered(box, &QLineEdit::returnPressed);

    push->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(pushed.count(), 1);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(push, &repeat);
    EXPECT_EQ(pushed.count(), 1); // held down: once

    tool->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(tooled.count(), 1);

    check->setFocus();
    // Return must neither click nor toggle the check box, so both the signal count and the state
    // are checked.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(checked.count(), 0);
    EXPECT_FALSE(check->isChecked());

    box->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
    // The totals still stand at one from the earlier steps, which shows that Enter in the box
    // pressed neither button.
    EXPECT_EQ(pushed.count(), 1);
    EXPECT_EQ(tooled.count(), 1);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(EnterSuiPulsanti, DialogKeepsItsDefaultButtonForTheBoxes)
{
    testenv::Hooks hooks;
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *other = new QPushButton(QStringLiteral("Annulla"), &dialog);
    // A push button in a QDialog is auto-default unless told otherwise, and would become the
    // default on taking focus. Turning that off leaves OK as the default, so the Return below
    // tells the focused button apart from the default one.
    other->setAutoDefault(false);
    other->move(0, 40);
    auto *box = new QLineEdit(&dialog);
    box->move(0, 80);
    ok->setDefault(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy oked(ok, &QPushButton::clicked), othered(other, &QPushButton::clicked);

    other->setFocus();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(othered.count(), 1);
    EXPECT_EQ(oked.count(), 0);

    box->setFocus();
    // The line edit lets Return go on to the dialog, which clicks its default button, so OK gains
    // one click while the other button stays at one.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(oked.count(), 1);
    EXPECT_EQ(othered.count(), 1);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(ReadingOrder, RowsFromTheTopEachLeftToRight)
{
    QWidget window;
    auto at = [&](const char *name, int x, int y) {
        auto *w = new QWidget(&window);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(x, y, 30, 20);
        return w;
    };
    // With a height of 20, a, c and b (tops 0, 3 and 8) overlap vertically and form one row,
    // ordered by x as 10, 100, 200. Sorting by top alone would give a, c, b. d starts at 40, below
    // them all, so it comes last despite its x of 10.
    QWidget *c = at("c", 200, 3), *a = at("a", 10, 0), *d = at("d", 10, 40), *b = at("b", 100, 8);
    QStringList names;
    // Passed in reverse of the expected order, so returning the list unchanged would fail.
    for (QWidget *w : readingOrder({d, c, b, a}))
        names << w->objectName();
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d"}));
}

} // namespace
