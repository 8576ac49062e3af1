#pragma once
// "Importa dati articolo": the search window design over "Magazzino.edb",
// opened by an invoice line's import button. Selecting a line loads the
// article's stock; "Importa dati articolo" fills the invoice line and, on
// request, first takes the line's quantity off the article's stock.
#include "articles/core/Giacenza.h"
#include "shared/FinestraRicerca.h"

class frmFattura;
class QRadioButton;
class QPushButton;

namespace articles {

// The four criteria of the import: those of the article search, with the
// import's hints above the find box.
QList<shared::CriterioRicerca> criteriImportazione();
shared::ParametriRicerca parametriImportaArticolo();

class frmImpArt : public shared::FinestraRicerca {
    Q_OBJECT
public:
    explicit frmImpArt(frmFattura *editor, QWidget *parent = nullptr);

    QLabel *lblMemory = nullptr;
    QGroupBox *fraSituazione = nullptr;
    QLabel *lblAttuale = nullptr, *lblGiacenza = nullptr, *lblQuanto = nullptr;
    QLineEdit *txtDecurta = nullptr;
    QGroupBox *fraOpzioni = nullptr;
    QRadioButton *optSi = nullptr, *optNo = nullptr;
    QPushButton *cmdImporta = nullptr;
    QLabel *imgMano = nullptr;
    QLabel *lblRecord = nullptr, *lblValore = nullptr, *lblCosto = nullptr;

    // The invoice line the import fills (1 to 20; any other number: none),
    // shown in lblMemory as the line's word.
    void impostaRiga(int riga);

    void txtCerca_Change() override;
    void lstTrovati_Click() override;
    // The double click only points at the import button.
    void richiama() override;
    void cmdImporta_Click();
    bool txtDecurta_KeyPress(int keyAscii);
    void txtDecurta_LostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void impagina();
    void costruisciSituazione();
    void ordinaTabulazione();
    // Enables or disables the stock frame and the import button together.
    void abilitaSituazione(bool si);
    // No article loaded: frame disabled, stock empty, hand hidden.
    void svuotaSituazione();
    // The selected line's criterion and record (its number, 0 or -1 as
    // shared::recordDellaRiga gives it).
    qint64 recordSelezionato(int *criterio, QByteArray *record) const;
    bool decurtaGiacenza(qint64 n, const QByteArray &record);
    void riempiRiga(int riga, QByteArrayView record);
    void avviso(const QString &titolo, const QString &testo);

    frmFattura *m_editor;
    bool m_uscendo = false;
    // The last leave of the quantity box refused its text.
    bool m_quantitaRifiutata = false;
    int m_riga = 0; // the invoice line filled, 0 for none
};

// Opens the import for invoice line `riga` of the editor, modally.
void apriImportaArticolo(frmFattura *editor, int riga);

} // namespace articles
