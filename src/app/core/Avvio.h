#pragma once
// What start-up does to the program folder before any file is opened: the
// writes that a killed run left behind are cleaned up. Temporary files of the
// program's own naming, the record files' compaction files ("Clienti.tmp",
// "Articoli.tmp", "Fattura.tmp") and the bar-code label export's picture
// ("Barcode.bmp") are removed, unless a live process is writing them; every
// record file with a journal is rolled back (storage/Journal.h), unless the
// file is not the one the journal's write left (beside a link's target: only
// its own leftovers). The folders that killed runs left in the system's
// temporary folder for Qt's dialogs' state go too (platform/core/QtState.h).
#include <QStringList>

namespace storage {
struct UnappliedJournal;
}

namespace app {

// The compaction files of the record files in the program folder.
QStringList fileDiCompattazione();
// The files of fixed names that only a run killed while writing them leaves
// in the program folder: the compaction files and the label picture.
QStringList fileLasciatiDaUnaChiusura();
// The record length of a record file in the program folder by its name
// ("Clienti.edb", "Magazzino.edb", a year archive "2025.iva"); 0 for others.
int lunghezzaRecord(const QString &nomeFile);
// Cleans up the program folder, and killed runs' folders of the temporary
// folder, as start-up does.
void pulisciCartellaProgramma();
// What the user is told of a journal that was not put back: which file, why,
// and where the journal is kept.
QString testoDiarioNonApplicato(const storage::UnappliedJournal &u);

} // namespace app
