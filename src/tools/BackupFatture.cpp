/*
 * Fills the parameter set that adapts the shared backup and restore wizard to the invoice archive
 * of the year open in the editor. The year is read once and worked into the file names, titles and
 * messages, so the result describes that year even if the editor later moves to another. Nothing
 * is copied or restored here: the values are texts, a record length and two callbacks, one that
 * names the backup file and one that empties the editor.
 */
#include "tools/BackupFatture.h"

#include "invoices/core/RecordFattura.h"
#include "invoices/frmFattura.h"
#include "tools/Strumenti.h"
#include "tools/core/Eliminazione.h"

namespace tools {

// The year is inserted exactly as passed, so the caller trims it first.
QString nomeBackupFatture(const QString &anno)
{
    return QStringLiteral("Fatture_anno_") + anno + QStringLiteral(".bak");
}

// The result is returned by value and its texts are independent of the editor; the svuota callback
// is what still refers to it.
shared::ParametriBackup parametriBackupFatture(frmFattura &editor)
{
    // Trimmed before use because the year becomes part of file names: a trailing blank would turn
    // "2024.iva" into "2024 .iva".
    const QString anno = editor.annoArchivio().trimmed();
    // Two line ends, which leave one blank line between the statement and the question in the two
    // overwrite messages below.
    const QString vuota = QStringLiteral("\r\n\r\n");
    shared::ParametriBackup p;
    // A bare name without a folder, "2024.iva" for the year 2024.
    p.nomeFile = anno + QStringLiteral(".iva");
    // The constant comes from the invoice record's own header, so a change of the record's length
    // reaches the wizard without an edit here.
    p.lunghezzaRecord = invoices::kRecordFatturaLength;
    // The date argument is ignored: the name depends on the year alone, so a second backup of 2024
    // in the same folder gets the same name again, the case domandaBackup is worded for. The year
    // is captured by value because the callback leaves this function together with p.
    p.nomeBackup = [anno](const QDate &) { return nomeBackupFatture(anno); };
    // Qt's file dialog syntax: ";;" separates the filters, and the first, *.bak, matches the
    // ending nomeBackupFatture() gives.
    p.filtroRipristino = QStringLiteral("Backup archivio fatture (*.bak);;Tutti i file (*.*)");
    p.nomeIniziale = QStringLiteral("frmBakFatt00");
    p.titoloIniziale = QStringLiteral("Gestione backup fatture");
    p.nomePaginaBackup = QStringLiteral("frmBakFatt01");
    p.titoloBackup = QStringLiteral("Creazione backup fatture anno solare ") + anno;
    p.nomePaginaRipristino = QStringLiteral("frmRipFatt01");
    p.titoloRipristino = QStringLiteral("Ripristino backup fatture anno solare ") + anno;
    p.benvenuto = QStringLiteral("Benvenuti nella procedura guidata che vi consentirà di effettuare "
                                 "una copia di sicurezza delle fatture salvate nell'archivio "
                                 "corrente o di ripristinare un file di backup creato in "
                                 "precedenza.");
    // The instructions quote button captions such as Avanti, here and in the two texts for the
    // backup and restore pages; a renamed button needs the same change in these sentences.
    p.istruzioniScelta = QStringLiteral("Per continuare, selezionare una delle seguenti opzioni e "
                                        "premere il pulsante Avanti in fondo alla schermata.");
    // The same sentence as opzioneBackupRitorno, apart from the blanks at both ends; a change of
    // wording belongs in both.
    p.opzioneBackup = QStringLiteral(" Effettua il backup dell'archivio fatture relativo all'anno "
                                     "solare ") +
                      anno + QStringLiteral(". ");
    p.opzioneBackupRitorno =
        QStringLiteral("Effettua il backup dell'archivio fatture relativo all'anno solare ") + anno +
        QStringLiteral(".");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di un archivio fatture "
                                         "creato precedentemente. ");
    // The year is joined with + and not with arg(), so %1 and %2 remain in the text as places for
    // the size in bytes and the number of records. For 2024 it ends in "2024 misura %1 byte e
    // contiene %2 schede."
    p.misuraBackup = QStringLiteral("L'archivio fatture relativo all'anno solare ") + anno +
                     QStringLiteral(" misura %1 byte e contiene %2 schede.");
    p.istruzioniBackup = QStringLiteral("Per effettuare il backup è necessario selezionare la "
                                        "cartella dove si vuole salvare la copia di sicurezza del "
                                        "file, dopodiché fare clic sul pulsante Effettua backup.");
    // Uses the same two places in the same order as misuraBackup, bytes first and records second.
    p.misuraRipristino =
        QStringLiteral("L'archivio fatture attualmente in uso relativo all'anno solare ") + anno +
        QStringLiteral(" misura %1 byte e contiene %2 schede.");
    p.istruzioniRipristino = QStringLiteral("Per effettuare il ripristino di una copia di sicurezza "
                                            "precedentemente salvata è necessario selezionare il "
                                            "file di backup, dopodiché fare clic sul pulsante "
                                            "Effettua ripristino.");
    // Concerns an earlier copy in the destination folder, whereas domandaRipristino below concerns
    // the archive in use; the two must not be swapped, because the user agrees to lose a different
    // file in each.
    p.domandaBackup = QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già "
                                     "presente una copia di backup dell'archivio fatture relativo "
                                     "all'anno solare ") +
                      anno + QStringLiteral(".") + vuota +
                      QStringLiteral("Si vuole sovrascrivere la copia esistente?");
    p.domandaRipristino = QStringLiteral("Attenzione: si sta per sovrascrivere il file di archivio "
                                         "attualmente in uso relativo alle fatture dell'anno "
                                         "solare ") +
                          anno + QStringLiteral(" con la copia di backup selezionata.") + vuota +
                          QStringLiteral("Si vuole proprio sovrascrivere il file esistente?");
    p.successoBackup = QStringLiteral("Creazione del file di backup effettuata con successo.");
    p.successoRipristino = QStringLiteral("l file di backup relativo alle fatture dell'anno solare ") +
                           anno + QStringLiteral(" è stato ripristinato con successo.");
    // An unfinished sentence, with neither verb nor full stop: whatever text uses it has to supply
    // the rest.
    p.archivio = QStringLiteral("L'archivio fatture relativo all'anno solare ") + anno;
    // Singular and plural are separate values because the Italian ending changes, "fattura" for
    // one and "fatture" for more.
    p.unRecord = QStringLiteral("fattura");
    p.tantiRecord = QStringLiteral("fatture");
    frmFattura *e = &editor;
    // SvuotaFattura() clears the document without proposing a number, unlike
    // PreparaNuovaFattura(). The callback keeps a bare pointer, so the editor must outlive these
    // parameters; cmdEuro_Click() meets this by holding them in a local variable while it works on
    // the editor.
    p.svuota = [e] { SvuotaFattura(*e); };
    p.titoloGuida = QStringLiteral("Copia di sicurezza dei dati");
    p.guida = {
        QStringLiteral("E' buona norma fare di tanto in tanto una copia di sicurezza dei file di "
                       "archivio salvati con Bolmeris per prevenire una perdita accidentale dei "
                       "dati."),
        QStringLiteral("Il programma mette a disposizione una procedura guidata per creare una "
                       "copia di sicurezza di ciascun archivo o per ripristinare i file di backup "
                       "salvati precedentemente. Per accedere a tale funzione è sufficiente fare "
                       "clic sul pulsante Backup presente nelle diverse schermate di lavoro."),
        QStringLiteral("Per effettuare il backup è necessario selezionare la cartella dove si vuole "
                       "salvare la copia di sicurezza del file dopodiché bisogna confermare "
                       "l'operazione premendo il pulsante Effettua backup. Per cambiare la "
                       "cartella di destinazione basta servirsi ancora del pulsante Seleziona "
                       "cartella ed effettuare una nuova selezione."),
        QStringLiteral("Per ripristinare una copia di sicurezza di un archivio è necessario "
                       "selezionare il relativo file di backup nella cartella in cui è stato "
                       "salvato. Si tenga presente che le copie di sicurezza dei diversi archivi "
                       "sono caratterizzate da estensioni proprietarie che facilitano "
                       "l'individuazione del file. Anche in questo caso è necessario confermare "
                       "l'operazione premendo il pulsante Effettua ripristino, mentre per "
                       "selezionare una diversa copia di sicurezza del file bisogna servirsi del "
                       "pulsante con la scritta Seleziona file seguita dall'estensione."),
        QStringLiteral("I file contenenti le informazioni su clienti e prodotti in magazzino "
                       "risiedono nella directory del programma ed hanno estensione .EDB. I loro "
                       "nomi sono"),
        QStringLiteral("   CLIENTI.EDB\r\n   MAGAZZINO.EDB"),
        QStringLiteral("Per directory del programma si intende la cartella in cui è stato "
                       "installato Bolmeris. Se non si sono cambiate le impostazioni predefinite "
                       "in fase di installazione, tale directory figura sotto la cartella "
                       "Programmi."),
        QStringLiteral("Se si vuole installare Bolmeris su un secondo computer trasportando i dati "
                       "archiviati, bisogna copiare gli stessi file dal computer di partenza e "
                       "incollarli nella directory del programma sul computer di destinazione "
                       "servendosi della funzione di ripristino dei dati."),
    };
    return p;
}

} // namespace tools
