#include "platform/MenuKeys.h"

#include "platform/ApplicationFilter.h"
#include "platform/Forms.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {
namespace {

class MenuKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!heldAsShortcut(k) || (k->modifiers() & Qt::ControlModifier))
            return false; // Ctrl shortcuts are the boxes' own; a box types no Ctrl letter
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        // An editable combo box hands its keys straight to its line box.
        if (auto *c = qobject_cast<QComboBox *>(o))
            return c->isEditable();
        return qobject_cast<QLineEdit *>(o) || qobject_cast<QPlainTextEdit *>(o) || qobject_cast<QTextEdit *>(o);
    }
};

} // namespace

void keepMenuKeysFromTyping() { installApplicationFilter<MenuKeys>(); }

} // namespace platform
