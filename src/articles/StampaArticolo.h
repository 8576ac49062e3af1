#pragma once
// The printout of one article card on one page: a frame, the title with the
// code, fourteen labelled values in four blocks closed by rules, the notes and
// the footer with date and time. Placed in centimetres from the printable
// area: x0 = (21 - W) / 2 + 1, y0 = (28 - H) / 2 + 1.2.
#include "articles/core/RecordArticolo.h"

#include <QDateTime>
#include <QString>

namespace platform { class PrintJob; }

namespace articles {

// A left value longer than 60 characters prints as its first 60 and "...".
QString tagliaA60(const QString &testo);

// Prints the card (the boxes' texts, fields in file order) and ends the
// document. False when the printer failed; the job is then aborted.
bool stampaSchedaArticolo(platform::PrintJob &job, const ValoriArticolo &valori,
                          const QDateTime &quando = QDateTime::currentDateTime());

} // namespace articles
