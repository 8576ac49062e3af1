#include "platform/core/QtState.h"

#include "platform/core/LongestFiles.h"
#include "platform/core/ProgramFolder.h"
#include "storage/ReadWhole.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kRunFolderPrefix[] = "bolmeris-qt-";
bool g_qtStateUsable = false; // the program folder's file was read, or is missing

// The state a dialog left that the program folder's file could not take: the
// run holds it, offers it to the next dialogs and writes it again as each
// goes, until a write succeeds.
struct NotKept {
    QString file; // the program folder's state file it is for; empty: none
    QByteArray state;
};
NotKept g_notKept;

// An open of a folder of ours that is no link, for its lock and its owner.
int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The run's folder, named by the run's process id and locked while the run
// lives: the next start tells a killed run's folder by both.
class RunFolder {
public:
    RunFolder()
        : m_dir(QDir::tempPath() + QLatin1Char('/') + QLatin1String(kRunFolderPrefix) +
                QString::number(::getpid()) + QStringLiteral("-XXXXXX"))
    {
        if (m_dir.isValid())
            m_lock = openFolder(m_dir.path());
        if (m_lock >= 0)
            ::flock(m_lock, LOCK_EX | LOCK_NB);
    }
    ~RunFolder()
    {
        if (m_lock >= 0)
            ::close(m_lock);
    }
    RunFolder(const RunFolder &) = delete;
    RunFolder &operator=(const RunFolder &) = delete;

    // Without one, a folder no one can make (under the null device): Qt then
    // reads and writes no settings file at all.
    QString path() const { return m_dir.isValid() ? m_dir.path() : QStringLiteral("/dev/null/bolmeris"); }

private:
    QTemporaryDir m_dir; // removed, with all it holds, as the run ends
    int m_lock = -1;
};

QString qtStateFolder()
{
    static const RunFolder folder;
    return folder.path();
}

QString stagedQtState() { return joinPath(qtStateFolder(), QLatin1String(kQtStateFile)); }

QString keptQtState() { return programFile(QLatin1String(kQtStateFile)); }

// The whole file at path. A missing one reads as nothing (*missing true);
// false when it is no file the program can use, longer than any state Qt
// keeps (both told as storage tells them), a link to a file of the user's, or
// cannot be read.
bool readWhole(const QString &path, QByteArray *bytes, bool *missing)
{
    storage::NotAFile refused = storage::NotAFile::None;
    const storage::IoResult read = storage::readWhole(path, longest::kQtState, bytes, &refused);
    *missing = !read && refused == storage::NotAFile::None && read.error() == ENOENT;
    if (!read)
        return *missing;
    if (QFileInfo(path).isSymLink()) {
        bytes->clear();
        return false;
    }
    return true;
}

// True when the process id names no process: a run that ended or was killed.
bool processGone(pid_t pid) { return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

} // namespace

void pointQtSettingsAway()
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, qtStateFolder());
}

void bringQtStateIn()
{
    pointQtSettingsAway();
    QByteArray state;
    bool missing = false;
    const QString file = keptQtState();
    g_qtStateUsable = readWhole(file, &state, &missing);
    if (g_qtStateUsable && g_notKept.file == file) {
        // Newer than the file, which could not take it.
        state = g_notKept.state;
        missing = false;
    }
    // A copy that cannot be made leaves the dialog with what the run's folder
    // holds (Qt's defaults, or this run's own earlier state), and nothing of
    // it is put back: the program folder's file stays as it is.
    if (g_qtStateUsable && !missing)
        g_qtStateUsable = static_cast<bool>(storage::replaceFile(stagedQtState(), state));
    // An earlier dialog's copy, in the run's own folder, that stays only
    // offers that dialog's state to the next one.
    else if (QFileInfo::exists(stagedQtState()))
        storage::ignoreFailure(storage::removeFile(stagedQtState()));
}

storage::IoResult keepQtState()
{
    QByteArray state, kept;
    bool missing = false;
    if (!g_qtStateUsable || !readWhole(stagedQtState(), &state, &missing) || missing)
        return {};
    // replaceFile() writes a link's target: a link made at the name while
    // the dialog was open is left alone, as one found there before.
    const QString file = keptQtState();
    const bool same = readWhole(file, &kept, &missing) && !missing && kept == state;
    if (same || QFileInfo(file).isSymLink()) {
        g_notKept = {};
        return {};
    }
    const storage::IoResult written = storage::replaceFile(file, state);
    if (written) {
        g_notKept = {};
        return written;
    }
    const bool toldBefore = g_notKept.file == file;
    g_notKept = {file, state};
    return toldBefore ? storage::IoResult::toldAlready() : written;
}

void removeQtStateOfDeadRuns()
{
    static const QRegularExpression runFolder(QLatin1Char('^') + QLatin1String(kRunFolderPrefix) +
                                              QStringLiteral("([0-9]{1,9})-[A-Za-z0-9]{6}$"));
    const QDir temp(QDir::tempPath());
    for (const QString &name : temp.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = runFolder.match(name);
        if (!m.hasMatch() || !processGone(m.captured(1).toInt()))
            continue;
        const QString path = temp.filePath(name);
        const int fd = openFolder(path);
        if (fd < 0)
            continue;
        // Only this user's own, and not while a run holds it (one of another
        // process namespace, whose id means nothing here).
        struct stat st;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!held && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid())
            QDir(path).removeRecursively();
        ::close(fd);
    }
}

} // namespace platform
