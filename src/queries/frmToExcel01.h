#pragma once
// The export window: the open year archive goes into a new .xlsx workbook,
// one row per stored invoice under a bold header row, which the desktop's
// spreadsheet program then opens.
#include "platform/FixedDialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class frmFattura;
namespace platform {
class PictureButton;
}

namespace queries {

struct RigheEsportazione;

class frmToExcel01 : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmToExcel01(frmFattura *editor, QWidget *parent = nullptr);

    QWidget *picContainer = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblExport01 = nullptr;
    QLineEdit *txtEsportati = nullptr;
    QLabel *lblTotale = nullptr;
    QLabel *imgHourglass = nullptr;
    QLabel *imgExcel = nullptr;
    QLabel *imgFoglio = nullptr;
    QPushButton *cmdEsporta = nullptr;
    platform::PictureButton *cmdGuida = nullptr;
    platform::PictureButton *cmdChiudi = nullptr;

    void cmdEsporta_Click();
    // The export's data part: every stored invoice's row, read with the
    // counter of exported invoices kept up to date.
    RigheEsportazione leggiRighe();
    // Writes the workbook on a thread of its own while the window stays
    // drawn and its counter shows the rows written; the window cannot be
    // closed meanwhile. The result is scriviCartella's.
    bool scriviRighe(const QString &target, const RigheEsportazione &dati);
    void cmdGuida_Click();
    void cmdChiudi_Click();

    static QString titoloGuida();
    static QStringList paragrafiGuida();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Form_Load();
    // Back to Ready after a failure, with its message.
    void fallita(const QString &testo);

    QPointer<frmFattura> m_editor;
    bool m_inScrittura = false;
};

} // namespace queries
