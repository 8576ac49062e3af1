/*
 * Checks the helpers that build and fill the forms' controls, comparing what they return with
 * plain Qt properties. Each test puts a form on the stack, has the builders create controls as its
 * children, then reads back names, fonts, geometry, text or colours. The children are deleted with
 * the form, so the tests free nothing themselves. No state passes from one test to the next, but
 * inside a test the steps build on each other: a later write or key press starts from the text the
 * earlier one left.
 */
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace platform;

TEST(Controls, BuildersNamePlaceAndFontInOneCall)
{
    QWidget form;
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    // Positions are given in twips, 15 to the pixel here: 150/15 = 10, 300/15 = 20, 1500/15 = 100
    // and 315/15 = 21, which are the numbers in `pixels`.
    const Twips at{150, 300, 1500, 315};
    const QRect pixels(10, 20, 100, 21);

    QLabel *l = makeLabel(&form, QStringLiteral("lblCap"), QStringLiteral("CAP:"), at, bold);
    QLineEdit *e = makeLineEdit(&form, QStringLiteral("txtCap"), 8, at);
    QComboBox *c = makeComboBox(&form, QStringLiteral("txtPrv"), {QStringLiteral("RM")}, at,
                                QStringLiteral("Provincia"));
    QPushButton *b = makeButton(&form, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"), at, bold);
    QGroupBox *g = makeFrame(&form, QStringLiteral("fraCliente"), QStringLiteral(" Cliente "), at);
    PictureButton *p = makePictureButton(&form, QStringLiteral("cmdSalva"), QStringLiteral(" Salva "),
                                         QStringLiteral("salva"), 24, {150, 300});
    // The line edit was given no accessible name when built; it takes the label's caption without
    // the colon, so "CAP:" is expected as "CAP" in the table below.
    setBuddy(l, e);

    struct Case {
        QWidget *w;
        const char *name;
        const char *accessible;
        bool bold;
    } cases[] = {{l, "lblCap", "", true},           {e, "txtCap", "CAP", false},
                 {c, "txtPrv", "Provincia", false}, {b, "cmdCalcola", "Calcola", true},
                 {g, "fraCliente", "", false},      {p, "cmdSalva", "Salva", false}};
    for (const Case &k : cases) {
        EXPECT_EQ(form.findChild<QWidget *>(QString::fromLatin1(k.name)), k.w) << k.name;
        EXPECT_EQ(k.w->accessibleName(), QString::fromUtf8(k.accessible)) << k.name;
        EXPECT_EQ(k.w->font().bold(), k.bold) << k.name;
        EXPECT_EQ(k.w->pos(), pixels.topLeft()) << k.name;
        // The picture button is given only a position: its size follows from its picture, 24
        // pixels plus 2 on each side, hence 28 by 28 below.
        if (k.w != p) {
            EXPECT_EQ(k.w->size(), pixels.size()) << k.name;
        }
    }
    EXPECT_EQ(p->size(), QSize(28, 28));
    EXPECT_EQ(e->maxLength(), 8);
    EXPECT_TRUE(c->isEditable());
    EXPECT_EQ(c->insertPolicy(), QComboBox::NoInsert);
    // Qt gives an editable combo box a completer and selects the first item added, so both the
    // missing completer and the empty text have to be the builder's doing.
    EXPECT_EQ(c->completer(), nullptr);
    EXPECT_TRUE(c->currentText().isEmpty());
    EXPECT_EQ(l->buddy(), e);
}

TEST(Controls, TextIsWrittenWholeAndReadBack)
{
    QWidget form;
    QLineEdit *e = makeLineEdit(&form, QStringLiteral("txtNome"), 5, {});
    QComboBox *c = makeComboBox(&form, QStringLiteral("txtIva"), {QStringLiteral("22"), QStringLiteral("10")}, {});
    auto *l = new QLabel(&form);

    // The text has 13 characters against a limit of 5. QLineEdit cuts what goes past its maximum
    // length, so the write must lift the limit for stored text to survive whole.
    setControlText(e, QStringLiteral("più di cinque"));
    EXPECT_EQ(controlText(e), QStringLiteral("più di cinque"));
    setControlText(e, QStringLiteral("ok"));
    EXPECT_EQ(e->maxLength(), 5); // the design limit comes back

    QSignalSpy picked(c, &QComboBox::currentIndexChanged);
    setControlText(c, QStringLiteral("10"));
    EXPECT_EQ(controlText(c), QStringLiteral("10"));
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(picked.count(), 0); // aligned silently: no pick
    // "7" is not in the list; an editable box must still show it rather than drop it or keep "10".
    setControlText(c, QStringLiteral("7"));
    EXPECT_EQ(controlText(c), QStringLiteral("7"));

    setControlText(l, QStringLiteral("1.234,00"));
    EXPECT_EQ(controlText(l), QStringLiteral("1.234,00"));
    // A widget of a kind that holds no text reads as empty.
    EXPECT_TRUE(controlText(&form).isEmpty());
}

TEST(Controls, FocusPainterPaintsTextAndComboBoxes)
{
    QWidget form;
    QLineEdit *e = makeLineEdit(&form, QStringLiteral("txtA"), 10, {});
    QComboBox *c = makeComboBox(&form, QStringLiteral("txtB"), {}, {});
    for (QWidget *w : {static_cast<QWidget *>(e), static_cast<QWidget *>(c)}) {
        paintFocus(w, true);
        EXPECT_EQ(w->palette().color(QPalette::Base), kLightYellow);
        // The third argument is the background the control goes back to when it loses the focus.
        paintFocus(w, false, QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    }
    // An editable combo box shows its text in an inner line edit, so the colour has to reach that
    // widget too.
    paintFocus(c, true);
    EXPECT_EQ(c->lineEdit()->palette().color(QPalette::Base), kLightYellow);
}

TEST(Controls, IconButtonsNameThemselvesAndWaitForTheirOwnEnter)
{
    QWidget form;
    struct Case {
        const char *name, *caption, *tooltip, *picture;
        int pictureSize;
        Twips at;
        const char *accessible;
        QSize icon;
    };
    // The accessible name is the caption, or the trimmed tooltip when there is no caption. A
    // picture size of 0 derives the icon from the button's shorter side less 8 pixels: 675 by 615
    // twips is 45 by 41 pixels, so 41 - 8 = 33. A size that is given, such as 24, is used as it
    // is.
    const Case cases[] = {
        {"cmdGuida", "", " Guida ", "aiuto", 0, {0, 0, 375, 375}, "Guida", {17, 17}},
        {"cmdCasa", "", " Chiama ", "telefono", 0, {0, 0, 675, 615}, "Chiama", {33, 33}},
        {"cmdFoto", "Foto", " Mostra foto articolo ", "foto", 24, {0, 0, 1950, 480}, "Foto", {24, 24}},
        {"cmdMeno", "-", " Sottrai 1 ", "", 0, {0, 0, 450, 315}, "-", {}},
    };
    for (const Case &k : cases) {
        QPushButton *b = makeIconButton(&form, QString::fromLatin1(k.name), QString::fromUtf8(k.caption),
                                        QString::fromUtf8(k.tooltip), QString::fromUtf8(k.picture),
                                        k.pictureSize, k.at);
        EXPECT_EQ(form.findChild<QPushButton *>(QString::fromLatin1(k.name)), b) << k.name;
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(k.accessible)) << k.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(k.tooltip)) << k.name;
        EXPECT_EQ(b->icon().isNull(), *k.picture == 0) << k.name;
        if (*k.picture) {
            EXPECT_EQ(b->iconSize(), k.icon) << k.name;
        }
        // With autoDefault on, a dialog could press the button on an Enter typed in another field.
        EXPECT_FALSE(b->autoDefault()) << k.name;
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << k.name;
        EXPECT_EQ(b->size(), QSize(px(k.at.width), px(k.at.height))) << k.name;
    }
}

// The multi-line box keeps within its stored limit whatever the way the text
// comes in: typed keys, a paste-like insertion, a text written by code.
TEST(Controls, TextAreaKeepsWithinItsStoredLimit)
{
    QWidget form;
    form.resize(300, 200);
    QPlainTextEdit *t = makeTextArea(&form, QStringLiteral("txtNote"), 10, {0, 0, 3000, 1500},
                                     QStringLiteral("Note"));
    EXPECT_EQ(t->accessibleName(), QStringLiteral("Note"));
    EXPECT_EQ(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(t->tabChangesFocus());
    form.show();
    form.activateWindow();
    // The box can take the keyboard focus only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    t->setFocus();

    // Typed: "abcdefg", Enter (two), "h", then more keys that do not fit.
    QTest::keyClicks(t, QStringLiteral("abcdefg"));
    QTest::keyClick(t, Qt::Key_Return);
    QTest::keyClicks(t, QStringLiteral("hij"));
    // The limit counts a line break as two characters, as in the stored text: 7 letters + 2 + "h"
    // = 10, so "i" and "j" are refused.
    EXPECT_EQ(t->toPlainText(), QStringLiteral("abcdefg\nh"));
    EXPECT_EQ(controlText(t), QStringLiteral("abcdefg\r\nh"));

    // A key typed in the middle keeps the cursor after it and drops the end.
    QTextCursor c = t->textCursor();
    c.setPosition(2);
    t->setTextCursor(c);
    QTest::keyClicks(t, QStringLiteral("X"));
    // "X" makes 11 stored characters, so the final "h" goes; 8 letters and the break fill the 10
    // exactly.
    EXPECT_EQ(t->toPlainText(), QStringLiteral("abXcdefg\n"));
    EXPECT_EQ(t->textCursor().position(), 3);

    // Written by code: cut the same way, with no line break left half.
    setControlText(t, QStringLiteral("123456789\r\nz"));
    // Ten characters would end between "\r" and "\n", so the whole break is dropped and 9 remain.
    EXPECT_EQ(controlText(t), QStringLiteral("123456789"));
    t->moveCursor(QTextCursor::End);
    // There is room for one more character, so only the first "0" gets in.
    t->insertPlainText(QStringLiteral("00"));
    EXPECT_EQ(controlText(t), QStringLiteral("1234567890"));
}
