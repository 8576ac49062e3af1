#include "platform/ProgramPalette.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QSet>
#include <QToolTip>
#include <QWidget>

#include <iterator>

namespace platform {
namespace {

// One colour of the palette: in the active and inactive groups, and in the
// disabled one.
struct Colore {
    QPalette::ColorRole role;
    QRgb normal, disabled;
};

// The light colours of Qt's Fusion style on a light desktop, written out
// because the style's own palette follows the desktop and is dark on a dark
// one; the disabled texts are darker than Fusion's, to read on the design's
// greys.
constexpr Colore kColori[] = {
    {QPalette::WindowText, 0xff000000, 0xff646464},  {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},       {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff646464},        {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff646464},  {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},   {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000}, {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
static_assert(std::size(kColori) == QPalette::NColorRoles - 1, "every role but NoRole has its colours");

QColor coloreDi(const Colore &c, QPalette::ColorGroup g)
{
    return QColor::fromRgba(g == QPalette::Disabled ? c.disabled : c.normal);
}

constexpr QPalette::ColorGroup kGruppi[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Whether `p` has the program's colours, in every group.
bool delProgramma(const QPalette &p)
{
    for (const Colore &c : kColori)
        for (QPalette::ColorGroup g : kGruppi)
            if (p.brush(g, c.role) != QBrush(coloreDi(c, g)))
                return false;
    return true;
}

// Watches, for the whole application, the moments a palette may have come
// from elsewhere: a control polished (before it takes its class's palette), a
// palette change told to a control or to the application, a theme change, a
// tooltip about to show.
class Custode : public QObject {
public:
    Custode() : QObject(QCoreApplication::instance()), m_palette(programPalette()) {}

    // The application's palette, the tooltips' and that of every class of a
    // control now alive.
    void tieniTutto()
    {
        const Occupato occupato(m_occupato);
        tieniApplicazione();
        tieniSuggerimenti();
        QSet<const QMetaObject *> classi;
        for (const QWidget *w : QApplication::allWidgets())
            classi.insert(w->metaObject());
        for (const QMetaObject *m : std::as_const(classi))
            tieniClassi(m);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (m_occupato || (t != QEvent::Polish && t != QEvent::ApplicationPaletteChange &&
                           t != QEvent::ThemeChange && t != QEvent::ToolTip))
            return false;
        if (!QGuiApplication::palette().isCopyOf(m_applicazione)) {
            tieniTutto();
            return false;
        }
        const Occupato occupato(m_occupato);
        if (t == QEvent::ThemeChange || t == QEvent::ToolTip)
            tieniSuggerimenti();
        if (o->isWidgetType() && t != QEvent::ToolTip)
            tieniClassi(o->metaObject());
        return false;
    }

private:
    struct Occupato {
        bool &flag;
        explicit Occupato(bool &f) : flag(f) { flag = true; }
        ~Occupato() { flag = false; }
    };

    // Setting the application's palette may bring the theme's class palettes
    // back: the classes are checked again after it.
    void tieniApplicazione()
    {
        if (!delProgramma(QGuiApplication::palette())) {
            QApplication::setPalette(m_palette);
            m_tenute.clear();
        }
        m_applicazione = QGuiApplication::palette();
    }

    // Each class of `m` that has a palette of its own other than the
    // program's gets the program's.
    void tieniClassi(const QMetaObject *m)
    {
        for (; m && m != &QObject::staticMetaObject; m = m->superClass()) {
            const char *nome = m->className();
            const QPalette ora = QApplication::palette(nome);
            if (ora.isCopyOf(m_applicazione))
                continue; // none of its own
            if (const auto it = m_tenute.constFind(nome); it != m_tenute.constEnd() && ora.isCopyOf(*it))
                continue; // the one set here
            if (!delProgramma(ora))
                QApplication::setPalette(m_palette, nome);
            m_tenute.insert(nome, QApplication::palette(nome));
        }
    }

    void tieniSuggerimenti()
    {
        if (!delProgramma(QToolTip::palette()))
            QToolTip::setPalette(m_palette);
    }

    const QPalette m_palette;
    QPalette m_applicazione;
    QHash<const char *, QPalette> m_tenute; // by the class's own name
    bool m_occupato = false;
};

Custode *s_custode = nullptr;

} // namespace

QPalette programPalette()
{
    QPalette p(QColor(Qt::white)); // a palette of its own, not a copy of the desktop's
    for (const Colore &c : kColori)
        for (QPalette::ColorGroup g : kGruppi)
            p.setColor(g, c.role, coloreDi(c, g));
    return p;
}

void holdProgramPalette()
{
    if (!s_custode) {
        s_custode = new Custode;
        QCoreApplication::instance()->installEventFilter(s_custode);
    }
    s_custode->tieniTutto();
}

} // namespace platform
