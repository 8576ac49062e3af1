#pragma once
// The VAT-quarter summary: after a year archive is chosen, a click on one of
// the four quarter options computes the totals of that quarter's invoices.
#include "summaries/RiepilogoPeriodico.h"

#include <array>

class QGroupBox;
class QRadioButton;

namespace summaries {

class frmRiepTrimFatt : public RiepilogoPeriodico {
    Q_OBJECT
public:
    explicit frmRiepTrimFatt();

    QGroupBox *fraAnno = nullptr;
    QGroupBox *fraTrimIVA = nullptr;
    // optTrim01 .. optTrim04 as items 1 to 4 (item 0 unused).
    std::array<QRadioButton *, 5> optTrim{};

    // The window's caption when quarter q (1..4) is shown.
    static QString titoloTrimestre(int q);

    void cmdSeleziona_Click();
    void optTrim_Click(int q);
    void cmdStampa_Click();

private:
    void AzzeraRiepilogo();
    void AggiornaRiepilogo(int q);
};

} // namespace summaries
