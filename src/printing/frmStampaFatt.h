#pragma once
// The invoice print dialog: the printer, the number of copies, and the help,
// print and cancel buttons. Its print button checks the invoice shown in the
// editor and prints it through the invoice template.
#include "printing/StampaFattura.h"

#include "platform/FixedDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class frmFattura;
namespace platform {
class PictureButton;
class SelettoreNumerico;
} // namespace platform

namespace printing {

class frmStampaFatt : public platform::FixedDialog {
    Q_OBJECT
public:
    frmStampaFatt(frmFattura &editor, QWidget *parent = nullptr);

    QGroupBox *fraCont01 = nullptr;
    QLabel *imgPrinter = nullptr, *lblStampante = nullptr;
    QComboBox *cboPrinters = nullptr;
    QLabel *lblFormato01 = nullptr, *lblFormato02 = nullptr, *lblOrient01 = nullptr,
           *lblOrient02 = nullptr, *lblFont01 = nullptr, *lblFontType = nullptr, *lblCopie = nullptr;
    platform::SelettoreNumerico *selettore = nullptr;
    QLineEdit *txtCopie = nullptr;
    QScrollBar *vsCopie = nullptr;
    platform::PictureButton *cmdImp = nullptr, *cmdStampa = nullptr, *cmdAnnulla = nullptr;

    // Where the copies go; empty: the program's current printer.
    Stampante stampante;

    // The help topic's paragraphs.
    static QStringList paragrafiGuida();

public slots:
    void cmdStampa_Click();
    void cmdAnnulla_Click();
    void cmdImp_Click();

private:
    void Form_Load();
    void StampaFattura();

    frmFattura &m_editor;
};

} // namespace printing
