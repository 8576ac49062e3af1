#include "articles/EtichetteDocumento.h"
#include "platform/PictureFile.h"

#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"
#include "storage/SafeWrite.h"

#include <QBuffer>
#include <QFileInfo>

namespace articles {

bool scriviDocumentoEtichette(const QString &percorso, const QImage &etichetta,
                              double larghezzaMm, double altezzaMm, int copie)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!etichetta.save(&buffer, "PNG"))
        return false;
    buffer.close();
    storage::removeLeftoverTemps(QFileInfo(percorso).absolutePath(), QLatin1String(kEstensioneDocumento));
    return static_cast<bool>(storage::replaceFile(percorso, pacchettoEtichette(png, larghezzaMm, altezzaMm, copie)));
}

EsitoEtichette esportaEtichette(const QImage &etichetta, double larghezzaMm, double altezzaMm,
                                int copie, const QString &documento)
{
    const QString bmp = platform::programFile(QLatin1String(kNomeImmagineEtichetta));
    const storage::RemovedAtExit rimuovi(bmp);

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!etichetta.save(&buffer, "BMP"))
            return EsitoEtichette::ErroreImmagine;
    }
    QImage letta;
    if (!storage::replaceFile(bmp, bytes) || (letta = platform::readPicture(bmp)).isNull())
        return EsitoEtichette::ErroreImmagine;
    if (!scriviDocumentoEtichette(documento, letta, larghezzaMm, altezzaMm, copie))
        return EsitoEtichette::ErroreDocumento;
    // The picture is in the document now: one that cannot go yet is tried
    // again as this ends (rimuovi), then left to the next start's clean-up.
    storage::ignoreFailure(storage::removeFile(bmp));
    // Only a program for OpenDocument texts itself, never one of a parent
    // type (an archive manager takes any zip file).
    if (!platform::canOpenType(QLatin1String(kTipoDocumentoTesto)))
        return EsitoEtichette::NessunProgramma;
    if (!platform::openDocument(documento))
        return EsitoEtichette::ErroreApertura;
    return EsitoEtichette::Fatto;
}

} // namespace articles
