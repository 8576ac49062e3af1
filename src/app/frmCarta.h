#pragma once
// Credit-card check: the Luhn test and the card type named by the leading digits.
#include "app/DialogoControllo.h"

class frmCarta : public DialogoControllo {
    Q_OBJECT
public:
    explicit frmCarta(QWidget *parent = nullptr);

    QLabel *lblInfo = nullptr;
    QFrame *Picture1 = nullptr;
    QLineEdit *txtCarta = nullptr;
    QPushButton *cmdCheckCard = nullptr;

public slots:
    void cmdCheckCard_Click();
    void eseguiControllo() override { cmdCheckCard_Click(); }
    int txtCarta_KeyPress(int keyAscii);

protected:
    int casella_KeyPress(int keyAscii) override { return txtCarta_KeyPress(keyAscii); }
    QStringList paragrafiGuida() const override;
};
