#pragma once
// Shows today's date in the short and long formats of the regional settings,
// and starts the regional-settings panel.
#include "platform/FixedDialog.h"

class QLabel;
class QPushButton;
namespace platform {
class PictureButton;
}

class frmChkDate : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmChkDate(QWidget *parent = nullptr);

    QLabel *lblInfo = nullptr, *titDataBreve = nullptr, *lblBreve = nullptr,
           *titDataEstesa = nullptr, *lblEstesa = nullptr;
    platform::PictureButton *imgLogo = nullptr;
    QPushButton *cmdEsci = nullptr;

    void imgLogo_MouseUp();
    void cmdEsci_Click();

private:
    void Form_Load();
};
