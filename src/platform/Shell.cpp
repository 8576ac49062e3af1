#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QWidget>

namespace platform {
namespace {
ShellHook g_shell;
StartHook g_start;
EndHook g_end;
bool g_ended = false;
QString g_query;  // empty: xdg-mime
QString g_opener; // empty: QDesktopServices
thread_local int t_starting = 0; // this layer's starts under way on this thread

// Marks a start of this layer's own for as long as it lives.
struct OwnStart {
    OwnStart() { ++t_starting; }
    ~OwnStart() { --t_starting; }
    OwnStart(const OwnStart &) = delete;
    OwnStart &operator=(const OwnStart &) = delete;
};

enum class Known { Yes, No, CannotTell };

// Asks the desktop for the program that handles `type`.
Known desktopHandles(const QString &type)
{
    const OwnStart own;
    QProcess p;
    p.start(g_query.isEmpty() ? QStringLiteral("xdg-mime") : g_query,
            {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!p.waitForStarted(3000))
        return Known::CannotTell;
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return Known::CannotTell;
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return Known::CannotTell;
    const QString answer = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return p.exitCode() == 0 && !answer.isEmpty() ? Known::Yes : Known::No;
}

// The type and, for a file, the types it is a kind of (a CSV file is also text).
QStringList typesToAsk(const QUrl &url)
{
    const QString type = handOverType(url);
    QStringList types{type};
    if (url.isLocalFile()) {
        const QMimeType mt = QMimeDatabase().mimeTypeForName(type);
        for (const QString &parent : mt.allAncestors())
            if (parent != QLatin1String("application/octet-stream"))
                types.append(parent);
    }
    return types;
}

Known desktopHandlesAny(const QStringList &types)
{
    bool told = false;
    for (const QString &t : types) {
        const Known k = desktopHandles(t);
        if (k == Known::Yes)
            return Known::Yes;
        told = told || k == Known::No;
    }
    return told ? Known::No : Known::CannotTell;
}

bool launch(const QUrl &url)
{
    const OwnStart own;
    if (!g_opener.isEmpty())
        return QProcess::startDetached(g_opener, {url.toString(QUrl::FullyEncoded)});
    return QDesktopServices::openUrl(url);
}
} // namespace

void setShellHook(ShellHook hook) { g_shell = std::move(hook); }
ShellHook shellHook() { return g_shell; }
void setStartHook(StartHook hook) { g_start = std::move(hook); }
void setEndHook(EndHook hook) { g_end = std::move(hook); }
bool startingProgram() { return t_starting > 0; }

void setDesktopCommandsForTesting(const QString &query, const QString &opener)
{
    g_query = query;
    g_opener = opener;
}

QString handOverType(const QUrl &url)
{
    if (url.isLocalFile())
        return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
}

bool canOpenType(const QString &mimeType) { return desktopHandles(mimeType) == Known::Yes; }

bool openUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (g_shell)
        return g_shell(url);
    if (desktopHandlesAny(typesToAsk(url)) == Known::No)
        return false;
    return launch(url);
}

bool openDocument(const QString &path)
{
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        return false;
    return openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

Opening openDocumentOrWhy(const QString &path)
{
    if (openDocument(path))
        return Opening::Opened;
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        return Opening::FileMissing;
    // Asked as the opening asks: a program for the type or a type it is a kind of.
    return desktopHandlesAny(typesToAsk(QUrl::fromLocalFile(fi.absoluteFilePath()))) == Known::Yes
               ? Opening::ProgramFailed
               : Opening::NoProgram;
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (g_start)
        return g_start(program, arguments);
    const OwnStart own;
    return QProcess::startDetached(program, arguments);
}

void endProgram()
{
    g_ended = true;
    if (g_end) {
        g_end();
        return;
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        w->hide();
    QCoreApplication::exit(0);
}

bool programEnded() { return g_ended; }
void clearProgramEnded() { g_ended = false; }

} // namespace platform
