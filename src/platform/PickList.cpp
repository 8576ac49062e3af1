#include "platform/PickList.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOption>

namespace platform {

namespace {

// How wide the frame round a list's inside is: the style's outline and,
// within it, the dotted line the program's style adds.
constexpr int kFrame = 2;

bool focused(const QAbstractItemView *view) { return view->hasFocus() || view->viewport()->hasFocus(); }

// Whether `view` marks the focus with no current row.
bool marksFocusWithoutCurrent(const QAbstractItemView *view)
{
    return focused(view) && !view->currentIndex().isValid();
}

} // namespace

void forgetUnchosenCurrent(QAbstractItemView *view)
{
    QItemSelectionModel *s = view->selectionModel();
    if (s && !s->hasSelection() && view->currentIndex().isValid())
        s->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void markFocusWithoutCurrent(QAbstractItemView *view, const QModelIndex &first)
{
    QWidget *viewport = view->viewport();
    if (!marksFocusWithoutCurrent(view))
        return;
    const QRect inside = viewport->rect();
    // The row as the list paints it: as wide as the list at most.
    QRect row = first.isValid() ? view->visualRect(first) : QRect();
    row.setWidth(std::min(row.width(), inside.width()));
    // The mark as the style draws it on the current row that has the focus.
    QStyleOptionFocusRect option;
    option.initFrom(view);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    option.state &= ~QStyle::State_MouseOver;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    option.backgroundColor = option.palette.color(group, QPalette::Window);
    const bool onRow = row.isValid() && inside.contains(row);
    option.rect = onRow ? row : inside;
    QPainter painter(viewport);
    // Round the inside, the frame alone: the style may fill its mark, which
    // on a row tints the row as on Qt's list, but on the whole list would
    // tint the list's own colours.
    if (!onRow)
        painter.setClipRegion(QRegion(inside).subtracted(inside.adjusted(kFrame, kFrame, -kFrame, -kFrame)));
    view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, view);
}

void keepFocusMarkWhole(QAbstractItemView *view)
{
    // The scroll moved the mark with the rows (a frame's edges across them,
    // the first row's mark off its row) and painted only what came into
    // view; the mark belongs where the list's inside and first row now are.
    if (marksFocusWithoutCurrent(view))
        view->viewport()->update();
}

void keepFocusMarkWholeOnChoice(QAbstractItemView *view, const QModelIndex &current, const QModelIndex &previous)
{
    // The view paints again the rows that changed; the mark drawn with no
    // current row lies round the inside or on a row that did not change.
    if (focused(view) && current.isValid() != previous.isValid())
        view->viewport()->update();
}

bool scrollSidewaysByKey(QAbstractItemView *view, QKeyEvent *e)
{
    if (e->key() != Qt::Key_Right && e->key() != Qt::Key_Left)
        return false;
    QScrollBar *bar = view->horizontalScrollBar();
    const int step = std::max(1, view->fontMetrics().averageCharWidth());
    // Right shows what lies to the right, where the rows read left to right.
    const bool on = (e->key() == Qt::Key_Right) != view->isRightToLeft();
    bar->setValue(bar->value() + (on ? step : -step));
    e->accept();
    return true;
}

QModelIndex PickList::moveAsPickList(QAbstractItemView *view, CursorAction cursorAction,
                                     const std::function<QModelIndex(CursorAction)> &move)
{
    const QModelIndex caret = move(cursorAction);
    QItemSelectionModel *s = view->selectionModel();
    if (view->currentIndex().isValid() || !caret.isValid() || !s ||
        (cursorAction != MoveEnd && cursorAction != MovePageDown))
        return caret;
    // The caret current for the view's own move alone: nobody is told.
    const QSignalBlocker quiet(s);
    s->setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
    const QModelIndex to = move(cursorAction);
    s->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return to;
}

void PickList::focusInEvent(QFocusEvent *e)
{
    QListView::focusInEvent(e);
    forgetUnchosenCurrent(this);
}

void PickList::keyPressEvent(QKeyEvent *e)
{
    if (!scrollSidewaysByKey(this, e))
        QListView::keyPressEvent(e);
}

void PickList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    keepFocusMarkWhole(this);
}

void PickList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    keepFocusMarkWholeOnChoice(this, current, previous);
}

void PickList::paintEvent(QPaintEvent *e)
{
    QListView::paintEvent(e);
    markFocusWithoutCurrent(this, firstChoice());
}

QModelIndex PickList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    return moveAsPickList(this, cursorAction, [&](CursorAction a) { return QListView::moveCursor(a, modifiers); });
}

} // namespace platform
