#include "app/core/Avvio.h"

#include "articles/core/Ean13.h"
#include "articles/core/RecordArticolo.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"

namespace app {

QStringList fileDiCompattazione()
{
    QStringList nomi;
    for (const storage::RecordLayout *l :
         {&customers::kLayoutCliente, &articles::kLayoutArticolo, &invoices::kLayoutFattura})
        nomi.append(QString::fromLatin1(l->tempName));
    return nomi;
}

QStringList fileLasciatiDaUnaChiusura()
{
    return fileDiCompattazione() << QString::fromLatin1(articles::kNomeImmagineEtichetta);
}

void pulisciCartellaProgramma()
{
    storage::cleanUpFolder(platform::programFolder(), fileLasciatiDaUnaChiusura());
}

} // namespace app
