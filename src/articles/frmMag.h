#pragma once
// The article card window "Gestione magazzino": one card of "Magazzino.edb" at
// a time in 16 boxes and the hidden photo path, its number, browsing, new,
// save, delete, the VAT split, the stock value and steps, card print, search,
// backup and help. Opened modeless and maximised from the main menu; when it
// closes, the window it leads to comes next (`lblUnload` shows its key).
#include "articles/core/RecordArticolo.h"

#include "platform/ScalableWindow.h"
#include "shared/core/Schede.h"

#include <QList>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform { class PictureButton; }

namespace articles {

class frmMag : public platform::ScalableWindow {
    Q_OBJECT
public:
    explicit frmMag(QWidget *parent = nullptr);

    QLabel *lblPosizione = nullptr;
    QLabel *lblUnload = nullptr;
    QLabel *lblFileFoto = nullptr;

    QLineEdit *txtCodArt = nullptr, *txtBarre = nullptr, *txtTipo = nullptr, *txtDesc = nullptr,
              *txtCosto = nullptr, *txtGiace = nullptr, *txtValore = nullptr,
              *txtFornitore = nullptr, *txtAcquisto = nullptr, *txtPercSconto = nullptr,
              *txtPrezzo = nullptr, *txtAliquota = nullptr, *txtImpone = nullptr,
              *txtImposta = nullptr;
    QComboBox *txtMisura = nullptr;
    QPlainTextEdit *txtNote = nullptr;

    QPushButton *cmdFoto = nullptr, *cmdBarCode = nullptr, *cmdMeno = nullptr, *cmdPlus = nullptr,
                *cmdCalcVal = nullptr, *cmdNuovo = nullptr, *cmdSalva = nullptr,
                *cmdStampa = nullptr, *cmdTrova = nullptr, *cmdInventario = nullptr,
                *cmdListino = nullptr, *cmdPrimo = nullptr, *cmdUltimo = nullptr,
                *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdScorpora = nullptr,
                *cmdBackup = nullptr, *cmdGuida = nullptr, *cmdChiudi = nullptr,
                *cmdArt = nullptr, *cmdGiace = nullptr, *cmdForn = nullptr, *cmdMoney = nullptr;
    // The delete button: acts on a mouse button's release only.
    platform::PictureButton *picVuoto = nullptr;

    // The 17 field texts in file order (the notes' line breaks as CR LF, the
    // photo path from lblFileFoto).
    ValoriArticolo valori() const;
    // Writes the 16 boxes and lblFileFoto; every change runs the box's rules.
    void impostaValori(const ValoriArticolo &valori);
    QString testo(int campo) const;
    void impostaTesto(int campo, const QString &testo);
    // The control that holds field `campo` (lblFileFoto for the photo path).
    QWidget *casella(int campo) const;
    // A stored card brought in by the search: its fields, then its number.
    void mostraScheda(const ValoriArticolo &valori, qint64 n);
    // After a restore: the number, every box and the photo path emptied.
    void SvuotaScheda();

    // How the split and the value ended.
    enum class Calcolo { Fatto, Vuoto, Fermato, Illeggibile };

public slots:
    void cmdPrimo_Click();
    void cmdIndietro_Click();
    void cmdAvanti_Click();
    void cmdUltimo_Click();
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void picVuoto_MouseUp();
    void cmdChiudi_Click();
    void cmdInventario_Click();
    void cmdListino_Click();
    void cmdTrova_Click();
    void cmdBackup_Click();
    void cmdStampa_Click();
    void cmdGuida_Click();
    void cmdPlus_Click();
    void cmdMeno_Click();
    Calcolo cmdScorpora_Click();
    Calcolo cmdCalcVal_Click();
    void FormattaPrezzi();
    void FormattaCosti();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    using Meta = shared::Meta;
    void sfoglia(Meta meta);
    // Makes card n the one shown (0: a new card), shown in lblPosizione.
    void mostraPosizione(qint64 n);
    // Makes `chiave` the destination of the closing, shown in lblUnload.
    void mostraUscita(const QString &chiave);
    void Form_Load();
    // Building, panel by panel (frmMag_controlli.cpp).
    void costruisciControlli();
    void costruisciArticolo();
    void costruisciCosto();
    void costruisciComandi();
    void costruisciFornitore();
    void costruisciFrecce();
    void costruisciVendita();
    void costruisciNote();
    void costruisciElimina();
    void ordinaTabulazione();
    void collegaPulsanti();
    void collegaCampi();
    void aggiornaPulsanti(QLineEdit *box);
    void controllaLimite(QLineEdit *box);
    void esciDaCasella(QWidget *box);
    bool tastoNumerico(QLineEdit *box, int c);
    void passo(int delta);
    Calcolo calcola(QLineEdit *primo, const QString &nonValidoPrimo, QLineEdit *secondo,
                    const QString &nonValidoSecondo, const std::function<void(double, double)> &fine);
    void esciVerso(const QString &chiave);
    void avviso(int icona, const QString &titolo, const QString &testo);
    QString etichettaDi(int campo) const;
    bool salvabile();
    bool datiCompleti();
    bool completaImporti();
    // The save's failure; `errore` the system's error of the failed write
    // (0: none, or nothing was written).
    void erroreSalvataggio(int errore = 0);

    QList<QWidget *> m_caselle; // field order, 1..17 (the photo path label last)
    QList<QWidget *> m_catena;  // Enter order
    bool m_uscendo = false;
    qint64 m_posizione = 0;                     // the card shown, 0 for a new card
    QString m_uscita = QStringLiteral("menu"); // where the closing leads
};

// Where the card window leads when it closes: "menu" (the main menu),
// "inventario" and "listino" (the list menus, registered by their area).
// An empty function removes the destination.
using Destinazione = std::function<void()>;
void registraDestinazione(const QString &chiave, Destinazione apri);
Destinazione destinazioneDi(const QString &chiave);

// Opened from the main menu: modeless and maximised.
QWidget *apriDaMenu();

} // namespace articles
