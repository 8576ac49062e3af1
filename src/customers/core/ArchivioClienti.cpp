/*
 * Names the customer card file by its path in the program folder.
 */
#include "customers/core/ArchivioClienti.h"

#include "storage/RecordArchive.h"

namespace customers {

QString percorsoArchivio() { return storage::programFilePath(kLayoutCliente); }

} // namespace customers
