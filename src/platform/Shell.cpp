#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace platform {
namespace {
ShellHook g_shell;
StartHook g_start;
EndHook g_end;
bool g_ended = false;
} // namespace

void setShellHook(ShellHook hook) { g_shell = std::move(hook); }
void setStartHook(StartHook hook) { g_start = std::move(hook); }
void setEndHook(EndHook hook) { g_end = std::move(hook); }

bool openUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (g_shell)
        return g_shell(url);
    return QDesktopServices::openUrl(url);
}

bool openDocument(const QString &path)
{
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        return false;
    return openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (g_start)
        return g_start(program, arguments);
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
