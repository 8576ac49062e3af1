#pragma once
// A table whose cells become text only when asked for: a list of thousands
// of rows keeps them in a compact form and makes text only of the rows a view
// paints or a reader asks for. No widgets here.
#include <QString>

namespace platform {

class CellSource {
public:
    virtual ~CellSource() = default;
    virtual int rows() const = 0;
    // The text of a cell; row and column within the table.
    virtual QString cell(int row, int column) const = 0;
};

} // namespace platform
