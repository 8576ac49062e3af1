// The customer card's action buttons: dialling, e-mail, web site, the three
// check dialogs, help, card print, search and backup.
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/core/SchedaCliente.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/ShellServices.h"
#include "platform/Telephony.h"

#include <QLineEdit>

namespace customers {

// Common path of the four call buttons. A blank box shows the caller's own message, takes the
// focus and ends the call; otherwise the number goes to platform::dial, and a false result is
// reported to the user.
void frmScheda::chiama(QLineEdit *numero, const QString &messaggio)
{
    // Only the outer blanks go; those typed between groups of digits are passed on to dial.
    const QString n = numero->text().trimmed();
    if (n.isEmpty()) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Dati incompleti"), messaggio);
        numero->setFocus();
        return;
    }
    if (!platform::dial(n))
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Messaggio di errore"),
                             QStringLiteral("Impossibile stabilire una connessione telefonica."));
}

// The home and office buttons differ only in the box they read, while fax and mobile also bring
// their own wording for a blank box.
void frmScheda::cmdCasa_Click()
{
    chiama(txtCas, QStringLiteral("Non è stato specificato il numero di telefono."));
}
void frmScheda::cmdUff_Click()
{
    chiama(txtUff, QStringLiteral("Non è stato specificato il numero di telefono."));
}
void frmScheda::cmdFax_Click() { chiama(txtFax, QStringLiteral("Non è stato specificato il numero di fax.")); }
void frmScheda::cmdCello_Click()
{
    chiama(txtCel, QStringLiteral("Non è stato specificato il numero di cellulare."));
}

// A blank address stops here and puts the focus on its box. Any other text goes to composeEmail
// without its outer blanks; its form is not examined in this method.
void frmScheda::cmdEmail_Click()
{
    const QString a = txtEma->text().trimmed();
    if (a.isEmpty()) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Dati incompleti"),
                             QStringLiteral("Impossibile lanciare il programma predefinito per la "
                                            "gestione della posta elettronica in quanto non è "
                                            "stato specificato l'indirizzo e-mail."));
        txtEma->setFocus();
        return;
    }
    platform::composeEmail(this, a);
}

void frmScheda::cmdWeb_Click()
{
    // This test has to come first: indirizzoDaAprire gives an invalid URL for a blank text, so the
    // user would get the message about a site that cannot be opened instead of the one about a
    // missing address.
    if (txtWeb->text().trimmed().isEmpty()) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Dati incompleti"),
                             QStringLiteral("Impossibile visitare il sito Web in quanto non è "
                                            "stato specificato l'indirizzo."));
        txtWeb->setFocus();
        return;
    }
    // The text is read from the box again after this call, so a change it makes to the box is
    // taken into the address that is opened.
    CompletaIndirizzoWeb();
    const QUrl url = indirizzoDaAprire(txtWeb->text());
    // The validity test stands on the left so that openUrl is not called with an invalid URL. A
    // refused address and a failed opening share one message, which is why it names both the
    // accepted schemes and the browser.
    if (!url.isValid() || !platform::openUrl(url))
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Messaggio di errore"),
                             QStringLiteral("Impossibile visitare il sito Web indicato.\r\n\r\n"
                                            "Accertarsi che l'indirizzo sia un indirizzo Internet "
                                            "(http, https o ftp) e che sia installato un "
                                            "programma di navigazione."));
}

// This and the next two buttons pass the text as typed, neither trimmed nor tested for blank, and
// leave the verdict and its display to the platform dialogs. They write nothing back to the boxes.
void frmScheda::cmdCheckIva_Click()
{
    platform::checkVatNumber(this, txtIva->text());
}

void frmScheda::cmdCheckFisc_Click()
{
    platform::checkTaxCode(this, txtCodFisc->text());
}

void frmScheda::cmdCarta_Click()
{
    platform::checkCreditCard(this, txtCarta->text());
}

void frmScheda::cmdGuida_Click()
{
    // The text repeats facts kept elsewhere, such as the four search criteria (code, surname,
    // company, town) that rigaCliente also tells apart, so a change there needs one here.
    platform::showHelp(
        this, QStringLiteral("Gestione clienti"),
        {QStringLiteral("La gestione clienti è una rubrica elettronica che conserva i dati dei "
                        "propri clienti abituali, così da poterli importare quando si scrive una "
                        "fattura."),
         QStringLiteral("Sono previste caselle per il cognome e il nome della persona, la "
                        "ragione sociale dell'azienda, l'indirizzo, i numeri di telefono, "
                        "l'indirizzo e-mail e il sito Web."),
         QStringLiteral("Dove serve, si possono compilare anche le caselle del documento di "
                        "identità o dei conti in sospeso, e ogni scheda può riportare delle "
                        "annotazioni."),
         QStringLiteral("Le schede si possono scorrere dalla prima all'ultima e viceversa, oppure "
                        "si può mostrare un elenco dei nominativi in archivio scegliendo uno dei "
                        "quattro criteri di ricerca (codice cliente, cognome, azienda o città)."),
         QStringLiteral("Senza uscire dal programma si può aprire la pagina Web del cliente "
                        "selezionato, avviare il programma di posta elettronica predefinito con "
                        "l'indirizzo già scritto nella sua casella, ed effettuare una chiamata "
                        "telefonica facendo clic sul pulsante accanto al numero scelto."),
         QStringLiteral("Infine, le caselle della partita IVA, del codice fiscale e della carta di "
                        "credito hanno accanto dei pulsanti che controllano i dati inseriti; una "
                        "finestra di messaggio riporta l'esito e, per una partita IVA corretta, "
                        "indica anche l'ufficio provinciale che l'ha rilasciata.")});
}

void frmScheda::cmdStampa_Click()
{
    // The dialog is a local object and lasts only as long as this method, so it has to run
    // modally; shown modeless, it would be destroyed on return.
    frmStampa f(this);
    platform::execModal(&f);
}

void frmScheda::cmdTrova_Click()
{
    // This window is passed twice, once for the search parameters and once as the dialog's parent.
    // mostraScheda is the way in for a card found there, and it replaces the boxes and the number
    // together.
    shared::FinestraRicerca w(parametriTrovaCliente(this), this);
    platform::execModal(&w);
}

// A restore can change the records while a card is on screen, and its number might then belong to
// another card; SvuotaScheda exists to return the window to a new card afterwards.
void frmScheda::cmdBackup_Click() { apriBackupClienti(this); }

} // namespace customers
