#pragma once
// Whether a field of a stored invoice holds anything.
#include "invoices/core/RecordFattura.h"
#include "storage/Fields.h"

#include <QByteArrayView>

namespace queries {

// True when field f holds more than blanks.
inline bool campoPresente(QByteArrayView record, int f)
{
    return !storage::trimBlanks(invoices::kLayoutFattura.fieldBytes(record, f)).isEmpty();
}

} // namespace queries
