// Toolbar buttons of the invoice editor that open windows of other areas
// (customers, articles, printing, search, tools). Until those windows exist
// the buttons stay in place and do nothing.
#include "invoices/frmFattura.h"

// Article import for line `line`: the import window takes the line's word
// (lineWord(line)) and the text of its quantity box.
void frmFattura::cmdImp_Click(int) {}

void frmFattura::cmdImportaCliente_Click() {}
void frmFattura::cmdSalvaCliente_Click() {}
void frmFattura::cmdStampa_Click() {}
void frmFattura::cmdTrova_Click() {}
void frmFattura::cmdElimina_Click() {}
void frmFattura::cmdEuro_Click() {}
void frmFattura::cmdExcel_Click() {}
void frmFattura::cmdLogo_Click() {}
