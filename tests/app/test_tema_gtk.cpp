// Every window reads on a dark GNOME desktop: Qt's GTK3 platform theme (the
// one Qt takes on GNOME) with GTK's dark Adwaita. Each window runs in a
// process of its own started under that theme, on an X display of the
// test's own (GTK needs one). There the desktop is dark: the style's palette
// is, and the theme sends its palettes again, for the application and per
// class of control, as at a change of theme. No text of any control, in any
// colour group (active, inactive, disabled), may then lie on a background too
// close to it: not when the window opens, not on any box or button the focus
// reaches or leaves, not after the theme sends its palettes once more.
#include "support/Contrasto.h"
#include "support/FinestreProgramma.h"
#include "support/ProvaFinestre.h"
#include "support/SchermoX.h"
#include "support/Tastiera.h"
#include "support/TestInFiglio.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace {

using testenv::contrasto;
using testenv::Finestra;
using testenv::testoDi;

// The classes a desktop theme gives palettes of their own (those Qt names for
// a theme's palettes), the other classes of the program's controls, and the
// base of them all.
const char *const kClassi[] = {"QToolButton", "QAbstractButton",   "QPushButton",      "QCheckBox",
                               "QRadioButton", "QHeaderView",      "QAbstractItemView", "QListView",
                               "QTableView",  "QMessageBoxLabel",  "QTabBar",           "QLabel",
                               "QGroupBox",   "QMenu",             "QMenuBar",          "QTextEdit",
                               "QTextControl", "QPlainTextEdit",   "QLineEdit",         "QComboBox",
                               "QAbstractSpinBox", "QScrollBar",   "QFrame",            "QWidget"};

// The desktop's own palette: Qt's Fusion style takes the desktop's light or
// dark appearance.
QPalette tavolozzaDelDesktop()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The theme sends its palettes again: the application's, every class's, the
// tooltips'.
void temaMandaTavolozze()
{
    const QPalette scura = tavolozzaDelDesktop();
    QApplication::setPalette(scura);
    for (const char *classe : kClassi)
        QApplication::setPalette(scura, classe);
    QToolTip::setPalette(scura);
    QCoreApplication::processEvents();
}

bool temaGtkCaricato()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("platformthemes/libqgtk3.so");
}

// A window's name as a test's: without blanks.
QString nomeDi(const Finestra &f)
{
    QString n = QString::fromLatin1(f.nome);
    n.remove(QLatin1Char(' '));
    return n;
}
std::string nomeDelCaso(const ::testing::TestParamInfo<Finestra> &i) { return nomeDi(i.param).toStdString(); }

constexpr QPalette::ColorGroup kGruppi[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
const char *const kNomiGruppi[] = {"active", "disabled", "inactive"}; // by QPalette::ColorGroup

// The program's light colours, as a light desktop shows them (the colours
// a control takes from the palette): in the active and inactive groups, and
// in the disabled one.
struct Luce {
    QPalette::ColorRole ruolo;
    QRgb attivo, disabilitato;
};
constexpr Luce kLuce[] = {
    {QPalette::Window, 0xffefefef, 0xffefefef},     {QPalette::WindowText, 0xff000000, 0xff646464},
    {QPalette::Base, 0xffffffff, 0xffefefef},       {QPalette::Text, 0xff000000, 0xff646464},
    {QPalette::Button, 0xffefefef, 0xffefefef},     {QPalette::ButtonText, 0xff000000, 0xff646464},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc}, {QPalette::ToolTipText, 0xff000000, 0xff000000},
};

// Whether `c` or a control it lies in set the colour itself (a control
// takes the colours its parent set).
bool postoDalDisegno(const QWidget *c, QPalette::ColorGroup g, QPalette::ColorRole r)
{
    for (; c; c = c->isWindow() ? nullptr : c->parentWidget())
        if (c->palette().isBrushSet(g, r))
            return true;
    return false;
}

// The colours of `p`, the palette of `c` (or of no control), that the design
// did not set and that are not the program's light ones.
QStringList nonDelProgramma(const QPalette &p, const QWidget *c = nullptr)
{
    QStringList out;
    for (const Luce &l : kLuce)
        for (QPalette::ColorGroup g : kGruppi) {
            const QColor atteso = QColor::fromRgba(g == QPalette::Disabled ? l.disabilitato : l.attivo);
            if (!postoDalDisegno(c, g, l.ruolo) && p.color(g, l.ruolo).rgba() != atteso.rgba())
                out << QStringLiteral("role %1 (%2 group) is %3, not %4")
                           .arg(int(l.ruolo))
                           .arg(QString::fromLatin1(kNomiGruppi[g]), p.color(g, l.ruolo).name(), atteso.name());
        }
    return out;
}

// What reads badly or is not the program's, one line each.
class Illeggibili {
public:
    // The text of `c` on its background, in every colour group.
    void controlla(QWidget *c, const char *quando)
    {
        if (!c)
            return;
        for (const QString &d : nonDelProgramma(c->palette(), c))
            m_righe << QStringLiteral("%1 (%2) %3: %4")
                           .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()),
                                QString::fromLatin1(quando), d);
        for (QPalette::ColorGroup g : kGruppi) {
            const std::optional<testenv::Testo> t = testoDi(c, g);
            if (!t)
                return;
            ++m_controllati;
            if (contrasto(t->colore, t->sfondo) < 3.0)
                m_righe << QStringLiteral("%1 %2 (%3, %4 group) %5: text %6 on %7")
                               .arg(t->cosa, c->objectName(), QString::fromLatin1(c->metaObject()->className()),
                                    QString::fromLatin1(kNomiGruppi[g]), QString::fromLatin1(quando),
                                    t->colore.name(), t->sfondo.name());
        }
    }
    // Every visible control of `w`.
    void controllaTutti(QWidget *w, const char *quando)
    {
        for (QWidget *c : w->findChildren<QWidget *>())
            if (c->isVisible() && c->window() == w)
                controlla(c, quando);
    }
    int controllati() const { return m_controllati; }
    std::string elenco() const
    {
        QStringList prime = m_righe.mid(0, 40);
        if (m_righe.size() > prime.size())
            prime << QStringLiteral("... and %1 more").arg(m_righe.size() - prime.size());
        return prime.join(QLatin1Char('\n')).toStdString();
    }
    bool vuoto() const { return m_righe.isEmpty(); }

private:
    QStringList m_righe;
    int m_controllati = 0;
};

// The sweep itself, in the process started under the theme.
class FinestraSottoTemaGtk : public testenv::ProvaFinestre<FinestraSottoTemaGtk> {
protected:
    void SetUp() override
    {
        ProvaFinestre::SetUp();
        // What the sweep stands on: the theme is GTK's, the desktop dark.
        ASSERT_TRUE(temaGtkCaricato()) << "Qt's GTK3 platform theme is not loaded";
        ASSERT_LT(tavolozzaDelDesktop().color(QPalette::Window).lightness(), 100) << "the desktop is not dark";
        temaMandaTavolozze();
    }
};

TEST_P(FinestraSottoTemaGtk, DISABLED_EveryTextReads)
{
    w = GetParam().apri(owner);
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Illeggibili illeggibili;
    illeggibili.controllaTutti(w, "as it opens");
    // Round the window by Tab: each control as the focus reaches it and as
    // it leaves it.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != w)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    const auto visti = testenv::giroTab(w, [&](QWidget *lasciato, QWidget *preso) {
        QCoreApplication::processEvents();
        illeggibili.controlla(lasciato, "after the focus left");
        illeggibili.controlla(preso, "with the focus");
    });
    if (w) {
        illeggibili.controllaTutti(w, "after a round of Tab");
        temaMandaTavolozze();
        illeggibili.controllaTutti(w, "after the theme sent its palettes again");
    }
    EXPECT_FALSE(visti.isEmpty());
    EXPECT_GT(illeggibili.controllati(), 0);
    EXPECT_TRUE(illeggibili.vuoto()) << illeggibili.elenco();
}

// A box's own menu and a tooltip, as the theme leaves them: in the program's
// light colours.
TEST(MenuSottoTemaGtk, DISABLED_MenusAndTooltipsRead)
{
    ASSERT_TRUE(temaGtkCaricato()) << "Qt's GTK3 platform theme is not loaded";
    temaMandaTavolozze();
    QLineEdit box;
    box.setToolTip(QStringLiteral("Cognome del cliente"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    menu->ensurePolished();
    QHelpEvent richiesta(QEvent::ToolTip, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &richiesta);
    for (QPalette::ColorGroup g : kGruppi) {
        const QPalette m = menu->palette(), t = QToolTip::palette();
        EXPECT_GE(contrasto(m.color(g, QPalette::WindowText), m.color(g, QPalette::Window)), 3.0) << kNomiGruppi[g];
        EXPECT_GE(contrasto(m.color(g, QPalette::Text), m.color(g, QPalette::Window)), 3.0) << kNomiGruppi[g];
        EXPECT_GE(contrasto(t.color(g, QPalette::ToolTipText), t.color(g, QPalette::ToolTipBase)), 3.0)
            << kNomiGruppi[g];
    }
    for (const QPalette &p : {menu->palette(), QToolTip::palette()}) {
        const QStringList diversi = nonDelProgramma(p);
        EXPECT_TRUE(diversi.isEmpty()) << diversi.join(QLatin1Char('\n')).toStdString();
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Finestre, FinestraSottoTemaGtk, ::testing::ValuesIn(testenv::finestre()),
                         nomeDelCaso);

// Runs `test` in a process of its own under Qt's GTK3 theme with GTK's dark
// Adwaita, on an X display of its own.
void sottoTemaGtkScuro(const QString &test)
{
    const testenv::SchermoX schermo;
    ASSERT_FALSE(schermo.display().isEmpty()) << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), schermo.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    testenv::eseguiInFiglio(test, env);
}

class TemaGtkScuro : public ::testing::TestWithParam<Finestra> {};

TEST_P(TemaGtkScuro, EveryTextOfTheWindowReads)
{
    sottoTemaGtkScuro(QStringLiteral("Finestre/FinestraSottoTemaGtk.DISABLED_EveryTextReads/") + nomeDi(GetParam()));
}

TEST(TemaGtkScuroMenu, MenusAndTooltipsRead)
{
    sottoTemaGtkScuro(QStringLiteral("MenuSottoTemaGtk.DISABLED_MenusAndTooltipsRead"));
}

INSTANTIATE_TEST_SUITE_P(Finestre, TemaGtkScuro, ::testing::ValuesIn(testenv::finestre()),
                         nomeDelCaso);

} // namespace
