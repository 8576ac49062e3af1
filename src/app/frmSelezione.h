#pragma once
// The door to the invoices: the user types a calendar year and opens the
// invoice editor on that year's archive.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmFattura;
namespace platform {
class PictureButton;
}

class frmSelezione : public QWidget {
    Q_OBJECT
public:
    explicit frmSelezione(QWidget *parent = nullptr);

    QGroupBox *fraAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QLabel *imgCalendario = nullptr, *lblMargini = nullptr, *lblImposta = nullptr;
    QPushButton *cmdAnno = nullptr, *cmdLogo = nullptr;
    platform::PictureButton *cmdMargini = nullptr, *picSettings = nullptr, *cmdGuida = nullptr,
                            *cmdChiudi = nullptr;

    // "Apri archivio": checks the year and hands over to the editor, which it
    // returns (nullptr when the year was refused).
    frmFattura *cmdAnno_Click();
    void cmdChiudi_Click();
    void cmdGuida_Click();
    void cmdMargini_Click();
    void picSettings_Click();

    // The editor opened by the last successful "Apri archivio".
    frmFattura *editor() const { return m_editor; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void costruisciControlli();
    void Form_Load();
    void txtAnno_Change();
    frmFattura *m_editor = nullptr;
};

// Creates the year choice and shows it, modeless.
frmSelezione *showYearChoice();
