#pragma once
// Tells the user what the files' layer found and could not mend by itself,
// one message box for each, shown from the event loop:
// - of each record file that a journal was found for but not put back,
//   because the file is no longer the one the interrupted save left
//   (storage/Journal.h);
// - of each name of a file the program reads or writes where something else
//   stands (a folder, a pipe, a device) or a link to nothing
//   (storage::openRegular());
// - of each settings file whose text the program cannot read (Unicode, lines
//   ended by a CR alone: platform/core/Profile.h), once.
namespace app {

// From now on, each journal that does not fit its file is told to the user.
void avvisaDiariNonApplicati();

// From now on, each file that is no file the program can use is told to the
// user: one box for a name however many opens met it before the box came.
// Each settings file whose text the program cannot read is told in one box
// while it stays so, however many reads and writes meet it.
void avvisaFileNonUtilizzabili();

} // namespace app
