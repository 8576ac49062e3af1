#include "articles/EtichetteDocumento.h"

#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"
#include "storage/SafeWrite.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>

namespace articles {

namespace {

// The ODF writer measures pictures in pixels of 96 to the inch.
double pixelOdf(double mm) { return mm / 25.4 * 96; }

QString nuovoDocumento()
{
    QTemporaryFile riserva(QDir::temp().filePath(QStringLiteral("Etichette_XXXXXX.odt")));
    riserva.setAutoRemove(false);
    if (!riserva.open())
        return {};
    return riserva.fileName();
}

} // namespace

bool scriviDocumentoEtichette(const QString &percorso, const QImage &etichetta,
                              double larghezzaMm, double altezzaMm, int copie)
{
    QTextDocument doc;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    const QUrl nome(QStringLiteral("Barcode.bmp"));
    doc.addResource(QTextDocument::ImageResource, nome, etichetta);

    QTextCursor c(&doc);
    QTextCharFormat carattere;
    carattere.setFont(font);
    c.setBlockCharFormat(carattere);
    c.setCharFormat(carattere);
    c.insertBlock(QTextBlockFormat(), carattere);
    QTextImageFormat img;
    img.setName(nome.toString());
    img.setWidth(pixelOdf(larghezzaMm));
    img.setHeight(pixelOdf(altezzaMm));
    // Equal neighbouring formats would merge into one run, which the writer
    // does not take for pictures: each label's format differs by a mark.
    for (int i = 0; i < copie; ++i) {
        img.setProperty(QTextFormat::UserProperty, i);
        c.insertImage(img);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc))
        return false;
    buffer.close();
    return storage::replaceFile(percorso, bytes);
}

EsitoEtichette esportaEtichette(const QImage &etichetta, double larghezzaMm, double altezzaMm,
                                int copie, QString *documento)
{
    const QString bmp = platform::programFile(QLatin1String(kNomeImmagineEtichetta));
    struct Rimuovi {
        QString percorso;
        ~Rimuovi() { QFile::remove(percorso); }
    } rimuovi{bmp};

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!etichetta.save(&buffer, "BMP"))
            return EsitoEtichette::ErroreImmagine;
    }
    const bool scritta = storage::replaceFile(bmp, bytes);
    if (!platform::canOpenType(QLatin1String(kTipoDocumentoTesto)))
        return EsitoEtichette::NonInstallato;
    QImage letta;
    if (!scritta || !letta.load(bmp, "BMP"))
        return EsitoEtichette::ErroreImmagine;

    const QString percorso = nuovoDocumento();
    if (percorso.isEmpty() ||
        !scriviDocumentoEtichette(percorso, letta, larghezzaMm, altezzaMm, copie)) {
        if (!percorso.isEmpty())
            QFile::remove(percorso);
        return EsitoEtichette::ErroreDocumento;
    }
    if (documento)
        *documento = percorso;
    QFile::remove(bmp);
    if (!platform::openDocument(percorso))
        return EsitoEtichette::ErroreApertura;
    return EsitoEtichette::Fatto;
}

} // namespace articles
