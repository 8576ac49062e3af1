/*
 * Gives the article file's path, its layout's in the program folder.
 */
#include "articles/core/ArchivioMagazzino.h"

#include "storage/RecordArchive.h"

namespace articles {

QString percorsoArchivio() { return storage::programFilePath(kLayoutArticolo); }

} // namespace articles
