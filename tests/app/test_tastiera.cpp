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
#include "articles/BackupMagazzino.h"
#include "articles/FinestraElenco.h"
#include "articles/MenuElenchi.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmSlide.h"
#include "customers/BackupClienti.h"
#include "customers/core/ArchivioClienti.h"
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
#include "support/ProvaFinestre.h"
#include "tools/BackupFatture.h"
#include "tools/frmEliminaFatt.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAbstractItemView>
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

using testenv::editore;
using testenv::Finestra;
using testenv::finestre;
using testenv::magazzino;
using testenv::scheda;

// Whether `c` is a button of any kind: push, tool, picture button or link.
bool ePulsante(const QWidget *c)
{
    return qobject_cast<const QPushButton *>(c) || qobject_cast<const QToolButton *>(c) ||
           qobject_cast<const PictureButton *>(c) || qobject_cast<const platform::LinkLabel *>(c);
}

// The delete picture of the customer and article cards: the keyboard never
// starts a deletion, so only the mouse presses it.
const QString kSoloMouse = QStringLiteral("picVuoto");

// The buttons a user can reach in the window as it opens (every one but the
// cards' delete picture).
QList<QWidget *> pulsanti(QWidget *w)
{
    QList<QWidget *> out;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (c->objectName() == kSoloMouse)
            continue;
        if (ePulsante(c) && c->isVisible() && c->isEnabled() && c->window() == w)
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

// Enter on a list, a check box or an option button presses no button: only
// the button with the focus, or a window's own default button, takes Enter.
// Every window of the table above, and the states that show lists and options
// the opening does not (results found, a later wizard page).
class InvioSenzaPulsanti : public testenv::ProvaFinestre<InvioSenzaPulsanti> {
public:
    testenv::Hooks &ganci() { return hooks; }
    QString cartella() const { return folder.path(); }
};


// The lists, check boxes and option buttons of `w` that can take the focus.
QList<QWidget *> sceltePerInvio(QWidget *w)
{
    QList<QWidget *> out;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const bool scelta = qobject_cast<QAbstractItemView *>(c) || qobject_cast<QCheckBox *>(c) ||
                            qobject_cast<QRadioButton *>(c);
        if (scelta && c->window() == w && c->isVisible() && c->isEnabled() &&
            c->focusPolicy() != Qt::NoFocus)
            out.append(c);
    }
    return out;
}

// How many times any button of `w` is pressed meanwhile.
class ConteggioPulsanti {
public:
    explicit ConteggioPulsanti(QWidget *w)
    {
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!ePulsante(c) || c->window() != w)
                continue;
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                m_spie.emplace_back(c->objectName(), std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
            else if (auto *p = qobject_cast<PictureButton *>(c))
                m_spie.emplace_back(c->objectName(), std::make_unique<QSignalSpy>(p, &PictureButton::released));
            else if (auto *l = qobject_cast<platform::LinkLabel *>(c))
                m_spie.emplace_back(c->objectName(), std::make_unique<QSignalSpy>(l, &platform::LinkLabel::released));
        }
    }
    // The buttons pressed, by name.
    QStringList premuti() const
    {
        QStringList out;
        for (const auto &[nome, spia] : m_spie)
            if (spia->count() > 0)
                out << nome;
        return out;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spie;
};

// The sweep's windows: the table above, then the states reached by a search
// or a wizard step.
std::vector<Finestra> finestrePerInvio()
{
    using O = std::vector<std::unique_ptr<QWidget>>;
    std::vector<Finestra> all = finestre();
    const std::vector<Finestra> altre = {
        {"BackupMagazzino",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             p = articles::parametriBackupMagazzino(magazzino(o));
             return new shared::PaginaInizialeBackup(p, nullptr);
         }},
        {"BackupFatture",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             p = tools::parametriBackupFatture(*editore(o));
             return new shared::PaginaInizialeBackup(p, nullptr);
         }},
        {"frmImpArtRisultati",
         [](O &o) -> QWidget * {
             for (const char *codice : {"A1", "A2"}) {
                 articles::ValoriArticolo v = articles::kLayoutArticolo.blankValues();
                 v[articles::campo::CodiceArticolo - 1] = QString::fromLatin1(codice);
                 v[articles::campo::Giacenza - 1] = QStringLiteral("10");
                 EXPECT_EQ(articles::scriviScheda(articles::contaSchede() + 1, v), articles::Esito::Fatto);
             }
             frmFattura *f = editore(o);
             auto *imp = new articles::frmImpArt(f, f);
             imp->caselle[0]->setText(QStringLiteral("A"));
             imp->cerca(0);
             imp->selezionaRiga(0);
             imp->txtDecurta->setText(QStringLiteral("1"));
             imp->optSi->setChecked(true);
             return imp;
         }},
        {"TrovaClienteRisultati",
         [](O &o) -> QWidget * {
             for (const char *cognome : {"Rossi", "Russo"}) {
                 customers::ValoriCliente v = customers::kLayoutCliente.blankValues();
                 v[customers::campo::Cognome - 1] = QString::fromLatin1(cognome);
                 EXPECT_EQ(customers::scriviScheda(customers::contaSchede() + 1, v), customers::Esito::Fatto);
             }
             customers::frmScheda *s = scheda(o);
             auto *r = new shared::FinestraRicerca(customers::parametriTrovaCliente(s), s);
             r->caselle[1]->setText(QStringLiteral("R"));
             r->cerca(1);
             r->selezionaRiga(0);
             return r;
         }},
        {"frmRiepClienteDifPagina2e3",
         [](O &) -> QWidget * {
             auto *r = new summaries::frmRiepClienteDif;
             QFile archivio(QDir(InvioSenzaPulsanti::attuale->cartella()).filePath(QStringLiteral("2024.iva")));
             EXPECT_TRUE(archivio.open(QIODevice::WriteOnly));
             archivio.close();
             InvioSenzaPulsanti::attuale->ganci().files.push_back(archivio.fileName());
             r->cmdSeleziona_Click();
             r->cmdAvanti->click();
             return r; // page 2; the sweep goes on to page 3
         }},
    };
    all.insert(all.end(), altre.begin(), altre.end());
    return all;
}

// Enter on every list, check box and option button, as a user presses it.
void provaInvio(QWidget *w)
{
    for (QWidget *c : sceltePerInvio(w)) {
        const std::string nome = c->objectName().toStdString();
        if (!w->isVisible() || !c->isVisible() || !c->isEnabled())
            continue;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            c->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), c) << nome;
            const ConteggioPulsanti conta(w);
            QTest::keyClick(w->windowHandle(), key);
            EXPECT_EQ(conta.premuti(), QStringList()) << nome << " key " << key;
            EXPECT_TRUE(w->isVisible()) << nome << " key " << key;
        }
    }
}

TEST_P(InvioSenzaPulsanti, EnterOnAListACheckBoxOrAnOptionPressesNoButton)
{
    w = GetParam().apri(owner);
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NO_FATAL_FAILURE(provaInvio(w));
    if (auto *r = qobject_cast<summaries::frmRiepClienteDif *>(w.data()); r && r->pagina() == 2) {
        r->optAnnuale->click();
        r->cmdAvanti->click();
        ASSERT_EQ(r->pagina(), 3);
        ASSERT_NO_FATAL_FAILURE(provaInvio(w));
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    EXPECT_TRUE(hooks.modalTitles.empty());
}

INSTANTIATE_TEST_SUITE_P(Finestre, InvioSenzaPulsanti, ::testing::ValuesIn(finestrePerInvio()),
                         [](const ::testing::TestParamInfo<Finestra> &i) {
                             QString n = QString::fromLatin1(i.param.nome);
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Finestre, Tastiera, ::testing::ValuesIn(finestre()),
                         [](const ::testing::TestParamInfo<Finestra> &i) {
                             QString n = QString::fromLatin1(i.param.nome);
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

using CancellaSoloColMouse = testenv::AppTest;

// The delete picture of both cards: Tab passes it over, and with the focus
// given to it all the same, Enter and Space delete nothing; the mouse still
// presses it.
TEST_F(CancellaSoloColMouse, TheKeyboardNeverStartsADeletion)
{
    testenv::SchermoPulito schermo;
    const std::function<QWidget *()> schede[] = {
        [] { return new customers::frmScheda; },
        [] { return new articles::frmMag; },
    };
    for (const auto &apri : schede) {
        std::unique_ptr<QWidget> w(apri());
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        auto *elimina = w->findChild<PictureButton *>(QStringLiteral("picVuoto"));
        ASSERT_NE(elimina, nullptr);
        QSignalSpy premuto(elimina, &PictureButton::released);
        // Tab round the whole window, from its first box.
        w->findChildren<QLineEdit *>().first()->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> visti = testenv::giroTab(w.get());
        EXPECT_FALSE(visti.contains(elimina));
        EXPECT_GT(visti.size(), 10);
        // Tab from the button before it goes on past it.
        QWidget *chiudi = w->findChild<QWidget *>(QStringLiteral("cmdChiudi"));
        chiudi->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), elimina);
        elimina->setFocus(Qt::OtherFocusReason);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(w->windowHandle(), key);
        EXPECT_EQ(premuto.count(), 0);
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        // The mouse: the question whether to delete (answered No).
        hooks.answer(platform::Answer::No);
        EXPECT_TRUE(testenv::clicca(elimina));
        EXPECT_EQ(premuto.count(), 1);
        hooks.messages.clear();
    }
}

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

