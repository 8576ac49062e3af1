/*
 * Filters key presses across the application before their widgets see them: plain Enter on a
 * focused push or tool button becomes one click() and goes no further.
 */
#include "platform/EnterOnButtons.h"

#include "platform/ApplicationFilter.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform {
namespace {

class EnterOnButtons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Enter on the number pad carries KeypadModifier and still counts; Ctrl+Enter, say, passes
        // through.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
            (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QAbstractButton *>(o);
        if (!button || !(qobject_cast<QPushButton *>(o) || qobject_cast<QToolButton *>(o)))
            return false;
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        // A key held down presses the button once.
        if (!k->isAutoRepeat())
            button->click();
        // Repeats are swallowed too: passed on, they would reach the button's own key handling,
        // which in a dialog presses it again.
        return true;
    }
};

} // namespace

void pressFocusedButtonsOnEnter() { installApplicationFilter<EnterOnButtons>(); }

} // namespace platform
