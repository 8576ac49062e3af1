#pragma once
// A list whose rows a user picks. Taking the focus without a click, a Qt list
// makes its first row current although nobody chose it: it looks chosen, and
// the first Down then selects the second row. A PickList with nothing
// selected keeps no current row when it takes the focus, so the first Down
// selects the first row; a window acts on the selection (selectionChanged),
// never on the current row.
//
// With the focus and no current row the list still shows where the focus is:
// the style's focus mark on the row the first Down will choose, as Qt's list
// marks the current row that has the focus, the row neither current nor
// chosen; or, when that row is out of view or there is none, a frame round
// the list's inside that leaves the list its colours.
//
// A list scrolled while it shows that mark paints its whole inside again:
// the mark scrolled with the rows would stay where they took it. So does a
// list with the focus whose row becomes current, or whose current row goes:
// a change of the current row paints again only the rows that changed, and
// the mark goes or comes round the inside or on another row.
//
// With no current row, the keys move as in a Windows list box from its caret
// on that row: End to the last row, Page Down a page down from it, any other
// key (Down the first) chooses the row itself. Right and Left choose no row:
// they move the rows sideways by a character, as the desktop's tree and list
// views do where there is nothing to open.
#include <QListView>

#include <functional>

namespace platform {

// What a PickList does as it takes the focus, for a list of another kind:
// with nothing selected, the view keeps no current row.
void forgetUnchosenCurrent(QAbstractItemView *view);

// What a PickList paints after its rows, for a list of another kind: with the
// focus and no current row, the focus mark on `first` (the row the view's
// moveCursor gives with no current row) or round the view's inside. Called
// from the view's paintEvent.
void markFocusWithoutCurrent(QAbstractItemView *view, const QModelIndex &first);

// What a PickList does after it scrolled its rows, for a list of another
// kind: while it marks the focus with no current row, its inside is painted
// again whole. Called from the view's scrollContentsBy.
void keepFocusMarkWhole(QAbstractItemView *view);

// What a PickList does as its current row changes, for a list of another
// kind: with the focus on the view, when a row becomes current where none was,
// or none is current any more, its inside is painted again whole. Called from
// the view's currentChanged.
void keepFocusMarkWholeOnChoice(QAbstractItemView *view, const QModelIndex &current, const QModelIndex &previous);

// What a PickList does with Right and Left, for a list of another kind: the
// rows moved sideways by a character, no row chosen; whether `e` was one of
// those keys (and is taken). Called from the view's keyPressEvent.
bool scrollSidewaysByKey(QAbstractItemView *view, QKeyEvent *e);

class PickList : public QListView {
public:
    using QListView::QListView;

    // Where a key moves a PickList, for a list of another kind: `move` is the
    // view's own moveCursor, which with no current row gives the caret's row
    // for any key; End and Page Down then go from the caret, `move` called
    // with the caret made current for the call alone. Called from the view's
    // moveCursor.
    static QModelIndex moveAsPickList(QAbstractItemView *view, CursorAction cursorAction,
                                      const std::function<QModelIndex(CursorAction)> &move);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // The row the first Down chooses while no row is current.
    QModelIndex firstChoice() { return moveCursor(MoveNext, Qt::NoModifier); }
};

} // namespace platform
