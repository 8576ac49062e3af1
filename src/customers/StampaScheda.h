#pragma once
// The printout of one customer card: heading, one labelled row per field,
// the notes and the identity document word-wrapped, footer.
#include "customers/core/RecordCliente.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform { class PrintJob; }

namespace customers {

inline constexpr int kMaxRigheTesto = 100;

// Removes the first word (blanks only separate words) from `testo` and
// returns it; `testo` keeps the rest, trimmed.
QString PrimaParola(QString &testo);
// The text lines of a multi-line text: split at each line feed, a carriage
// return before it dropped; an empty text gives one empty line; a final
// line feed opens no further line.
QStringList righeDiTesto(const QString &testo);
// The printed lines of one text line, word-wrapped to `larghezza` as measured
// by `misura`.
QStringList aCapo(const QString &riga, double larghezza,
                  const std::function<double(const QString &)> &misura);

enum class EsitoStampa { Fatto, TroppeRighe, Errore };

// Prints the card on the job; checks the notes' and document's line counts
// before anything is printed.
EsitoStampa stampaScheda(platform::PrintJob &job, const ValoriCliente &valori);

} // namespace customers
