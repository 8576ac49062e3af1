#include "platform/DropDownKeys.h"

#include "platform/ApplicationFilter.h"
#include "platform/Controls.h"
#include "platform/PickList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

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
// names becomes its chosen one; a text that names none, emptied or typed
// after an entry was chosen, leaves none chosen.
void openOnNamedEntry(QComboBox *box)
{
    const int entry = entryNamedBy(box);
    QAbstractItemView *list = box->view();
    if (!list->selectionModel() || (entry >= 0 && list->currentIndex().row() == entry))
        return;
    if (entry < 0) {
        list->selectionModel()->clear();
        return;
    }
    list->selectionModel()->setCurrentIndex(box->model()->index(entry, box->modelColumn(), box->rootModelIndex()),
                                            QItemSelectionModel::ClearAndSelect);
}

// The open list taking the focus: Qt makes its first entry current, framed
// and tinted, when nothing is chosen. The list takes the focus as it does,
// then keeps no current entry, so it marks none before the first Down.
bool takesFocusMarkingNothing(QObject *o, QEvent *e)
{
    auto *list = qobject_cast<QAbstractItemView *>(o);
    if (!list || !boxOfPopup(list->parentWidget()))
        return false;
    static_cast<QObject *>(list)->event(e);
    forgetUnchosenCurrent(list);
    return true;
}

// Enter in the open list with no entry marked closes it and chooses nothing,
// the box's text as it was; Qt would keep the list open.
bool closesChoosingNothing(QObject *o)
{
    auto *list = qobject_cast<QAbstractItemView *>(o);
    QComboBox *box = list ? boxOfPopup(list->parentWidget()) : nullptr;
    if (!box || list->currentIndex().isValid())
        return false;
    box->hidePopup();
    return true;
}

// Home, End and the page keys in the open list with no entry marked move from
// its first entry, as when Qt made it current: its first shown entry is made
// current for the key's own move, and nobody is told.
void movesFromTheFirstEntry(QObject *o)
{
    auto *list = qobject_cast<QListView *>(o);
    QComboBox *box = list ? boxOfPopup(list->parentWidget()) : nullptr;
    if (!box || list->currentIndex().isValid() || !list->selectionModel())
        return;
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex first = box->model()->index(row, box->modelColumn(), box->rootModelIndex());
        if (!list->isRowHidden(row) && (first.flags() & Qt::ItemIsEnabled)) {
            const QSignalBlocker quiet(list->selectionModel());
            list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            return;
        }
    }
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
        if (e->type() == QEvent::FocusIn)
            return takesFocusMarkingNothing(o, e);
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return closesChoosingNothing(o);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (k->key() == Qt::Key_Home || k->key() == Qt::Key_End || k->key() == Qt::Key_PageUp ||
            k->key() == Qt::Key_PageDown) {
            movesFromTheFirstEntry(o);
            return false;
        }
        if (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up)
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
