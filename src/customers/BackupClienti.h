#pragma once
// The backup and restore wizard of the customer file: the start page
// `frmBakClienti`, the backup page `frmBakClienti01` and the restore page
// `frmRipClienti01` of shared/ProceduraGuidataBackup.h.
#include "shared/ProceduraGuidataBackup.h"

namespace customers {

class frmScheda;

// The wizard's values for "Clienti.edb" (its backups named as
// "Backup_Clienti_5_3_2024.bkc"); a restore empties `scheda`.
shared::ParametriBackup parametriBackupClienti(frmScheda *scheda);
void apriBackupClienti(frmScheda *scheda);

} // namespace customers
