#pragma once
// Hand-overs to the desktop: web addresses, mail and telephone links, documents
// (PDF, spreadsheet, word processor), and the programs of the desktop.
//
// A hand-over reports failure whenever the desktop does: before opening, the
// desktop is asked which program handles the link's scheme or the file's type
// (`xdg-mime query default TYPE`); when it names none, nothing is started and
// the caller gets false, so it can show its own message. When the desktop
// cannot be asked (no xdg-mime), the opener's own start result decides.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace platform {

// Opens a link (https:, mailto:, tel:, file:) with the desktop's program for it.
// False when the link is malformed, no program handles it, or the opener failed.
bool openUrl(const QUrl &url);
// Opens a file with the desktop's program for its type. False when the file is
// missing or no program handles its type.
bool openDocument(const QString &path);

// What came of a file handed to the desktop, so that a window can tell the
// user what is missing: the file, a program for its type, or a program that
// opens it.
enum class Opening { Opened, FileMissing, NoProgram, ProgramFailed };
// Opens a file as openDocument does; when nothing opened it, says why,
// asking the desktop whether it has a program for the file's type.
Opening openDocumentOrWhy(const QString &path);

// Does the desktop have a program for exactly this type? A MIME type
// ("application/pdf", "application/vnd.oasis.opendocument.text") or a link
// scheme as "x-scheme-handler/mailto"; a program for a parent type (an archive
// manager for zip files, which a workbook also is) does not count. False when
// the desktop cannot tell.
bool canOpenType(const QString &mimeType);
// The type under which the desktop looks up the program for a link or a file.
QString handOverType(const QUrl &url);

// Starts a program of the desktop (calculator, settings panel). False on failure.
bool startProgram(const QString &program, const QStringList &arguments = {});

// Tests: answer every openUrl/openDocument (the hook's result is the hand-over's).
using ShellHook = std::function<bool(const QUrl &)>;
void setShellHook(ShellHook hook);
ShellHook shellHook();

// Tests: the commands that ask the desktop ("xdg-mime") and open a link
// ("xdg-open", run detached); empty restores the desktop's own.
void setDesktopCommandsForTesting(const QString &query, const QString &opener);

using StartHook = std::function<bool(const QString &, const QStringList &)>;
void setStartHook(StartHook hook);

// True while this layer starts a program itself (the desktop's answer about a
// type, the opener, a program of the desktop), on the thread that starts it:
// the tests' watch over the programs started asks it, as it asks
// windowBeingShown about windows.
bool startingProgram();

// Ends the program at once (after the current handler returns to the event loop).
void endProgram();
bool programEnded();
using EndHook = std::function<void()>;
void setEndHook(EndHook hook);
void clearProgramEnded();

} // namespace platform
