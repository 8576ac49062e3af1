#pragma once
// Tells the user of each record file that a journal was found for but not put
// back, because the file is no longer the one the interrupted save left
// (storage/Journal.h): one message box for each, shown from the event loop.
namespace app {

// From now on, each journal that does not fit its file is told to the user.
void avvisaDiariNonApplicati();

} // namespace app
