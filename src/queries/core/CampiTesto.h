#pragma once
// Reading the fields of a stored invoice straight into a text being built,
// through the shared search's record view: one pass over the field's bytes,
// no text per field.
#include "invoices/core/RecordFattura.h"
#include "shared/core/Ricerca.h"

#include <QByteArrayView>
#include <QString>

namespace queries {

// Appends record field f (1-based), trimmed of blanks, decoded from the code page.
inline void aggiungiCampo(QString &out, QByteArrayView record, int f)
{
    shared::VistaRecord(record, invoices::kCampiFattura).aggiungi(out, f);
}

// True when field f holds more than blanks.
inline bool campoPresente(QByteArrayView record, int f)
{
    const storage::FieldDef &d = invoices::kCampiFattura[size_t(f - 1)];
    return d.offset + d.width <= record.size() && shared::campoPieno(record.sliced(d.offset, d.width));
}

} // namespace queries
