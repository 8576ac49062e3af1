#include "articles/core/Tipologie.h"

#include "articles/core/ArchivioMagazzino.h"
#include "shared/core/Ricerca.h"
#include "storage/RecordArchive.h"

#include <QFileInfo>
#include <QSet>

namespace articles {

QStringList caricaTipologie(const QString &percorso)
{
    // Opening the file as the card window does creates it when it is missing.
    if (!QFileInfo::exists(percorso))
        storage::RecordArchive(percorso, kLayoutArticolo).open();

    QStringList tipi;
    QSet<QString> chiavi;     // the types found, folded to one case
    QSet<QByteArray> visti;   // the stored spellings already handled
    QString testo;
    // A read that fails part-way keeps the types found before it.
    storage::scanRecords(percorso, kLayoutArticolo, [&](const storage::RecordView &r) {
        const QByteArrayView tipo = storage::trimBlanks(r.fieldBytes(campo::Tipologia));
        if (tipo.isEmpty())
            return true;
        // Most cards repeat a spelling already seen: skip them on their bytes.
        const QByteArray grezzo = QByteArray::fromRawData(tipo.data(), tipo.size());
        if (visti.contains(grezzo))
            return true;
        visti.insert(QByteArray(tipo.data(), tipo.size()));
        r.field(campo::Tipologia, testo);
        const QString chiave = testo.toCaseFolded();
        if (!chiavi.contains(chiave)) {
            chiavi.insert(chiave);
            tipi.append(testo);
        }
        return true;
    });
    shared::ordinaRighe(tipi);
    return tipi;
}

QStringList caricaTipologie() { return caricaTipologie(percorsoArchivio()); }

} // namespace articles
