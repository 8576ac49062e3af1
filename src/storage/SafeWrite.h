#pragma once
// Sound writes. Every file the program replaces goes through replaceFile():
// a temporary file beside the target, every write checked, flushed and synced
// to disk, then one atomic rename over the target. On any failure the target
// is left byte-identical and the temporary file is removed. Record appends and
// in-place rewrites use the checked primitives below.
//
// The write seam lets tests make the n-th write, flush, sync or rename fail,
// the way a full disk or a failing device would.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QFile;

namespace storage {

// ------------------------------------------------------------ write seam

enum class IoStep { Write, Flush, Sync, Rename };

// From now on the n-th operation of that step (counted from 1) fails. With
// shortWrite, a failing write first stores half of its bytes, as a disk that
// fills up part-way does.
void failNth(IoStep step, int n, bool shortWrite = false);
// Removes the fault and resets the counters.
void clearFault();
// How many operations of a step ran since the last failNth() / clearFault().
int ioCount(IoStep step);

// ------------------------------------------------------------ checked primitives

// Writes all of data at the current position; false on any short write.
bool writeAll(QFile &file, QByteArrayView data);
// Pushes Qt's buffer to the system and the system's to the disk.
bool flushAndSync(QFile &file);
// Renames from over to in one step (to is replaced if it exists).
bool renameOver(const QString &from, const QString &to);

// ------------------------------------------------------------ replacing a file

// Builds the new content through build(), which writes into the open temporary
// file with writeAll() and returns false to give up. tempName, when given, is
// the temporary file's name in the target's folder; otherwise a name of the
// program's own temporary naming is used.
bool replaceFile(const QString &target, const std::function<bool(QFile &)> &build,
                 const QString &tempName = QString());
bool replaceFile(const QString &target, QByteArrayView content);

// A fresh temporary path of the program's own naming beside target, for a
// writer that must write to a path itself (a library that takes a file name):
// write there, then renameOver() it onto target, and remove it on failure.
QString ownTempPath(const QString &target);
// True for a file name of the program's own temporary naming.
bool isOwnTempName(const QString &fileName);
// Removes the temporary files of the program's own naming that an interrupted
// write left in folder; nothing else is touched. With targetSuffix, only those
// of targets whose name ends with it (".xlsx": the leftovers of workbooks).
void removeLeftoverTemps(const QString &folder, const QString &targetSuffix = QString());

} // namespace storage
