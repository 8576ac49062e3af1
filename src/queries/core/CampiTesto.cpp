/*
 * Cuts a field out of a stored invoice without its outer blanks, and appends it to a text byte by
 * byte.
 */
#include "queries/core/CampiTesto.h"

#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"

namespace queries {

QByteArrayView campoSenzaSpazi(QByteArrayView record, int f)
{
    // Fields are numbered from 1, the table from 0.
    const storage::FieldDef &d = invoices::kCampiFattura[size_t(f - 1)];
    if (d.offset + d.width > record.size())
        return {};
    QByteArrayView b = record.sliced(d.offset, d.width);
    qsizetype i = 0, j = b.size();
    while (i < j && b[i] == ' ')
        ++i;
    while (j > i && b[j - 1] == ' ')
        --j;
    return b.sliced(i, j - i);
}

void aggiungiCampo(QString &out, QByteArrayView record, int f)
{
    for (char c : campoSenzaSpazi(record, f)) {
        // Where char is signed, 0xE0 would be negative and pass for ASCII without this cast.
        const auto b = static_cast<unsigned char>(c);
        out.append(b < 0x80 ? QChar(b) : platform::ansiChar(b));
    }
}

} // namespace queries
