#include "customers/BackupClienti.h"

#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"

namespace customers {

QString nomeBackupClienti(const QDate &data)
{
    return shared::nomeBackupDatato(QStringLiteral("Backup_Clienti_"), data, QStringLiteral(".bkc"));
}

shared::ParametriBackup parametriBackupClienti(frmScheda *scheda)
{
    shared::ParametriBackup p;
    p.nomeFile = QString::fromLatin1(kNomeArchivio);
    p.lunghezzaRecord = kRecordClienteLength;
    p.nomeBackup = nomeBackupClienti;
    p.filtroRipristino = QStringLiteral("Backup archivio clienti (*.bkc);;Tutti i file (*.*)");
    p.nomeIniziale = QStringLiteral("frmBakClienti");
    p.titoloIniziale = QStringLiteral("Gestione backup archivio clienti");
    p.nomePaginaBackup = QStringLiteral("frmBakClienti01");
    p.titoloBackup = QStringLiteral("Creazione backup archivio clienti");
    p.nomePaginaRipristino = QStringLiteral("frmRipClienti01");
    p.titoloRipristino = QStringLiteral("Ripristino backup archivio clienti");
    p.benvenuto = QStringLiteral("Benvenuti nella procedura guidata che vi consentirà di effettuare "
                                 "una copia di sicurezza dell'archivio clienti corrente o di "
                                 "ripristinare un file di backup creato in precedenza.");
    p.istruzioniScelta = QStringLiteral("Per continuare, selezionare una delle seguenti opzioni e "
                                        "premere il pulsante Avanti in fondo alla schermata.");
    p.opzioneBackup = QStringLiteral(" Effettua il backup dell'archivio clienti corrente. ");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di un archivio clienti "
                                         "creato precedentemente. ");
    p.misuraBackup = QStringLiteral("L'archivio clienti misura %1 byte e contiene %2 schede.");
    p.istruzioniBackup = QStringLiteral("Per effettuare il backup è necessario selezionare la "
                                        "cartella dove si vuole salvare la copia di sicurezza del "
                                        "file, dopodiché fare clic sul pulsante Effettua backup.");
    p.misuraRipristino = QStringLiteral("L'archivio clienti attualmente in uso misura %1 byte e "
                                        "contiene %2 schede.");
    p.istruzioniRipristino = QStringLiteral("Per effettuare il ripristino di una copia di sicurezza "
                                            "precedentemente salvata è necessario selezionare il "
                                            "file di backup con estensione .bkc, dopodiché fare "
                                            "clic sul pulsante Effettua ripristino.");
    p.domandaBackup = QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già "
                                     "presente una copia di backup dell'archivio clienti effettuata "
                                     "in data odierna.\r\n\r\nSi vuole sovrascrivere la copia "
                                     "esistente?");
    p.domandaRipristino = QStringLiteral("Attenzione: si sta per sovrascrivere il file di archivio "
                                         "attualmente in uso con la copia di backup selezionata."
                                         "\r\n\r\nSi vuole proprio sovrascrivere il file esistente?");
    // The hints for 71, 75 and 76 are the wizard's own (suggerimentiErroriFile).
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

void apriBackupClienti(frmScheda *scheda)
{
    const shared::ParametriBackup p = parametriBackupClienti(scheda);
    shared::ProceduraGuidataBackup(p, scheda);
}

} // namespace customers
