#pragma once
// Shows stored invoice n of the editor's open archive in the editor: line
// page 1, the 183 document fields trimmed, then lblPosizione. The record is
// read whole before anything is written: false, with the editor unchanged,
// when it cannot be read.
#include <QtGlobal>

class frmFattura;

namespace queries {

bool mostraFatturaNellEditor(frmFattura &editor, qint64 n);

} // namespace queries
