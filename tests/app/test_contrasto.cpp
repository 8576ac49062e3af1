// Every window reads on a dark desktop: with the desktop's palette dark (as a
// dark Qt theme gives it, white text on dark grey), no label, box, list or
// option of any window draws its text in a colour too close to the background
// it lies on (a contrast ratio of at least 3:1, disabled controls included).
#include "app/Pictures.h"
#include "app/core/PasswordStore.h"
#include "articles/frmImpArt.h"
#include "invoices/frmFattura.h"
#include "platform/Desktop.h"
#include "support/Contrasto.h"
#include "support/FinestreProgramma.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

namespace {

using testenv::contrasto;
using testenv::Finestra;
using testenv::Testo;
using testenv::testoDi;

// A dark palette as a dark desktop theme gives it.
QPalette tavolozzaScura()
{
    QPalette p(QColor(53, 53, 53));
    const QColor bianco(Qt::white), grigio(127, 127, 127);
    for (auto [ruolo, colore] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                 {QPalette::WindowText, bianco},
                                 {QPalette::Base, QColor(42, 42, 42)},
                                 {QPalette::AlternateBase, QColor(66, 66, 66)},
                                 {QPalette::Text, bianco},
                                 {QPalette::Button, QColor(53, 53, 53)},
                                 {QPalette::ButtonText, bianco},
                                 {QPalette::BrightText, QColor(Qt::red)},
                                 {QPalette::Highlight, QColor(42, 130, 218)},
                                 {QPalette::HighlightedText, bianco}})
        p.setColor(ruolo, colore);
    for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, ruolo, grigio);
    return p;
}

class Contrasto : public testenv::AppTest, public ::testing::WithParamInterface<Finestra> {
protected:
    QPalette m_prima;
    std::unique_ptr<testenv::SchermoPulito> schermo;
    std::vector<std::unique_ptr<QWidget>> owner;
    void SetUp() override
    {
        m_prima = QApplication::palette();
        schermo = std::make_unique<testenv::SchermoPulito>();
        ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
        // The desktop's palette is dark; then the program starts as it does.
        QApplication::setPalette(tavolozzaScura());
        platform::prepareDesktop(app::programIcon());
    }
    void TearDown() override
    {
        owner.clear();
        schermo.reset();
        QApplication::setPalette(m_prima);
    }
};

TEST_P(Contrasto, EveryTextReadsOnItsBackground)
{
    std::unique_ptr<QWidget> w(GetParam().apri(owner));
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QCoreApplication::processEvents();
    int controllati = 0;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || c->window() != w.get())
            continue;
        const std::optional<Testo> t = testoDi(c);
        if (!t)
            continue;
        ++controllati;
        EXPECT_GE(contrasto(t->colore, t->sfondo), 3.0)
            << t->cosa.toStdString() << " " << c->objectName().toStdString() << " ("
            << c->metaObject()->className() << (c->isEnabled() ? "" : ", disabled") << "): text "
            << t->colore.name().toStdString() << " on " << t->sfondo.name().toStdString();
    }
    EXPECT_GT(controllati, 0);
}

// The import window's stock options are disabled until an article is chosen:
// their captions still read on the panel, in the program's own palette as the
// program sets it at start (the light one a classic desktop gives too).
TEST(ContrastoDisabilitati, ImportWindowsStockOptionsReadWhileDisabled)
{
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    frmFattura editor;
    articles::frmImpArt w(&editor, &editor);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QRadioButton *o : {w.optSi, w.optNo}) {
        ASSERT_FALSE(o->isEnabled()) << o->objectName().toStdString();
        const std::optional<Testo> t = testoDi(o);
        ASSERT_TRUE(t.has_value());
        EXPECT_GE(contrasto(t->colore, t->sfondo), 3.0)
            << o->objectName().toStdString() << ": text " << t->colore.name().toStdString() << " on "
            << t->sfondo.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, Contrasto, ::testing::ValuesIn(testenv::finestre()),
                         [](const ::testing::TestParamInfo<Finestra> &i) {
                             QString n = QString::fromLatin1(i.param.nome);
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

} // namespace
