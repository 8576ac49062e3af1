#include "app/Programma.h"

#include "app/AvvisoDiari.h"
#include "app/Pictures.h"
#include "app/core/Avvio.h"
#include "app/frmPassword.h"
#include "platform/Desktop.h"
#include "platform/EventLoop.h"
#include "platform/ProgramLock.h"
#include "platform/Shell.h"
#include "platform/core/Locale.h"
#include "platform/core/Memory.h"
#include "platform/Pictures.h"
#include "platform/ShowWindow.h"

#include <QApplication>

namespace app {

std::unique_ptr<platform::FolderLock> prendiCartella()
{
    // One copy of the program on this folder; the clean-up below is its own.
    auto lock = platform::lockProgramFolder();
    if (!lock)
        return nullptr;
    // Temporary files and journals that an interrupted write left behind;
    // a journal that no longer fits its file is told to the user.
    avvisaDiariNonApplicati();
    // So is a name where something other than a file stands.
    avvisaFileNonUtilizzabili();
    pulisciCartellaProgramma();
    return lock;
}

int eseguiProgramma(int &argc, char **argv, const std::function<void(QWidget *)> &mostrata)
{
    platform::keepListMemory();
    platform::readItalianSystemLocale();
    QApplication app(argc, argv);
    platform::limitStyleCache();
    // The desktop's fonts are read on a helper thread while Qt reaches the
    // accessibility service and the folder is locked and cleaned.
    platform::StartAhead ahead;
    const auto lock = prendiCartella();
    if (!lock)
        return 1;
    platform::prepareDesktop(programIcon());
    ahead.finish();
    // The log-in window is the whole of the start-up.
    auto *login = new frmPassword;
    if (!login->loaded() || platform::programEnded())
        return 1;
    platform::showWindow(login);
    if (mostrata)
        mostrata(login);
    return platform::runProgram();
}

} // namespace app
