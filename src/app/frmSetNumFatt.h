#pragma once
#include <QDialog>
class QLineEdit;

class frmSetNumFatt : public QDialog {
    Q_OBJECT
public:
    explicit frmSetNumFatt(QWidget *parent = nullptr);
};
