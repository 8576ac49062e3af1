#pragma once
// Sound writes. Every file the program replaces goes through replaceFile():
// a temporary file beside the target, every write checked, flushed and synced
// to disk, then one atomic rename over the target. On any failure the target
// is left byte-identical and the temporary file is removed. Record appends and
// in-place rewrites use the checked primitives below.
//
// The write seam lets tests make the n-th write, flush, sync, rename or
// removal fail, the way a full disk or a failing device would, refuse every
// open for writing, the way a read-only disk or folder does, and stop a
// write after any of its steps, the way a kill or a power loss would.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>

class QFile;

namespace storage {

// ------------------------------------------------------------ write seam

enum class IoStep { Write, Flush, Sync, Rename, Remove };
inline constexpr int kIoSteps = 5;

// From now on the n-th operation of that step (counted from 1) fails. With
// shortWrite, a failing write first stores half of its bytes, as a disk that
// fills up part-way does.
void failNth(IoStep step, int n, bool shortWrite = false);
// Removes the fault and resets the counters.
void clearFault();
// How many operations of a step ran since the last failNth() / clearFault().
int ioCount(IoStep step);
// From now on every open that asks for write access fails, as on a read-only
// disk; opens for reading go on. Ended by clearFault() or failNth().
void refuseWriteOpens();

// The points where a killed process can leave a write: the steps of a
// journaled write (see Journal.h), and a replaced file's temporary file
// written but not yet renamed.
enum class CrashPoint { None, JournalWritten, JournalSynced, RecordWritten, FileSynced, JournalRemoved, TempWritten };
// The next write that reaches point stops right after it (whether the step
// succeeded or not), as a process killed there would: nothing is cleaned up
// or rolled back, and it reports failure. Cleared by clearFault().
void crashAfter(CrashPoint point);
// For the writers: true when the running write must stop at point.
bool stopsAt(CrashPoint point);

// The folders in which a file was renamed into place since the last
// failNth() / clearFault() and not synced after it: such a rename can still
// be lost by a power cut, so a writer that reports success leaves none.
QStringList renamesNotSynced();

// ------------------------------------------------------------ checked primitives

// Opens file in mode; every open for writing goes through here.
bool openChecked(QFile &file, QIODevice::OpenMode mode);

// Writes all of data at the current position; false on any short write.
bool writeAll(QFile &file, QByteArrayView data);
// Pushes Qt's buffer to the system and the system's to the disk.
bool flushAndSync(QFile &file);
// Renames from over to in one step (to is replaced if it exists).
bool renameOver(const QString &from, const QString &to);
// Removes a file; true when it is gone.
bool removeFile(const QString &path);
// Makes the creation, renaming and removal of files in folder durable.
void syncFolder(const QString &folder);
// Takes the lock a process holds on a file while it writes it, without
// waiting; false when another process holds it (a filesystem that has no
// locks lets every writer through). Released on close.
bool lockForWriting(QFile &file);

// ------------------------------------------------------------ replacing a file

// Builds the new content through build(), which writes into the open temporary
// file with writeAll() and returns false to give up. tempName, when given, is
// the temporary file's name in the target's folder (one that a killed write
// left is taken over); otherwise a name of the program's own temporary naming
// is used. The temporary files that killed writes of targets of the same
// extension left in the folder are removed first (removeLeftoverTemps).
bool replaceFile(const QString &target, const std::function<bool(QFile &)> &build,
                 const QString &tempName = QString());
bool replaceFile(const QString &target, QByteArrayView content);

// A fresh temporary path of the program's own naming beside target, for a
// writer that must write to a path itself (a library that takes a file name):
// write there, then renameOver() it onto target, and remove it on failure.
QString ownTempPath(const QString &target);

// The lock file that a running copy of the program holds in its program
// folder (platform/ProgramLock.h): the program's own, neither a record file nor
// a temporary file, so the start-up clean-up leaves it alone.
inline constexpr char kLockFileName[] = ".bolmeris.lock";

// True for a file name of the program's own temporary naming.
bool isOwnTempName(const QString &fileName);
// Removes the temporary files of the program's own naming that an interrupted
// write left in folder; nothing else is touched, nor a file that a live
// process is writing. With targetSuffix, only those of targets whose name ends
// with it (".xlsx": the leftovers of workbooks).
void removeLeftoverTemps(const QString &folder, const QString &targetSuffix = QString());
// Cleans up after the writes that a killed process left in folder: its own
// temporary files (removeLeftoverTemps), those named in fixedNames (the record
// files' compaction files), unless a live process is writing them, and the
// record file of every journal, recovered (see Journal.h).
void cleanUpFolder(const QString &folder, const QStringList &fixedNames = {});

} // namespace storage
