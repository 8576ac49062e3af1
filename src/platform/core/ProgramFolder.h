#pragma once
#include <QString>

namespace platform {

// The folder that holds the program and all its data (archives, settings file,
// password store, letterhead). It is the executable's folder unless set.
QString programFolder();
void setProgramFolder(const QString &folder);

// Joins a folder and a file name with one separator: "/" is added only when the
// folder does not already end with one.
QString joinPath(const QString &folder, const QString &name);

// joinPath(programFolder(), name).
QString programFile(const QString &name);

} // namespace platform
