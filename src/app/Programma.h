#pragma once
// The program's run from its start to its end, for `main`: the memory policy
// and the system's date order, the application object, the program folder's
// lock and clean-up, the desktop's set-up, then the log-in window, which is
// the whole of the start-up, and the event loop.
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class FolderLock;
}

namespace app {

// The program folder made this copy's, as start-up does before the log-in
// window: its lock taken (platform::lockProgramFolder), then what killed runs
// left told and cleaned up. Kept for as long as the returned lock lives; null
// when the program must end, the user told why.
std::unique_ptr<platform::FolderLock> prendiCartella();

// Returns the program's exit code. `mostrata`, when given, is handed the
// log-in window right after it is shown (a start-up benchmark stops there).
int eseguiProgramma(int &argc, char **argv, const std::function<void(QWidget *login)> &mostrata = {});

} // namespace app
