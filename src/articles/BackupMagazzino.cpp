#include "articles/BackupMagazzino.h"

#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"

namespace articles {

QString nomeBackupMagazzino(const QDate &data)
{
    return shared::nomeBackupDatato(QStringLiteral("Backup_Magazzino_"), data, QStringLiteral(".bkm"));
}

shared::ParametriBackup parametriBackupMagazzino(frmMag *scheda)
{
    shared::ParametriBackup p;
    p.nomeFile = QString::fromLatin1(kNomeArchivio);
    p.lunghezzaRecord = kRecordArticoloLength;
    p.nomeBackup = nomeBackupMagazzino;
    p.filtroRipristino = QStringLiteral("Backup magazzino (*.bkm);;Tutti i file (*.*)");
    p.nomeIniziale = QStringLiteral("frmBakMag");
    p.titoloIniziale = QStringLiteral("Gestione backup magazzino");
    p.nomePaginaBackup = QStringLiteral("frmBakMag01");
    p.titoloBackup = QStringLiteral("Creazione backup magazzino");
    p.nomePaginaRipristino = QStringLiteral("frmRipMag01");
    p.titoloRipristino = QStringLiteral("Ripristino backup magazzino");
    p.benvenuto = QStringLiteral("Benvenuti nella procedura guidata che vi consentirà di effettuare "
                                 "una copia di sicurezza del magazzino corrente o di "
                                 "ripristinare un file di backup creato in precedenza.");
    p.istruzioniScelta = QStringLiteral("Per continuare, selezionare una delle seguenti opzioni e "
                                        "premere il pulsante Avanti in fondo alla schermata.");
    p.opzioneBackup = QStringLiteral(" Effettua il backup del magazzino corrente. ");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di un magazzino creato "
                                         "precedentemente. ");
    p.misuraBackup = QStringLiteral("Il magazzino misura %1 byte e contiene %2 schede.");
    p.istruzioniBackup = QStringLiteral("Per effettuare il backup è necessario selezionare la "
                                        "cartella dove si vuole salvare la copia di sicurezza del "
                                        "file, dopodiché fare clic sul pulsante Effettua backup.");
    p.misuraRipristino = QStringLiteral("Il magazzino attualmente in uso misura %1 byte e contiene "
                                        "%2 schede.");
    p.istruzioniRipristino = QStringLiteral("Per effettuare il ripristino di una copia di sicurezza "
                                            "precedentemente salvata è necessario selezionare il "
                                            "file di backup con estensione .bkm, dopodiché fare "
                                            "clic sul pulsante Effettua ripristino.");
    p.domandaBackup = QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già "
                                     "presente una copia di backup del magazzino effettuata in data "
                                     "odierna.\r\n\r\nSi vuole sovrascrivere la copia "
                                     "esistente?");
    p.domandaRipristino = QStringLiteral("Attenzione: si sta per sovrascrivere il file di archivio "
                                         "attualmente in uso con la copia di backup selezionata."
                                         "\r\n\r\nSi vuole proprio sovrascrivere il file esistente?");
    const QString disco = QStringLiteral("Accertarsi che il dischetto sia stato inserito "
                                         "nell'apposito drive.");
    p.suggerimenti[0] = {disco,
                         QStringLiteral("Accertarsi che la cartella e il file di destinazione non "
                                        "siano protetti dalla scrittura."),
                         QStringLiteral("Accertarsi che il percorso della cartella di destinazione "
                                        "sia valido.")};
    p.suggerimenti[1] = {disco,
                         QStringLiteral("Accertarsi che la cartella del programma e il file di "
                                        "archivio attualmente in uso non siano protetti dalla "
                                        "scrittura."),
                         QStringLiteral("Accertarsi che il percorso del file di archivio sia "
                                        "valido.")};
    p.successoBackup = QStringLiteral("Creazione del file di backup effettuata con successo.");
    p.successoRipristino = QStringLiteral("File di backup ripristinato con successo.");
    p.svuota = [scheda] {
        if (scheda)
            scheda->SvuotaScheda();
    };
    p.titoloGuida = QStringLiteral("Copia di sicurezza dei dati");
    p.guida = {
        QStringLiteral("È buona norma copiare di tanto in tanto i file di archivio, per non "
                       "perdere i dati in caso di guasto o di cancellazione accidentale."),
        QStringLiteral("Il pulsante Backup delle finestre di lavoro apre questa procedura guidata "
                       "per ciascun archivio."),
        QStringLiteral("Per il backup si sceglie la cartella di destinazione con Seleziona "
                       "cartella e si conferma con Effettua backup; per cambiare cartella basta "
                       "premere di nuovo Seleziona cartella."),
        QStringLiteral("Per il ripristino si sceglie il file di backup nella sua cartella, "
                       "riconoscibile dall'estensione propria delle copie di ciascun archivio, e "
                       "si conferma con Effettua ripristino; per sceglierne un altro si usa il "
                       "pulsante Seleziona file."),
        QStringLiteral("Gli archivi anagrafici si trovano nella cartella del programma e hanno "
                       "estensione .EDB:"),
        QStringLiteral("   CLIENTI.EDB\r\n   MAGAZZINO.EDB"),
        QStringLiteral("La cartella del programma è quella in cui il programma è stato "
                       "installato."),
        QStringLiteral("Per trasferire i dati su un secondo computer basta copiarvi questi file "
                       "tramite la funzione di ripristino."),
    };
    return p;
}

void apriBackupMagazzino(frmMag *scheda)
{
    const shared::ParametriBackup p = parametriBackupMagazzino(scheda);
    shared::ProceduraGuidataBackup(p, scheda);
}

} // namespace articles
