/*
 * Saves a card by counting the cards in the file, deriving the number to write from that count and
 * writing; when the file ends in part of a card, that part is set aside and the write is tried
 * again. The same outcome values also choose the text for a failed deletion.
 */
#include "shared/SalvaScheda.h"

#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "shared/SchedaIncompleta.h"
#include "shared/core/Schede.h"
#include "storage/RecordArchive.h"

#include <QApplication>

namespace shared {

EsitoSalvataggio salvaScheda(QWidget *finestra, const storage::RecordLayout &layout, qint64 posizione,
                             const QStringList &valori, const std::function<void(qint64)> &mostraPosizione,
                             int *errore)
{
    const bool nuova = posizione == 0;
    const qint64 c = contaSchede(layout, errore);
    if (c < 0)
        return EsitoSalvataggio::Fallito;
    // With 7 cards in the file, a new card becomes number 8, while a shown position of 8 is
    // refused below.
    const qint64 n = nuova ? c + 1 : posizione;
    if (!nuova && (n < 1 || n > c)) {
        QApplication::beep();
        platform::messageBox(finestra, platform::Icon::Exclamation, platform::Buttons::Ok,
                             platform::failures::errorTitle(), platform::failures::changesNotSaved());
        mostraPosizione(0);
        return EsitoSalvataggio::Fermato;
    }
    Esito e = scriviScheda(layout, n, valori, errore);
    if (e == Esito::NonIntero) {
        if (!separaSchedaIncompleta(finestra, layout))
            return EsitoSalvataggio::Fermato;
        // Tried again only once: a second NonIntero ends as Fallito.
        e = scriviScheda(layout, n, valori, errore);
    }
    if (e != Esito::Fatto)
        return EsitoSalvataggio::Fallito;
    if (nuova)
        mostraPosizione(n);
    return EsitoSalvataggio::Fatto;
}

QString motivoNonEliminata(const storage::RecordLayout &layout, Esito esito, int errore)
{
    if (esito == Esito::NonIntero)
        return testoSchedaIncompleta(layout);
    // Only Errore has a system cause to look up; an empty cause, whether from another outcome or
    // from the lookup itself, falls back to the protected archive text.
    const QString causa =
        esito == Esito::Errore
            ? platform::failures::recordNotDeletedCause(storage::programFilePath(layout), errore,
                                                         QString::fromLatin1(layout.tempName))
            : QString();
    return causa.isEmpty() ? platform::failures::archiveProtected() : causa;
}

} // namespace shared
