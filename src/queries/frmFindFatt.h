#pragma once
// The invoice search window: the open year's invoices listed by customer
// surname (on opening), first name, company, invoice number or fiscal code;
// find as you type, the whole line as a tooltip, the list printout, and the
// recall of the chosen invoice into the editor.
#include "queries/core/RigheFatture.h"
#include "shared/core/Ricerca.h"
#include "platform/FixedDialog.h"

#include <QPointer>
#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class frmFattura;
namespace shared {
class ModelloRighe;
}
namespace platform {
class PictureButton;
}

namespace queries {

class LetturaFatture;

class frmFindFatt : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmFindFatt(frmFattura *editor, QWidget *parent = nullptr);

    // The mode buttons: their names are not their captions.
    QPushButton *cmdData = nullptr;     // "C.F. cliente"
    QPushButton *cmdTotale = nullptr;   // "Nome cliente"
    QPushButton *cmdArticolo = nullptr; // "Rag. soc. cliente"
    QPushButton *cmdCliente = nullptr;  // "Numero fattura"
    QLineEdit *Text1 = nullptr;
    QListView *List1 = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lblClick = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *imgInfo = nullptr;
    QLabel *imgTitolo = nullptr;
    QLabel *imgOrdina = nullptr;
    QLabel *imgLogo = nullptr;
    platform::PictureButton *picStampa = nullptr;
    platform::PictureButton *picChiudi01 = nullptr;

    // The lines on show, top to bottom.
    QStringList righe() const;
    // The selected line; empty when none is.
    QString rigaSelezionata() const;
    void selezionaRiga(int index);

    void cmdTotale_Click();
    void cmdArticolo_Click();
    void cmdCliente_Click();
    void cmdData_Click();
    void Text1_Change();
    void List1_Click();
    void List1_DblClick();
    void picStampa_Click();
    void picChiudi01_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void costruisciLista();
    // The open year's archive.
    QString archivio() const;
    // Builds the list of a mode, or takes the one `avviata` has read (the
    // mode's, started in the memory of m_spazio); false when the archive
    // could not be read.
    bool costruisci(Modo modo, LetturaFatture *avviata = nullptr);
    void abilitaPulsanti(QPushButton *proprio);

    QPointer<frmFattura> m_editor;
    shared::ModelloRighe *m_model = nullptr;
    // The memory the next list is built in: the list before the shown one's.
    shared::RigheRicerca m_spazio;
    std::optional<Modo> m_modo; // the mode of the list shown
};

} // namespace queries
