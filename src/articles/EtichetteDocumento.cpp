#include "articles/EtichetteDocumento.h"

#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"
#include "storage/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>

namespace articles {

namespace {

// The ODF writer measures pictures in pixels of 96 to the inch.
double pixelOdf(double mm) { return mm / 25.4 * 96; }

} // namespace

bool scriviDocumentoEtichette(const QString &percorso, const QImage &etichetta,
                              double larghezzaMm, double altezzaMm, int copie)
{
    QTextDocument doc;
    QFont font{QString::fromLatin1(kCarattereEtichette)};
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    const QUrl nome(QString::fromLatin1(kNomeImmagineEtichetta));
    doc.addResource(QTextDocument::ImageResource, nome, etichetta);

    QTextCursor c(&doc);
    // The family is named on every run, the pictures' too. The ODF writer
    // reads the family from the older single-family property only, and writes
    // "Sans" for a run without it.
    QTextCharFormat carattere;
    carattere.setFont(font);
    carattere.setProperty(QTextFormat::OldFontFamily, font.family());
    c.setBlockCharFormat(carattere);
    c.setCharFormat(carattere);
    c.insertBlock(QTextBlockFormat(), carattere);
    QTextImageFormat img;
    img.merge(carattere);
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
    storage::removeLeftoverTemps(QFileInfo(percorso).absolutePath(), QLatin1String(kEstensioneDocumento));
    return storage::replaceFile(percorso, bytes);
}

EsitoEtichette esportaEtichette(const QImage &etichetta, double larghezzaMm, double altezzaMm,
                                int copie, const QString &documento)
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
    QImage letta;
    if (!storage::replaceFile(bmp, bytes) || !letta.load(bmp, "BMP"))
        return EsitoEtichette::ErroreImmagine;
    if (!scriviDocumentoEtichette(documento, letta, larghezzaMm, altezzaMm, copie))
        return EsitoEtichette::ErroreDocumento;
    QFile::remove(bmp);
    // Only a program for OpenDocument texts itself, never one of a parent
    // type (an archive manager takes any zip file).
    if (!platform::canOpenType(QLatin1String(kTipoDocumentoTesto)))
        return EsitoEtichette::NessunProgramma;
    if (!platform::openDocument(documento))
        return EsitoEtichette::ErroreApertura;
    return EsitoEtichette::Fatto;
}

} // namespace articles
