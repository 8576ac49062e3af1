#pragma once
// The backup and restore wizard of the open year archive.
#include "shared/ProceduraGuidataBackup.h"

class frmFattura;

namespace tools {

// "Fatture_anno_2024.bak".
QString nomeBackupFatture(const QString &anno);
// The wizard's values for the editor's year; a restore empties the editor.
shared::ParametriBackup parametriBackupFatture(frmFattura &editor);

} // namespace tools
