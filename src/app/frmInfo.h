#pragma once
// The information box of the main menu.
#include <QDialog>

class QLabel;
class QPushButton;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);

    QLabel *cmdLogo = nullptr;
    QLabel *lblDescrizione = nullptr;
    QPushButton *cmdOK = nullptr;

public slots:
    void cmdOK_Click();
};
