#pragma once
// The plain rules of the customer card: the save's confirmation, the web address completion and the links it opens.
#include "shared/core/Schede.h"

#include <QString>
#include <QUrl>

namespace customers {

// The text of the card number that lblPosizione shows.
using shared::testoPosizione;

// The save's confirmation: "La scheda n. 8 relativa al cliente Mario Rossi è
// stata inserita in archivio." and its variants.
QString confermaSalvataggio(bool nuova, const QString &posizione, const QString &cognome,
                            const QString &nome, const QString &azienda);

inline constexpr int kLimiteWeb = 100;

// The web box's completion on leaving it: trimmed; "http://" put in front
// unless it begins with "http://", "ftp://", "www." or "https://" (in any
// case). When the completed address would not fit the box, the box keeps the
// trimmed text: an address is never cut.
QString completaIndirizzoWeb(const QString &testo);

// The address the web button hands to the desktop: only http, https and ftp
// addresses ("www." ones as http); an invalid URL for anything else.
QUrl indirizzoDaAprire(const QString &testo);

} // namespace customers
