#include "platform/core/SettingsKeys.h"

#include "platform/core/Profile.h"

namespace platform {

QString readSetting(const QString &path, const SettingsKey &entry, int bufferSize, qint64 longestFile)
{
    return readProfileString(path, QString::fromLatin1(entry.section),
                             QString::fromLatin1(entry.key), QString(), bufferSize, longestFile);
}

QString readSetting(const SettingsKey &entry) { return readSetting(settingsPath(), entry); }

bool writeSetting(const QString &path, const SettingsKey &entry, const QString &value)
{
    return writeProfileString(path, QString::fromLatin1(entry.section),
                              QString::fromLatin1(entry.key), value);
}

bool writeSetting(const SettingsKey &entry, const QString &value)
{
    return writeSetting(settingsPath(), entry, value);
}

bool writeSettings(const QList<SettingValue> &values)
{
    QList<ProfileValue> profile;
    profile.reserve(values.size());
    for (const SettingValue &v : values)
        profile.append({QString::fromLatin1(v.entry.section), QString::fromLatin1(v.entry.key),
                        v.value});
    return writeProfileStrings(settingsPath(), profile);
}

} // namespace platform
