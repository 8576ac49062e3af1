#include "platform/PickList.h"

#include <QItemSelectionModel>

namespace platform {

void PickList::focusInEvent(QFocusEvent *e)
{
    QListView::focusInEvent(e);
    if (selectionModel() && !selectionModel()->hasSelection() && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

} // namespace platform
