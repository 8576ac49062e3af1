#pragma once
// The customer card window "Gestione clienti": one card of "Clienti.edb" at a
// time in 22 boxes, its number, browsing, new, save, delete, and the buttons
// that dial, mail, open the web site, check the tax data, print, search, back
// up and show help. Opened modeless from the main menu (which comes back when
// it closes) or modally from the invoice editor with the invoice's customer.
#include "customers/core/RecordCliente.h"
#include "shared/core/Schede.h"
#include "platform/ScalableWindow.h"

#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class frmFattura;
namespace platform { class PictureButton; }

namespace customers {

class frmScheda : public platform::ScalableDialog {
    Q_OBJECT
public:
    explicit frmScheda(QWidget *parent = nullptr);

    QLabel *lblPosizione = nullptr;
    QLabel *lblMemory = nullptr;

    QLineEdit *txtQual = nullptr, *txtCog = nullptr, *txtNom = nullptr, *txtData = nullptr,
              *txtLuogo = nullptr, *txtAzi = nullptr, *txtInd = nullptr, *txtNum = nullptr,
              *txtCit = nullptr, *txtCap = nullptr, *txtCas = nullptr, *txtUff = nullptr,
              *txtFax = nullptr, *txtCel = nullptr, *txtEma = nullptr, *txtWeb = nullptr,
              *txtIva = nullptr, *txtCodFisc = nullptr, *txtCarta = nullptr;
    QComboBox *txtPrv = nullptr;
    QPlainTextEdit *txtNot = nullptr, *txtCarica = nullptr;

    QPushButton *cmdCasa = nullptr, *cmdUff = nullptr, *cmdFax = nullptr, *cmdCello = nullptr,
                *cmdEmail = nullptr, *cmdWeb = nullptr, *cmdCheckIva = nullptr,
                *cmdCheckFisc = nullptr, *cmdCarta = nullptr, *cmdPrimo = nullptr,
                *cmdUltimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr,
                *cmdBackup = nullptr, *cmdGuida = nullptr, *cmdChiudi = nullptr,
                *cmdLogo = nullptr;
    // The four buttons of the lower panel: a picture above the caption.
    QToolButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdStampa = nullptr,
                *cmdTrova = nullptr;
    // The delete button: a picture that acts on a mouse button's release
    // only, so the keyboard cannot start a delete.
    platform::PictureButton *picVuoto = nullptr;

    // The 22 boxes' texts in field order; line breaks of the two notes boxes
    // as CR LF.
    ValoriCliente valori() const;
    // Writes the 22 boxes (each cut to its box's limit); every change runs
    // the box's own change handling.
    void impostaValori(const ValoriCliente &valori);
    // Field `campo` (1-based) of the card shown.
    QString testo(int campo) const;
    void impostaTesto(int campo, const QString &testo);
    // A stored card brought in by the search: its fields and number.
    void mostraScheda(const ValoriCliente &valori, qint64 n);
    // After a restore: every box and the number emptied (a new card).
    void SvuotaScheda();
    // Opened from the main menu ("esclusivo" in lblMemory): the menu comes
    // back when the window closes.
    void apertaDalMenu();
    // The box of field `campo`.
    QWidget *casella(int campo) const;

public slots:
    void cmdPrimo_Click();
    void cmdIndietro_Click();
    void cmdAvanti_Click();
    void cmdUltimo_Click();
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void picVuoto_MouseUp();
    void cmdChiudi_Click();
    void cmdCasa_Click();
    void cmdUff_Click();
    void cmdFax_Click();
    void cmdCello_Click();
    void cmdEmail_Click();
    void cmdWeb_Click();
    void cmdCheckIva_Click();
    void cmdCheckFisc_Click();
    void cmdCarta_Click();
    void cmdGuida_Click();
    void cmdStampa_Click();
    void cmdTrova_Click();
    void cmdBackup_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    using Meta = shared::Meta;
    void sfoglia(Meta meta);
    // Makes card n the one shown (0: a new card), shown in lblPosizione.
    void mostraPosizione(qint64 n);
    // Whether the window was opened from the main menu, shown in lblMemory.
    void mostraApertura(bool daMenu);
    void Form_Load();
    // Building, panel by panel (frmScheda_controlli.cpp).
    void costruisciControlli();
    void costruisciNote();
    void costruisciPersona();
    void costruisciContatti();
    void costruisciComandi();
    void ordinaTabulazione();
    void collegaPulsanti();
    void chiama(QLineEdit *numero, const QString &messaggio);
    void aggiornaPulsante(QWidget *box);
    void CompletaIndirizzoWeb();
    QWidget *prossimoCampo(QWidget *box) const;
    void collegaCampi();

    QList<QWidget *> m_caselle; // field order
    QList<QWidget *> m_catena;  // Enter order
    bool m_caricato = false;
    qint64 m_posizione = 0; // the card shown, 0 for a new card
    bool m_daMenu = false;  // opened from the main menu
};

// Opened from the main menu: modeless and maximised, "esclusivo"; the menu
// comes back when it closes.
QWidget *apriDaMenu();
// Opened from the invoice editor with its customer as a new card, modally.
void apriDaFattura(::frmFattura *fattura);

} // namespace customers
