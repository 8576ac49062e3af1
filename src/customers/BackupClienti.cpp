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
    shared::ParametriBackup p = shared::parametriComuniBackup();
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
    p.opzioneBackup = QStringLiteral(" Effettua il backup dell'archivio clienti corrente. ");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di un archivio clienti "
                                         "creato precedentemente. ");
    p.misuraBackup = QStringLiteral("L'archivio clienti misura %1 byte e contiene %2 schede.");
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
    p.svuota = [scheda] {
        if (scheda)
            scheda->SvuotaScheda();
    };
    return p;
}

void apriBackupClienti(frmScheda *scheda)
{
    const shared::ParametriBackup p = parametriBackupClienti(scheda);
    shared::ProceduraGuidataBackup(p, scheda);
}

} // namespace customers
