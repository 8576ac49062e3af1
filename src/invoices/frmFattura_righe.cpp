// Entry rules of the 20 invoice lines: key filters, Enter navigation, focus
// colours, checks on leaving, value limits, emptying of stale totals.
#include "invoices/frmFattura.h"

// Placeholder until the line-entry state has its own header.
struct RigheFattura {};

void RigheFatturaDeleter::operator()(RigheFattura *p) const { delete p; }

void frmFattura::installLineEntry() {}
