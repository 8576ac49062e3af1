#pragma once
// The annual summary: the totals of every invoice of a chosen year archive,
// computed as soon as the archive is chosen.
#include "summaries/RiepilogoPeriodico.h"

namespace summaries {

class frmRiepAnnFatt : public RiepilogoPeriodico {
    Q_OBJECT
public:
    explicit frmRiepAnnFatt();

    void cmdSeleziona_Click();
    void cmdStampa_Click();
};

} // namespace summaries
