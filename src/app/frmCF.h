#pragma once
#include <QDialog>
class QLineEdit;

class frmCF : public QDialog {
    Q_OBJECT
public:
    explicit frmCF(QWidget *parent = nullptr);
    QLineEdit *txtCarta = nullptr;
};
