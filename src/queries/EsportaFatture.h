#pragma once
// The spreadsheet export of a year archive: the rows of cell texts (one per
// whole record, in file order) and the .xlsx workbook written from them.
#include "queries/core/CelleFatture.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace queries {

struct RigheEsportazione {
    bool letto = true; // false: the archive could not be opened or read
    RigheEsportate righe;
};
// A missing archive is created empty. A large archive is read in runs at
// once (`parti`, 0 for the machine's choice: storage::scanParts), the runs'
// rows joined in file order. `avanzamento`, when given, hears how many rows
// are done, on the calling thread, a block of records at a time while the
// archive is read, and last the whole count.
RigheEsportazione righeEsportazione(const QString &path,
                                    const std::function<void(qint64 n)> &avanzamento = {}, int parti = 0);

inline constexpr const char *kEstensioneCartella = ".xlsx";
inline constexpr const char *kTipoCartella = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// "Fatture_" + year + ".xlsx" in the program folder.
QString nomeCartellaPredefinito(const QString &anno);

// The workbook's one sheet, and the program its properties name.
inline constexpr const char *kNomeFoglio = "Foglio1";
inline constexpr const char *kApplicazioneCartella = "Bolmeris";

// Writes the workbook: one sheet, "Foglio1", the bold header row, then the
// rows; column A a number cell only for a plain whole number, every other cell
// text; columns as wide as their texts; its properties name Bolmeris as the
// program that wrote it. The library writes the workbook into memory
// (storage::MemoryFile); it reaches the disk only through
// storage::replaceFile, under a temporary name beside the target, put in its
// place only when complete; on failure the target is left as it was, the
// temporary file removed, and false is returned; true only once the folder
// holding the new name is synced to the disk. Workbook temporaries an
// interrupted export left in the folder are removed first.
// `avanzamento`, when given, hears how many rows are written after each row, on
// the writing thread (the export window writes on a thread of its own).
bool scriviCartella(const QString &target, const RigheEsportate &righe,
                    const std::function<void(qint64 scritte)> &avanzamento = {});

} // namespace queries
