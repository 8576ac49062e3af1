#pragma once
// The backup and restore wizard of the article file: the start page
// `frmBakMag`, the backup page `frmBakMag01` and the restore page
// `frmRipMag01` of shared/ProceduraGuidataBackup.h.
#include "shared/ProceduraGuidataBackup.h"

namespace articles {

class frmMag;

// The wizard's values for "Magazzino.edb" (its backups named as
// "Backup_Magazzino_5_3_2024.bkm"); a restore empties `scheda`.
shared::ParametriBackup parametriBackupMagazzino(frmMag *scheda);
void apriBackupMagazzino(frmMag *scheda);

} // namespace articles
