#pragma once
// The labels handed to the word processor: the label picture is saved as
// "Barcode.bmp" in the program folder, a new OpenDocument text is written in
// the system's temporary folder with an empty first paragraph in the 10-point
// sans and then the label n times in one paragraph, each at its size in
// millimetres, and the desktop opens it. "Barcode.bmp" is removed on every
// path.
#include <QImage>
#include <QString>

namespace articles {

inline constexpr const char *kNomeImmagineEtichetta = "Barcode.bmp";
inline constexpr const char *kTipoDocumentoTesto = "application/vnd.oasis.opendocument.text";

enum class EsitoEtichette {
    Fatto,
    NonInstallato,     // the desktop has no program for the document's type
    ErroreImmagine,    // "Barcode.bmp" could not be written or read back
    ErroreDocumento,   // the document could not be written
    ErroreApertura,    // no program opened the document
};

// Writes the document with `copie` labels and hands it to the desktop.
// larghezzaMm, altezzaMm: the label's size on the page. *documento receives
// the document's path once it is written.
EsitoEtichette esportaEtichette(const QImage &etichetta, double larghezzaMm, double altezzaMm,
                                int copie, QString *documento = nullptr);

// Writes the document only (no picture file, no hand-over): the part the
// export and its tests share.
bool scriviDocumentoEtichette(const QString &percorso, const QImage &etichetta,
                              double larghezzaMm, double altezzaMm, int copie);

} // namespace articles
