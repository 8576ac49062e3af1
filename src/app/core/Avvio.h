#pragma once
// What start-up does to the program folder before any file is opened: the
// writes that a killed run left behind are cleaned up. Temporary files of the
// program's own naming and the record files' compaction files ("Clienti.tmp",
// "Articoli.tmp", "Fattura.tmp") are removed, unless a live process is writing
// them; every record file with a journal is rolled back (storage/Journal.h).
#include <QStringList>

namespace app {

// The compaction files of the record files in the program folder.
QStringList fileDiCompattazione();
// Cleans up the program folder as start-up does.
void pulisciCartellaProgramma();

} // namespace app
