#pragma once
// Private-profile (INI) files with the semantics the program relies on:
// sections and keys compared without regard to case, values trimmed and one
// pair of surrounding quotes removed, every other line kept as it is.
#include "storage/IoResult.h"

#include <QList>
#include <QString>

namespace platform {

// Reads a value; a missing file, section or key gives defaultValue. At most
// bufferSize - 1 characters come back, as with a fixed buffer. A file longer
// than any settings file (longest::kSettingsFile) is never read: it reads as
// missing, and is told by name (storage::readWhole()).
QString readProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue = QString(), int bufferSize = 256);

// Writes a value, creating the file, section or key where missing and replacing
// the value in place otherwise. A value that begins or ends with a blank or a
// quote is written quoted, so it reads back exactly. CR and LF in the value
// become blanks: a value is always one line. The file is replaced as a whole
// (storage::replaceFile), so a failed write leaves it as it was. A file that
// cannot be read whole (longer than any settings file: EFBIG) is left as it
// is. Returns what the write came to: done, or the system's error of the
// step that failed, for the message that names the cause.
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

// The name of the settings file of the program folder.
inline constexpr const char *kSettingsFile = "Soluzione.ini";
QString settingsPath();

} // namespace platform
