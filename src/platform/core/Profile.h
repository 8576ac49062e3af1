#pragma once
// Private-profile (INI) files with the semantics the program relies on:
// sections and keys compared without regard to case, values trimmed and one
// pair of surrounding quotes removed, every other line kept as it is.
//
// Files from other editors: a file may start with a UTF-8 byte-order mark
// (EF BB BF), which is no part of its first line; its text is then read and
// written as UTF-8, and the mark kept. Each line keeps the end it has (CR LF,
// LF); a line added takes the file's own. A file whose text the program
// cannot read as lines (Unicode, UTF-16 with its mark, as Notepad saves it;
// lines ended by a CR alone, as old Macintosh programs end them) reads as
// missing and is never written: the user is told once
// (setUnreadableHandler()), and the file stays byte for byte as it is.
#include "platform/core/Message.h"
#include "storage/IoResult.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {

// Reads a value; a missing file, section or key gives defaultValue. At most
// bufferSize - 1 characters come back, as with a fixed buffer. A file longer
// than any settings file (longest::kSettingsFile) is never read: it reads as
// missing, and is told by name (storage::readWhole()). So does a file whose
// text the program cannot read, told once (setUnreadableHandler()).
QString readProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue = QString(), int bufferSize = 256);

// Writes a value, creating the file, section or key where missing and replacing
// the value in place otherwise. A value that begins or ends with a blank or a
// quote is written quoted, so it reads back exactly. CR and LF in the value
// become blanks: a value is always one line. The file is replaced as a whole
// (storage::replaceFile), so a failed write leaves it as it was. A file that
// cannot be read whole (longer than any settings file: EFBIG) is left as it
// is, and so is one whose text the program cannot read (failed as told
// already: IoResult::toldAlready(), the user told through
// setUnreadableHandler()). Returns what the write came to: done, or the
// system's error of the step that failed, for the message that names the
// cause.
storage::IoResult writeProfileString(const QString &path, const QString &section, const QString &key,
                                     const QString &value);

// One value to write: its section, key and text.
struct ProfileValue {
    QString section;
    QString key;
    QString value;
};

// Writes several values, in order, as writeProfileString() writes each, in ONE
// replacement of the file: after a failure, a kill or a power loss the file is
// either as it was or holds all of them. The bytes are those that writing the
// values one at a time gives. Returns what the write came to, as
// writeProfileString() does.
storage::IoResult writeProfileStrings(const QString &path, const QList<ProfileValue> &values);

// From now on, each settings-format file whose text the program cannot read
// is told through handler, as the message that names it and says why (titled
// failures::notAFileTitle()): once, at the first read or write that meets
// it, until a read finds it readable again. Setting a handler starts the
// count afresh; none by default (nothing is told).
void setUnreadableHandler(std::function<void(const MessageRecord &)> handler);

// Why the settings-format file at path is neither read nor written, in the
// failure table's words (titled failures::notAFileTitle()): something other
// than a file at its name, a file longer than any settings file, or a text
// the program cannot read. Empty when it can be used, or is missing (it is
// then made). Only looks: tells nobody.
QString profileUnusable(const QString &path);

// The name of the settings file of the program folder.
inline constexpr const char *kSettingsFile = "Soluzione.ini";
QString settingsPath();

} // namespace platform
