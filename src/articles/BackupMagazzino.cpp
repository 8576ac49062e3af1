/*
 * Describes the article file to the shared backup wizard and starts it, adding a callback that
 * empties the open article card.
 */
#include "articles/BackupMagazzino.h"

#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"

namespace articles {

shared::ParametriBackup parametriBackupMagazzino(frmMag *scheda)
{
    shared::ParametriBackup p = shared::parametriBackupSchedario(
        {QString::fromLatin1(kNomeArchivio), kRecordArticoloLength, QStringLiteral("Backup_Magazzino_"),
         QStringLiteral("bkm"), QStringLiteral("Mag"), QStringLiteral("magazzino"),
         QStringLiteral("del magazzino"), QStringLiteral("Il magazzino"), QStringLiteral("un magazzino")});
    // Holds the bare pointer: null is skipped, but a card given here must outlive the copies of p.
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
