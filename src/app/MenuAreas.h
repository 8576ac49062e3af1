#pragma once
// Where the main menu's area buttons lead. Each opens its area's window,
// modeless, and returns it; nullptr while the area is not available, in which
// case the menu stays open.
class QWidget;

namespace menu_areas {
QWidget *openInvoices();
QWidget *openCustomers();
QWidget *openWarehouse();
QWidget *openSummaries();
} // namespace menu_areas
