#pragma once
// VAT-number check: tells whether an Italian VAT number is right and names the
// office that issued it.
#include "app/DialogoControllo.h"

class frmCalcIva : public DialogoControllo {
    Q_OBJECT
public:
    explicit frmCalcIva(QWidget *parent = nullptr);

    QLabel *lblInstruct = nullptr;
    QLineEdit *txtIva = nullptr;
    QPushButton *cmdCalcolaIva = nullptr;

public slots:
    void cmdCalcolaIva_Click();
    void eseguiControllo() override { cmdCalcolaIva_Click(); }
    int txtIVA_KeyPress(int keyAscii);

protected:
    int casella_KeyPress(int keyAscii) override { return txtIVA_KeyPress(keyAscii); }
    QStringList paragrafiGuida() const override;

private:
    void ControllaPartitaIva();
};
