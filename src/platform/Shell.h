#pragma once
// Hand-overs to the desktop: web addresses, mail links, documents.
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Returns false when the desktop refused the hand-over (no handler, bad URL).
bool openUrl(const QUrl &url);
bool openDocument(const QString &path);

// Starts a program of the desktop (calculator, settings panel). False on failure.
bool startProgram(const QString &program, const QStringList &arguments = {});

using ShellHook = std::function<bool(const QUrl &)>;
void setShellHook(ShellHook hook);

using StartHook = std::function<bool(const QString &, const QStringList &)>;
void setStartHook(StartHook hook);

// Ends the program at once (after the current handler returns to the event loop).
void endProgram();
bool programEnded();
using EndHook = std::function<void()>;
void setEndHook(EndHook hook);
void clearProgramEnded();

} // namespace platform
