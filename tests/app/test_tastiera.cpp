// Every window as a keyboard user meets it: each push, tool and picture button
// and each link takes the focus and is pressed by Enter and by Space, and Tab
// walks the windows in the order they are read.
#include "app/DialogoControllo.h"
#include "app/core/PasswordStore.h"
#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCambiaPW.h"
#include "app/frmCarta.h"
#include "app/frmChkDate.h"
#include "app/frmEmail.h"
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "app/frmPassword.h"
#include "app/frmSelezione.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "articles/FinestraElenco.h"
#include "articles/MenuElenchi.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "articles/frmSlide.h"
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "invoices/frmFattura.h"
#include "invoices/frmNote.h"
#include "platform/Forms.h"
#include "printing/frmStampaFatt.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/FinestraRicerca.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"
#include "support/TestEnv.h"
#include "support/Tastiera.h"
#include "support/Windows.h"
#include "support/FinestreProgramma.h"
#include "tools/frmEliminaFatt.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

using platform::PictureButton;

using testenv::Finestra;
using testenv::finestre;

// The buttons a user can reach in the window as it opens.
QList<QWidget *> pulsanti(QWidget *w)
{
    QList<QWidget *> out;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const bool pulsante = qobject_cast<QPushButton *>(c) || qobject_cast<QToolButton *>(c) ||
                              qobject_cast<PictureButton *>(c) || qobject_cast<platform::LinkLabel *>(c);
        if (pulsante && c->isVisible() && c->isEnabled() && c->window() == w)
            out.append(c);
    }
    return out;
}

class Tastiera : public testenv::AppTest, public ::testing::WithParamInterface<Finestra> {
protected:
    std::unique_ptr<testenv::SchermoPulito> schermo;
    void SetUp() override
    {
        schermo = std::make_unique<testenv::SchermoPulito>();
        ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    }
    std::vector<std::unique_ptr<QWidget>> owner;
    QWidget *w = nullptr;

    void TearDown() override
    {
        delete w;
        owner.clear();
        schermo.reset();
    }
    // Opens the window shown and active, as the user meets it.
    void apri()
    {
        w = GetParam().apri(owner);
        ASSERT_NE(w, nullptr);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// The probe: the button's own actions are unhooked, so a press opens nothing;
// what is counted is the signal the window's handler listens to.
int premuto(QWidget *b, QWidget *window, Qt::Key key)
{
    std::unique_ptr<QSignalSpy> spy;
    if (auto *p = qobject_cast<PictureButton *>(b)) {
        QObject::disconnect(p, &PictureButton::pressed, nullptr, nullptr);
        QObject::disconnect(p, &PictureButton::released, nullptr, nullptr);
        spy = std::make_unique<QSignalSpy>(p, &PictureButton::released);
    } else if (auto *l = qobject_cast<platform::LinkLabel *>(b)) {
        QObject::disconnect(l, &platform::LinkLabel::pressed, nullptr, nullptr);
        QObject::disconnect(l, &platform::LinkLabel::released, nullptr, nullptr);
        spy = std::make_unique<QSignalSpy>(l, &platform::LinkLabel::released);
    } else {
        auto *a = qobject_cast<QAbstractButton *>(b);
        for (auto signal : {&QAbstractButton::pressed, &QAbstractButton::released})
            QObject::disconnect(a, signal, nullptr, nullptr);
        QObject::disconnect(a, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::disconnect(a, &QAbstractButton::toggled, nullptr, nullptr);
        spy = std::make_unique<QSignalSpy>(a, &QAbstractButton::clicked);
    }
    QTest::keyClick(window->windowHandle(), key);
    return int(spy->count());
}

TEST_P(Tastiera, TabReachesEveryButton)
{
    ASSERT_NO_FATAL_FAILURE(apri());
    const QList<QWidget *> buttons = pulsanti(w);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != w)
        buttons.first()->setFocus(Qt::OtherFocusReason);
    const QList<QWidget *> visti = testenv::giroTab(w);
    for (QWidget *b : buttons)
        EXPECT_TRUE(visti.contains(b)) << b->objectName().toStdString();
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_P(Tastiera, EveryButtonIsPressedByEnterAndBySpace)
{
    ASSERT_NO_FATAL_FAILURE(apri());
    const QList<QWidget *> buttons = pulsanti(w);
    EXPECT_FALSE(buttons.isEmpty());
    for (QWidget *b : buttons) {
        const std::string name = b->objectName().toStdString();
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << name;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            b->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), b) << name;
            EXPECT_EQ(premuto(b, w, key), 1) << name << " key " << key;
        }
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Finestre, Tastiera, ::testing::ValuesIn(finestre()),
                         [](const ::testing::TestParamInfo<Finestra> &i) {
                             QString n = QString::fromLatin1(i.param.nome);
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

using LoginTastiera = testenv::AppTest;

// While the help mark blinks at the log-in, the keyboard focus stays on it.
TEST_F(LoginTastiera, HelpMarkKeepsTheFocusWhileItBlinks)
{
    testenv::SchermoPulito schermo;
    ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    auto *login = new frmPassword;
    login->show();
    login->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    login->Timer1->stop();
    PictureButton *shown = login->picGuida->isVisible() ? login->picGuida : login->picGuida2;
    shown->setFocus(Qt::TabFocusReason);
    for (int tick = 0; tick < 12; ++tick) {
        login->Timer1_Timer();
        PictureButton *now = login->picGuida->isVisible() ? login->picGuida : login->picGuida2;
        EXPECT_EQ(QApplication::focusWidget(), now) << tick;
    }
    EXPECT_TRUE(login->picGuida->isVisible());
}

} // namespace

