// The dialog base: Esc and reject() go through the window's own close event,
// which may keep the window open, or Esc does nothing at all; a modal loop
// still ends rejected.
#include "platform/Dialog.h"
#include "support/LimiteBlocco.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A window with close steps that count their runs and may refuse closing.
class Finestra : public platform::Dialog {
public:
    Finestra(platform::EscKey esc, bool rifiuta) : platform::Dialog(nullptr, esc), m_rifiuta(rifiuta)
    {
        casella = new QLineEdit(this);
        casella->setObjectName(QStringLiteral("txtCasella"));
    }
    QLineEdit *casella;
    int chiusure = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++chiusure;
        if (m_rifiuta) {
            e->ignore();
            return;
        }
        platform::Dialog::closeEvent(e);
    }

private:
    bool m_rifiuta;
};

void mostra(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace

TEST(Dialog, EscAndRejectRunTheCloseStepsOrNothing)
{
    using platform::EscKey;
    struct Caso {
        const char *nome;
        EscKey esc;
        bool rifiuta;   // the close steps keep the window open
        bool daCodice;  // reject() from the window's own cancel, not Esc
        bool aperta;    // on screen afterwards
        int chiusure;   // runs of the close steps
    } casi[] = {
        {"Esc closes", EscKey::Close, false, false, false, 1},
        {"Esc closes, the close steps refuse", EscKey::Close, true, false, true, 1},
        {"Esc is inert", EscKey::Inert, false, false, true, 0},
        {"cancel closes", EscKey::Close, false, true, false, 1},
        {"cancel of an Esc-inert window closes", EscKey::Inert, false, true, false, 1},
        {"cancel, the close steps refuse", EscKey::Close, true, true, true, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra w(c.esc, c.rifiuta);
        mostra(&w);
        w.casella->setFocus();
        QTest::keyClicks(w.casella, QStringLiteral("Rossi"));
        if (c.daCodice)
            w.reject();
        else
            QTest::keyClick(w.casella, Qt::Key_Escape);
        EXPECT_EQ(w.isVisible(), c.aperta);
        EXPECT_EQ(w.chiusure, c.chiusure);
        EXPECT_EQ(w.casella->text(), QStringLiteral("Rossi"));
        if (!c.aperta) {
            EXPECT_EQ(w.result(), int(QDialog::Rejected));
        }
    }
}

TEST(Dialog, RejectOfAWindowNotOnScreenRunsNoCloseSteps)
{
    Finestra w(platform::EscKey::Close, false);
    w.reject();
    EXPECT_EQ(w.chiusure, 0);
    EXPECT_EQ(w.result(), int(QDialog::Rejected));
}

TEST(Dialog, EscEndsAModalLoopRejectedAfterTheCloseSteps)
{
    testenv::Hooks hooks;
    hooks.expectModal(QStringLiteral("platform::Dialog")); // opened here with its own loop
    Finestra w(platform::EscKey::Close, false);
    w.accept(); // a result other than the one Esc must give
    QTimer::singleShot(0, &w, [&w] {
        w.activateWindow();
        if (QTest::qWaitForWindowActive(&w))
            QTest::keyClick(w.casella, Qt::Key_Escape);
        else
            w.done(42);
    });
    EXPECT_EQ(w.exec(), int(QDialog::Rejected));
    EXPECT_EQ(w.chiusure, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST(Dialog, ABoxThatGivesEscARoleKeepsIt)
{
    Finestra w(platform::EscKey::Close, false);
    int suoi = 0;
    struct Filtro : QObject {
        int *conta;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
                ++*conta;
                return true;
            }
            return false;
        }
    } filtro;
    filtro.conta = &suoi;
    w.casella->installEventFilter(&filtro);
    mostra(&w);
    w.casella->setFocus();
    QTest::keyClick(w.casella, Qt::Key_Escape);
    EXPECT_EQ(suoi, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.chiusure, 0);
}

// A modal window that closes gives the keyboard back to the window it was
// opened over, whoever closed it (its own button, Esc, or the close that
// follows a message box), even when the window manager hands the focus to
// nobody: otherwise the next key goes nowhere.
TEST(Dialog, ClosedModalWindowGivesTheKeyboardBackToItsCaller)
{
    testenv::Hooks hooks;
    QWidget chiamante;
    chiamante.resize(300, 200);
    auto *casella = new QLineEdit(&chiamante);
    ASSERT_NO_FATAL_FAILURE(mostra(&chiamante));
    casella->setFocus();
    platform::Dialog finestra(&chiamante);
    hooks.onModal = [](QDialog *d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        d->close();
        return int(QDialog::Rejected);
    };
    hooks.expectModal(QStringLiteral("platform::Dialog"));
    EXPECT_EQ(platform::execModal(&finestra), int(QDialog::Rejected));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &chiamante; }, testenv::kLimiteBlocco));
    EXPECT_EQ(QApplication::activeWindow(), &chiamante);
    // The keys go where the desktop sends them: to the window with the focus.
    for (Qt::Key k : {Qt::Key_O, Qt::Key_K}) {
        QWindow *attiva = QGuiApplication::focusWindow();
        ASSERT_NE(attiva, nullptr);
        QTest::keyClick(attiva, k);
    }
    EXPECT_EQ(casella->text(), QStringLiteral("ok"));
}
