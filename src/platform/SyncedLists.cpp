#include "platform/SyncedLists.h"

#include "platform/LongList.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>

namespace platform {

int ColumnsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }
int ColumnsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole &&
                             role != Qt::AccessibleTextRole))
        return {};
    const size_t col = size_t(index.column());
    if (m_cells && !m_made[col])
        return index.row() < m_cells->rows() ? m_cells->cell(index.row(), index.column()) : QString();
    const QStringList &c = m_columns[col];
    return index.row() < c.size() ? c[index.row()] : QString();
}

QStringList &ColumnsModel::texts(int c) const
{
    const size_t col = size_t(c);
    if (m_cells && !m_made[col]) {
        QStringList &t = m_columns[col];
        t.reserve(m_cells->rows());
        for (int r = 0; r < m_cells->rows(); ++r)
            t.append(m_cells->cell(r, c));
        m_made[col] = true;
    }
    return m_columns[col];
}

const QStringList &ColumnsModel::column(int c) const { return texts(c); }

void ColumnsModel::setColumns(std::vector<QStringList> columns)
{
    beginResetModel();
    m_cells.reset();
    columns.resize(std::max(columns.size(), m_columns.size()));
    m_columns = std::move(columns);
    m_rows = 0;
    for (const QStringList &c : m_columns)
        m_rows = std::max(m_rows, int(c.size()));
    endResetModel();
}

void ColumnsModel::setCells(std::shared_ptr<const CellSource> cells, int columns)
{
    beginResetModel();
    m_columns.assign(size_t(std::max(columns, int(m_columns.size()))), QStringList());
    m_made.assign(m_columns.size(), false);
    for (size_t c = size_t(columns); c < m_made.size(); ++c)
        m_made[c] = true; // columns the cells do not have read as empty texts
    m_rows = cells ? cells->rows() : 0;
    m_cells = std::move(cells);
    endResetModel();
}

void ColumnsModel::clear()
{
    std::vector<QStringList> empty(m_columns.size());
    setColumns(std::move(empty));
}

void ColumnsModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    for (int c = 0; c < int(m_columns.size()); ++c) {
        QStringList &t = texts(c);
        if (row < t.size())
            t.removeAt(row);
    }
    m_cells.reset();
    --m_rows;
    endRemoveRows();
}

SyncedLists::SyncedLists(QWidget *parent, const std::vector<Column> &columns)
    : QWidget(parent), m_columns(columns)
{
    m_model.setColumns(std::vector<QStringList>(columns.size()));
    m_selection = new QItemSelectionModel(&m_model, this);
    for (size_t c = 0; c < columns.size(); ++c) {
        // Rows placed by their number: a list of 50,000 rows paints its
        // first page at once, and selecting or scrolling waits for nothing.
        auto *l = new LongList(this);
        l->setObjectName(columns[c].name);
        l->setAccessibleName(columns[c].accessibleName);
        l->setModel(&m_model);
        l->setModelColumn(int(c));
        l->setSelectionModel(m_selection);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setVisible(columns[c].widthPixels > 0);
        // The lists scroll together: the last one shown carries the one
        // scroll bar; a text wider than its column is cut, never scrolled.
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, &SyncedLists::scrolled);
        m_lists.push_back(l);
    }
    // Selecting a row brings it into view in every list. Only a selection
    // counts: the current row that focus sets without one is nobody's choice.
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, [this] {
        const int row = currentRow();
        if (row < 0)
            return;
        for (size_t c = 0; c < m_lists.size(); ++c)
            if (m_lists[c]->isVisible())
                m_lists[c]->scrollTo(m_model.index(row, int(c)));
        emit rowSelected(row);
    });
    for (auto l = m_lists.rbegin(); l != m_lists.rend(); ++l)
        if (m_columns[size_t(m_lists.rend() - l - 1)].widthPixels > 0) {
            (*l)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            break;
        }
    layoutLists();
}

int SyncedLists::currentRow() const
{
    // Read from the selection itself: while a selection is being made the
    // current index still names the row before it.
    const QModelIndexList s = m_selection->selectedIndexes();
    return s.isEmpty() ? -1 : s.first().row();
}

void SyncedLists::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        m_selection->clear();
        return;
    }
    m_selection->setCurrentIndex(m_model.index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SyncedLists::scrolled(int value)
{
    if (m_scrolling)
        return;
    m_scrolling = true;
    for (QListView *l : m_lists)
        l->verticalScrollBar()->setValue(value);
    m_scrolling = false;
}

void SyncedLists::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layoutLists();
}

void SyncedLists::layoutLists()
{
    int total = 0;
    for (const Column &c : m_columns)
        total += std::max(c.widthPixels, 0);
    if (total <= 0)
        return;
    // Each list from its share of the widths before it to its share of the
    // widths up to its own end, so the last one ends at the table's edge.
    const double scale = double(width()) / total;
    int before = 0;
    for (size_t c = 0; c < m_lists.size(); ++c) {
        if (m_columns[c].widthPixels <= 0)
            continue;
        const int left = qRound(before * scale);
        before += m_columns[c].widthPixels;
        m_lists[c]->setGeometry(left, 0, qRound(before * scale) - left, height());
    }
}

} // namespace platform
