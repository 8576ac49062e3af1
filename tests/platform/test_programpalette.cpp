// The program's light palette holds whatever palettes a desktop theme sets:
// for the application, per class of control and per colour group, at the
// start and at any later time.
#include "platform/ProgramPalette.h"
#include "support/Contrasto.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr QPalette::ColorGroup kGruppi[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The roles a palette gives colours to (NoRole has none).
std::vector<QPalette::ColorRole> ruoli()
{
    std::vector<QPalette::ColorRole> out;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        if (r != QPalette::NoRole)
            out.push_back(QPalette::ColorRole(r));
    return out;
}

// The colours of `p` that are not the program's, one line each; empty when
// there are none.
std::string diversi(const QPalette &p)
{
    const QPalette nostra = platform::programPalette();
    QStringList out;
    for (QPalette::ColorGroup g : kGruppi)
        for (QPalette::ColorRole r : ruoli())
            if (p.color(g, r) != nostra.color(g, r))
                out << QStringLiteral("group %1 role %2: %3").arg(int(g)).arg(int(r)).arg(p.color(g, r).name());
    return out.join(QLatin1Char('\n')).toStdString();
}

// A dark palette as a dark theme gives it, with every role set.
QPalette scura()
{
    QPalette p(QColor(50, 50, 50), QColor(36, 36, 36));
    for (QPalette::ColorGroup g : kGruppi)
        for (auto [r, c] : {std::pair{QPalette::Text, QColor(240, 240, 240)},
                            {QPalette::WindowText, QColor(240, 240, 240)},
                            {QPalette::ButtonText, QColor(240, 240, 240)},
                            {QPalette::Base, QColor(36, 36, 36)},
                            {QPalette::ToolTipBase, QColor(20, 20, 20)},
                            {QPalette::ToolTipText, QColor(230, 230, 230)}})
            p.setColor(g, r, c);
    return p;
}

// The classes a theme may give palettes of their own.
const char *const kClassi[] = {"QWidget",   "QAbstractButton", "QPushButton", "QLabel",    "QLineEdit",
                               "QTextEdit", "QTextControl",    "QHeaderView", "QComboBox", "QAbstractItemView",
                               "QMenu",     "QFrame"};

// Sends the dark palette for the application, every class and the tooltips.
void temaScuro()
{
    QApplication::setPalette(scura());
    for (const char *c : kClassi)
        QApplication::setPalette(scura(), c);
    QToolTip::setPalette(scura());
    QCoreApplication::processEvents();
}

// The program's palette is the light one a light desktop always gave it:
// Fusion's own colours, disabled texts a darker grey (100, 100, 100), as they
// are painted (8 bits a channel). The tests run on no desktop theme, where
// Fusion's palette is its light one.
TEST(ProgramPalette, TheColoursALightDesktopGave)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette atteso = fusion->standardPalette();
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        atteso.setColor(QPalette::Disabled, r, QColor(100, 100, 100));
    const QPalette p = platform::programPalette();
    for (QPalette::ColorGroup g : kGruppi)
        for (QPalette::ColorRole r : ruoli()) {
            EXPECT_EQ(p.color(g, r).rgba(), atteso.color(g, r).rgba()) << "group " << g << " role " << r;
            EXPECT_TRUE(p.isBrushSet(g, r)) << "group " << g << " role " << r;
        }
}

// Controls of every kind shown, then a theme sends dark palettes for the
// application and per class; then more controls are made. Every control,
// the one with the focus and the others, a menu made later, the palette of
// each of their classes and the tooltips' keep the program's colours in
// every group.
TEST(ProgramPalette, HoldsOverTheThemesClassPalettes)
{
    testenv::Hooks hooks;
    QWidget finestra;
    auto *layout = new QVBoxLayout(&finestra);
    auto *casella = new QLineEdit(&finestra);
    auto *bianca = new QLineEdit(&finestra); // a background of its own, the text left to the palette
    QPalette p = bianca->palette();
    p.setColor(QPalette::Base, Qt::white);
    bianca->setPalette(p);
    auto *tabella = new QTableWidget(2, 2, &finestra);
    std::vector<QWidget *> controlli = {casella, bianca, new QLabel(QStringLiteral("Cognome"), &finestra),
                                        new QPushButton(QStringLiteral("Salva"), &finestra),
                                        new QTextEdit(&finestra), new QComboBox(&finestra), tabella,
                                        tabella->horizontalHeader()};
    for (QWidget *c : controlli)
        if (c->parentWidget() == &finestra)
            layout->addWidget(c);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    casella->setFocus();
    temaScuro();
    controlli.push_back(new QLineEdit(&finestra));
    controlli.push_back(new QLabel(QStringLiteral("Nome"), &finestra));
    layout->addWidget(controlli[controlli.size() - 2]);
    layout->addWidget(controlli.back());
    QCoreApplication::processEvents();
    temaScuro(); // sent again: the application's palette is the same dark one
    for (QWidget *c : controlli) {
        SCOPED_TRACE(c->metaObject()->className());
        ASSERT_TRUE(c->isVisible());
        const std::string d = diversi(c->palette());
        if (c == bianca)
            EXPECT_EQ(d, "group 1 role 9: #ffffff"); // its white, disabled too
        else
            EXPECT_EQ(d, "");
        for (QPalette::ColorGroup g : kGruppi) {
            const std::optional<testenv::Testo> t = testenv::testoDi(c, g);
            ASSERT_TRUE(t.has_value());
            EXPECT_GE(testenv::contrasto(t->colore, t->sfondo), 3.0) << g;
        }
    }
    // A menu made after the theme gave menus a palette of their own.
    QMenu menu(&finestra);
    menu.addAction(QStringLiteral("Copia"));
    menu.ensurePolished();
    EXPECT_EQ(diversi(menu.palette()), "");
    for (const QWidget *c : controlli)
        for (const QMetaObject *m = c->metaObject(); m != &QObject::staticMetaObject; m = m->superClass())
            EXPECT_EQ(diversi(QApplication::palette(m->className())), "") << m->className();
    EXPECT_EQ(diversi(QApplication::palette()), "");
    // A tooltip asked for shows in the program's colours.
    casella->setToolTip(QStringLiteral("Cognome del cliente"));
    QHelpEvent richiesta(QEvent::ToolTip, QPoint(2, 2), casella->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(casella, &richiesta);
    EXPECT_EQ(diversi(QToolTip::palette()), "");
    QToolTip::hideText();
}

} // namespace
