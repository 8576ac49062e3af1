#pragma once
// The card print dialog " Stampa scheda corrente": shows the printer that
// will be used and prints the card shown in the card window.
#include "platform/FixedDialog.h"

class QLabel;
class QPushButton;

namespace customers {

class frmScheda;

class frmStampa : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmStampa(frmScheda *scheda);

    QLabel *lblTipo02 = nullptr;
    QPushButton *cmdImp = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdAnnulla = nullptr;

public slots:
    void cmdStampa_Click();
    void cmdImp_Click();
    void cmdAnnulla_Click();

private:
    frmScheda *m_scheda;
};

// The name of the current printer, which the card print uses; "Stampante
// sconosciuta" when the system has none.
QString nomeStampanteCorrente();

} // namespace customers
