#pragma once
// What start-up does to the program folder before any file is opened: the
// writes that a killed run left behind are cleaned up. Temporary files of the
// program's own naming, the record files' compaction files ("Clienti.tmp",
// "Articoli.tmp", "Fattura.tmp") and the bar-code label export's picture
// ("Barcode.bmp") are removed, unless a live process is writing them; every
// record file with a journal is rolled back (storage/Journal.h).
#include <QStringList>

namespace app {

// The compaction files of the record files in the program folder.
QStringList fileDiCompattazione();
// The files of fixed names that only a run killed while writing them leaves
// in the program folder: the compaction files and the label picture.
QStringList fileLasciatiDaUnaChiusura();
// Cleans up the program folder as start-up does.
void pulisciCartellaProgramma();

} // namespace app
