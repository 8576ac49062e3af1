#include "customers/core/ArchivioClienti.h"

#include "platform/core/ProgramFolder.h"
#include "storage/RecordFile.h"

namespace customers {

QString percorsoArchivio() { return platform::programFile(QString::fromLatin1(kNomeArchivio)); }

qint64 contaSchede()
{
    storage::RecordFile f(percorsoArchivio(), kRecordClienteLength);
    if (!f.open())
        return -1;
    return f.count();
}

bool leggiScheda(qint64 n, ValoriCliente *valori)
{
    storage::RecordFile f(percorsoArchivio(), kRecordClienteLength);
    if (!f.openReadOnly() || n < 1 || n > f.count())
        return false;
    const QByteArray rec = f.read(n);
    if (rec.size() != kRecordClienteLength)
        return false;
    *valori = leggiRecord(rec);
    return true;
}

Esito scriviScheda(qint64 n, const ValoriCliente &valori)
{
    storage::RecordFile f(percorsoArchivio(), kRecordClienteLength);
    if (!f.open())
        return Esito::Errore;
    if (!f.isWhole())
        return Esito::NonIntero;
    if (n < 1 || n > f.count() + 1)
        return Esito::FuoriIntervallo;
    const qint64 before = f.size();
    if (f.write(n, componiRecord(valori)))
        return Esito::Fatto;
    // An append that failed part-way leaves no piece of a card behind.
    if (f.size() > before && n > before / kRecordClienteLength) {
        f.close();
        QFile file(percorsoArchivio());
        file.resize(before);
    }
    return Esito::Errore;
}

Esito eliminaScheda(qint64 k)
{
    qint64 count = 0;
    {
        storage::RecordFile f(percorsoArchivio(), kRecordClienteLength);
        if (!f.openReadOnly())
            return Esito::Errore;
        if (!f.isWhole())
            return Esito::NonIntero;
        count = f.count();
    }
    if (k < 1 || k > count)
        return Esito::FuoriIntervallo;
    return storage::deleteRecord(percorsoArchivio(), kRecordClienteLength, k,
                                 QString::fromLatin1(kNomeTemporaneo))
               ? Esito::Fatto
               : Esito::Errore;
}

} // namespace customers
