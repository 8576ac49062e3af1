#pragma once
// The state Qt's own dialogs keep (the file chooser's recent folders, side
// bar and view, the colour chooser's colours) in Qt's settings file, read
// when a dialog is made and written when it is destroyed. The program keeps
// it in the program folder as "QtProject.conf" (kQtStateFile), a regular file
// of that folder only: a link at that name, and whatever it points at, are
// left alone (the dialogs then start from Qt's defaults and keep nothing).
//
// A state the program folder cannot take (a full or read-only disk) is kept
// by the run: offered to the next dialogs and written again as each goes.
//
// Qt opens its settings file only in a folder of the run's own: a folder of
// the system's temporary folder, "bolmeris-qt-<process id>-XXXXXX", made when
// first needed, locked by the run (flock) for as long as it lives and removed
// as it ends. A killed run's folder is removed by the next start
// (removeQtStateOfDeadRuns()).

#include "storage/IoResult.h"

namespace platform {

inline constexpr char kQtStateFile[] = "QtProject.conf";

// Qt's settings go to the run's folder from now on, never to the user's
// configuration folder or the program folder.
void pointQtSettingsAway();
// Copies the program folder's state into the run's folder, for a dialog made
// next (read through storage::openRegular, so that a pipe at its name is
// never waited on); the run's own, when the file could not take it.
void bringQtStateIn();
// Copies the state the dialog left in the run's folder back into the program
// folder, when it changed (through storage::replaceFile, so that a failed
// write leaves the old file whole). A state that was not brought in is not
// put back: it would stand for a file the program could not read.
// Returns the write's failure for the caller to tell: the first of a state
// not kept as it is, each later one, until a write succeeds, as
// IoResult::toldAlready(). Done when the program folder holds the state or
// nothing was to be kept.
storage::IoResult keepQtState();
// Removes the run folders that killed runs of this user left in the system's
// temporary folder: those whose process is gone and whose lock nobody holds.
// The folder of a run still going is never touched.
void removeQtStateOfDeadRuns();

} // namespace platform
