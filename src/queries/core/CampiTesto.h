#pragma once
// Reading the fields of a stored invoice straight into a text being built:
// one pass over the field's bytes, no text per field.
#include <QByteArrayView>
#include <QString>

namespace queries {

// The bytes of record field f (1-based) without the blanks at either end;
// empty for a record too short to hold it.
QByteArrayView campoSenzaSpazi(QByteArrayView record, int f);
// Appends field f, trimmed, decoded from the code page.
void aggiungiCampo(QString &out, QByteArrayView record, int f);

} // namespace queries
