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
    shared::ParametriBackup p = shared::parametriComuniBackup();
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
    p.opzioneBackup = QStringLiteral(" Effettua il backup del magazzino corrente. ");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di un magazzino creato "
                                         "precedentemente. ");
    p.misuraBackup = QStringLiteral("Il magazzino misura %1 byte e contiene %2 schede.");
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
    p.svuota = [scheda] {
        if (scheda)
            scheda->SvuotaScheda();
    };
    return p;
}

void apriBackupMagazzino(frmMag *scheda)
{
    const shared::ParametriBackup p = parametriBackupMagazzino(scheda);
    shared::ProceduraGuidataBackup(p, scheda);
}

} // namespace articles
