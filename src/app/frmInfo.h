#pragma once
#include <QDialog>
class QLineEdit;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);
};
