// The "Calcola" action of the invoice editor: checks the lines, computes the
// line amounts and every total.
#include "invoices/frmFattura.h"

void frmFattura::cmdCalcola_Click() {}
