#pragma once
// Reading the fields of a stored invoice straight into a text being built,
// through the shared search's field appender: one pass over the field's
// bytes, no text per field.
#include "invoices/core/RecordFattura.h"
#include "shared/core/Ricerca.h"

#include <QByteArrayView>
#include <QString>

namespace queries {

// Appends record field f (1-based), trimmed of blanks, decoded from the code page.
inline void aggiungiCampo(QString &out, QByteArrayView record, int f)
{
    shared::aggiungiCampo(out, storage::RecordView(record, invoices::kLayoutFattura, 0), f);
}

// True when field f holds more than blanks.
inline bool campoPresente(QByteArrayView record, int f)
{
    return !storage::RecordView(record, invoices::kLayoutFattura, 0).isBlank(f);
}

} // namespace queries
