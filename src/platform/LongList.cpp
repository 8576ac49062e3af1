#include "platform/LongList.h"

#include "platform/core/Ansi.h"

#include <QAccessible>
#include <QApplication>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace platform {

namespace {

// Draws a row as the style draws an item of one line of text, laying its
// text out once (twice when it is cut): the style lays it out three times
// (to place it, to see whether it must be cut, to draw it) and once more to
// cut it, most of the time a list takes to paint. A row the style would draw
// otherwise (more than a line, a picture, a check box, the focus) is left to
// the style.
//
// While noting, it keeps the width of the widest row it paints (its text with
// its margins), as the style sizes a row.
class OneLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Starts keeping the widest row painted from now.
    void note() { m_widest = 0; m_noting = true; }
    // Stops keeping it; the widest row painted since note().
    int noted() { m_noting = false; return m_widest; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const auto drawnByTheStyle = [&] {
            if (m_noting)
                m_widest = std::max(m_widest, sizeHint(option, index).width());
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        };
        if (opt.features != QStyleOptionViewItem::HasDisplay || !opt.showDecorationSelected ||
            opt.direction != Qt::LeftToRight ||
            (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)))
            return drawnByTheStyle();

        // The text's place and layout as the style makes them.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        // Lays `text` out in `layout` on one line of the text's width; false
        // when it takes more than a line. The layout keeps the glyphs its
        // text was shaped into: a layout that drops them at the end of the
        // layout shapes the text again to draw it, a third of a row's paint.
        const auto layOut = [&](QTextLayout &layout, const QString &text) {
            layout.setCacheEnabled(true);
            layout.setText(text);
            layout.setFont(opt.font);
            layout.setTextOption(textOption);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid()) {
                line.setLineWidth(textRect.width());
                line.setPosition(QPointF(0, 0));
            }
            const bool oneLine = line.isValid() && !layout.createLine().isValid();
            layout.endLayout();
            return oneLine;
        };
        QTextLayout layout;
        if (!layOut(layout, opt.text))
            return drawnByTheStyle();
        const qreal natural = layout.lineAt(0).naturalTextWidth();
        if (m_noting)
            m_widest = std::max(m_widest, qCeil(natural) + 2 * margin);
        // A row wider than the list is cut as the style cuts it: its text
        // elided to the width, laid out again.
        QTextLayout cut;
        const bool elided = opt.textElideMode != Qt::ElideNone && natural > textRect.width();
        if (elided)
            layOut(cut, QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width()));
        QTextLayout &drawn = elided ? cut : layout;
        const QRect placed = QStyle::alignedRect(Qt::LeftToRight, opt.displayAlignment,
                                                 drawn.boundingRect().size().toSize(), textRect);

        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        drawn.draw(painter, QPointF(textRect.x(), placed.top()));
        painter->restore();
    }

private:
    mutable int m_widest = 0;
    bool m_noting = false;
};

} // namespace

LongList::LongList(QWidget *parent) : PickList(parent)
{
    // The scroll bar counts rows, as the table's lists share a top row.
    setVerticalScrollMode(ScrollPerItem);
    setUniformItemSizes(true);
    setItemDelegate(new OneLineDelegate(this));
}

int LongList::rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex LongList::indexOf(int row) const
{
    return model() && row >= 0 ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

int LongList::rowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    const int n = rows();
    if (n <= 0)
        return std::max(1, fontMetrics().height());
    // The last row's height stands for every row's, as a Qt list of rows of
    // one size takes it; in a list that never scrolls sideways, its width
    // too.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = viewport()->rect();
    const QModelIndex sample = indexOf(n - 1);
    const QAbstractItemDelegate *delegate = itemDelegateForIndex(sample);
    const QSize size = delegate ? delegate->sizeHint(option, sample) : QSize();
    m_rowHeight = std::max(1, size.height());
    m_rowWidth = std::max(0, size.width());
    return m_rowHeight;
}

int LongList::rowWidth() const
{
    if (!scrollsSideways()) {
        rowHeight();
        return m_rowWidth;
    }
    if (m_widest < 0 || m_widestDelegate != itemDelegate() || m_widestColumn != modelColumn()) {
        m_widestDelegate = itemDelegate();
        m_widestColumn = modelColumn();
        m_widest = measureWidest();
    }
    return m_widest;
}

int LongList::measureWidest() const
{
    const int n = rows();
    if (n <= 0)
        return 0;
    if (!m_advances || m_advances->font() != font())
        m_advances.emplace(font());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = viewport()->rect();
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const auto *bytes = dynamic_cast<const CodePageRows *>(model());
    if (bytes && bytes->storedRows() == n && rootIndex() == QModelIndex() && modelColumn() == 0) {
        // The widest rows the model measured as it made them, through the
        // list's font, or else the rows' bytes read as the model keeps them;
        // a row laid out from its text as the style sizes a row of text.
        const WidestRows *made = bytes->widestRows(m_advances->codePage());
        option.features |= QStyleOptionViewItem::HasDisplay;
        return widestRow(made && made->complete() ? *made : m_advances->widestRows(*bytes), [&](qsizetype i) {
            option.text = fromAnsi(bytes->storedRow(i)).replace(QLatin1Char('\n'), QChar::LineSeparator);
            return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
        }, margins);
    }
    WidestRows widest;
    for (int row = 0; row < n; ++row)
        widest.add(m_advances->plainWidth(indexOf(row).data(Qt::DisplayRole).toString()), row);
    return widestRow(widest, [&](qsizetype row) {
        const QModelIndex index = indexOf(int(row));
        const QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
        return delegate ? delegate->sizeHint(option, index).width() : 0;
    }, margins);
}

bool LongList::enabled(const QModelIndex &index) const
{
    return index.isValid() && (model()->flags(index) & Qt::ItemIsEnabled);
}

int LongList::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const int row = y / rowHeight();
    return row < rows() ? row : -1;
}

int LongList::rowsPerPage() const { return viewport()->height() / rowHeight(); }

QRect LongList::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn() || index.row() >= rows())
        return QRect();
    const int h = rowHeight();
    // A row is as wide as the list, or as its text where that is wider.
    return QRect(-horizontalOffset(), index.row() * h - verticalOffset(),
                 std::max(rowWidth(), viewport()->width()), h);
}

QModelIndex LongList::indexAt(const QPoint &p) const
{
    const QModelIndex index = indexOf(rowAt(p.y() + verticalOffset()));
    return index.isValid() && visualRect(index).contains(p) ? index : QModelIndex();
}

void LongList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (hint == EnsureVisible) {
        if (rect.top() < area.top())
            hint = PositionAtTop;
        else if (rect.bottom() > area.bottom())
            hint = PositionAtBottom;
        else
            return; // in view from top to bottom, only wider than the list
    }
    const int row = index.row();
    // The rows from `row` up that the page shows whole with `row` last.
    const int shown = std::clamp(rowsPerPage(), 1, row + 1);
    int top = row;
    if (hint == PositionAtBottom)
        top = row - shown + 1;
    else if (hint == PositionAtCenter)
        top = row - shown / 2;
    verticalScrollBar()->setValue(top);
}

void LongList::doItemsLayout()
{
    // Nothing to place: the rows' height is measured again, the scroll bars
    // set and the list painted. The widest row stays as found: the layout
    // Qt puts off after a list is filled (often after its first paint) would
    // find it a second time.
    m_rowHeight = 0;
    QAbstractItemView::doItemsLayout();
}

void LongList::reset()
{
    m_rowHeight = 0;
    forgetWidest();
    PickList::reset();
    // A list filled anew shows its first rows from their start.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Its rows measured and its scroll bars set now, not in the layout Qt
    // puts off: run at the list's next paint, that layout paints the list
    // a second time.
    doItemsLayout();
}

void LongList::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &c : m_rowsWatched)
        disconnect(c);
    m_rowsWatched.clear();
    forgetWidest();
    PickList::setModel(model);
    if (!model)
        return;
    // Rows added, taken away, moved or changed may change the widest one
    // (a model filled anew resets the list).
    const auto forget = [this] { forgetWidest(); };
    m_rowsWatched = {
        connect(model, &QAbstractItemModel::rowsInserted, this, forget),
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget),
        connect(model, &QAbstractItemModel::rowsMoved, this, forget),
        connect(model, &QAbstractItemModel::columnsInserted, this, forget),
        connect(model, &QAbstractItemModel::columnsRemoved, this, forget),
        connect(model, &QAbstractItemModel::columnsMoved, this, forget),
        connect(model, &QAbstractItemModel::dataChanged, this, forget),
        connect(model, &QAbstractItemModel::layoutChanged, this, forget),
    };
}

void LongList::setRootIndex(const QModelIndex &index)
{
    forgetWidest();
    PickList::setRootIndex(index);
}

void LongList::changeEvent(QEvent *e)
{
    // Another font or style lays the rows out otherwise.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_rowHeight = 0;
        forgetWidest();
    }
    PickList::changeEvent(e);
}

int LongList::horizontalOffset() const { return horizontalScrollBar()->value(); }

int LongList::verticalOffset() const { return verticalScrollBar()->value() * rowHeight(); }

void LongList::scrollContentsBy(int dx, int dy)
{
    // A list scrolled by hand forgets a scroll it had put off; with no rows
    // placed, Qt's own list scrolls nothing more.
    QListView::scrollContentsBy(0, 0);
    viewport()->scroll(isRightToLeft() ? -dx : dx, dy * rowHeight());
    keepFocusMarkWhole(this);
}

void LongList::updateGeometries()
{
    const int n = rows();
    if (geometry().isEmpty() || n <= 0 || model()->columnCount(rootIndex()) <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const int page = rowsPerPage();
        verticalScrollBar()->setSingleStep(1);
        if (qint64(n) * rowHeight() <= viewport()->height()) {
            verticalScrollBar()->setPageStep(n + 1);
            verticalScrollBar()->setRange(0, 0);
        } else {
            verticalScrollBar()->setPageStep(page);
            verticalScrollBar()->setRange(0, n - page);
        }
        // An arrow of the scroll bar moves the rows by a character.
        horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, scrollsSideways() ? std::max(0, rowWidth() - viewport()->width()) : 0);
    }
    QAbstractItemView::updateGeometries();
    // The scroll bars shown or hidden for the new ranges now, as Qt's own
    // list does, not a turn of the event loop later (the margins stay as
    // they are: setting them lays the scroll bars out). Laying them out
    // paints them again, and a horizontal bar takes longer to paint than
    // its list: only when one is to be shown or hidden.
    if (scrollBarShown(Qt::Horizontal) != horizontalScrollBar()->isVisibleTo(this) ||
        scrollBarShown(Qt::Vertical) != verticalScrollBar()->isVisibleTo(this))
        setViewportMargins(viewportMargins());
}

bool LongList::scrollBarShown(Qt::Orientation o) const
{
    const QScrollBar *bar = o == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    switch (o == Qt::Horizontal ? horizontalScrollBarPolicy() : verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOff:
        return false;
    case Qt::ScrollBarAlwaysOn:
        return true;
    case Qt::ScrollBarAsNeeded:
        break;
    }
    return bar->maximum() > bar->minimum();
}

QModelIndex LongList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    return moveAsPickList(this, cursorAction, [this](CursorAction a) { return moveAsQtList(a); });
}

QModelIndex LongList::moveAsQtList(CursorAction cursorAction) const
{
    const int n = rows();
    const auto usable = [this](int row) { return enabled(indexOf(row)); };
    const auto forward = [&](int row) {
        while (row < n && !usable(row))
            ++row;
        return row < n ? row : -1;
    };
    const auto backward = [&](int row) {
        while (row >= 0 && !usable(row))
            --row;
        return row;
    };
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return indexOf(n > 0 ? forward(0) : -1);
    const int row = current.row();
    const int page = rowsPerPage();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: {
        const int r = backward(row - 1);
        return r < 0 ? current : indexOf(r);
    }
    case MoveDown:
    case MoveNext: {
        const int r = forward(row + 1);
        return r < 0 ? current : indexOf(r);
    }
    case MovePageUp:
        if (rowHeight() >= viewport()->height())
            return moveAsQtList(MoveUp);
        return indexOf(std::max(0, row - (page - 1)));
    case MovePageDown:
        if (rowHeight() >= viewport()->height())
            return moveAsQtList(MoveDown);
        return indexOf(std::min(n - 1, row + (page - 1)));
    case MoveHome:
        return indexOf(0);
    case MoveEnd:
        return indexOf(n - 1);
    case MoveLeft:
    case MoveRight:
        break; // one column: nothing beside
    }
    return current;
}

void LongList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const int off = verticalOffset();
    QItemSelection selection;
    if (rect.width() == 1 && rect.height() == 1) {
        const QModelIndex at = indexOf(rowAt(rect.top() + off));
        if (enabled(at))
            selection.select(at, at);
    } else if (state() == DragSelectingState) {
        // Every row the rectangle crosses.
        const int n = rows();
        const int h = rowHeight();
        const int top = std::max(0, (std::max(rect.top() + off, 0)) / h);
        const int bottom = std::min(n - 1, (rect.bottom() + off) / h);
        if (rect.bottom() + off >= 0 && top <= bottom)
            selection.select(indexOf(top), indexOf(bottom));
    } else {
        // The rows from the one at the top corner to the one at the bottom.
        const QModelIndex from = indexOf(rowAt(rect.top() + off));
        const QModelIndex to = indexOf(rowAt(rect.bottom() + off));
        if (enabled(from) && enabled(to))
            selection.select(from.row() <= to.row() ? from : to, from.row() <= to.row() ? to : from);
    }
    selectionModel()->select(selection, command);
}

void LongList::paintEvent(QPaintEvent *e)
{
    const int n = rows();
    if (n <= 0 || !itemDelegate()) {
        markFocusWithoutCurrent(this, QModelIndex());
        return;
    }
    // A row painted wider than the list reaches (its kerning widens it)
    // widens the list's reach, once this paint is done.
    auto *own = scrollsSideways() ? dynamic_cast<OneLineDelegate *>(itemDelegate()) : nullptr;
    if (own)
        own->note();
    paintRows(e->rect(), n);
    const int painted = own ? own->noted() : 0;
    if (painted > rowWidth()) {
        m_widest = painted;
        QMetaObject::invokeMethod(
            this,
            [this] {
                updateGeometries();
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
    markFocusWithoutCurrent(this, firstChoice());
}

void LongList::paintRows(const QRect &area, int n)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const int h = rowHeight();
    const int off = verticalOffset();
    const int first = std::max(0, (area.top() + off) / h);
    const int last = std::min(n - 1, (area.bottom() + off) / h);

    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = m_hover;
    const QStyle::State state = option.state;
    const bool listEnabled = (state & QStyle::State_Enabled) != 0;
    // A row is painted as wide as the list, or as the widest row where the
    // list scrolls sideways to show them whole, and then never cut; with no
    // horizontal scroll bar a wider row is cut.
    const int width = scrollsSideways() ? std::max(viewport()->width(), rowWidth()) : viewport()->width();
    if (scrollsSideways())
        option.textElideMode = Qt::ElideNone;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOf(row);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(width, option.rect.width()));
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (listEnabled) {
            const bool on = enabled(index);
            option.state.setFlag(QStyle::State_Enabled, on);
            option.palette.setCurrentColorGroup(on ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            const QStyle::State withSelection = option.state;
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = withSelection;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool LongList::viewportEvent(QEvent *e)
{
    // The row under the mouse, as Qt's list keeps it for painting.
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverMove)
        m_hover = indexAt(static_cast<QHoverEvent *>(e)->position().toPoint());
    else if (e->type() == QEvent::HoverLeave || e->type() == QEvent::Leave)
        m_hover = QPersistentModelIndex();
    return PickList::viewportEvent(e);
}

void LongList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        // A row is the list's child of the same number.
        for (const auto &[indexes, kind] : {std::pair{selected.indexes(), QAccessible::SelectionAdd},
                                             std::pair{deselected.indexes(), QAccessible::SelectionRemove}})
            if (!indexes.isEmpty()) {
                QAccessibleEvent event(this, kind);
                event.setChild(indexes.first().row());
                QAccessible::updateAccessibility(&event);
            }
    }
#endif
    QAbstractItemView::selectionChanged(selected, deselected);
}

void LongList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
#endif
    QAbstractItemView::currentChanged(current, previous);
    keepFocusMarkWholeOnChoice(this, current, previous);
}

} // namespace platform
