#pragma once
// The per-customer summary: a four-page wizard (the year archive; the whole
// year or one month; the customer's fiscal code or VAT number) that ends on a
// page listing that customer's invoices, with their totals and a printout.
// Modeless, deleted when it closes; closing shows the summaries menu again.
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class SyncedLists;
}

namespace summaries {

class frmRiepClienteDif : public QWidget {
    Q_OBJECT
public:
    frmRiepClienteDif();
    // Builds the window, shows it centred and returns it.
    static frmRiepClienteDif *apri();

    std::array<QWidget *, 5> picFinestra{}; // 1 to 4
    QPushButton *cmdIndietro = nullptr, *cmdAvanti = nullptr;
    QLabel *imgMano01 = nullptr, *imgMano02 = nullptr, *imgMano03 = nullptr;
    QLabel *lblGo01 = nullptr, *lblGo02 = nullptr;
    // Page 1
    QPushButton *cmdSeleziona = nullptr;
    QLabel *lblAnno = nullptr, *lblFile = nullptr;
    // Page 2
    QLabel *lblFinestra02 = nullptr;
    QRadioButton *optAnnuale = nullptr, *optMensile = nullptr;
    QComboBox *cboMese = nullptr;
    // Page 3
    QRadioButton *optCodice = nullptr, *optIva = nullptr;
    QLineEdit *txtCodice = nullptr, *txtIva = nullptr;
    QLabel *lblMemory = nullptr;
    // Page 4
    QLabel *lblTitolo = nullptr, *getCliente = nullptr, *getIva = nullptr, *getCodCliente = nullptr;
    QLabel *lblTrovati = nullptr;
    QLabel *sumTotNetto = nullptr, *sumTotIva = nullptr, *sumTotLordo = nullptr, *sumTotRA = nullptr,
           *sumTotPagato = nullptr;
    platform::SyncedLists *liste = nullptr; // lstNumFatt ... lstTotPagato
    QPushButton *cmdCalcola = nullptr, *cmdStampa = nullptr;

    // The visible page, 1 to 4.
    int pagina() const;

    void cmdSeleziona_Click();
    void cmdAvanti_Click();
    void cmdIndietro_Click();
    void optAnnuale_Click();
    void optMensile_Click();
    void cboMese_Click();
    void cboMese_Change();
    void optCodice_Click();
    void optIva_Click();
    void txtCodice_Change();
    void txtIva_Change();
    void txtCodice_Click();
    void txtIva_Click();
    void txtCodice_GotFocus();
    void txtIva_GotFocus();
    void txtCodice_LostFocus();
    void txtIva_LostFocus();
    void CaricaRiepilogoAnnuale();
    void CaricaRiepilogoMensile();
    void cmdCalcola_Click();
    void cmdStampa_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void costruisciPagine12();
    void costruisciPagina3();
    void costruisciPagina4();
    void mostraPagina(int n);
    void entraPagina2();
    void entraPagina3();
    void svuotaPagina4();
    void carica(const QString &mese);
    // Makes `percorso` the chosen archive, shown in lblAnno and lblFile.
    void mostraArchivio(const QString &percorso);
    // Makes `periodo` ("annuale" or a month's two digits) the period listed,
    // shown in lblMemory.
    void mostraPeriodo(const QString &periodo);
    // Selects one option of a pair, the other not.
    static void seleziona(QRadioButton *si, QRadioButton *no);
    static void colora(QRadioButton *rosso, QRadioButton *nero);
    void avantiSe(bool abilita);
    std::array<QLabel *, 5> somme() const;

    QString m_archivio; // the chosen archive's path
    QString m_periodo;  // "annuale" or the month's two digits
};

} // namespace summaries
