/*
 * Paths are built from one process-wide folder, looked up again at each call, so a later
 * setProgramFolder() affects only paths built afterwards.
 */
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString g_folder;
}

QString programFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    // Also reached after setProgramFolder() with an empty string; needs a living QCoreApplication.
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder) { g_folder = folder; }

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString programFile(const QString &name) { return joinPath(programFolder(), name); }

} // namespace platform
