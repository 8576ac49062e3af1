// The article card's action buttons: help, card print, search and backup.
#include "articles/BackupMagazzino.h"
#include "articles/RicercaArticoli.h"
#include "articles/StampaArticolo.h"
#include "articles/frmMag.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ShellServices.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace articles {

void frmMag::cmdGuida_Click()
{
    // Each string is passed as its own entry in one list. Several entries refer to buttons by
    // their captions (Trova, Scorporo, Calcola, Inventario, Listino prezzi), so a caption changed
    // in the costruisci methods has to be changed here too.
    platform::showHelp(
        this, QStringLiteral("Gestione del magazzino"),
        {QStringLiteral("La gestione del magazzino raccoglie in un'unica schermata tutti i dati "
                        "importanti di ciascun articolo."),
         QStringLiteral("Serve sia a tenere traccia dei prodotti e del loro acquisto, sia a "
                        "compilare le fatture importando i dati degli articoli; può essere usata "
                        "anche per le prestazioni di servizi."),
         QStringLiteral("Le schede si possono scorrere una per una con le frecce, oppure elencare "
                        "per codice articolo, codice a barre, tipologia o fornitore con il "
                        "pulsante Trova."),
         QStringLiteral("Nella riga di una fattura si possono importare il codice articolo, la "
                        "descrizione, l'imponibile, lo sconto e l'aliquota IVA."),
         QStringLiteral("Il pulsante della foto associa all'articolo un'immagine, che si può "
                        "mostrare, stampare e vedere a tutto schermo."),
         QStringLiteral("Il pulsante del codice a barre disegna il codice EAN13 dell'articolo e ne "
                        "prepara le etichette da stampare."),
         QStringLiteral("Il pulsante Scorporo divide il prezzo di vendita, IVA inclusa, in "
                        "imponibile e imposta secondo l'aliquota indicata."),
         QStringLiteral("Il pulsante Calcola ottiene il valore della giacenza moltiplicando il "
                        "costo unitario per la quantità in magazzino."),
         QStringLiteral("I pulsanti \"+\" e \"-\" aggiungono o tolgono un'unità alla giacenza."),
         QStringLiteral("I pulsanti Inventario e Listino prezzi elencano tutti gli articoli oppure "
                        "solo quelli di una tipologia: per questo la casella Tipologia va "
                        "compilata con cura."),
         QStringLiteral("L'inventario stampa gli articoli elencati con il loro valore "
                        "complessivo.")});
}

// Prints what the boxes hold at this moment, taken through valori(), so edits not yet saved appear
// on paper as well.
void frmMag::cmdStampa_Click()
{
    // The code is trimmed first, so one made only of spaces counts as missing. The focus then goes
    // to the box that needs filling.
    if (txtCodArt->text().trimmed().isEmpty()) {
        avviso(int(platform::Icon::Information), QStringLiteral("Attenzione!"),
               QStringLiteral("E' necessario specificare un codice articolo prima di procedere "
                              "alla stampa."));
        txtCodArt->setFocus();
        return;
    }
    if (platform::messageBox(this, platform::Icon::None, platform::Buttons::OkCancel,
                             QStringLiteral("Stampa scheda articolo"),
                             QStringLiteral("Premere OK per dare inizio alla stampa della scheda "
                                            "corrente.")) != platform::Answer::Ok)
        return;
    // Override cursors stack up in Qt, so this call must be matched by exactly one restore. A
    // return added before restoreOverrideCursor() would leave the wait cursor on the whole
    // application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false, annullata = false;
    {
        // The inner block ends the job's life before the cursor is restored and before a failure
        // message can open.
        platform::PrintJob job(QStringLiteral("Scheda articolo"));
        annullata = job.cancelled(); // the user chose not to print: nothing to say
        // A cancelled job counts as success: the || stops there, stampaSchedaArticolo is not
        // called and no error follows. Only a print that was started and returned false reaches
        // the message below.
        ok = annullata || stampaSchedaArticolo(job, valori());
    }
    QApplication::restoreOverrideCursor();
    if (!ok) {
        QApplication::beep();
        avviso(int(platform::Icon::Critical), QStringLiteral("Attenzione: Operazione non eseguibile"),
               platform::printFailureText());
    }
}

void frmMag::cmdTrova_Click()
{
    // The form is passed twice, first to build the search parameters and then as the window's
    // parent. The window lives on the stack, so it lasts only until execModal returns; nothing may
    // keep a pointer to it.
    shared::FinestraRicerca w(parametriTrovaArticolo(this), this);
    platform::execModal(&w);
}

// The form hands itself over; SvuotaScheda is its method for emptying the card once a restore has
// replaced the data.
void frmMag::cmdBackup_Click() { apriBackupMagazzino(this); }

} // namespace articles
