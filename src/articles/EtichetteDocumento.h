#pragma once
// The labels handed to the word processor: the label picture is saved as
// "Barcode.bmp" in the program folder, a new OpenDocument text is written
// where the user chose (articles/core/PacchettoEtichette.h: an empty first
// paragraph, then the label n times in one paragraph, all text in Arial's
// metric twin at 10 points), and the desktop's program for OpenDocument texts
// opens it. "Barcode.bmp" is removed on every path (and by the next start-up,
// after a kill).
#include "articles/core/Ean13.h"
#include "articles/core/PacchettoEtichette.h"

#include <QImage>
#include <QString>

namespace articles {

inline constexpr const char *kEstensioneDocumento = ".odt";

enum class EsitoEtichette {
    Fatto,
    NessunProgramma,   // written, but the desktop has no program for its type
    ErroreImmagine,    // "Barcode.bmp" could not be written or read back
    ErroreDocumento,   // the document could not be written
    ErroreApertura,    // no program opened the document
};

// Writes the document with `copie` labels at `documento` and hands it to the
// desktop. larghezzaMm, altezzaMm: the label's size on the page.
EsitoEtichette esportaEtichette(const QImage &etichetta, double larghezzaMm, double altezzaMm,
                                int copie, const QString &documento);

// Writes the document only (no picture file, no hand-over): the part the
// export and its tests share. The document goes under a temporary name beside
// the target first; document temporaries an interrupted write left in that
// folder are removed.
bool scriviDocumentoEtichette(const QString &percorso, const QImage &etichetta,
                              double larghezzaMm, double altezzaMm, int copie);

} // namespace articles
