#pragma once
// The information box of the main menu.
#include "platform/Dialog.h"

class QLabel;
class QPushButton;

class frmInfo : public platform::Dialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);

    QLabel *cmdLogo = nullptr;
    QLabel *lblDescrizione = nullptr;
    QPushButton *cmdOK = nullptr;

public slots:
    void cmdOK_Click();
};
