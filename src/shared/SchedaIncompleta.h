#pragma once
// A card file (customers, articles) that ends with part of a card, left by an
// append cut off by a crash: the card windows name that cause, and a save sets
// the part aside with the user's consent as the year archive does
// (invoices/CodaIncompleta.h).
#include "storage/RecordLayout.h"

#include <QString>

class QWidget;

namespace shared {

// Asks over parent whether to keep the incomplete card of layout's file in a
// file beside it and cut it off. True when the file is whole again and the
// save may go on; false when the user said no or it failed (then said so).
bool separaSchedaIncompleta(QWidget *parent, const storage::RecordLayout &layout);

// Why a delete wrote nothing into such a file, and how to go on.
QString testoSchedaIncompleta(const storage::RecordLayout &layout);

} // namespace shared
