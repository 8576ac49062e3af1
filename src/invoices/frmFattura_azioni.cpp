/*
 * Routes the window's close and resize events to Form_Unload and CentraContenitore, whose bodies
 * are empty like those of most handlers here. The Tools button closes the window, and so reaches
 * Form_Unload through closeEvent.
 */
#include "invoices/frmFattura.h"

#include <QCloseEvent>
#include <QResizeEvent>

void frmFattura::Form_Load() {}
void frmFattura::Form_Unload() {}
void frmFattura::CentraContenitore() {}
// The event is accepted on every path, so a request to close is not refused here; anything that
// must happen before closing belongs in Form_Unload, which runs first.
void frmFattura::closeEvent(QCloseEvent *e) { Form_Unload(); e->accept(); }
void frmFattura::resizeEvent(QResizeEvent *e) { QWidget::resizeEvent(e); CentraContenitore(); }
// The base class returns false, so watched controls still receive their events.
bool frmFattura::eventFilter(QObject *o, QEvent *e) { return QWidget::eventFilter(o, e); }
void frmFattura::cmdSalva_Click() {}
void frmFattura::cmdNuovo_Click() {}
void frmFattura::cmdCancella_Click() {}
void frmFattura::cmdPrimo_Click() {}
void frmFattura::cmdIndietro_Click() {}
void frmFattura::cmdAvanti_Click() {}
void frmFattura::cmdUltimo_Click() {}
void frmFattura::cmdGuida_Click() {}
void frmFattura::cmdTools_Click() { close(); }
void frmFattura::cmdCalc_Click() {}
void frmFattura::cmdCheckCFDest_Click() {}
void frmFattura::cmdCheckCFVend_Click() {}
void frmFattura::cmdCheckIvaDest_Click() {}
void frmFattura::cmdCheckIvaVend_Click() {}
void frmFattura::cmdImportaNote_Click() {}
void frmFattura::cmdImp_Click(int) {}
void frmFattura::cmdFreccia_Click(int, int) {}
void frmFattura::txtPercRA_Change() {}
QStringList frmFattura::helpParagraphs() { return {}; }
void frmFattura::mostraRecord(Target) {}
void frmFattura::nuovaFattura(bool) {}
QString frmFattura::numeroAutomatico() { return {}; }
void frmFattura::headerKeyPress(QObject *, QKeyEvent *, bool *) {}
void frmFattura::headerFocusOut(QObject *) {}
void frmFattura::percKeyPress(QKeyEvent *, bool *) {}
void frmFattura::percFocusOut() {}
void frmFattura::provinciaKeyPress(QComboBox *, QKeyEvent *, bool *) {}
void frmFattura::provinciaKeyUp(QComboBox *, QKeyEvent *) {}
