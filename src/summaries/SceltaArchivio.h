#pragma once
// The choice of a year archive, shared by the summary windows and the
// per-customer summary.
#include <QString>

class QWidget;

namespace summaries {

// Asks for an existing year archive ("*.iva", from the program folder). Empty
// when the user cancelled, when the path is longer than 255 characters, or
// when the file cannot be opened for reading: that case has shown the
// critical "L'anno solare selezionato non è un file valido." first.
QString scegliArchivio(QWidget *parent);

// Shows the refusal of an archive that cannot be read.
void segnalaArchivioNonValido(QWidget *parent);

// The year caption of an archive: "Anno solare " and the first four
// characters of its file name ("Anno solare 2024", "Anno solare Copi").
QString testoAnno(const QString &percorso);

} // namespace summaries
