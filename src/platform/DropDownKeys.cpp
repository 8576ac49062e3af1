#include "platform/DropDownKeys.h"

#include "platform/ApplicationFilter.h"
#include "platform/Controls.h"
#include "platform/PickList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace platform {
namespace {

// The combo box whose drop-down list `popup` is, or nullptr.
QComboBox *boxOfPopup(QObject *popup)
{
    auto *w = qobject_cast<QWidget *>(popup);
    auto *box = w ? qobject_cast<QComboBox *>(w->parentWidget()) : nullptr;
    return box && box->view()->parentWidget() == w ? box : nullptr;
}

// The list opening (before it takes the focus): the entry the box's text
// names becomes its chosen one.
void openOnNamedEntry(QComboBox *box)
{
    const int entry = entryNamedBy(box);
    QAbstractItemView *list = box->view();
    if (entry < 0 || !list->selectionModel() || list->currentIndex().row() == entry)
        return;
    list->selectionModel()->setCurrentIndex(box->model()->index(entry, box->modelColumn(), box->rootModelIndex()),
                                            QItemSelectionModel::ClearAndSelect);
}

class DropDownKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            if (QComboBox *box = boxOfPopup(o))
                openOnNamedEntry(box);
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Down && k->key() != Qt::Key_Up) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        // With no current entry the list's own move takes the first one.
        if (auto *list = qobject_cast<QAbstractItemView *>(o); list && boxOfPopup(list->parentWidget()))
            forgetUnchosenCurrent(list);
        return false;
    }
};

} // namespace

void firstDownTakesFirstEntry() { installApplicationFilter<DropDownKeys>(); }

} // namespace platform
