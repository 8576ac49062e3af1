/*
 * Reads an invoice from the archive named by the editor's file label into a local copy, then fills
 * the window from it.
 */
#include "queries/MostraFattura.h"

#include "invoices/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Numbers.h"

#include <QLabel>

namespace queries {

bool mostraFatturaNellEditor(frmFattura &editor, qint64 n)
{
    const QString path = editor.lblFile->text().trimmed();
    if (path.isEmpty() || n < 1)
        return false;
    invoices::ArchivioAnnuale archivio(path);
    invoices::ValoriFattura values;
    // The chain stops at the first failure: with 5 invoices stored, n = 6 is never read.
    const bool letto = archivio.apri() && n <= archivio.conteggio() && archivio.leggi(n, &values);
    archivio.chiudi();
    if (!letto)
        return false;
    editor.showLinePage(1);
    editor.caricaValori(values);
    editor.lblPosizione->setText(platform::numberWithSign(n));
    return true;
}

} // namespace queries
