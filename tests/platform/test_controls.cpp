#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

using namespace platform;

TEST(Controls, BuildersNamePlaceAndFontInOneCall)
{
    QWidget form;
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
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
        if (k.w != p) {
            EXPECT_EQ(k.w->size(), pixels.size()) << k.name;
        }
    }
    EXPECT_EQ(p->size(), QSize(28, 28));
    EXPECT_EQ(e->maxLength(), 8);
    EXPECT_TRUE(c->isEditable());
    EXPECT_EQ(c->insertPolicy(), QComboBox::NoInsert);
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

    setControlText(e, QStringLiteral("più di cinque"));
    EXPECT_EQ(controlText(e), QStringLiteral("più di cinque"));
    setControlText(e, QStringLiteral("ok"));
    EXPECT_EQ(e->maxLength(), 5); // the design limit comes back

    QSignalSpy picked(c, &QComboBox::currentIndexChanged);
    setControlText(c, QStringLiteral("10"));
    EXPECT_EQ(controlText(c), QStringLiteral("10"));
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(picked.count(), 0); // aligned silently: no pick
    setControlText(c, QStringLiteral("7"));
    EXPECT_EQ(controlText(c), QStringLiteral("7"));

    setControlText(l, QStringLiteral("1.234,00"));
    EXPECT_EQ(controlText(l), QStringLiteral("1.234,00"));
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
        paintFocus(w, false, QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    }
    paintFocus(c, true);
    EXPECT_EQ(c->lineEdit()->palette().color(QPalette::Base), kLightYellow);
}
