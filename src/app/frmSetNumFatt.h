#pragma once
// Archive settings: the start number of the automatic invoice numbering and
// the check of the system's decimal separator.
#include "platform/FixedDialog.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
namespace platform {
class PictureButton;
class SelettoreNumerico;
} // namespace platform

class frmSetNumFatt : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmSetNumFatt(QWidget *parent = nullptr);

    QFrame *picContainer01 = nullptr;
    QPushButton *cmdSeparatore = nullptr;
    QLabel *imgSeparatore = nullptr;
    QFrame *picContainer02 = nullptr;
    QPushButton *cmdNumerazione = nullptr;
    QLabel *imgNumerazione = nullptr;
    QGroupBox *fraNumero = nullptr;
    platform::SelettoreNumerico *selettore = nullptr;
    QLineEdit *txtCopie = nullptr;
    QScrollBar *vsCopie = nullptr;
    QPushButton *cmdOK = nullptr;
    platform::PictureButton *cmdGuida = nullptr;
    platform::PictureButton *cmdChiudi = nullptr;

    // The system's decimal separator: the desktop's by default, replaceable
    // where another source is wanted.
    std::function<QString()> leggiSeparatoreDecimale;

public slots:
    // True when the start number was written to the settings file.
    bool cmdNumerazione_Click();
    void cmdOK_Click();
    void cmdChiudi_Click();
    void cmdSeparatore_Click();
    void cmdGuida_Click();
};
