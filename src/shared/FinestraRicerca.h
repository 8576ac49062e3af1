#pragma once
// The search window design: a criteria page with up to four criteria (a box
// and its search button each) and a result page with the criterion caption,
// a find box, the sorted list of found lines, back and print buttons; help,
// count and close along the bottom. The user types the first letters of a key
// and presses its button; every record whose key begins with them (without
// regard to case) gives one line; a double click (or Enter in the find box)
// finds the record again by rebuilding each record's line until one equals
// the chosen line, and hands it to the window's target.
//
// Parameters (ParametriRicerca):
//   nomeFinestra, titolo     object name and caption of the window
//   layout                   the data file's record layout (its name in the
//                            program folder, length and fields)
//   criteri                  up to four CriterioRicerca, top to bottom:
//     nomeCornice, didascaliaCornice   frame name and caption (" Cognome: ")
//     nomeIcona                        the frame's icon
//     nomeCasella, lunghezza           criteria box and its character limit
//     nomePulsante                     its search button
//     campoChiave                      key field (1-based, in `campi`)
//     tutti                            list every record whose key is not blank
//                                      (for windows without a criteria box)
//     messaggioVuoto, titoloVuoto      text and title of the empty-box message
//     parola                           criterion word, start of the caption
//     suggerimento                     hint put above the find box
//     riga                             the line of a record (key first, then
//                                      other fields, then "  (Rec. n)")
//   lunghezzaPrefisso        how many leading characters of the caption tell
//                            the criteria apart at the recall (4)
//   richiama                 the target: copies the found record; returns true
//                            when the window is to close afterwards
//   immagine                 the picture (registry meaning) of the criteria frames
//   titoloGuida, guida       help topic
#include "shared/core/ArchivioRicerca.h"
#include "storage/RecordLayout.h"
#include "platform/FixedDialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
namespace platform { class PictureButton; }
namespace shared { class ModelloRighe; }

namespace shared {

// A criterion: what the search reads (key field, every record or a typed
// beginning, the line of a record: ChiaveRicerca) and its controls and texts.
struct CriterioRicerca : ChiaveRicerca {
    QString nomeCornice;
    QString didascaliaCornice;
    QString nomeIcona;
    QString nomeCasella;
    int lunghezza = 200;
    QString nomePulsante;
    QString messaggioVuoto;
    QString titoloVuoto = QStringLiteral("Attenzione"); // title of the empty-box message
    QString parola;
    QString suggerimento;
};

// A criterion as the search windows write it in their tables; criterioDa
// turns it into a CriterioRicerca with the line builder of that criterion
// (writing the line's bytes: rigaDaByte).
struct DefinizioneCriterio {
    const char *cornice, *didascalia, *icona, *casella;
    int lunghezza;
    const char *pulsante;
    int chiave;
    const char *vuoto, *parola, *suggerimento;
};
CriterioRicerca criterioDa(const DefinizioneCriterio &d,
                           std::function<void(const storage::RecordView &record, QByteArray &out)> riga);

struct ParametriRicerca {
    QString nomeFinestra;
    QString titolo;
    const storage::RecordLayout *layout = nullptr;
    QList<CriterioRicerca> criteri;
    int lunghezzaPrefisso = 4;
    std::function<bool(QByteArrayView record, qint64 n)> richiama;
    QString immagine = QStringLiteral("trova");
    QString titoloGuida;
    QStringList guida;
};

class FinestraRicerca : public platform::FixedDialog {
    Q_OBJECT
public:
    FinestraRicerca(ParametriRicerca parametri, QWidget *parent = nullptr);

    QWidget *picOpzioni = nullptr;
    QWidget *picLista = nullptr;
    QLabel *imgInfo = nullptr;
    QLabel *lblInfo = nullptr;
    QList<QGroupBox *> cornici;
    QList<QLineEdit *> caselle;
    QList<platform::PictureButton *> pulsanti;
    QLabel *imgLogo = nullptr;
    QLabel *lblCriterio = nullptr;
    QLabel *lblCerca = nullptr;
    QLineEdit *txtCerca = nullptr;
    QListView *lstTrovati = nullptr;
    QLabel *lblFaiClic = nullptr;
    platform::PictureButton *cmdIndietro = nullptr;
    platform::PictureButton *cmdStampa = nullptr;
    platform::PictureButton *cmdGuida = nullptr;
    QLabel *lblTrovati = nullptr;
    platform::PictureButton *cmdChiudi = nullptr;

    // The lines on show, in list order.
    QStringList righe() const;
    // The selected line's index, -1 for none.
    int rigaSelezionata() const;
    void selezionaRiga(int index);

public slots:
    // Search by criterion i (0-based).
    void cerca(int i);
    // The recall of the selected line (double click, Enter in the find box).
    virtual void richiama();
    virtual void txtCerca_Change();
    // A line became selected, by the mouse, the keys or the find box: the
    // hint "Fare doppio clic sulla voce selezionata" shows.
    virtual void lstTrovati_Click();
    void cmdIndietro_Click();
    void cmdStampa_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

    // Says why the chosen line gave no record: recordDellaRiga's 0 (the
    // record changed or went) or -1 (the file cannot be read).
    void avvisaNessunRecord(qint64 esito);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The criterion that filled the list shown, -1 before any search.
    int criterioScelto() const { return m_criterio; }
    // The record the selected line stands for, read again (shared::
    // recordDellaRiga's outcome; 0 when no line is selected).
    qint64 recordDellaRiga(QByteArray *record) const;

private:
    // Building, page by page.
    void costruisciCriteri();
    void costruisciLista();
    void costruisciElenco();
    void costruisciFondo();
    // Fills the list with lines already in the list's order, in one go;
    // gives back the lines it showed, emptied, their memory kept.
    RigheRicerca riempiLista(RigheRicerca righe);

    ParametriRicerca m_par;
    ModelloRighe *m_model = nullptr;
    // The memory the next search's list is built in: the last list's.
    RigheRicerca m_spazio;
    int m_criterio = -1; // the criterion of the list shown
};

} // namespace shared
