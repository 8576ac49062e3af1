#pragma once
// The printout of the invoice search list: landscape, a title with the year,
// every line of the list as shown, the count and the footer with the date and
// time of printing; lines that do not fit go on on new pages.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace queries {

enum class EsitoStampa { Stampata, Annullata, Fallita };

// Prints on the default printer. A failing job is aborted; Annullata when the
// user gave up before anything was printed (nothing to report).
EsitoStampa stampaElencoFatture(const QString &anno, const QStringList &righe,
                                const QDateTime &quando = QDateTime::currentDateTime());

} // namespace queries
