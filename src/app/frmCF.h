#pragma once
// Fiscal-code check: tells whether the 16th character of an Italian fiscal
// code is the right check letter for its first 15.
#include "app/DialogoControllo.h"

class frmCF : public DialogoControllo {
    Q_OBJECT
public:
    explicit frmCF(QWidget *parent = nullptr);

    QLabel *lblInfo = nullptr;
    QFrame *picCornice = nullptr;
    QLineEdit *txtCarta = nullptr;
    QPushButton *cmdCheckCard = nullptr;

public slots:
    void cmdCheckCard_Click();
    void eseguiControllo() override { cmdCheckCard_Click(); }
    int txtCarta_KeyPress(int keyAscii);

protected:
    void casella_Change() override;
    int casella_KeyPress(int keyAscii) override { return txtCarta_KeyPress(keyAscii); }
    QStringList paragrafiGuida() const override;

private:
    void ControllaCodiceFiscale();
};
