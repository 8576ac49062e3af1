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

// A window of the program and how a user gets it on screen. Windows that
// need another one (the editor, the card) get it from `owner`, built first.
// The full-screen photo has no buttons; the slide show has its settings link.
struct Finestra {
    const char *nome;
    std::function<QWidget *(std::vector<std::unique_ptr<QWidget>> &owner)> apri;
};

void PrintTo(const Finestra &f, std::ostream *os) { *os << f.nome; }

template <class W>
W *tenuta(std::vector<std::unique_ptr<QWidget>> &owner, W *w)
{
    owner.emplace_back(w);
    return w;
}

frmFattura *editore(std::vector<std::unique_ptr<QWidget>> &o) { return tenuta(o, new frmFattura); }
customers::frmScheda *scheda(std::vector<std::unique_ptr<QWidget>> &o)
{
    return tenuta(o, new customers::frmScheda);
}
articles::frmMag *magazzino(std::vector<std::unique_ptr<QWidget>> &o) { return tenuta(o, new articles::frmMag); }

const std::vector<Finestra> &finestre()
{
    using O = std::vector<std::unique_ptr<QWidget>>;
    static const std::vector<Finestra> all = {
        {"frmPassword",
         [](O &) -> QWidget * {
             // The help mark blinks for a second at opening: let it end.
             auto *login = new frmPassword;
             while (login->Timer1->isActive())
                 login->Timer1_Timer();
             return login;
         }},
        {"frmCambiaPW", [](O &) -> QWidget * { return new frmCambiaPW; }},
        {"frmVardelio", [](O &) -> QWidget * { return new frmVardelio; }},
        {"frmSelezione", [](O &) -> QWidget * { return new frmSelezione; }},
        {"frmChkDate", [](O &) -> QWidget * { return new frmChkDate; }},
        {"frmEmail", [](O &) -> QWidget * { return new frmEmail; }},
        {"frmInfo", [](O &) -> QWidget * { return new frmInfo; }},
        {"frmInfoFatture", [](O &) -> QWidget * { return new frmInfoFatture; }},
        {"frmHelpForm", [](O &) -> QWidget * { return new frmHelpForm; }},
        {"frmSetNumFatt", [](O &) -> QWidget * { return new frmSetNumFatt; }},
        {"frmCF", [](O &) -> QWidget * { return new frmCF; }},
        {"frmCalcIva", [](O &) -> QWidget * { return new frmCalcIva; }},
        {"frmCarta", [](O &) -> QWidget * { return new frmCarta; }},
        {"frmFattura", [](O &) -> QWidget * { return new frmFattura; }},
        {"frmNote", [](O &o) -> QWidget * { return new frmNote(editore(o)); }},
        {"frmStampaFatt", [](O &o) -> QWidget * { return new printing::frmStampaFatt(*editore(o)); }},
        {"frmEliminaFatt", [](O &o) -> QWidget * { return new tools::frmEliminaFatt(*editore(o)); }},
        {"frmFindFatt", [](O &o) -> QWidget * { return new queries::frmFindFatt(editore(o)); }},
        {"frmToExcel01", [](O &o) -> QWidget * { return new queries::frmToExcel01(editore(o)); }},
        {"frmLogo", [](O &) -> QWidget * { return new tools::frmLogo(nullptr); }},
        {"frmScritta",
         [](O &o) -> QWidget * {
             return new tools::frmScritta(nullptr, tenuta(o, new tools::CorniceLogo(nullptr)));
         }},
        {"frmImpArt",
         [](O &o) -> QWidget * {
             frmFattura *f = editore(o);
             return new articles::frmImpArt(f, f);
         }},
        {"Importa cliente",
         [](O &o) -> QWidget * {
             frmFattura *f = editore(o);
             return new shared::FinestraRicerca(customers::parametriImportaCliente(f), f);
         }},
        {"frmScheda", [](O &) -> QWidget * { return new customers::frmScheda; }},
        {"frmStampa", [](O &o) -> QWidget * { return new customers::frmStampa(scheda(o)); }},
        {"Trova cliente",
         [](O &o) -> QWidget * {
             customers::frmScheda *s = scheda(o);
             return new shared::FinestraRicerca(customers::parametriTrovaCliente(s), s);
         }},
        {"Backup clienti",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             p = customers::parametriBackupClienti(scheda(o));
             return new shared::PaginaInizialeBackup(p, nullptr);
         }},
        {"Copia backup clienti",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             p = customers::parametriBackupClienti(scheda(o));
             return new shared::PaginaCopiaBackup(p, false, nullptr);
         }},
        {"Ripristino backup clienti",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             p = customers::parametriBackupClienti(scheda(o));
             return new shared::PaginaCopiaBackup(p, true, nullptr);
         }},
        {"frmMag", [](O &) -> QWidget * { return new articles::frmMag; }},
        {"Trova articolo",
         [](O &o) -> QWidget * {
             articles::frmMag *m = magazzino(o);
             return new shared::FinestraRicerca(articles::parametriTrovaArticolo(m), m);
         }},
        {"frmInventari", [](O &) -> QWidget * { return new articles::frmInventari; }},
        {"frmListini", [](O &) -> QWidget * { return new articles::frmListini; }},
        {"FinestraElenco",
         [](O &) -> QWidget * { return new articles::FinestraElenco(articles::Elenco::Inventario, std::nullopt); }},
        {"Listino completo",
         [](O &) -> QWidget * { return new articles::FinestraElenco(articles::Elenco::Listino, std::nullopt); }},
        {"frmFotoArticolo",
         [](O &o) -> QWidget * {
             auto *foto = tenuta(o, new QLabel);
             return new articles::frmFotoArticolo(QStringLiteral("A1"), foto);
         }},
        {"frmImposta", [](O &) -> QWidget * { return new articles::frmImposta; }},
        {"frmSlide", [](O &) -> QWidget * { return new articles::frmSlide; }},
        {"frmEAN13", [](O &) -> QWidget * { return new articles::frmEAN13; }},
        {"frmManagerFatt", [](O &) -> QWidget * { return new summaries::frmManagerFatt; }},
        {"frmRiepAnnFatt", [](O &) -> QWidget * { return new summaries::frmRiepAnnFatt; }},
        {"frmRiepTrimFatt", [](O &) -> QWidget * { return new summaries::frmRiepTrimFatt; }},
        {"frmRiepMensFatt", [](O &) -> QWidget * { return new summaries::frmRiepMensFatt; }},
        {"frmRiepClienteDif", [](O &) -> QWidget * { return new summaries::frmRiepClienteDif; }},
    };
    return all;
}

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

