#pragma once
// The monthly summary: after a year archive is chosen, "Mostra Riepilogo"
// computes the totals of the invoices of the month picked in the list.
#include "summaries/RiepilogoPeriodico.h"

class QComboBox;
class QGroupBox;

namespace summaries {

class frmRiepMensFatt : public RiepilogoPeriodico {
    Q_OBJECT
public:
    explicit frmRiepMensFatt();

    QGroupBox *fraAnno = nullptr;
    QGroupBox *fraTrimIVA = nullptr; // the month frame
    QComboBox *cboMese = nullptr;
    QPushButton *cmdMostra = nullptr;

    // The list's twelve names, "Gennaio" to "Dicembre".
    static QStringList nomiMesi();

    void cmdSeleziona_Click();
    void cmdMostra_Click();
    void cmdStampa_Click();

private:
    void AzzeraRiepilogo();
};

} // namespace summaries
