#pragma once
// The number "Nuovo" proposes for a new invoice: the count of the stored
// invoices and the start number of the settings, never below a number already
// stored in the year (a deleted invoice lowers the count, not the numbers).
#include <QString>
#include <QStringList>

namespace invoices {

// `conteggio`: the whole records of the year archive; `numeroIniziale`: the
// start number's setting as read (any text); `numeriSalvati`: the invoice
// numbers stored in the archive. The count rule gives conteggio + S for a
// start number S above 0 and conteggio + 1 for S = 0 (no setting, or a text
// that does not begin with a number); a negative S proposes nothing (empty
// text). The number proposed is the larger of that and the highest leading
// whole number of the stored numbers ("12 bis" and "12/2026" count as 12)
// plus 1; a stored number whose next one would not fit the number's field is
// passed over.
QString numeroProposto(qint64 conteggio, const QString &numeroIniziale, const QStringList &numeriSalvati);

} // namespace invoices
