#pragma once
// The plain part of the card windows (customers, articles): the card number
// their position label shows, and where the four browse buttons lead.
#include <QString>

namespace shared {

// The number of the card shown by a position label ("+8" gives 8; an empty
// label, a new card, gives 0).
qint64 numeroScheda(const QString &posizione);
// The position label's text of card n.
QString testoPosizione(qint64 n);

enum class Meta { Primo, Indietro, Avanti, Ultimo };
// The card a browse button leads to from the label's card, kept within 1 to
// `conteggio` (a file of at least one card).
qint64 schedaDellaMeta(Meta meta, const QString &posizione, qint64 conteggio);

} // namespace shared
