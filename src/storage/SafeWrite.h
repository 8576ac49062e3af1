#pragma once
// Sound writes. Every file the program replaces goes through replaceFile():
// a temporary file beside the target, every write checked, flushed and synced
// to disk, then one atomic rename over the target. On any failure the target
// is left byte-identical and the temporary file is removed. Record appends and
// in-place rewrites use the checked primitives below.
//
// The write seam lets tests make the n-th write, flush, sync, rename, removal
// or truncation fail, the way a full disk or a failing device would, refuse every
// open for writing, the way a read-only disk or folder does, and stop a
// write after any of its steps, the way a kill or a power loss would.
//
// Every routine here that can fail returns an IoResult: done, or the
// system's error of the step that failed, taken from that call, for the
// message that tells the user why (a full disk, a read-only one...).
#include "storage/IoResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <utility>

class QFile;

namespace storage {

// ------------------------------------------------------------ write seam

enum class IoStep { Write, Flush, Sync, Rename, Remove, Truncate };
inline constexpr int kIoSteps = 6;

// From now on the n-th operation of that step (counted from 1) fails, with
// the system's error `error` (errno: ENOSPC for a full disk, EROFS for a
// read-only one...; 0, the default, for a failure whose cause the system does
// not say). With shortWrite, a failing write first stores half of its bytes,
// as a disk that fills up part-way does.
void failNth(IoStep step, int n, bool shortWrite = false, int error = 0);
// Removes the fault and resets the counters.
void clearFault();
// How many operations of a step ran since the last failNth() / clearFault().
int ioCount(IoStep step);
// From now on every open that asks for write access fails with EROFS, as on
// a read-only disk; opens for reading go on. Ended by clearFault() or failNth().
void refuseWriteOpens();

// The points where a killed process can leave a write: the steps of a
// journaled write (see Journal.h), and a replaced file's temporary file
// written but not yet renamed.
enum class CrashPoint {
    None,
    JournalWritten,
    JournalSynced,
    RecordWritten,
    FileSynced,
    JournalRemoved,
    TempWritten,
    TempCreated, // a temporary file (the journal's too) exists, before it is locked
};
// The next write that reaches point stops right after it (whether the step
// succeeded or not), as a process killed there would: nothing is cleaned up
// or rolled back, and it reports failure. Cleared by clearFault().
void crashAfter(CrashPoint point);
// For the writers: true when the running write must stop at point.
bool stopsAt(CrashPoint point);
// The next write that reaches point runs action there and goes on, as if
// another process acted at that instant. Cleared by clearFault().
void onReaching(CrashPoint point, std::function<void()> action);
// Runs action right before the n-th operation of step (counted as failNth()
// counts them), as if another process acted at that instant; the operation
// then goes on. Cleared by clearFault() and failNth().
void beforeStep(IoStep step, int n, std::function<void()> action);

// The folders in which a file was renamed into place since the last
// failNth() / clearFault() and not synced after it: such a rename can still
// be lost by a power cut, so a writer that reports success leaves none.
QStringList renamesNotSynced();

// ------------------------------------------------------------ opening a file

// Why something at a path is no file the program can use.
enum class NotAFile {
    None,         // a regular file, or nothing at all
    Other,        // a folder, a pipe, a device, a socket: anything but a regular file
    DanglingLink, // a symbolic link to nothing (or to a loop of links)
    TooLong,      // a regular file longer than any of its kind (storage/ReadWhole.h)
};
// What is at path, looked at without opening it (a pipe is never waited on).
// With longest (>= 0), a regular file of more bytes than that is TooLong.
NotAFile notAFileAt(const QString &path, qint64 longest = -1);

// Opens the file at path into file, in mode; every open of a file the program
// reads or writes goes through here. Never waits: the open is non-blocking
// (a pipe would block a plain open for ever, a device read without end), then
// anything but a regular file is refused, and only then is the descriptor
// made blocking and handed to file (which keeps no name of its own: the
// caller holds the path). A link is followed to its file. A missing file is
// created only where mode writes without ExistingOnly, and never through a
// link to nothing. Every open for writing fails where the seam refuses them
// (refuseWriteOpens()). On a refusal *refused (when given) says why and the
// refusal is told (setNotAFileHandler()); otherwise it is NotAFile::None and
// the result's error (errno too) says why the open failed (ENOENT: nothing
// at path).
IoResult openRegular(QFile &file, const QString &path, QIODevice::OpenMode mode, NotAFile *refused = nullptr);

// The file that path names: path itself, or, for a symbolic link, the file at
// the end of its links (an absolute path), so that a file replaced in one
// rename is the link's target and the link stays a link. A link to nothing
// comes back as it is, for the open to refuse.
QString resolvedFile(const QString &path);

// Called for each refusal of something that is not a file the program can
// use (from the thread that met it): its path as the program named it, and
// why. None by default.
void setNotAFileHandler(std::function<void(const QString &path, NotAFile why)> handler);
// Tells the handler about path (for a refusal found without an open).
void tellNotAFile(const QString &path, NotAFile why);

// ------------------------------------------------------------ checked primitives

// Each routine below that fails returns the system's error of the step that
// failed (0 when the system gave none): the error of its first failure, which
// no clean-up after it changes. So do replaceFile() and the record files'
// writers (Journal.h, RecordFile.h).

// Keeps errno as it is when made and puts it back when it goes, for a caller
// that still reads errno after a clean-up.
class ErrorKept {
public:
    ErrorKept() : m_error(errno) {}
    ~ErrorKept() { errno = m_error; }
    ErrorKept(const ErrorKept &) = delete;
    ErrorKept &operator=(const ErrorKept &) = delete;

private:
    int m_error;
};

// Writes all of data at the current position; failed on any short write.
IoResult writeAll(QFile &file, QByteArrayView data);
// Pushes Qt's buffer to the system and the system's to the disk.
IoResult flushAndSync(QFile &file);
// Renames from over to in one step (to is replaced if it exists).
IoResult renameOver(const QString &from, const QString &to);
// Renames from to to in one step, unless something is at to already (a
// filesystem that cannot tell replaces it, as renameOver() does). Failed
// (EEXIST) when something is there, and where every open for writing is
// refused (see refuseWriteOpens()).
IoResult renameNoReplace(const QString &from, const QString &to);
// Removes a file; done when it is gone.
IoResult removeFile(const QString &path);
// Cuts an open file to length bytes (its buffer pushed first).
IoResult truncateChecked(QFile &file, qint64 length);
// Creates a new file at path and opens it for reading and writing, unbuffered:
// never an existing file, nor through a symbolic link (O_CREAT | O_EXCL |
// O_NOFOLLOW). Then takes its write lock (lockForWriting()). Failed when
// anything is at path (EEXIST), or the open or the lock fails; file is then
// closed.
IoResult createLocked(QFile &file, const QString &path);
// Makes path free for createLocked(): a regular file there that no live
// process is writing is removed, and so is a link, a pipe or another
// non-regular entry (the link itself, never its target). Failed when a live
// process writes the file there, or the entry cannot be removed; a folder
// there is never removed (EISDIR).
IoResult clearLeftover(const QString &path);

// Makes the creation, renaming and removal of files in folder durable.
void syncFolder(const QString &folder);
// Takes the lock a process holds on a file while it writes it, without
// waiting; false when another process holds it (a filesystem that has no
// locks lets every writer through). Released on close.
bool lockForWriting(QFile &file);

// ------------------------------------------------------------ replacing a file

// A target that is a symbolic link is resolved first (resolvedFile()): its
// final target is replaced, beside it, and the link stays; a link to nothing,
// a folder, a pipe or anything else that is not a regular file is refused
// and told (setNotAFileHandler()), and nothing is created.
// Builds the new content through build(), which writes into the open temporary
// file with writeAll() and returns a failure (with its cause) to give up. tempName,
// when given, names the temporary file in the target's folder (one a killed write
// left is taken over); otherwise, and always beside a link's target, the program's
// own temporary naming is used. The temporary files killed writes of targets of the
// same extension left in the folder go first (removeLeftoverTemps); beside a link's
// target only its own and its journal's.
// A target the system refuses to write (a file the user protected, a disk
// mounted read-only) is never replaced, and the system's refusal is the cause.
IoResult replaceFile(const QString &target, const std::function<IoResult(QFile &)> &build,
                     const QString &tempName = QString());
IoResult replaceFile(const QString &target, QByteArrayView content);

// A fresh temporary path of the program's own naming beside target, for a
// writer that must write to a path itself (a library that takes a file name):
// write there, then renameOver() it onto target, and remove it on failure.
// Prefer createOwnTemp(), which also creates the file and locks it.
QString ownTempPath(const QString &target);
// Creates a temporary file of the program's own naming beside target with
// createLocked(), so that no clean-up removes it while file stays open, and
// puts its path in *path (empty on failure). A writer that must write to a
// path itself writes there while file holds the lock.
IoResult createOwnTemp(QFile &file, const QString &target, QString *path);

// Removes a scratch file when it goes out of scope, whichever way its writer
// leaves (a workbook's first draft, a picture made for another program to
// read). A removal that fails leaves the file to the clean-ups above.
class RemovedAtExit {
public:
    explicit RemovedAtExit(QString path) : m_path(std::move(path)) {}
    // The scratch file is no file of the user's and held nothing kept: one
    // left behind only waits for the next clean-up.
    ~RemovedAtExit() { ignoreFailure(removeFile(m_path)); }
    RemovedAtExit(const RemovedAtExit &) = delete;
    RemovedAtExit &operator=(const RemovedAtExit &) = delete;

private:
    QString m_path;
};

// The lock file that a running copy of the program holds in its program
// folder (platform/ProgramLock.h): the program's own, neither a record file nor
// a temporary file, so the start-up clean-up leaves it alone.
inline constexpr char kLockFileName[] = ".bolmeris.lock";

// True for a file name of the program's own temporary naming.
bool isOwnTempName(const QString &fileName);
// Removes the temporary files of the program's own naming that an interrupted
// write left in folder; nothing else is touched, nor a file that a live
// process is writing, nor anything that is not a regular file (a link, a
// pipe): the clean-up never follows a link nor waits on an open. With targetSuffix, only those of targets whose name ends
// with it (".xlsx": the leftovers of workbooks).
void removeLeftoverTemps(const QString &folder, const QString &targetSuffix = QString());
// Cleans up after the writes that a killed process left in folder: its own
// temporary files (removeLeftoverTemps), those named in fixedNames (the record
// files' compaction files), unless a live process is writing them, and the
// record file of every journal, recovered (see Journal.h). A file there that
// is a symbolic link is written beside its target: there, with the same care,
// the temporary files of the program's own naming of the target and of its
// journal go, and the target's journal is recovered. recordLengthOf, when
// given, tells the record length of a record file by its name (0 when
// unknown), for the journals that need it to be checked.
void cleanUpFolder(const QString &folder, const QStringList &fixedNames = {},
                   const std::function<int(const QString &fileName)> &recordLengthOf = {});

} // namespace storage
