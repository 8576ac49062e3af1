/*
 * Fits the invoices' set-aside of an incomplete tail to card files, handing it an open archive and
 * the words for a card, and builds the message for a deletion stopped by such a tail.
 */
#include "shared/SchedaIncompleta.h"

#include "invoices/CodaIncompleta.h"
#include "storage/RecordArchive.h"

namespace shared {

namespace {
// Ends without a space or full stop, since testoSchedaIncompleta continues the sentence with text
// that brings its own leading space.
QString nomeFile(const storage::RecordLayout &layout)
{
    return QStringLiteral("Il file di archivio ") + QString::fromLatin1(layout.fileName);
}
} // namespace

bool separaSchedaIncompleta(QWidget *parent, const storage::RecordLayout &layout)
{
    // A file that cannot be opened for writing fails in the set-aside, which
    // says so.
    storage::RecordArchive a(layout);
    a.open();
    return invoices::separaCodaIncompleta(parent, a,
                                          {nomeFile(layout), QStringLiteral("scheda"), QStringLiteral("schede"),
                                           {}, {}});
}

QString testoSchedaIncompleta(const storage::RecordLayout &layout)
{
    return nomeFile(layout) +
           QStringLiteral(" termina con una scheda incompleta, lasciata da un salvataggio interrotto: "
                          "nessun dato è stato cancellato.\r\n\r\nSalvando una scheda si potrà mettere "
                          "da parte la parte incompleta; poi si potrà ripetere la cancellazione.");
}

} // namespace shared
