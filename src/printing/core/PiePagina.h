#pragma once
// The footer that every printed list ends with.
#include <QDateTime>
#include <QString>

namespace printing {

// "Scheda stampata in data dd/mm/yyyy alle ore hh:mm:ss." for the moment
// given (24-hour clock, leading zeros kept).
QString pieDiPaginaLista(const QDateTime &quando);

} // namespace printing
