#pragma once
// A record file that ends with part of a record (a save or an append cut off
// by a crash or a power loss) is never written into. Before the next save the
// user is told so and asked whether to keep that part in a file beside the
// archive ("<name>.incompleto", never removed by the program), cut it off and
// go on with the save. The year archive and both card files ask this way, and
// so does their backup (a copy of whole records only is one the restore takes).
#include <QString>

class QWidget;
namespace storage { class RecordArchive; }

namespace invoices {

// The words that name the archive and its records in the question.
struct NomiArchivio {
    QString archivio; // "L'archivio dell'anno selezionato"
    QString uno;      // "fattura"
    QString tanti;    // "fatture"
    // What the set-aside makes possible, in the question ("e salvare la
    // fattura") and in the failure ("la fattura non è stata salvata"); empty:
    // the save of one record, as above.
    QString prosegui;
    QString nonFatto;
};

// Asks over parent, then sets the tail of archivio (open for writing) aside.
// True when the archive is whole again and the save (or backup) may go on; false when the
// user said no or the tail could not be set aside (then said so).
bool separaCodaIncompleta(QWidget *parent, storage::RecordArchive &archivio, const NomiArchivio &nomi);

} // namespace invoices
