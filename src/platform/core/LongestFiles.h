#pragma once
// The longest file of each kind that the program reads whole, in one table,
// each with its reason. A file longer than its kind's bound is no file of
// that kind: storage::readWhole() refuses it before reading a byte, and the
// user is told its name ("File non utilizzabile"). Each bound is far above
// any real file of its kind, what a user edits by hand included, and far
// below what would weigh on the machine's memory.
//
// Not here, as they are never read whole: the record files (read a record
// or a run at a time), the pictures (their readers take what their headers
// announce, and refuse a picture of more than Qt's allocation limit), the
// logo compared with the one written (read only when of the very same
// length), the rollback journals (bounded by the longest record:
// storage/Journal.h) and the system's own small files (/proc, /sys).
#include <QtGlobal>

namespace platform::longest {

// A settings-format file: "Soluzione.ini" and the password store
// "unins000.dll". The program writes under 2 KiB into the first (nine seller
// keys, a rate, a number, three notes, the slide show's two keys) and under
// 300 bytes into the second (one key, a password of 255 characters at
// most). A file edited by hand, with comments, blanks, sections of other
// programs (private-profile files are shared that way), stays within tens of
// KiB: 1 MiB is 500 times the program's own, and reads in milliseconds.
inline constexpr qint64 kSettingsFile = qint64(1) << 20;

// Qt's state of its dialogs, "QtProject.conf": the file chooser's last
// folder, its history and side bar (folder paths, 4 KiB at most each), its
// view and column widths, the colour chooser's colours. A few KiB; hundreds
// of deep paths in the history and side bar stay under 1 MiB.
inline constexpr qint64 kQtState = qint64(1) << 20;

// The PDF guide "Guida.pdf" that the set-up writes and checks: 32 KiB of
// text. A guide many times as long, with a picture on every page, stays
// under 16 MiB; one longer is no guide, and the set-up writes the guide in
// its place as it does for a guide cut short.
inline constexpr qint64 kGuide = qint64(16) << 20;

// A desktop entry (".desktop", the system's or the user's), read to find the
// calculator: the longest the distributions ship (an office suite's, its name
// and comment in a hundred languages) are tens of KiB. 1 MiB.
inline constexpr qint64 kDesktopEntry = qint64(1) << 20;

} // namespace platform::longest
