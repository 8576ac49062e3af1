#pragma once
// A record file that ends with part of a record (a save or an append cut off
// by a crash or a power loss) is never written into. Before the next save the
// user is told so and asked whether to keep that part in a file beside the
// archive ("<name>.incompleto", never removed by the program), cut it off and
// go on with the save. The year archive and both card files ask this way.
#include <QString>

class QWidget;
namespace storage { class RecordArchive; }

namespace invoices {

// The words that name the archive and its records in the question.
struct NomiArchivio {
    QString archivio; // "L'archivio dell'anno selezionato"
    QString uno;      // "fattura"
    QString tanti;    // "fatture"
};

// Asks over parent, then sets the tail of archivio (open for writing) aside.
// True when the archive is whole again and the save may go on; false when the
// user said no or the tail could not be set aside (then said so).
bool separaCodaIncompleta(QWidget *parent, storage::RecordArchive &archivio, const NomiArchivio &nomi);

} // namespace invoices
