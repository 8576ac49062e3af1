#pragma once
// The backup and restore wizard of the article file.
#include "shared/ProceduraGuidataBackup.h"

namespace articles {

class frmMag;

// The wizard's values for "Magazzino.edb"; a restore empties `scheda`.
shared::ParametriBackup parametriBackupMagazzino(frmMag *scheda);
// "Backup_Magazzino_5_3_2024.bkm".
QString nomeBackupMagazzino(const QDate &data);
void apriBackupMagazzino(frmMag *scheda);

} // namespace articles
