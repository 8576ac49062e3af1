/*
 * Turns entries of the settings table into calls on the profile reader and writers, filling in
 * settingsPath() where the caller gives no path. Sections and keys are decoded as Latin-1, which
 * suits the table because its names are plain ASCII; an accented letter in a UTF-8 source would
 * come out as two wrong characters.
 */
#include "platform/core/SettingsKeys.h"

#include "platform/core/Profile.h"

namespace platform {

QString readSetting(const QString &path, const SettingsKey &entry, int bufferSize)
{
    return readProfileString(path, QString::fromLatin1(entry.section),
                             QString::fromLatin1(entry.key), QString(), bufferSize);
}

QString readSetting(const SettingsKey &entry) { return readSetting(settingsPath(), entry); }

storage::IoResult writeSetting(const QString &path, const SettingsKey &entry, const QString &value)
{
    return writeProfileString(path, QString::fromLatin1(entry.section),
                              QString::fromLatin1(entry.key), value);
}

storage::IoResult writeSetting(const SettingsKey &entry, const QString &value)
{
    return writeSetting(settingsPath(), entry, value);
}

// Collects the whole list before a single write: looping over writeSetting() could stop halfway
// and leave some entries written.
storage::IoResult writeSettings(const QList<SettingValue> &values)
{
    QList<ProfileValue> profile;
    profile.reserve(values.size());
    for (const SettingValue &v : values)
        profile.append({QString::fromLatin1(v.entry.section), QString::fromLatin1(v.entry.key),
                        v.value});
    return writeProfileStrings(settingsPath(), profile);
}

} // namespace platform
