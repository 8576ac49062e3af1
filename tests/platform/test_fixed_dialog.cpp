// The fixed-size windows' set-up: name, caption, title bar, size in twips,
// colour, font and place, the same on a dialog and on a plain window; a fixed
// window keeps its design size whatever asks it to change.
#include "platform/Controls.h"
#include "platform/FixedDialog.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

struct Caso {
    const char *nome;
    platform::FixedWindowDesign disegno;
};

std::vector<Caso> casi()
{
    return {
        {"chiusura e menu", {QStringLiteral("frmUno"), QStringLiteral(" Invio e-mail"), 6615, 4815,
                             QColor(192, 192, 192), platform::kFixedDialogFlags, std::nullopt}},
        {"solo chiusura", {QStringLiteral("frmDue"), QStringLiteral("Eliminazione fattura"), 6240, 3780,
                           QColor(224, 224, 224), platform::kTitleAndCloseFlags, std::nullopt}},
        {"carattere e centro", {QStringLiteral("frmTre"), QStringLiteral(" Selezione"), 5550, 3600,
                                std::nullopt,
                                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                                platform::makeFont(QStringLiteral("Arial"), 26.25), true}},
    };
}

void controllaAspetto(QWidget *w, const platform::FixedWindowDesign &d)
{
    EXPECT_EQ(w->objectName(), d.name);
    EXPECT_EQ(w->windowTitle(), d.title);
    EXPECT_EQ(w->windowFlags() & d.flags, d.flags);
    const QSize atteso(platform::px(d.width), platform::px(d.height));
    EXPECT_EQ(w->size(), atteso);
    // A later resize, by code or by the window manager, leaves the design size.
    w->resize(atteso * 2);
    EXPECT_EQ(w->size(), atteso);
    EXPECT_EQ(w->minimumSize(), atteso);
    EXPECT_EQ(w->maximumSize(), atteso);
    if (d.background) {
        EXPECT_EQ(w->palette().color(QPalette::Window), *d.background);
        EXPECT_TRUE(w->autoFillBackground());
    }
    // The controls built on it take the design's font.
    auto *l = new QLabel(QStringLiteral("Anno"), w);
    if (d.font) {
        EXPECT_EQ(l->font().pointSizeF(), d.font->pointSizeF());
    }
    if (d.centred) {
        // In the middle of the screen, give or take the window manager's frame.
        const QScreen *s = QGuiApplication::primaryScreen();
        EXPECT_LE((w->geometry().center() - s->availableGeometry().center()).manhattanLength(), 10);
    }
}

} // namespace

TEST(FixedDialog, TakesItsDesignAndKeepsItsSize)
{
    for (const Caso &c : casi()) {
        SCOPED_TRACE(c.nome);
        platform::FixedDialog d(c.disegno);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        controllaAspetto(&d, c.disegno);
    }
}

TEST(FixedDialog, APlainWindowTakesTheSameSetUp)
{
    for (const Caso &c : casi()) {
        SCOPED_TRACE(c.nome);
        QWidget w;
        platform::setUpFixedWindow(&w, c.disegno);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        controllaAspetto(&w, c.disegno);
    }
}

TEST(FixedDialog, EscClosesItThroughItsCloseSteps)
{
    platform::FixedDialog d(casi().front().disegno);
    auto *box = new QLineEdit(&d);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}
