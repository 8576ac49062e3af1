#include "storage/SafeWrite.h"

#include "storage/Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace storage {
namespace {

struct Seam {
    IoStep step = IoStep::Write;
    int failAt = 0; // 0: no fault
    bool shortWrite = false;
    bool readOnly = false; // every open for writing fails
    int counts[kIoSteps] = {};
    QStringList renamedIn; // folders of renames not yet synced
};
Seam g_seam;
CrashPoint g_crash = CrashPoint::None;

// Counts one operation of the step; true when it is the one set to fail.
bool injected(IoStep step)
{
    const int n = ++g_seam.counts[int(step)];
    return g_seam.failAt > 0 && g_seam.step == step && n == g_seam.failAt;
}

const QLatin1StringView kTempSuffix(".bolmeris-tmp");

QString folderKey(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// Removes a leftover file unless a live process holds its write lock.
void removeUnlessLocked(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && lockForWriting(f))
        QFile::remove(path);
}

} // namespace

void syncFolder(const QString &folder)
{
    // A folder that cannot be opened or synced changes nothing about the
    // result, which is already in place.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        if (::fsync(fd) == 0)
            g_seam.renamedIn.removeAll(folderKey(folder));
        ::close(fd);
    }
}

bool lockForWriting(QFile &file)
{
    int r;
    do {
        r = ::flock(file.handle(), LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    // Only a lock held elsewhere refuses; a filesystem without locks (some
    // network or removable media) writes as before.
    return r == 0 || errno != EWOULDBLOCK;
}

void failNth(IoStep step, int n, bool shortWrite)
{
    g_seam = Seam{};
    g_seam.step = step;
    g_seam.failAt = n;
    g_seam.shortWrite = shortWrite;
}

void clearFault()
{
    g_seam = Seam{};
    g_crash = CrashPoint::None;
}

int ioCount(IoStep step) { return g_seam.counts[int(step)]; }

void crashAfter(CrashPoint point) { g_crash = point; }

bool stopsAt(CrashPoint point)
{
    if (point == CrashPoint::None || g_crash != point)
        return false;
    g_crash = CrashPoint::None;
    return true;
}

void refuseWriteOpens() { g_seam.readOnly = true; }

QStringList renamesNotSynced() { return g_seam.renamedIn; }

bool openChecked(QFile &file, QIODevice::OpenMode mode)
{
    if (g_seam.readOnly && (mode & (QIODevice::WriteOnly | QIODevice::Append)))
        return false;
    return file.open(mode);
}

bool writeAll(QFile &file, QByteArrayView data)
{
    if (injected(IoStep::Write)) {
        if (g_seam.shortWrite && data.size() > 1) {
            file.write(data.constData(), data.size() / 2);
            file.flush();
        }
        return false;
    }
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool flushAndSync(QFile &file)
{
    if (injected(IoStep::Flush) || !file.flush())
        return false;
    if (injected(IoStep::Sync))
        return false;
    int r;
    do {
        r = ::fsync(file.handle());
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

bool renameOver(const QString &from, const QString &to)
{
    if (injected(IoStep::Rename))
        return false;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    const QString folder = folderKey(QFileInfo(to).absolutePath());
    if (!g_seam.renamedIn.contains(folder))
        g_seam.renamedIn.append(folder);
    return true;
}

bool removeFile(const QString &path)
{
    if (injected(IoStep::Remove))
        return false;
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

bool replaceFile(const QString &target, const std::function<bool(QFile &)> &build, const QString &tempName)
{
    const QFileInfo info(target);
    // A directory, or a file the user protected against writing, is never replaced.
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return false;
    const QDir dir = info.absoluteDir();
    const QString tempPath = tempName.isEmpty() ? ownTempPath(target) : dir.filePath(tempName);
    if (QFileInfo(tempPath).absoluteFilePath() == info.absoluteFilePath())
        return false;

    // A record file's journal is rolled back before the file is replaced: it
    // would otherwise put old bytes into the new content at the next open.
    Rollback pending;
    if (recoverJournal(info.absoluteFilePath(), &pending) != Recovery::Clean)
        return false;
    // What an earlier write of the same kind into this folder left when its
    // process was killed goes now.
    removeLeftoverTemps(dir.absolutePath(),
                        info.suffix().isEmpty() ? info.fileName() : QLatin1Char('.') + info.suffix());

    // The temporary file is locked while it is written, so that a clean-up
    // leaves it alone; one that a killed process left is taken over.
    QFile temp(tempPath);
    if (!openChecked(temp, QIODevice::ReadWrite))
        return false;
    if (!lockForWriting(temp))
        return false;
    if (!temp.resize(0)) {
        QFile::remove(tempPath);
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    if (info.exists())
        temp.setPermissions(QFile::permissions(target));
    const bool ok = build(temp) && flushAndSync(temp);
    if (stopsAt(CrashPoint::TempWritten))
        return false;
    if (!ok || temp.error() != QFileDevice::NoError || !renameOver(tempPath, info.absoluteFilePath())) {
        QFile::remove(tempPath);
        return false;
    }
    temp.close();
    syncFolder(dir.absolutePath());
    return true;
}

bool replaceFile(const QString &target, QByteArrayView content)
{
    return replaceFile(target, [content](QFile &f) { return writeAll(f, content); });
}

QString ownTempPath(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2%3")
                                           .arg(info.fileName())
                                           .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                           .arg(kTempSuffix));
}

bool isOwnTempName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(kTempSuffix);
}

void removeLeftoverTemps(const QString &folder, const QString &targetSuffix)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".*") + kTempSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isOwnTempName(name))
            continue;
        // ".<target>.<8 hex digits>.bolmeris-tmp": the target's name.
        const QString target = name.chopped(kTempSuffix.size()).section(QLatin1Char('.'), 0, -2);
        if (targetSuffix.isEmpty() || target.endsWith(targetSuffix, Qt::CaseInsensitive))
            removeUnlessLocked(dir.filePath(name));
    }
}

void cleanUpFolder(const QString &folder, const QStringList &fixedNames)
{
    removeLeftoverTemps(folder);
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (fixedNames.contains(name, Qt::CaseInsensitive)) {
            removeUnlessLocked(dir.filePath(name));
        } else if (isJournalName(name)) {
            Rollback pending;
            recoverJournal(journaledFile(dir.filePath(name)), &pending);
        }
    }
}

} // namespace storage
