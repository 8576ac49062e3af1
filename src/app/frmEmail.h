#pragma once
#include <QDialog>
class QLineEdit;

class frmEmail : public QDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget *parent = nullptr);
    QLineEdit *txtIndirizzo = nullptr;
};
