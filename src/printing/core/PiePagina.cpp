/*
 * Builds the dated closing sentence of a printed list from the moment the caller passes, without
 * reading the clock.
 */
#include "printing/core/PiePagina.h"

namespace printing {

QString pieDiPaginaLista(const QDateTime &quando)
{
    return QStringLiteral("Scheda stampata in data ") +
           quando.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ore ") +
           quando.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(".");
}

} // namespace printing
