#include "platform/OptionArrows.h"

#include "platform/ApplicationFilter.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace platform {
namespace {

// An option of the group of the options in `frame` that the arrows can reach.
// Tab itself may pass it over: Qt keeps Tab for the option that is on in an
// exclusive group.
QRadioButton *reachable(QWidget *w, const QWidget *frame)
{
    auto *option = qobject_cast<QRadioButton *>(w);
    if (!option || option->parentWidget() != frame || !option->isVisible() || !option->isEnabled() ||
        option->focusPolicy() == Qt::NoFocus)
        return nullptr;
    return option;
}

// The option after `from` in its group in Tab order (before it, going back),
// round the group; `from` itself when it is the group's only one.
QRadioButton *neighbour(QRadioButton *from, bool forward)
{
    // The Tab chain is a ring through the whole window.
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (QRadioButton *option = reachable(w, from->parentWidget()))
            return option;
    return from;
}

class OptionArrows : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        bool forward = true;
        switch (k->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: break;
        case Qt::Key_Left:
        case Qt::Key_Up: forward = false; break;
        default: return false;
        }
        auto *option = qobject_cast<QRadioButton *>(o);
        if (!option || !option->hasFocus())
            return false;
        QRadioButton *next = neighbour(option, forward);
        if (next != option)
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!next->isChecked())
            next->click();
        return true;
    }
};

} // namespace

void arrowsChooseOptions() { installApplicationFilter<OptionArrows>(); }

} // namespace platform
