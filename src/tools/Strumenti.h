#pragma once
// The invoice editor's tools: deleting the invoice on screen, the backup
// wizard of the open year archive, and the letterhead logo.
#include <QString>

class frmFattura;

namespace tools {

// The editor's delete button: refuses an invoice not yet stored, otherwise
// shows line page 1 and asks through frmEliminaFatt.
void cmdElimina_Click(frmFattura &editor);
// The editor's backup button: the backup and restore wizard of the open year.
void cmdEuro_Click(frmFattura &editor);
// The editor's logo button: the letterhead logo window.
void cmdLogo_Click(frmFattura &editor);

// After record b was deleted: the editor shows the record before it (the
// first when b was 1), or a new invoice when the archive is empty.
void MostraFatturaPrecedente(frmFattura &editor, qint64 b);
// A new invoice with the next number proposed.
void PreparaNuovaFattura(frmFattura &editor);
// A new invoice without a number (after a restore).
void SvuotaFattura(frmFattura &editor);

} // namespace tools
