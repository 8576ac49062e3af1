#include "storage/Journal.h"

#include "storage/Checksum.h"
#include "storage/SafeWrite.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

const QLatin1StringView kJournalSuffix(".bolmeris-journal");
constexpr char kMagic[8] = {'B', 'M', 'J', 'R', 'N', 'L', '0', '1'};

// The journal's bytes: magic, the file's name, old length, offset, old bytes,
// then the checksum of all that.
QByteArray encode(const QString &fileName, const Rollback &r)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.writeRawData(kMagic, sizeof kMagic);
    s << fileName.toUtf8() << r.oldLength << r.offset << r.oldBytes;
    s << crc32(out);
    return out;
}

// True when bytes are a complete journal of the file named fileName.
bool decode(const QByteArray &bytes, const QString &fileName, Rollback *r)
{
    if (bytes.size() < qsizetype(sizeof kMagic) + 4 || !bytes.startsWith(QByteArrayView(kMagic, sizeof kMagic)))
        return false;
    const QByteArrayView body(bytes.constData(), bytes.size() - 4);
    QDataStream tail(bytes.right(4));
    quint32 sum = 0;
    tail >> sum;
    if (sum != crc32(body))
        return false;
    QDataStream s(bytes);
    s.skipRawData(sizeof kMagic);
    QByteArray name;
    s >> name >> r->oldLength >> r->offset >> r->oldBytes;
    return s.status() == QDataStream::Ok && s.device()->pos() == body.size() &&
           QString::fromUtf8(name) == fileName && r->oldLength >= 0 && r->offset >= 0;
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

// Puts a journal's old bytes back and cuts the file back to its old length,
// synced to disk. True also for a file that is gone: nothing to put back.
bool putBack(const QString &path, const Rollback &r)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!openChecked(file, QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    const int fd = file.handle();
    bool ok = true;
    qint64 done = 0;
    while (ok && done < r.oldBytes.size()) {
        const ssize_t n = ::pwrite(fd, r.oldBytes.constData() + done, size_t(r.oldBytes.size() - done),
                                   off_t(r.offset + done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    struct stat st;
    return ok && ::fstat(fd, &st) == 0 && (st.st_size <= r.oldLength || ::ftruncate(fd, off_t(r.oldLength)) == 0) &&
           ::fsync(fd) == 0;
}

// Removes a journal that changes nothing any more.
void drop(const QString &journal)
{
    if (::unlink(QFile::encodeName(journal).constData()) == 0)
        syncFolder(folderOf(journal));
}

} // namespace

QString journalPath(const QString &recordFile)
{
    const QFileInfo info(recordFile);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + kJournalSuffix);
}

bool isJournalName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(kJournalSuffix) &&
           fileName.size() > kJournalSuffix.size() + 1;
}

QString journaledFile(const QString &journal)
{
    const QFileInfo info(journal);
    const QString name = info.fileName();
    return info.dir().filePath(name.mid(1, name.size() - 1 - kJournalSuffix.size()));
}

void Rollback::overlay(char *block, qint64 at, qint64 size) const
{
    const qint64 from = qMax(at, offset);
    const qint64 to = qMin(at + size, offset + qint64(oldBytes.size()));
    if (from < to)
        std::copy(oldBytes.constData() + (from - offset), oldBytes.constData() + (to - offset), block + (from - at));
}

Recovery recoverJournal(const QString &path, Rollback *rollback)
{
    const QString journal = journalPath(path);
    QFile j(journal);
    if (!j.open(QIODevice::ReadOnly))
        return Recovery::Clean; // no journal (one that cannot be read is no journal either)
    // A journal that a live process holds belongs to a write in progress:
    // it is read through, never rolled back nor removed.
    const bool ours = lockForWriting(j);
    if (ours) {
        struct stat st;
        if (::fstat(j.handle(), &st) != 0 || st.st_nlink == 0)
            return Recovery::Clean; // removed by its writer meanwhile
    }
    Rollback r;
    if (!decode(j.readAll(), QFileInfo(path).fileName(), &r)) {
        // Torn: its write never reached the file.
        if (ours)
            drop(journal);
        return Recovery::Clean;
    }
    if (ours && putBack(path, r)) {
        drop(journal);
        return Recovery::Clean;
    }
    *rollback = r;
    return Recovery::ReadThrough;
}

bool writeJournaled(QFile &file, qint64 at, QByteArrayView data)
{
    const QString path = file.fileName();
    Rollback pending;
    if (recoverJournal(path, &pending) != Recovery::Clean)
        return false;
    Rollback r;
    r.oldLength = file.size();
    r.offset = at;
    if (at < 0 || at > r.oldLength)
        return false;
    if (at < r.oldLength) {
        const qint64 old = qMin(qint64(data.size()), r.oldLength - at);
        if (!file.seek(at))
            return false;
        r.oldBytes = file.read(old);
        if (r.oldBytes.size() != old)
            return false;
    }

    const QString journal = journalPath(path);
    QFile j(journal);
    if (!openChecked(j, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    if (!lockForWriting(j))
        return false; // another process is writing this file
    bool ok = j.resize(0) && writeAll(j, encode(QFileInfo(path).fileName(), r));
    if (stopsAt(CrashPoint::JournalWritten))
        return false;
    ok = ok && flushAndSync(j);
    if (ok)
        syncFolder(folderOf(journal));
    if (stopsAt(CrashPoint::JournalSynced))
        return false;
    if (!ok) {
        // The file is untouched.
        drop(journal);
        return false;
    }

    ok = file.seek(at) && writeAll(file, data);
    if (stopsAt(CrashPoint::RecordWritten))
        return false;
    ok = ok && flushAndSync(file);
    if (stopsAt(CrashPoint::FileSynced))
        return false;
    if (ok) {
        ok = removeFile(journal);
        if (ok)
            syncFolder(folderOf(journal));
    }
    if (stopsAt(CrashPoint::JournalRemoved))
        return false;
    if (ok)
        return true;
    // The write failed after the journal was complete: the old bytes go back
    // now, or at the next open when they cannot.
    if (putBack(path, r))
        drop(journal);
    return false;
}

} // namespace storage
