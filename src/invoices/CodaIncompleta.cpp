/*
 * Asks whether the partial record at the end of an archive may be moved to a file of its own, has
 * the archive do it, and reports a failure. The archive is left alone until the user says yes.
 */
#include "invoices/CodaIncompleta.h"

#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "storage/RecordArchive.h"

#include <QApplication>

namespace invoices {

bool separaCodaIncompleta(QWidget *parent, storage::RecordArchive &archivio, const NomiArchivio &nomi)
{
    // The numbers become strings because this form of arg() takes only strings; it fills all the
    // places in one pass. With prosegui empty and uno "fattura", the question ends in "e salvare
    // la fattura".
    const platform::Answer a = platform::messageBox(
        parent, platform::Icon::Exclamation, platform::Buttons::YesNo, QStringLiteral("Archivio incompleto"),
        QStringLiteral("%1 termina con una %2 incompleta (%3 byte), lasciata da un salvataggio "
                       "interrotto. Le %4 %5 complete sono intatte.\n\n"
                       "Si desidera conservare la parte incompleta in un file a parte, toglierla "
                       "dall'archivio %6?")
            .arg(nomi.archivio, nomi.uno, QString::number(archivio.partialTail()),
                 QString::number(archivio.count()), nomi.tanti,
                 nomi.prosegui.isEmpty() ? QStringLiteral("e salvare la ") + nomi.uno : nomi.prosegui));
    if (a != platform::Answer::Yes)
        return false;
    // An empty result means that the tail was not set aside.
    if (!archivio.setAsidePartialTail().isEmpty())
        return true;
    QApplication::beep();
    // The caller's own words win; without them the text says that a record of kind uno was not
    // saved.
    platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                         platform::failures::errorTitle(),
                         platform::failures::tailNotSetAside(
                             nomi.nonFatto.isEmpty() ? platform::failures::recordNotSaved(nomi.uno)
                                                     : nomi.nonFatto));
    return false;
}

} // namespace invoices
