#pragma once
#include <QDialog>
class QLineEdit;

class frmCarta : public QDialog {
    Q_OBJECT
public:
    explicit frmCarta(QWidget *parent = nullptr);
    QLineEdit *txtCarta = nullptr;
};
