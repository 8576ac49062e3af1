/*
 * Lets the user pick a year archive and returns its path only after a trial read, so callers need
 * to check just for an empty string; the refusal message and the year caption live here too.
 */
#include "summaries/SceltaArchivio.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/ProgramFolder.h"
#include "summaries/core/TotaliPeriodo.h"


namespace summaries {

QString scegliArchivio(QWidget *parent)
{
    const QString percorso = platform::openFileName(
        parent, QStringLiteral("Selezionare un anno solare e premere Apri"),
        platform::programFolder(), QStringLiteral("Anno solare (*.iva)"));
    // A path that would not have fitted the dialog's buffer counts as cancelled.
    if (percorso.isEmpty() || percorso.size() > 255)
        return {};
    // Runs after the cancel test, so that closing the dialog never brings up the error message.
    if (!archivioLeggibile(percorso)) {
        segnalaArchivioNonValido(parent);
        return {};
    }
    return percorso;
}

void segnalaArchivioNonValido(QWidget *parent)
{
    platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                         platform::failures::errorTitle(),
                         QStringLiteral("L'anno solare selezionato non è un file valido."));
}

QString testoAnno(const QString &percorso)
{
    return QStringLiteral("Anno solare ") + invoices::annoDelPercorso(percorso);
}

} // namespace summaries
