#include "platform/PickList.h"

#include <QItemSelectionModel>

namespace platform {

void forgetUnchosenCurrent(QAbstractItemView *view)
{
    QItemSelectionModel *s = view->selectionModel();
    if (s && !s->hasSelection() && view->currentIndex().isValid())
        s->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void PickList::focusInEvent(QFocusEvent *e)
{
    QListView::focusInEvent(e);
    forgetUnchosenCurrent(this);
}

} // namespace platform
