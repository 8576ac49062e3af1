#include "articles/core/Tipologie.h"

#include "articles/core/ArchivioMagazzino.h"
#include "shared/core/Ricerca.h"
#include "storage/RecordArchive.h"

#include <QFileInfo>
#include <QSet>
#include <array>

namespace articles {

QStringList caricaTipologie(const QString &percorso, bool *letto)
{
    // Opening the file as the card window does creates it when it is missing.
    if (!QFileInfo::exists(percorso))
        storage::RecordArchive(percorso, kLayoutArticolo).open();

    QStringList tipi;
    // The types found, as stored bytes in upper case: one type whatever the
    // case of its letters, accented ones included, compared without decoding.
    QSet<QByteArray> chiavi;
    QSet<QByteArray> visti; // the stored spellings already handled
    QByteArray chiave;
    std::array<char, 256> maiuscola;
    for (int b = 0; b < 256; ++b)
        maiuscola[size_t(b)] = char(storage::upperAnsi((unsigned char)b));
    // A read that fails part-way keeps the types found before it.
    const bool tutto = storage::scanRecords(percorso, kLayoutArticolo, [&](const storage::RecordView &r) {
        const QByteArrayView tipo = storage::trimBlanks(r.fieldBytes(campo::Tipologia));
        if (tipo.isEmpty())
            return true;
        // Most cards repeat a spelling already seen: skip them on their bytes.
        const QByteArray grezzo = QByteArray::fromRawData(tipo.data(), tipo.size());
        if (visti.contains(grezzo))
            return true;
        visti.insert(QByteArray(tipo.data(), tipo.size()));
        chiave.resize(tipo.size());
        char *c = chiave.data();
        for (qsizetype i = 0; i < tipo.size(); ++i)
            c[i] = maiuscola[(unsigned char)tipo[i]];
        if (!chiavi.contains(chiave)) {
            chiavi.insert(chiave);
            tipi.append(storage::decodeField(tipo));
        }
        return true;
    });
    if (letto)
        *letto = tutto;
    shared::ordinaRighe(tipi);
    return tipi;
}

QStringList caricaTipologie(bool *letto) { return caricaTipologie(percorsoArchivio(), letto); }

} // namespace articles
