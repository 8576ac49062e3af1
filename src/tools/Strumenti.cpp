/*
 * Carries out the editor's delete, backup and logo commands and puts the editor in order after a
 * deletion. The delete command opens a confirmation window, which removes the record and then
 * calls MostraFatturaPrecedente() itself, so the command does not look at the window's result.
 */
#include "tools/Strumenti.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "tools/BackupFatture.h"
#include "tools/core/Eliminazione.h"
#include "tools/frmEliminaFatt.h"
#include "tools/frmLogo.h"

namespace tools {

void cmdElimina_Click(frmFattura &editor)
{
    if (!editor.fatturaArchiviata()) {
        platform::messageBox(&editor, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Operazione non applicabile"),
                             QStringLiteral("La cancellazione può essere applicata soltanto ad una "
                                            "fattura già presente in archivio.\r\n\r\nSe si vuole "
                                            "semplicemente vuotare tutti i campi di testo, fare clic "
                                            "su Nuovo."));
        return;
    }
    editor.mostraPagina(1);
    frmEliminaFatt dlg(editor);
    platform::execModal(&dlg);
}

void MostraFatturaPrecedente(frmFattura &editor, qint64 b)
{
    qint64 rimasti = 0;
    {
        // The inner block ends the archive object's life before the editor is asked to read a
        // record. If opening fails, rimasti stays 0 and a new invoice is prepared.
        invoices::ArchivioAnnuale archivio(editor.archivioAperto());
        if (archivio.openReadOnly())
            rimasti = archivio.count();
    }
    // With 4 records left, b = 5 gives 4 and b = 1 gives 1; with none left the result is 0.
    const qint64 n = recordDaMostrare(b, rimasti);
    if (n < 1 || !editor.mostraRecord(n))
        PreparaNuovaFattura(editor);
}

void PreparaNuovaFattura(frmFattura &editor)
{
    editor.svuotaDocumento();
    editor.mostraNumero(editor.numeroAutomatico());
}

void SvuotaFattura(frmFattura &editor) { editor.svuotaDocumento(); }

void cmdEuro_Click(frmFattura &editor)
{
    const shared::ParametriBackup p = parametriBackupFatture(editor);
    shared::ProceduraGuidataBackup(p, &editor);
}

void cmdLogo_Click(frmFattura &editor)
{
    frmLogo dlg(&editor);
    platform::execModal(&dlg);
}

} // namespace tools
