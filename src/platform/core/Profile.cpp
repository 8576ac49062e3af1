#include "platform/core/Profile.h"

#include "platform/core/Ansi.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/ProgramFolder.h"

#include "storage/ReadWhole.h"
#include "storage/SafeWrite.h"

#include <cerrno>

namespace platform {
namespace {

// The lines of the file at path: none when it cannot be read, is no file
// or is longer than any settings file (storage::readWhole() says why).
storage::IoResult readLines(const QString &path, QList<QByteArray> *lines)
{
    QByteArray all;
    lines->clear();
    const storage::IoResult read = storage::readWhole(path, longest::kSettingsFile, &all);
    if (!read)
        return read;
    *lines = all.split('\n');
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    for (QByteArray &l : *lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return read;
}

bool isSectionLine(const QString &line, QString *name)
{
    QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool keyOf(const QString &line, QString *key, QString *value)
{
    int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    QString k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(QLatin1Char(';')))
        return false;
    *key = k;
    *value = line.mid(eq + 1);
    return true;
}

QString unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                          (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        v = v.mid(1, v.size() - 2);
    return v;
}

QString quoteIfNeeded(const QString &v)
{
    if (v.isEmpty())
        return v;
    auto special = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('"') ||
               c == QLatin1Char('\'');
    };
    if (special(v.front()) || special(v.back()))
        return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

} // namespace

QString readProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize)
{
    QList<QByteArray> lines;
    QString result = defaultValue;
    if (readLines(path, &lines)) {
        bool inSection = false;
        for (const QByteArray &raw : lines) {
            QString line = fromAnsi(raw);
            QString name;
            if (isSectionLine(line, &name)) {
                if (inSection)
                    break;
                inSection = name.compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
            if (!inSection)
                continue;
            QString k, v;
            if (keyOf(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
                result = unquote(v);
                break;
            }
        }
    }
    if (bufferSize > 0 && result.size() > bufferSize - 1)
        result.truncate(bufferSize - 1);
    return result;
}

namespace {

// Sets key of section in lines: the value replaced in place, or the key added
// after the section's last non-empty line, or the section added at the end.
void setValue(QList<QByteArray> &lines, const QString &section, const QString &key,
              const QString &value)
{
    // A value is one line: a line break in it would add lines, keys or sections.
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray newLine = toAnsi(key + QLatin1Char('=') + quoteIfNeeded(oneLine));
    int sectionStart = -1;
    int sectionEnd = lines.size(); // one past the last line of the section
    int keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = fromAnsi(lines.at(i));
        QString name;
        if (isSectionLine(line, &name)) {
            if (sectionStart >= 0) {
                sectionEnd = i;
                break;
            }
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = i;
            continue;
        }
        QString k, v;
        if (sectionStart >= 0 && keyLine < 0 && keyOf(line, &k, &v) &&
            k.compare(key, Qt::CaseInsensitive) == 0)
            keyLine = i;
    }
    if (sectionStart < 0) {
        lines.append(toAnsi(QLatin1Char('[') + section + QLatin1Char(']')));
        lines.append(newLine);
    } else if (keyLine >= 0) {
        lines[keyLine] = newLine;
    } else {
        // After the last non-empty line of the section.
        int at = sectionEnd;
        while (at - 1 > sectionStart && lines.at(at - 1).trimmed().isEmpty())
            --at;
        lines.insert(at, newLine);
    }
}

} // namespace

storage::IoResult writeProfileStrings(const QString &path, const QList<ProfileValue> &values)
{
    // A file that cannot be read whole is never replaced: its other lines
    // would be lost. A missing one is made.
    QList<QByteArray> lines;
    if (const storage::IoResult read = readLines(path, &lines); !read && read.error() != ENOENT)
        return read;
    for (const ProfileValue &v : values)
        setValue(lines, v.section, v.key, v.value);

    QByteArray content;
    for (const QByteArray &l : lines) {
        content += l;
        content += "\r\n";
    }
    return storage::replaceFile(path, content);
}

storage::IoResult writeProfileString(const QString &path, const QString &section, const QString &key,
                                     const QString &value)
{
    return writeProfileStrings(path, {{section, key, value}});
}

QString settingsPath() { return programFile(QString::fromLatin1(kSettingsFile)); }

} // namespace platform
