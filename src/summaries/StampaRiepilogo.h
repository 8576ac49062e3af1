#pragma once
// The printed page of a period summary (the year, a VAT quarter, a month):
// a title, the table of taxable amounts and VAT by rate, the block of the five
// totals and a closing line with the number of invoices, on one portrait page
// laid out in centimetres from the printable area.
#include "summaries/core/TotaliPeriodo.h"

#include <QString>

class QWidget;

namespace summaries {

}
namespace platform {
class Surface;
}
namespace summaries {
class RiepilogoPeriodico;

struct PaginaRiepilogo {
    QString titolo;   // printed above the table
    QString chiusura; // the closing line
    TestiRiepilogo valori;
    QString emesse;   // not printed by itself: the closing line carries it
    // The monthly page works out its origin in single precision.
    bool singolaPrecisione = false;
};

// The figures of the summary a window shows, as computed: its 20 values,
// trimmed, and the invoices issued.
PaginaRiepilogo paginaDi(const RiepilogoPeriodico &w);

// The origin of the page, in centimetres from the printable area's top-left
// corner, for a printable area of w x h centimetres.
struct Origine {
    double x0, y0;
};
Origine origine(double w, double h, bool singolaPrecisione);

// Draws the page on `f` (no confirmation, no end of document).
void disegnaPaginaRiepilogo(platform::Surface &f, const PaginaRiepilogo &p);

// The print button's whole run: the confirmation titled `conferma`, then the
// page on the program's printer, portrait. Nothing is ever reported: a
// printer that cannot start or fails leaves no message.
void stampaPaginaRiepilogo(QWidget *parent, const QString &conferma, const PaginaRiepilogo &p);

// The confirmation every printout asks first; true for OK.
bool confermaStampa(QWidget *parent, const QString &titolo);

} // namespace summaries
