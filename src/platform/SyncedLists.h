#pragma once
// A table shown as a row of side-by-side column lists over one model: row i of
// every list belongs to the same record. Selecting a row in any list selects
// it in all of them, and scrolling one list scrolls the others to the same top
// row, as the per-customer summary and the article lists show their tables.
// The model holds plain texts and fills in one go, so thousands of rows show
// at once. The columns keep their widths' proportions when the table is
// resized (a rescaled window).
//
// A window acts on the row a user selected (a click, the arrow keys) or that
// code selected, told by rowSelected(); never on the current row alone. The
// lists are platform::LongList, pick lists of rows placed by their number:
// taking the focus they make no row current.
#include "platform/core/CellSource.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QListView;
class QItemSelectionModel;

namespace platform {

// The texts of the table, one list of texts per column.
class ColumnsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Asked for each row a list paints, and by every selection: answered
    // here without asking rowCount and columnCount through the model.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        return !parent.isValid() && row >= 0 && row < m_rows && column >= 0 && column < int(m_columns.size())
                   ? createIndex(row, column)
                   : QModelIndex();
    }
    QVariant data(const QModelIndex &index, int role) const override;
    // Replaces every column (shorter columns read as empty texts below their end).
    void setColumns(std::vector<QStringList> columns);
    // Replaces every column by the cells of `cells`, `columns` of them, made
    // text only when a view or column() asks for them.
    void setCells(std::shared_ptr<const CellSource> cells, int columns);
    void clear();
    // Takes row `row` out of every column.
    void removeRow(int row);
    const QStringList &column(int c) const;

private:
    // Column c as texts (from the cells the first time it is asked for).
    QStringList &texts(int c) const;
    mutable std::vector<QStringList> m_columns;
    std::shared_ptr<const CellSource> m_cells;
    mutable std::vector<bool> m_made; // which columns of the cells are texts already
    int m_rows = 0;
};

class SyncedLists : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString name;           // object name of its list ("lstNumFatt")
        QString accessibleName; // its heading ("Fatt. n.")
        int widthPixels = 0;    // 0: a hidden column, kept in the model only
    };
    SyncedLists(QWidget *parent, const std::vector<Column> &columns);

    void setColumns(std::vector<QStringList> columns) { m_model.setColumns(std::move(columns)); }
    void setCells(std::shared_ptr<const CellSource> cells) { m_model.setCells(std::move(cells), int(m_columns.size())); }
    void clear() { m_model.clear(); }
    void removeRow(int row) { m_model.removeRow(row); }
    int rowCount() const { return m_model.rowCount(); }
    const QStringList &column(int c) const { return m_model.column(c); }
    QListView *list(int c) const { return m_lists[size_t(c)]; }
    ColumnsModel *model() { return &m_model; }
    // The selected row, -1 when none (a current row without a selection is none).
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    // A row became selected, by the mouse, the keyboard or setCurrentRow; it
    // has been brought into view in every list.
    void rowSelected(int row);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void layoutLists();
    void scrolled(int value);
    ColumnsModel m_model;
    QItemSelectionModel *m_selection = nullptr;
    std::vector<Column> m_columns;
    std::vector<QListView *> m_lists;
    bool m_scrolling = false;
};

} // namespace platform
