// Every window reads on a dark desktop: with the desktop's palette dark (as a
// dark Qt theme gives it, white text on dark grey), no label, box, list or
// option of any window draws its text in a colour too close to the background
// it lies on (a contrast ratio of at least 3:1, disabled controls included).
#include "app/Pictures.h"
#include "app/core/PasswordStore.h"
#include "articles/frmImpArt.h"
#include "invoices/frmFattura.h"
#include "platform/Desktop.h"
#include "support/FinestreProgramma.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using testenv::Finestra;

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

double luminanza(const QColor &c)
{
    auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

double contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a), lb = luminanza(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QPalette::ColorGroup gruppo(const QWidget *w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

// The colour a control that paints no background of its own lies on: that of
// the nearest control behind it that paints one, or of its window.
QColor sfondoSotto(const QWidget *w)
{
    for (const QWidget *c = w; c; c = c->parentWidget())
        if (c->autoFillBackground() || c->isWindow())
            return c->palette().color(gruppo(c), c->backgroundRole());
    return QColor();
}

struct Testo {
    QString cosa;
    QColor colore, sfondo;
};

// The text a control draws and what it draws it on; nothing for a control
// without text of its own.
std::optional<Testo> testoDi(QWidget *w)
{
    const QPalette &p = w->palette();
    const QPalette::ColorGroup g = gruppo(w);
    if (qobject_cast<QHeaderView *>(w))
        return Testo{QStringLiteral("intestazione"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        return Testo{QStringLiteral("casella"), p.color(g, QPalette::Text), p.color(g, QPalette::Base)};
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable())
            return std::nullopt; // its line edit is checked
        return Testo{QStringLiteral("elenco"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return std::nullopt;
        return Testo{QStringLiteral("etichetta"), p.color(g, l->foregroundRole()), sfondoSotto(l)};
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty())
            return std::nullopt;
        if (b->inherits("QCheckBox") || b->inherits("QRadioButton"))
            return Testo{QStringLiteral("opzione"), p.color(g, QPalette::WindowText), sfondoSotto(b)};
        return Testo{QStringLiteral("pulsante"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().trimmed().isEmpty())
            return std::nullopt;
        return Testo{QStringLiteral("cornice"), p.color(g, QPalette::WindowText), sfondoSotto(box)};
    }
    return std::nullopt;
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
