#include "articles/core/ArchivioMagazzino.h"

#include "platform/ProgramFolder.h"
#include "storage/RecordFile.h"

namespace articles {

QString percorsoArchivio() { return platform::programFile(QString::fromLatin1(kNomeArchivio)); }

qint64 contaSchede()
{
    storage::RecordFile f(percorsoArchivio(), kRecordArticoloLength);
    if (!f.open())
        return -1;
    return f.count();
}

bool leggiScheda(qint64 n, ValoriArticolo *valori)
{
    storage::RecordFile f(percorsoArchivio(), kRecordArticoloLength);
    if (!f.open() || n < 1 || n > f.count())
        return false;
    const QByteArray rec = f.read(n);
    if (rec.size() != kRecordArticoloLength)
        return false;
    *valori = leggiRecord(rec);
    return true;
}

Esito scriviScheda(qint64 n, const ValoriArticolo &valori)
{
    storage::RecordFile f(percorsoArchivio(), kRecordArticoloLength);
    if (!f.open())
        return Esito::Errore;
    if (!f.isWhole())
        return Esito::NonIntero;
    if (n < 1 || n > f.count() + 1)
        return Esito::FuoriIntervallo;
    return f.write(n, componiRecord(valori)) ? Esito::Fatto : Esito::Errore;
}

Esito eliminaScheda(qint64 k)
{
    qint64 count = 0;
    {
        storage::RecordFile f(percorsoArchivio(), kRecordArticoloLength);
        if (!f.open())
            return Esito::Errore;
        if (!f.isWhole())
            return Esito::NonIntero;
        count = f.count();
    }
    if (k < 1 || k > count)
        return Esito::FuoriIntervallo;
    return storage::deleteRecord(percorsoArchivio(), kRecordArticoloLength, k,
                                 QString::fromLatin1(kNomeTemporaneo))
               ? Esito::Fatto
               : Esito::Errore;
}

} // namespace articles
