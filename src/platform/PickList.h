#pragma once
// A list whose rows a user picks. Taking the focus without a click, a Qt list
// makes its first row current although nobody chose it: it looks chosen, and
// the first Down then selects the second row. A PickList with nothing
// selected keeps no current row when it takes the focus, so the first Down
// selects the first row; a window acts on the selection (selectionChanged),
// never on the current row.
#include <QListView>

namespace platform {

// What a PickList does as it takes the focus, for a list of another kind:
// with nothing selected, the view keeps no current row.
void forgetUnchosenCurrent(QAbstractItemView *view);

class PickList : public QListView {
public:
    using QListView::QListView;

protected:
    void focusInEvent(QFocusEvent *e) override;
};

} // namespace platform
