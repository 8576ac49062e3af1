// Clicking as a user does: the click reaches a control a user can reach, and a
// control no user could click (hidden, disabled, covered, missing) fails the test.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/Clic.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest-spi.h>

namespace {

// Checks the click helpers `clicca` and `doppioClicca` on real widgets, from both sides: a
// reachable control gets its signal, and an unreachable one yields a test failure, a false result
// and no signal. Most tests share this window, whose counters rise as the controls' signals
// arrive, so a click is judged by its effect as well as by the helper's return value. Expected
// failures are caught with `EXPECT_NONFATAL_FAILURE`, which keeps them from failing the test
// itself. The controls are children of `window`, which deletes them.
struct Finestra {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    QPushButton *cmdOK = new QPushButton(QStringLiteral("OK"), &window);
    platform::PictureButton *cmdSalva = nullptr;
    int ok = 0, salva = 0, usciteDallaCasella = 0;

    Finestra()
    {
        window.resize(300, 200);
        box->setGeometry(10, 10, 100, 20);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        cmdOK->setGeometry(10, 50, 80, 25);
        cmdSalva = platform::makePictureButton(&window, QStringLiteral("cmdSalva"), QStringLiteral(" Salva "),
                                               QStringLiteral("salva"), 24, {1500, 1500});
        QObject::connect(cmdOK, &QPushButton::clicked, [this] { ++ok; });
        // Counted on `released`, where `cmdOK` is counted on `clicked`.
        QObject::connect(cmdSalva, &platform::PictureButton::released, [this] { ++salva; });
        QObject::connect(box, &QLineEdit::editingFinished, [this] { ++usciteDallaCasella; });
    }
};

TEST(Clic, ReachesAControlAUserCanReach)
{
    // Declared before the window, so it outlives it and is still watching while the window is
    // destroyed.
    testenv::Hooks hooks;
    Finestra f;
    f.window.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.box->setFocus();
    QTest::keyClicks(f.box, QStringLiteral("12"));
    EXPECT_TRUE(testenv::clicca(&f.window, QStringLiteral("cmdOK")));
    EXPECT_EQ(f.ok, 1);
    // No Return was typed, so `editingFinished` can come only from the focus moving to the button.
    EXPECT_EQ(f.usciteDallaCasella, 1); // the box was left first
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
    EXPECT_TRUE(testenv::clicca(&f.window, QStringLiteral("cmdSalva")));
    EXPECT_EQ(f.salva, 1);
}

TEST(Clic, AnOptionIsClickedOnItsMark)
{
    testenv::Hooks hooks;
    QWidget window;
    window.resize(400, 100);
    auto *opt = new QRadioButton(QStringLiteral("IVA"), &window);
    opt->setObjectName(QStringLiteral("optIva"));
    // The middle of the control is 160 pixels from its left edge, well past the short caption, and
    // a radio button ignores presses outside its mark and caption.
    opt->setGeometry(10, 10, 320, 24); // far wider than its caption, as the designs place them
    EXPECT_TRUE(testenv::clicca(&window, "optIva"));
    EXPECT_TRUE(opt->isChecked());
}

TEST(Clic, ADoubleClickOnAListLineReachesIt)
{
    testenv::Hooks hooks;
    QListWidget lista;
    // At 60 pixels high the list has room for row 1 near the top, but not for row 39 of the 40.
    lista.resize(200, 60);
    for (int i = 0; i < 40; ++i)
        lista.addItem(QStringLiteral("riga %1").arg(i));
    QList<int> doppi;
    QObject::connect(&lista, &QAbstractItemView::doubleClicked, [&](const QModelIndex &i) { doppi << i.row(); });
    EXPECT_TRUE(testenv::doppioClicca(&lista, lista.model()->index(1, 0)));
    EXPECT_EQ(doppi, QList<int>{1});
    // A line scrolled out of view cannot be double-clicked.
    bool cliccato = true;
    // `cliccato` starts out true, so finding it false afterwards proves the helper returned false.
    EXPECT_NONFATAL_FAILURE(cliccato = testenv::doppioClicca(&lista, lista.model()->index(39, 0)), "out of view");
    EXPECT_FALSE(cliccato);
    // Still the single entry from row 1: the refused double click emitted nothing.
    EXPECT_EQ(doppi, QList<int>{1});
}

TEST(Clic, ShowsAndActivatesTheWindowFirst)
{
    testenv::Hooks hooks;
    Finestra f;
    // The window has not been shown yet, and this form takes the control itself instead of a
    // window and a name.
    EXPECT_TRUE(testenv::clicca(f.cmdOK));
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_TRUE(f.window.isActiveWindow());
    EXPECT_EQ(f.ok, 1);
}

TEST(Clic, RefusesWhatNoUserCouldClick)
{
    // `come` labels the case in a failure, `nome` is the object name looked up, `errore` is text
    // the helper's failure must contain, and `prepara` spoils the window.
    testenv::Hooks hooks;
    const struct {
        const char *come, *nome, *errore;
        std::function<void(Finestra &)> prepara;
    } casi[] = {
        {"hidden", "cmdOK", "hidden", [](Finestra &f) { f.cmdOK->hide(); }},
        {"disabled", "cmdOK", "disabled", [](Finestra &f) { f.cmdOK->setEnabled(false); }},
        {"disabled window", "cmdOK", "disabled", [](Finestra &f) { f.window.setEnabled(false); }},
        {"covered", "cmdOK", "covered",
         [](Finestra &f) {
             auto *sopra = new QLabel(QStringLiteral("sopra"), &f.window);
             sopra->setGeometry(f.cmdOK->geometry());
             // A child added to a window already visible stays hidden until shown, and would cover
             // nothing.
             sopra->show();
         }},
        {"missing", "cmdAnnulla", "0 controls", [](Finestra &) {}},
        {"twice", "cmdOK", "2 controls",
         [](Finestra &f) { (new QPushButton(&f.window))->setObjectName(QStringLiteral("cmdOK")); }},
        {"hidden picture", "cmdSalva", "hidden", [](Finestra &f) { f.cmdSalva->hide(); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.come);
        // A new window for each case, so that one case's change cannot carry over to the next.
        Finestra f;
        f.window.show();
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        // Runs once the window is active, so the obstacle is the only thing in the click's way.
        c.prepara(f);
        bool cliccato = true;
        EXPECT_NONFATAL_FAILURE(cliccato = testenv::clicca(&f.window, QString::fromLatin1(c.nome)), c.errore);
        EXPECT_FALSE(cliccato);
        // Both counters only go up, so a zero sum means neither button reacted.
        EXPECT_EQ(f.ok + f.salva, 0);
    }
}

} // namespace
