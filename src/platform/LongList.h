#pragma once
// A pick list for long lists and tables. A Qt list places every one of its
// rows before it paints any (for 50,000 rows, milliseconds a list, and a
// table is several lists side by side). Here every row is one line of one height, no row is
// hidden and the list never wraps, so where a row lies is worked out from its
// number when asked: the list paints, answers clicks and keys and scrolls a
// row at a time as a Qt list of single lines does, without placing its rows
// first. The row height is the list's text line as the delegate sizes it. A
// row is drawn as the style draws it, its text laid out once where the style
// lays it out three times.
//
// A list that scrolls sideways reaches the end of its widest row, found as
// platform/WidestRow.h says (the rows' bytes taken from a model that is a
// CodePageRows, or the widest rows it measured as it made them); a row it
// paints wider than that, by kerning, widens it. The widest row is found
// again only when the rows, their font, the style or the delegate change,
// not at each layout. An arrow of its horizontal scroll bar moves the rows
// by a character, as Right and Left do (platform/PickList.h), and a list
// filled anew starts at its left edge. A row chosen by a key is brought into
// view up and down only: the rows stay where they stand sideways.
#include "platform/PickList.h"
#include "platform/WidestRow.h"

#include <QPersistentModelIndex>
#include <optional>
#include <vector>

namespace platform {

class LongList : public PickList {
public:
    explicit LongList(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &p) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;
    void setModel(QAbstractItemModel *model) override;
    void setRootIndex(const QModelIndex &index) override;

    // The height of every row, in pixels (at least 1).
    int rowHeight() const;
    // The width of a row's text with its margins: in a list that scrolls
    // sideways, the widest row's; otherwise the row's the height is measured on.
    int rowWidth() const;

protected:
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // The rows that `area` of the viewport shows, `n` rows in all.
    void paintRows(const QRect &area, int n);
    int rows() const;
    // The row at contents height y, -1 past either end.
    int rowAt(int y) const;
    QModelIndex indexOf(int row) const;
    // Whether a row may be chosen (its item is enabled).
    bool enabled(const QModelIndex &index) const;
    // The rows a page shows whole.
    int rowsPerPage() const;
    bool scrollsSideways() const { return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    // Whether the scroll bar of that direction is to be shown for its range.
    bool scrollBarShown(Qt::Orientation o) const;
    // The widest row's text, with its margins.
    int measureWidest() const;
    // The widest row to be found again before it is next asked for.
    void forgetWidest() { m_widest = -1; }
    // Where a key moves the list as it moves Qt's list of one-line rows (with
    // no current row, to the first row that may be chosen, for any key).
    QModelIndex moveAsQtList(CursorAction cursorAction) const;
    mutable int m_rowHeight = 0; // 0: to be measured
    mutable int m_rowWidth = 0;  // the measured row's text, with its margins
    mutable int m_widest = -1;   // the widest row's, -1: to be measured
    // What the widest row was measured with: the delegate and the column.
    mutable const QAbstractItemDelegate *m_widestDelegate = nullptr;
    mutable int m_widestColumn = 0;
    std::vector<QMetaObject::Connection> m_rowsWatched; // the model's changes of rows
    mutable std::optional<Advances> m_advances; // of the list's font
    QPersistentModelIndex m_hover; // the row under the mouse
};

} // namespace platform
