#pragma once
// The confirmation before an invoice is deleted from the year archive.
#include "platform/FixedDialog.h"

class QLabel;
class QPushButton;
class frmFattura;

namespace tools {

class frmEliminaFatt : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmEliminaFatt(frmFattura &editor);
    QWidget *picContainer = nullptr;
    QLabel *imgWarning = nullptr;
    QLabel *lblWarn01 = nullptr;
    QLabel *lblWarn02 = nullptr;
    QPushButton *cmdSi = nullptr;
    QPushButton *cmdNo = nullptr;

public slots:
    void cmdSi_Click();
    void cmdNo_Click();

private:
    frmFattura &m_editor;
};

} // namespace tools
