#pragma once
// Number <-> text conversions of the program. Amount texts are always in the
// Italian form (comma as decimal separator, no thousands separator), whatever
// the system locale.
#include <QLatin1StringView>
#include <QString>

namespace platform {

// The value of the number at the start of a text: blanks (and tabs, line
// breaks) anywhere are ignored, a point is the decimal separator, reading stops
// at the first character that cannot continue the number (so "12,5" gives 12),
// and a text that does not begin with a number gives 0. An exponent (E or D)
// is read when digits follow it.
double leadingValue(QStringView text);

// Reads an Italian amount text: optional blanks around, optional sign, digits
// with at most one comma. No point, no thousands separator, no exponent.
// Returns false (and leaves *value alone) for anything else, the empty text
// included.
bool parseAmount(const QString &text, double *value);
// The same rule on single-byte text (a record field's bytes): a byte above
// 127 is never part of an amount, whatever the code page.
bool parseAmount(QLatin1StringView text, double *value);

// A record's amount field: see AmountField.h.

// The plain text of a number: up to 15 significant digits, comma as decimal
// separator, no exponent, no trailing zeros after the comma, no comma for a
// whole number ("12,3456", "5000000", "0,0001", "-3,5").
QString formatNumber(double value);

// Text of an integer with room for a sign: " 7" for 7, "-7" for -7.
QString numberWithSign(long long value);

} // namespace platform
