#include "storage/Journal.h"

#include "storage/Checksum.h"
#include "storage/ReadWhole.h"
#include "storage/SafeWrite.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <mutex>
#include <QSet>

namespace storage {
namespace {

const QLatin1StringView kJournalSuffix(".bolmeris-journal");
// The set-aside journal of "Clienti.edb": "Clienti.edb.diario-non-applicato".
const QLatin1StringView kUnappliedSuffix(".diario-non-applicato");
// The magic of each format: "BMJRNL01" the first, "BMJRNL02" with the new bytes.
constexpr char kMagic1[8] = {'B', 'M', 'J', 'R', 'N', 'L', '0', '1'};
constexpr char kMagic2[8] = {'B', 'M', 'J', 'R', 'N', 'L', '0', '2'};

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

std::mutex g_noticeLock;
std::function<void(const UnappliedJournal &)> g_notice;
QSet<QString> g_told; // journals the program was told about (a read-only folder keeps them)

// Tells the program, once per journal, that it was not put back: a journal
// set aside is never met again, one that could not be (a read-only folder)
// is told the first time only. identity tells one journal file from another
// left later under the same name.
void tell(const UnappliedJournal &u, const QString &identity)
{
    std::function<void(const UnappliedJournal &)> notice;
    {
        const std::lock_guard<std::mutex> guard(g_noticeLock);
        if (g_told.contains(identity))
            return;
        if (u.keptAs.isEmpty())
            g_told.insert(identity);
        notice = g_notice;
    }
    if (notice)
        notice(u);
}

// True when the old bytes are all that a write of written bytes at the
// journal's offset covered of the old file: as many as it wrote, or as the
// old file held from the offset on. Fewer could be put back only in part.
bool coversItsWrite(const Rollback &r, qint64 written)
{
    return r.oldBytes.size() == qMin(written, r.oldLength - r.offset);
}

// True when a journal is one of a write of one record of written bytes, at
// the start of one: written the file's record length where recordLength
// knows it, the offset a multiple of it, and the old bytes all that the
// write covered. Any other journal would make records of halves.
bool isOneRecordsWrite(const Rollback &r, qint64 written, int recordLength)
{
    return written > 0 && (recordLength <= 0 || written == recordLength) && r.offset % written == 0 &&
           written <= std::numeric_limits<qint64>::max() - r.offset && coversItsWrite(r, written);
}

// The check of misfitOf() on the open file fd, alike for both formats: the
// write a journal of format 1 undoes is known only by the record length, as
// it holds no new bytes.
Misfit misfitOfFd(const Rollback &r, int fd, int recordLength)
{
    // The journal's numbers are checked before any sum of them: a journal
    // with a right checksum may still hold any number.
    if (r.oldLength < 0 || r.offset < 0 || r.offset > r.oldLength || r.oldBytes.size() > r.oldLength - r.offset)
        return Misfit::Inconsistent;
    const qint64 oldEnd = r.offset + r.oldBytes.size();
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Misfit::LengthDiffers;
    const qint64 size = st.st_size;
    if (size < oldEnd)
        return Misfit::OffsetBeyondEnd;
    if (r.format == 1 && recordLength <= 0)
        return size < r.oldLength ? Misfit::LengthDiffers : Misfit::Unchecked;
    const qint64 written = r.format == 1 ? recordLength : r.newBytes.size();
    if (!isOneRecordsWrite(r, written, recordLength))
        return Misfit::Inconsistent;
    const qint64 newEnd = r.offset + written;
    const qint64 newLength = qMax(r.oldLength, newEnd);
    if (r.format != 1 && (r.newLength != newLength || crc32(r.newBytes) != r.newChecksum))
        return Misfit::Inconsistent;
    // A write that ended inside the file left its length; one that reached
    // the end appended at most the rest of its record.
    if (size < r.oldLength || size > newLength)
        return Misfit::LengthDiffers;
    if (r.format == 1)
        return Misfit::None;
    // Each byte the write can have touched: the old one or the new one; past
    // the old length, where no old bytes are, the new one or a zero (an
    // extension not yet written).
    QByteArray now(qMin(size, newEnd) - r.offset, Qt::Uninitialized);
    if (!readAt(fd, now.data(), now.size(), r.offset))
        return Misfit::BytesDiffer;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const char b = now.at(i);
        const char old = i < r.oldBytes.size() ? r.oldBytes.at(i) : '\0';
        if (b != r.newBytes.at(i) && b != old)
            return Misfit::BytesDiffer;
    }
    return Misfit::None;
}

// Puts a journal's old bytes back and cuts the file back to its old length,
// synced to disk, only where the file fits the journal. True also for a file
// that is gone: nothing to put back.
bool putBack(const QString &path, const Rollback &r, int recordLength)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile file;
    if (!openRegular(file, path, QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    const int fd = file.handle();
    // Never past the file's end, never onto a file the write did not leave.
    if (misfitOfFd(r, fd, recordLength) != Misfit::None)
        return false;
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

// True when something other than a regular file (a link, a pipe) is at path.
bool isOtherThanFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// After the rename of temp to journal was refused (refused): anything but a
// regular file at the journal's name (a link, a pipe) is no journal and goes,
// and the rename is made again; a journal there is another process's. The
// failure of the step that failed otherwise.
IoResult renameAgain(const QString &temp, const QString &journal, const IoResult &refused)
{
    if (!isOtherThanFile(journal))
        return refused;
    const IoResult cleared = clearLeftover(journal);
    return cleared ? renameNoReplace(temp, journal) : cleared;
}

// Moves a journal that does not fit its file aside, under a free name;
// empty when it cannot be moved (a read-only folder, or nothing there any
// more), the system's error of the refused move then in *error. The journals
// set aside before never use up the names: the first free number is taken.
QString setAside(const QString &journal, const QString &file, int *error)
{
    *error = 0;
    const QString base = unappliedJournalPath(file);
    for (qint64 n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        const IoResult moved = renameNoReplace(journal, name);
        if (moved) {
            syncFolder(folderOf(journal));
            return name;
        }
        if (moved.error() != EEXIST) {
            *error = moved.error();
            break;
        }
    }
    return QString();
}

} // namespace

QString journalPath(const QString &recordFile)
{
    const QFileInfo info(recordFile);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + kJournalSuffix);
}

bool journalNameTaken(const QString &recordFile)
{
    struct stat st;
    return ::lstat(QFile::encodeName(journalPath(recordFile)).constData(), &st) == 0 && S_ISDIR(st.st_mode);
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
    // The offset is compared before it is added to: past the block (or
    // lying) it puts nothing, and its old bytes end at the block's end at
    // the latest.
    const qint64 end = at + size;
    if (offset < 0 || offset >= end)
        return;
    const qint64 from = qMax(at, offset);
    const qint64 to = oldBytes.size() < end - offset ? offset + oldBytes.size() : end;
    if (from < to)
        std::copy(oldBytes.constData() + (from - offset), oldBytes.constData() + (to - offset), block + (from - at));
}

QString unappliedJournalPath(const QString &recordFile) { return recordFile + kUnappliedSuffix; }

QByteArray encodeJournal(const QString &fileName, const Rollback &r)
{
    // Magic "BMJRNL02", then big-endian: the file's name, the old length, the
    // offset, the old bytes, the new length, the new bytes and their CRC-32,
    // each byte string as its length (32 bits) and its bytes; last the
    // CRC-32 of everything before it.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kMagic2, sizeof kMagic2);
    s << fileName.toUtf8() << r.oldLength << r.offset << r.oldBytes << r.newLength << r.newBytes << r.newChecksum;
    s << crc32(out);
    return out;
}

namespace {

// The format of a whole journal's bytes: its magic known and its checksum
// holding. 0 for a torn journal (or no journal at all).
int wholeFormat(const QByteArray &bytes)
{
    if (bytes.size() < qsizetype(sizeof kMagic2) + 4)
        return 0;
    const QByteArrayView magic(bytes.constData(), sizeof kMagic2);
    const int format = magic == QByteArrayView(kMagic2, sizeof kMagic2)   ? 2
                       : magic == QByteArrayView(kMagic1, sizeof kMagic1) ? 1
                                                                          : 0;
    QDataStream tail(bytes.right(4));
    quint32 sum = 0;
    tail >> sum;
    return format != 0 && sum == crc32(QByteArrayView(bytes.constData(), bytes.size() - 4)) ? format : 0;
}

} // namespace

bool decodeJournal(const QByteArray &bytes, const QString &fileName, Rollback *r)
{
    const int format = wholeFormat(bytes);
    if (format == 0)
        return false;
    const QByteArrayView body(bytes.constData(), bytes.size() - 4);
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_6_0);
    s.skipRawData(sizeof kMagic2);
    QByteArray name;
    Rollback got;
    got.format = format;
    s >> name >> got.oldLength >> got.offset >> got.oldBytes;
    if (format == 2)
        s >> got.newLength >> got.newBytes >> got.newChecksum;
    if (s.status() != QDataStream::Ok || s.device()->pos() != body.size() || QString::fromUtf8(name) != fileName ||
        got.oldLength < 0 || got.offset < 0)
        return false;
    *r = got;
    return true;
}

Misfit misfitOf(const Rollback &r, const QString &path, int recordLength)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Misfit::LengthDiffers;
    const Misfit m = misfitOfFd(r, fd, recordLength);
    ::close(fd);
    return m;
}

void setUnappliedJournalHandler(std::function<void(const UnappliedJournal &)> handler)
{
    const std::lock_guard<std::mutex> guard(g_noticeLock);
    g_notice = std::move(handler);
}

namespace {

// Sets what stands at journal's name aside, beside path's file, and tells
// the program once (st: its status, telling it from a later one).
Recovery keepAside(const QString &journal, const QString &path, Misfit why, const struct stat &st)
{
    int refused = 0;
    UnappliedJournal u{QDir::toNativeSeparators(path), setAside(journal, path, &refused), why};
    if (u.keptAs.isEmpty() && refused == ENOENT)
        return Recovery::Clean; // set aside (and told) by another open meanwhile
    tell(u, journal + QLatin1Char(':') + QString::number(st.st_ino) + QLatin1Char(':') +
                QString::number(st.st_mtim.tv_sec) + QLatin1Char('.') + QString::number(st.st_mtim.tv_nsec));
    return u.keptAs.isEmpty() ? Recovery::Unapplied : Recovery::Clean;
}

// The longest journal that a write of one record of recordLength bytes (the
// longest record when unknown) leaves for the file named fileName.
qint64 longestJournal(const QString &fileName, int recordLength)
{
    Rollback r;
    r.oldBytes = QByteArray(recordLength > 0 ? recordLength : kLongestRecord, '\0');
    r.newBytes = r.oldBytes;
    return encodeJournal(fileName, r).size();
}

// Recovers the record file at path from the journal beside it (see recoverJournal()).
Recovery recoverBeside(const QString &path, Rollback *rollback, int recordLength)
{
    const QString journal = journalPath(path);
    const QByteArray name = QFile::encodeName(journal);
    struct stat st;
    // A link is never followed to a journal: the link itself is set aside.
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return keepAside(journal, path, Misfit::Link, st);
    // Never waiting on a pipe: only a regular file of its own is a journal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Recovery::Clean; // no journal (one that cannot be read is no journal either)
    QFile j;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !j.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Recovery::Clean;
    }
    // A journal that a live process holds belongs to a write in progress:
    // it is read through, never rolled back nor removed.
    const bool ours = lockForWriting(j);
    if (ours && (::fstat(fd, &st) != 0 || st.st_nlink == 0))
        return Recovery::Clean; // removed by its writer meanwhile
    // Never read past the longest journal a write leaves.
    const QString fileName = QFileInfo(path).fileName();
    const qint64 longest = longestJournal(fileName, recordLength);
    const QByteArray bytes = j.read(longest + 1);
    const bool tooLong = bytes.size() > longest;
    Rollback r;
    const bool decoded = !tooLong && decodeJournal(bytes, fileName, &r);
    if (!decoded && !tooLong && wholeFormat(bytes) == 0) {
        // Torn: its write never reached the file.
        if (ours)
            drop(journal);
        return Recovery::Clean;
    }
    // Whole, yet no journal of this file's: never applied, never removed.
    if (!decoded)
        return ours ? keepAside(journal, path, Misfit::NotAJournal, st) : Recovery::Unapplied;
    if (!QFileInfo::exists(path)) {
        // Nothing to put back.
        if (ours)
            drop(journal);
        return Recovery::Clean;
    }
    const Misfit misfit = misfitOf(r, path, recordLength);
    if (misfit == Misfit::None) {
        if (ours && putBack(path, r, recordLength)) {
            drop(journal);
            return Recovery::Clean;
        }
        *rollback = r;
        return Recovery::ReadThrough;
    }
    // Not the file the write left (or not to be checked yet): the file stays
    // as it is, and so does a journal that a live process holds or that
    // waits for its record length.
    if (!ours || misfit == Misfit::Unchecked)
        return Recovery::Unapplied;
    return keepAside(journal, path, misfit, st);
}

} // namespace

Recovery recoverJournal(const QString &path, Rollback *rollback, int recordLength)
{
    // A record file that is a link has its journal beside its target; one
    // that an earlier version wrote beside the link is recovered first.
    const QString file = resolvedFile(path);
    if (file != path) {
        if (const Recovery r = recoverBeside(path, rollback, recordLength); r != Recovery::Clean)
            return r;
    }
    return recoverBeside(file, rollback, recordLength);
}

IoResult writeJournaled(QFile &file, const QString &path, qint64 at, QByteArrayView data)
{
    // A failure that is no failed write of the system's names no cause: a
    // write outside what a record file takes is misused.
    if (data.size() > kLongestRecord)
        return IoResult::misused();
    Rollback pending;
    if (recoverJournal(path, &pending) != Recovery::Clean)
        return IoResult::noCause();
    Rollback r;
    r.oldLength = file.size();
    r.offset = at;
    if (at < 0 || at > r.oldLength)
        return IoResult::misused();
    if (at < r.oldLength) {
        const qint64 old = qMin(qint64(data.size()), r.oldLength - at);
        if (!file.seek(at))
            return IoResult::noCause();
        r.oldBytes = file.read(old);
        if (r.oldBytes.size() != old)
            return IoResult::noCause();
    }
    r.newBytes = data.toByteArray();
    r.newChecksum = crc32(data);
    r.newLength = qMax(r.oldLength, at + qint64(data.size()));

    // The journal is written whole and locked under a temporary name, and
    // only then takes its own: nobody ever finds it unlocked or half written.
    const QString journal = journalPath(path);
    QFile j;
    QString temp;
    IoResult ok = createOwnTemp(j, journal, &temp);
    if (!ok)
        return ok;
    // A write stopped at a point (a kill) fails with the failure it met
    // there, or with no cause.
    auto stopped = [&ok] { return ok ? IoResult::noCause() : ok; };
    ok = writeAll(j, encodeJournal(QFileInfo(path).fileName(), r));
    if (stopsAt(CrashPoint::JournalWritten))
        return stopped();
    if (ok)
        ok = flushAndSync(j);
    if (ok) {
        if (const IoResult renamed = renameNoReplace(temp, journal); !renamed)
            ok = renameAgain(temp, journal, renamed);
    }
    if (ok)
        syncFolder(folderOf(journal));
    if (stopsAt(CrashPoint::JournalSynced))
        return stopped();
    if (!ok) {
        // The file is untouched.
        drop(temp);
        return ok;
    }

    ok = file.seek(at) ? writeAll(file, data) : IoResult::noCause();
    if (stopsAt(CrashPoint::RecordWritten))
        return stopped();
    if (ok)
        ok = flushAndSync(file);
    if (stopsAt(CrashPoint::FileSynced))
        return stopped();
    if (ok) {
        ok = removeFile(journal);
        if (ok)
            syncFolder(folderOf(journal));
    }
    if (stopsAt(CrashPoint::JournalRemoved))
        return stopped();
    if (ok)
        return ok;
    // The write failed after the journal was complete: the old bytes go back
    // now, or at the next open when they cannot.
    if (putBack(path, r, 0))
        drop(journal);
    return ok;
}

} // namespace storage
