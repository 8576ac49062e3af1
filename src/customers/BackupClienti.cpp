/*
 * Fills the shared backup wizard's parameters with the customer file's name, record length, backup
 * naming and wording, and opens the wizard over the card window.
 */
#include "customers/BackupClienti.h"

#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"

namespace customers {

shared::ParametriBackup parametriBackupClienti(frmScheda *scheda)
{
    shared::ParametriBackup p = shared::parametriBackupSchedario(
        {QString::fromLatin1(kNomeArchivio), kRecordClienteLength, QStringLiteral("Backup_Clienti_"),
         QStringLiteral("bkc"), QStringLiteral("Clienti"), QStringLiteral("archivio clienti"),
         QStringLiteral("dell'archivio clienti"), QStringLiteral("L'archivio clienti"),
         QStringLiteral("un archivio clienti")});
    // The card window is optional, hence the null test. The pointer is captured as it is, so a
    // non-null window must outlive these parameters.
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
