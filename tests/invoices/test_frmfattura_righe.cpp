// The entry rules of the invoice lines, tried through the editor window as a
// user would: typing, Enter, Tab, paste, list picks.
#include "app/frmVardelio.h"
#include "invoices/EditorFixture.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The message texts are compared whole, so a change of wording in the editor must be repeated
// here.
const QString kPunto =
    QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari.");
const QString kNumeri = QStringLiteral("Digitare solo caratteri numerici.");

// Fixture that opens a real, active editor window for each test. The tests send keys through
// focus(), then read back texts, colours, the focused box and the messages collected in hooks. For
// the totals, fillTotals() sets a known state and emptied() turns what is left of it into a string
// to compare with the constants below.
class LineEntry : public testenv::AppTest {
protected:
    void SetUp() override
    {
        w = new frmFattura;
        w->show();
        w->activateWindow();
        // Keyboard focus exists only in an active window. If this fails, GoogleTest skips the test
        // body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override
    {
        // The window is deleted here, so a test that closes it must keep the object alive until
        // then.
        delete w;
        // Closing the editor shows the main menu again.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<frmVardelio *>(t))
                delete t;
    }

    // The mouse reason matters: a QLineEdit that gets the focus by Tab selects its text, and that
    // would hide whether Enter does so too. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void focus(QWidget *box)
    {
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    QColor base(QWidget *box) const { return box->palette().color(QPalette::Base); }

    // Every total filled, as after "Calcola".
    void fillTotals()
    {
        for (QLabel *l : allLabels())
            l->setText(QStringLiteral("1,00"));
        // The line boxes are indexed from 1 to 20, like the invoice lines, so index 0 is not used.
        for (int i = 1; i <= 20; ++i)
            w->txtTot[i]->setText(QStringLiteral("1,00"));
    }
    // The order is part of the tests: emptied() writes one digit per label in this order, and the
    // constants below are read by position. A label added or moved here changes all of them.
    std::vector<QLabel *> allLabels() const
    {
        return {w->lblTotRA,  w->lblTotPagato, w->lblTotImponibile, w->lblTotIva, w->lblTotEsente,
                w->lblTotFattura, w->lblTot02, w->lblTot04, w->lblTot10, w->lblTot20,
                w->lblTot02B, w->lblTot04B, w->lblTot10B, w->lblTot20B, w->lblTotEsenteB};
    }
    // Which totals are empty, as a string of 0/1 in the order of allLabels(),
    // then the line totals of lines 3 and 4.
    std::string emptied() const
    {
        std::string s;
        for (QLabel *l : allLabels())
            s += l->text().isEmpty() ? '1' : '0';
        s += ' ';
        s += w->txtTot[3]->text().isEmpty() ? '1' : '0';
        s += w->txtTot[4]->text().isEmpty() ? '1' : '0';
        return s;
    }

    frmFattura *w = nullptr;
};

// RA, Pagato | the eight labels | the five taxable/exempt labels kept | line 3, line 4
const std::string kNothing = "000000000000000 00";
const std::string kWithholding = "110000000000000 00";
const std::string kTotals = "111111111100000 00";
const std::string kTotalsAndLine = "111111111100000 10";

TEST_F(LineEntry, TypingInTheGrid)
{
    struct Case {
        const char *box; // object name
        const char *keys;
        const char *text;
        // The expected messages in the order they appear; an empty list means that each key is
        // accepted.
        std::vector<QString> messages;
    };
    // A refused key is dropped and typing goes on, so "1.5" leaves 15. A value over its limit
    // empties the box instead: 5000000 is still allowed, and the eighth digit of 50000000 brings
    // the message. Were it refused earlier, the remaining zeros would be left in the box.
    const std::vector<Case> cases = {
        {"txtQuanto_1", "1.5", "15", {kPunto}},
        {"txtQuanto_2", "2a,5,", "2,5", {kNumeri, QStringLiteral("La virgola è già stata utilizzata.")}},
        {"txtUnit_3", "-12.5", "-125", {kPunto}},
        {"txtSconto_4", "12,5x", "12,5", {kNumeri}},
        {"txtIva_5", "2,2", "22", {kNumeri}},
        {"txtQuanto_20", "50000000", "", {QStringLiteral("Attenzione: il valore della quantità non può essere superiore a 5 milioni.")}},
        {"txtIva_1", "23", "", {QStringLiteral("Attenzione: il valore dell'aliquota IVA non può essere superiore al 22%.")}},
        {"txtSconto_6", "100,5", "", {QStringLiteral("La percentuale di sconto non può essere superiore a 100.")}},
        {"txtArt_7", "A.b-1", "A.b-1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        hooks.messages.clear();
        // One answer is queued per expected message, and the later check that none is pending
        // shows that each was used.
        hooks.answer(platform::Answer::Ok, c.messages.size());
        QWidget *box = w->findChild<QWidget *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        // The line number comes from the object name: "txtQuanto_20" gives 20, which is on page 4.
        // The page must be turned first, as a hidden box cannot take the focus.
        const int line = QString::fromLatin1(c.box).section(QLatin1Char('_'), 1).toInt();
        w->mostraPagina((line - 1) / 5 + 1);
        focus(box);
        QTest::keyClicks(box, QString::fromUtf8(c.keys));
        QString text = qobject_cast<QComboBox *>(box) ? qobject_cast<QComboBox *>(box)->currentText()
                                                      : qobject_cast<QLineEdit *>(box)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        // This must stop the test on a mismatch, because the loop below indexes both lists by the
        // same count.
        ASSERT_EQ(hooks.messages.size(), c.messages.size());
        for (size_t k = 0; k < c.messages.size(); ++k)
            EXPECT_EQ(hooks.messages[k].text, c.messages[k]);
        EXPECT_EQ(hooks.pending(), 0u);
        EXPECT_EQ(QApplication::focusWidget(), box); // a refusal keeps or gives back the focus
    }
}

// Esc in a box of an invoice line does nothing: no message, no text
// changed, no total emptied, the focus where it was.
TEST_F(LineEntry, EscInALineBoxDoesNothing)
{
    // Each box gets a valid text, so that Esc clearing it would show and leaving it brings no
    // message.
    w->txtQuanto[1]->setText(QStringLiteral("2"));
    w->txtUnit[1]->setText(QStringLiteral("100"));
    w->txtSconto[1]->setText(QStringLiteral("10"));
    w->txtIva[1]->setEditText(QStringLiteral("22"));
    w->txtArt[1]->setText(QStringLiteral("A1"));
    w->txtDesc[1]->setText(QStringLiteral("Consulenza"));
    const QList<QWidget *> caselle = {w->txtQuanto[1], w->txtArt[1], w->txtDesc[1], w->txtUnit[1],
                                      w->txtSconto[1], w->txtIva[1], w->txtTot[1]};
    for (QWidget *box : caselle) {
        SCOPED_TRACE(box->objectName().toStdString());
        focus(box);
        fillTotals(); // whatever leaving the box before emptied
        const QString testo = platform::controlText(box);
        // The key goes to the window and not to the box, so Qt finds the receiver through the
        // focus, as with a real key press.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        EXPECT_EQ(emptied(), kNothing);
        EXPECT_FALSE(w->txtTot[1]->text().isEmpty());
        EXPECT_EQ(platform::controlText(box), testo);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(LineEntry, EnterWalksThroughAPage)
{
    struct Step {
        QWidget *from;
        QWidget *to;
    };
    w->mostraPagina(2);
    const Step steps[] = {
        {w->txtQuanto[7], w->txtArt[7]},  {w->txtArt[7], w->txtDesc[7]},
        {w->txtDesc[7], w->txtUnit[7]},   {w->txtUnit[7], w->txtSconto[7]},
        {w->txtSconto[7], w->txtIva[7]},  {w->txtIva[7], w->txtQuanto[8]},
        {w->txtIva[9], w->txtQuanto[10]}, {w->txtIva[10], w->txtNomeDitta},
    };
    for (const Step &s : steps) {
        focus(s.from);
        QTest::keyClick(s.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s.to) << s.from->objectName().toStdString();
    }
    EXPECT_EQ(paginaMostrata(*w), 2); // Enter never turns the page
    // The box reached by Enter has its text selected, as after Tab.
    w->txtDesc[8]->setText(QStringLiteral("Consulenza"));
    focus(w->txtArt[8]);
    // This is the Enter of the numeric keypad, while the steps above use Return; both must move
    // on.
    QTest::keyClick(w->txtArt[8], Qt::Key_Enter);
    EXPECT_EQ(w->txtDesc[8]->selectedText(), QStringLiteral("Consulenza"));
    // Tab from the discount stops on the line total, Enter passes it over.
    focus(w->txtSconto[7]);
    QTest::keyClick(w->txtSconto[7], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->txtTot[7]);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(LineEntry, FocusColours)
{
    // bgr() takes blue in the highest byte: 0xC0FFFF is blue C0, green FF and red FF, a pale
    // yellow. Read as red, green, blue it would be a pale cyan.
    const QColor yellow = platform::bgr(0xC0FFFF), white = platform::bgr(0xFFFFFF),
                 grey = platform::bgr(0xE0E0E0);
    // The list type is spelled out because line edits and combo boxes have no common pointer type
    // that the compiler could deduce.
    for (QWidget *box : std::initializer_list<QWidget *>{w->txtQuanto[1], w->txtArt[1], w->txtDesc[1],
                                                         w->txtUnit[1], w->txtSconto[1], w->txtIva[1]}) {
        focus(box);
        EXPECT_EQ(base(box), yellow) << box->objectName().toStdString();
        focus(w->txtTot[1]);
        EXPECT_EQ(base(box), white) << box->objectName().toStdString();
        EXPECT_EQ(base(w->txtTot[1]), yellow);
        focus(box);
        // The line total rests in grey, unlike the entry boxes, which go back to white.
        EXPECT_EQ(base(w->txtTot[1]), grey);
    }
    // A key in the line total points to "Calcola" and changes nothing; the
    // pointer over it is the no-drop one.
    EXPECT_EQ(w->txtTot[2]->cursor().shape(), Qt::ForbiddenCursor);
    w->txtTot[2]->setText(QStringLiteral("10,00"));
    focus(w->txtTot[2]);
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w->txtTot[2], Qt::Key_5);
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w->txtTot[2], Qt::Key_Return);
    // Both the digit and Return bring the message, so Return does not move on from this box as it
    // does from the others.
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Operazione non consentita"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Servirsi del pulsante Calcola per ottenere gli importi totali."));
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(w->txtTot[2]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtTot[2]);
}

TEST_F(LineEntry, LeavingNormalisesOrRefuses)
{
    struct Case {
        // For a combo box this is its inner line edit, while focus and colour are checked on the
        // combo itself. For the other boxes the two are the same widget.
        QLineEdit *edit; // the box's editor
        QWidget *box;
        const char *typed;
        const char *left;   // text after leaving
        const char *title;  // "" when no message
    };
    // Leaving rounds the quantity to four decimals (1,23456 becomes 1,2346), gives the price two
    // (12,5 becomes 12,50) and drops a trailing zero from the discount. The discount takes a
    // second comma while typing, so "1,,5" is refused only on leaving, with one message.
    const Case cases[] = {
        {w->txtQuanto[1], w->txtQuanto[1], "1,23456", "1,2346", ""},
        {w->txtUnit[1], w->txtUnit[1], "12,5", "12,50", ""},
        {w->txtUnit[2], w->txtUnit[2], "-5", "-5,00", ""},
        {w->txtSconto[1], w->txtSconto[1], "2,50", "2,5", ""},
        {w->txtQuanto[2], w->txtQuanto[2], ",", "", "Quantità non valida"},
        {w->txtUnit[3], w->txtUnit[3], ",", "", "Prezzo unitario non valido"},
        {w->txtSconto[2], w->txtSconto[2], "1,,5", "", "Attenzione: Percentuale di sconto non valida"},
        {w->txtIva[1]->lineEdit(), w->txtIva[1], "5", "", "Aliquota IVA non valida"},
        {w->txtIva[2]->lineEdit(), w->txtIva[2], "04", "04", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        hooks.messages.clear();
        if (*c.title)
            hooks.answer(platform::Answer::Ok);
        focus(c.box);
        QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
        QTest::keyClick(c.box, Qt::Key_Tab);
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.left));
        if (*c.title) {
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(QApplication::focusWidget(), c.box); // back in the box
            EXPECT_EQ(base(c.box), platform::bgr(0xC0FFFF));
            // Leaving it again, empty, says nothing more.
            QTest::keyClick(c.box, Qt::Key_Tab);
            // A refused value is emptied and an empty box passes the check, so the user is not
            // held in it.
            EXPECT_EQ(hooks.messages.size(), 1u);
        } else {
            EXPECT_TRUE(hooks.messages.empty());
            EXPECT_NE(QApplication::focusWidget(), c.box);
        }
    }
}

TEST_F(LineEntry, UserChangesEmptyStaleTotals)
{
    struct Case {
        const char *what;
        std::function<void()> act;
        // The string that emptied() must give after the action, starting from all totals filled.
        std::string expected;
    };
    QClipboard *clip = QGuiApplication::clipboard();
    // A refused letter empties the totals just as a digit does. Enter alone empties nothing in
    // quantity and price, but the two withholding labels in discount and VAT rate. A changed VAT
    // rate keeps the line total.
    const std::vector<Case> cases = {
        {"digit in quantity", [&] { focus(w->txtQuanto[3]); QTest::keyClick(w->txtQuanto[3], Qt::Key_4); }, kTotalsAndLine},
        {"letter in quantity", [&] { focus(w->txtQuanto[3]); QTest::keyClick(w->txtQuanto[3], Qt::Key_A); }, kTotalsAndLine},
        {"Enter in quantity", [&] { focus(w->txtQuanto[3]); QTest::keyClick(w->txtQuanto[3], Qt::Key_Return); }, kNothing},
        {"Enter in unit price", [&] { focus(w->txtUnit[3]); QTest::keyClick(w->txtUnit[3], Qt::Key_Return); }, kNothing},
        {"Enter in discount", [&] { focus(w->txtSconto[3]); QTest::keyClick(w->txtSconto[3], Qt::Key_Return); }, kWithholding},
        {"Enter in VAT rate", [&] { focus(w->txtIva[3]); QTest::keyClick(w->txtIva[3], Qt::Key_Return); }, kWithholding},
        {"digit in VAT rate", [&] { focus(w->txtIva[3]); QTest::keyClick(w->txtIva[3], Qt::Key_2); }, kTotals},
        {"minus in unit price", [&] { focus(w->txtUnit[3]); QTest::keyClick(w->txtUnit[3], Qt::Key_Minus); }, kTotalsAndLine},
        {"Delete in discount", [&] {
             w->txtSconto[3]->setText(QStringLiteral("10"));
             // Filled again after the text is set, so that only the key under test can account for
             // an empty total.
             fillTotals();
             focus(w->txtSconto[3]);
             // The cursor goes to the start because Delete removes the character to its right,
             // here the 1 of 10.
             QTest::keyClick(w->txtSconto[3], Qt::Key_Home);
             QTest::keyClick(w->txtSconto[3], Qt::Key_Delete);
         }, kTotalsAndLine},
        {"paste into quantity", [&] {
             clip->setText(QStringLiteral("12"));
             focus(w->txtQuanto[3]);
             QTest::keyClick(w->txtQuanto[3], Qt::Key_V, Qt::ControlModifier);
         }, kTotalsAndLine},
        {"cut from unit price", [&] {
             w->txtUnit[3]->setText(QStringLiteral("15,00"));
             fillTotals();
             focus(w->txtUnit[3]);
             w->txtUnit[3]->selectAll();
             QTest::keyClick(w->txtUnit[3], Qt::Key_X, Qt::ControlModifier);
         }, kTotalsAndLine},
        {"VAT rate picked from the list", [&] {
             focus(w->txtIva[3]);
             // Down changes the choice of a closed combo box, which stands for a pick from the
             // list.
             QTest::keyClick(w->txtIva[3], Qt::Key_Down);
         }, kTotals},
        {"withholding picked from the list", [&] {
             focus(w->txtPercRA);
             QTest::keyClick(w->txtPercRA, Qt::Key_Down);
         }, kWithholding},
        {"withholding pasted", [&] {
             clip->setText(QStringLiteral("20"));
             focus(w->txtPercRA);
             // With the old text selected, the paste replaces it instead of adding to it.
             w->txtPercRA->lineEdit()->selectAll();
             QTest::keyClick(w->txtPercRA, Qt::Key_V, Qt::ControlModifier);
         }, kWithholding},
        {"stored invoice shown", [&] {
             // Values set by the program are not user edits, so showing a stored invoice must keep
             // its stored totals.
             w->txtQuanto[3]->setText(QStringLiteral("2"));
             w->txtUnit[3]->setText(QStringLiteral("3,00"));
             w->txtSconto[3]->setText(QStringLiteral("5"));
             w->txtIva[3]->setEditText(QStringLiteral("22"));
             w->txtPercRA->setEditText(QStringLiteral("20"));
         }, kNothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fillTotals();
        hooks.messages.clear();
        // The only case that brings a message is found by its label, so the two strings must stay
        // the same.
        const bool refused = std::string(c.what) == "letter in quantity";
        if (refused)
            hooks.answer(platform::Answer::Ok);
        c.act();
        EXPECT_EQ(emptied(), c.expected);
        EXPECT_EQ(hooks.messages.size(), refused ? 1u : 0u);
        EXPECT_EQ(hooks.pending(), 0u);
        // Clearing comes after the checks, so the next case starts with empty boxes and its own
        // totals.
        for (QLineEdit *e : {w->txtQuanto[3], w->txtUnit[3], w->txtSconto[3]})
            e->clear();
        w->txtIva[3]->setEditText(QString());
        // Parking the focus on the line total makes the next case enter its box anew.
        w->txtTot[3]->setFocus();
    }
}

TEST_F(LineEntry, PastedTextIsCheckedLikeTypedText)
{
    struct Case {
        QWidget *box;
        QLineEdit *edit;
        const char *before;
        const char *pasted;
        const char *after;
        QString message; // empty: accepted
    };
    // Pasted text is taken or refused as a whole: "1.5" leaves the box empty, where typing it
    // leaves 15. The check covers the resulting text, so ",5" is refused after "2,5" for its
    // second comma. In "5000000.5" the dot is reported, not the limit.
    const Case cases[] = {
        {w->txtQuanto[1], w->txtQuanto[1], "", "1.5", "", kPunto},
        {w->txtQuanto[1], w->txtQuanto[1], "2", "abc", "2", kNumeri},
        {w->txtQuanto[1], w->txtQuanto[1], "2,5", ",5", "2,5", QStringLiteral("La virgola è già stata utilizzata.")},
        {w->txtUnit[1], w->txtUnit[1], "", "-12,5", "-12,5", {}},
        {w->txtUnit[1], w->txtUnit[1], "", "5000000.5", "", kPunto},
        {w->txtSconto[1], w->txtSconto[1], "", "10%", "", kNumeri},
        {w->txtIva[1], w->txtIva[1]->lineEdit(), "", "4,5", "", kNumeri},
        {w->txtIva[1], w->txtIva[1]->lineEdit(), "", "10", "10", {}},
    };
    QClipboard *clip = QGuiApplication::clipboard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " <- " + c.pasted);
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok, c.message.isEmpty() ? 0 : 1);
        c.edit->setText(QString::fromUtf8(c.before));
        clip->setText(QString::fromUtf8(c.pasted));
        focus(c.box);
        // The cursor goes to the end with nothing selected, so the paste is added to the text
        // already there.
        c.edit->end(false);
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.after));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(hooks.messages.empty());
        } else {
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].text, c.message);
            EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione!"));
        }
    }
    // The context menu's paste goes the same way.
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    w->txtQuanto[2]->clear();
    clip->setText(QStringLiteral("7.5"));
    // Called directly, without a key event, so a check tied to Ctrl+V alone would miss it.
    w->txtQuanto[2]->paste();
    EXPECT_EQ(w->txtQuanto[2]->text(), QString());
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, kPunto);
}

TEST_F(LineEntry, ValuesWrittenByTheProgramMeetTheLimits)
{
    // One answer is enough for three writes: 5000001 is over the limit, while -5000000 and 100 lie
    // exactly on theirs and are kept.
    hooks.answer(platform::Answer::Ok);
    w->txtQuanto[4]->setText(QStringLiteral("5000001"));
    w->txtUnit[4]->setText(QStringLiteral("-5000000"));
    w->txtSconto[4]->setText(QStringLiteral("100"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Valore non valido"));
    EXPECT_EQ(w->txtQuanto[4]->text(), QString());
    EXPECT_EQ(w->txtUnit[4]->text(), QStringLiteral("-5000000"));
    EXPECT_EQ(w->txtSconto[4]->text(), QStringLiteral("100"));
    // The refused box gets the focus, and the two accepted writes after it do not move it.
    EXPECT_EQ(QApplication::focusWidget(), w->txtQuanto[4]);
}

// A real message box takes the focus away and gives it back; the leave
// handlers must neither loop nor show a second message meanwhile.
TEST_F(LineEntry, MessageFromALeaveHandlerDoesNotReenter)
{
    QWidget other;
    int shown = 0;
    // This hook replaces the plain one and imitates a real box: another window becomes active,
    // then the editor again, so focus events arrive while the leave handler is still running.
    platform::setMessageHook([&](const platform::MessageRecord &m) {
        hooks.messages.push_back(m);
        ++shown;
        // After three messages the hook stops switching windows, so handlers that set each other
        // off can come to rest and the count below fails.
        if (shown > 3)
            return platform::Answer::Ok;
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return platform::Answer::Ok;
    });
    w->txtQuanto[3]->setText(QStringLiteral(",")); // a value the leave check refuses, next in line
    focus(w->txtIva[2]);
    QTest::keyClicks(w->txtIva[2], QStringLiteral("5"));
    QTest::keyClick(w->txtIva[2], Qt::Key_Return); // on to line 3
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->txtIva[2]->currentText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->txtIva[2]);
    EXPECT_EQ(base(w->txtIva[2]), platform::bgr(0xC0FFFF));
    EXPECT_EQ(base(w->txtQuanto[3]), platform::bgr(0xFFFFFF));
    // The comma is still there, which proves that this box was not checked, since its check would
    // have emptied it.
    EXPECT_EQ(w->txtQuanto[3]->text(), QStringLiteral(","));
}

} // namespace

namespace {

// Turning the page hides the box being left: its check still runs, once, and
// the focus goes where the arrow sends it.
TEST_F(LineEntry, PageArrowLeavesABoxThatCannotTakeTheFocusBack)
{
    focus(w->txtIva[4]);
    QTest::keyClicks(w->txtIva[4], QStringLiteral("5"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdFreccia_A2")));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Aliquota IVA non valida"));
    EXPECT_EQ(w->txtIva[4]->currentText(), QString());
    EXPECT_EQ(paginaMostrata(*w), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtQuanto[6]);
    EXPECT_EQ(base(w->txtQuanto[6]), platform::bgr(0xC0FFFF));
    EXPECT_EQ(base(w->txtIva[4]), platform::bgr(0xFFFFFF));
}

// Closing the editor is not leaving a box: no check, no message.
TEST_F(LineEntry, ClosingTheEditorChecksNothing)
{
    focus(w->txtQuanto[1]);
    // A lone comma is refused on leaving, so a check run during closing would show a message and
    // empty the box.
    QTest::keyClicks(w->txtQuanto[1], QStringLiteral(","));
    // Without this, closing could destroy the window, which is still read below and deleted in
    // TearDown.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->close();
    // Lets posted events run first, so that a check delayed until after the close would be noticed
    // too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(w->txtQuanto[1]->text(), QStringLiteral(","));
}

} // namespace
