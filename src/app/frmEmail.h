#pragma once
// The e-mail composer: the user fills address, copy, blind copy, subject and
// body, and "Invia" hands the message to the desktop's mail program.
#include "platform/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;

class frmEmail : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget *parent = nullptr);

    QFrame *picContainer = nullptr;
    QLabel *lblIndirizzo = nullptr;
    QLabel *lblCc = nullptr;
    QLabel *lblCcn = nullptr;
    QLabel *lblOggetto = nullptr;
    QLabel *lblTesto = nullptr;
    QLineEdit *txtIndirizzo = nullptr;
    QLineEdit *txtCC = nullptr;
    QLineEdit *txtCCN = nullptr;
    QLineEdit *txtOggetto = nullptr;
    QPlainTextEdit *txtCorpo = nullptr;
    QFrame *Line1 = nullptr;
    QPushButton *cmdInvia = nullptr;

public slots:
    void cmdInvia_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
