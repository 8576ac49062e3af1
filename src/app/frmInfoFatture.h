#pragma once
#include <QDialog>
class QLineEdit;

class frmInfoFatture : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoFatture(QWidget *parent = nullptr);
};
