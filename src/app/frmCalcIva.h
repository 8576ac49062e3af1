#pragma once
#include <QDialog>
class QLineEdit;

class frmCalcIva : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcIva(QWidget *parent = nullptr);
    QLineEdit *txtIva = nullptr;
};
