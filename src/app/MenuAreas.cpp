// Where the main menu's area buttons lead. An area not yet available returns
// nullptr and the menu stays open.
#include "app/MenuAreas.h"

#include "app/frmSelezione.h"

#include <QWidget>

namespace menu_areas {
QWidget *openInvoices() { return showYearChoice(); }
QWidget *openCustomers() { return nullptr; }
QWidget *openWarehouse() { return nullptr; }
QWidget *openSummaries() { return nullptr; }
} // namespace menu_areas
