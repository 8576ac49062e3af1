/*
 * Builds an OpenDocument text package in memory: content, styles and manifest are written as XML,
 * then zipped together with the label picture. The two document parts start through inizia(),
 * which leaves the root element open for the caller to fill, and take their text properties from
 * carattere(). The parts refer to each other by name, through the picture's path, the paragraph
 * style and the font face, so these names are shared constants. The label's size comes from the
 * arguments, not from the PNG.
 */
#include "articles/core/PacchettoEtichette.h"

#include "storage/ZipArchive.h"

#include <QXmlStreamWriter>

namespace articles {
namespace {

// These namespace names are fixed by the OpenDocument format. Readers match on them and not on the
// prefixes, so a changed character makes the elements unknown.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString kVersione = QStringLiteral("1.2");
// Used as the link in the content, as the manifest entry and as the name in the package; the
// picture is found only while all three agree.
const QString kImmagine = QStringLiteral("Pictures/Etichetta.png");
const QString kStileParagrafo = QStringLiteral("P1");

// An inch is 72 points or 25.4 mm, so 50.8 mm gives "144.000pt". QString::number() writes a
// decimal point whatever the user's locale, as the format requires.
QString punti(double mm) { return QString::number(mm * 72 / 25.4, 'f', 3) + QStringLiteral("pt"); }

void inizia(QXmlStreamWriter &x, const QString &radice)
{
    x.writeStartDocument();
    // Declared before the root element is started, so the writer puts the declarations on the root
    // and they hold for the whole part. The first entry spells out std::pair because the type of
    // the list is deduced from it.
    for (const auto &[prefisso, ns] : {std::pair{"office", kOffice}, {"style", kStyle}, {"text", kText},
                                       {"draw", kDraw}, {"fo", kFo}, {"svg", kSvg}, {"xlink", kXlink}})
        x.writeNamespace(ns, QString::fromLatin1(prefisso));
    x.writeStartElement(kOffice, radice);
    x.writeAttribute(kOffice, QStringLiteral("version"), kVersione);
    x.writeStartElement(kOffice, QStringLiteral("font-face-decls"));
    // An empty element takes the attributes written right after it and closes itself, so it has no
    // writeEndElement() of its own.
    x.writeEmptyElement(kStyle, QStringLiteral("font-face"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QString::fromLatin1(kCarattereEtichette));
    x.writeAttribute(kSvg, QStringLiteral("font-family"), QString::fromLatin1(kCarattereEtichette));
    x.writeAttribute(kStyle, QStringLiteral("font-family-generic"), QStringLiteral("swiss"));
    x.writeAttribute(kStyle, QStringLiteral("font-pitch"), QStringLiteral("variable"));
    // Closes the font declarations only; the root stays open.
    x.writeEndElement();
}

// The text style of every paragraph.
void carattere(QXmlStreamWriter &x)
{
    x.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
    // Refers to the face declared in inizia() by its name, so both places must use the same
    // constant.
    x.writeAttribute(kStyle, QStringLiteral("font-name"), QString::fromLatin1(kCarattereEtichette));
    x.writeAttribute(kFo, QStringLiteral("font-family"), QString::fromLatin1(kCarattereEtichette));
    x.writeAttribute(kFo, QStringLiteral("font-size"), QString::number(kPuntiEtichette) + QStringLiteral("pt"));
}

QByteArray stili()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    inizia(x, QStringLiteral("document-styles"));
    x.writeStartElement(kOffice, QStringLiteral("styles"));
    x.writeStartElement(kStyle, QStringLiteral("default-style"));
    x.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    carattere(x);
    x.writeEndElement();
    // The content's paragraph style names "Standard" as its parent, so this style has to exist
    // under that name.
    x.writeStartElement(kStyle, QStringLiteral("style"));
    x.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    carattere(x);
    x.writeEndElement();
    x.writeEndElement(); // styles
    // Also closes the root element that inizia() left open.
    x.writeEndDocument();
    return out;
}

QByteArray contenuto(double larghezzaMm, double altezzaMm, int copie)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    inizia(x, QStringLiteral("document-content"));
    x.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    x.writeStartElement(kStyle, QStringLiteral("style"));
    x.writeAttribute(kStyle, QStringLiteral("name"), kStileParagrafo);
    // An automatic style belongs to the content part and is what the paragraphs below refer to by
    // name.
    x.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeAttribute(kStyle, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
    carattere(x);
    x.writeEndElement();
    x.writeEndElement(); // automatic-styles
    x.writeStartElement(kOffice, QStringLiteral("body"));
    x.writeStartElement(kOffice, QStringLiteral("text"));
    x.writeEmptyElement(kText, QStringLiteral("p"));
    x.writeAttribute(kText, QStringLiteral("style-name"), kStileParagrafo);
    x.writeStartElement(kText, QStringLiteral("p"));
    x.writeAttribute(kText, QStringLiteral("style-name"), kStileParagrafo);
    // With no copies the second paragraph is simply left without frames.
    for (int i = 1; i <= copie; ++i) {
        x.writeStartElement(kDraw, QStringLiteral("frame"));
        x.writeAttribute(kDraw, QStringLiteral("name"), QString::fromLatin1(kNomeCornice) + QString::number(i));
        // Anchored as a character, each label flows like a letter in the line, so the labels fill
        // a row and wrap to the next without computed positions.
        x.writeAttribute(kText, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
        x.writeAttribute(kSvg, QStringLiteral("width"), punti(larghezzaMm));
        x.writeAttribute(kSvg, QStringLiteral("height"), punti(altezzaMm));
        x.writeAttribute(kDraw, QStringLiteral("z-index"), QStringLiteral("0"));
        // The frame carries the size and the image only the link, so the same picture file serves
        // every label.
        x.writeEmptyElement(kDraw, QStringLiteral("image"));
        x.writeAttribute(kXlink, QStringLiteral("href"), kImmagine);
        x.writeAttribute(kXlink, QStringLiteral("type"), QStringLiteral("simple"));
        x.writeAttribute(kXlink, QStringLiteral("show"), QStringLiteral("embed"));
        x.writeAttribute(kXlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
        x.writeEndElement(); // frame
    }
    x.writeEndElement(); // p
    // Closes what is still open: the text, the body and the root.
    x.writeEndDocument();
    return out;
}

QByteArray manifesto()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeNamespace(kManifest, QStringLiteral("manifest"));
    x.writeStartElement(kManifest, QStringLiteral("manifest"));
    x.writeAttribute(kManifest, QStringLiteral("version"), kVersione);
    // The paths must match the names given to the package in pacchettoEtichette(). The "/" entry
    // stands for the document itself and carries its type.
    const std::pair<QString, QString> voci[] = {
        {QStringLiteral("/"), QString::fromLatin1(kTipoDocumentoTesto)},
        {QStringLiteral("content.xml"), QStringLiteral("text/xml")},
        {QStringLiteral("styles.xml"), QStringLiteral("text/xml")},
        {kImmagine, QStringLiteral("image/png")},
    };
    for (const auto &[percorso, tipo] : voci) {
        x.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
        x.writeAttribute(kManifest, QStringLiteral("full-path"), percorso);
        // Only the entry for the whole document states the format version.
        if (percorso == QLatin1String("/"))
            x.writeAttribute(kManifest, QStringLiteral("version"), kVersione);
        x.writeAttribute(kManifest, QStringLiteral("media-type"), tipo);
    }
    x.writeEndDocument();
    return out;
}

} // namespace

QByteArray pacchettoEtichette(const QByteArray &png, double larghezzaMm, double altezzaMm, int copie)
{
    // OpenDocument expects "mimetype" as the first member, uncompressed, so that the file type can
    // be recognised from the first bytes; the entry must stay at the head of the list.
    return storage::zipStored({
        {QStringLiteral("mimetype"), QByteArray(kTipoDocumentoTesto)},
        {QStringLiteral("content.xml"), contenuto(larghezzaMm, altezzaMm, copie)},
        {QStringLiteral("styles.xml"), stili()},
        {kImmagine, png},
        {QStringLiteral("META-INF/manifest.xml"), manifesto()},
    });
}

} // namespace articles
