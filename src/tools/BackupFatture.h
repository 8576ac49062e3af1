#pragma once
// The backup and restore wizard of the open year archive: the start page
// `frmBakFatt00`, the backup page `frmBakFatt01` and the restore page
// `frmRipFatt01` of shared/ProceduraGuidataBackup.h.
#include "shared/ProceduraGuidataBackup.h"

class frmFattura;

namespace tools {

// "Fatture_anno_2024.bak".
QString nomeBackupFatture(const QString &anno);
// The wizard's values for the editor's year; a restore empties the editor.
shared::ParametriBackup parametriBackupFatture(frmFattura &editor);

} // namespace tools
