#include "platform/core/Profile.h"

#include "platform/core/Ansi.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/ProgramFolder.h"

#include "storage/ReadWhole.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// A line of a settings file as it stands: its text, and the bytes that end
// it ("\r\n", "\n"; the last line's may be none, or a CR alone).
struct Line {
    QByteArray text;
    QByteArray end;
};

// A settings file as read: every line byte for byte, so that a write changes
// only the lines it writes, and how its text is written.
struct Lines {
    QByteArray mark;              // the UTF-8 byte-order mark the file starts with, kept
    bool utf8 = false;            // the text after that mark is UTF-8, as its mark says
    QByteArray lineEnd = "\r\n"; // the end of a line added: the file's own
    QList<Line> lines;

    QString decode(const QByteArray &bytes) const { return utf8 ? QString::fromUtf8(bytes) : fromAnsi(bytes); }
    QByteArray encode(const QString &text) const { return utf8 ? text.toUtf8() : toAnsi(text); }
};

// The byte-order mark that editors put at the start of a UTF-8 text.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// Why the bytes of a settings file are no text of lines the program reads.
enum class Unreadable {
    None,
    Unicode,    // UTF-16 (or UTF-32) with its byte-order mark: Notepad's "Unicode"
    CrLineEnds, // lines ended by a CR alone, as old Macintosh programs end them
};

Unreadable unreadableOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return Unreadable::Unicode;
    // A CR that ends a line by itself: followed by anything but a LF (or by
    // another CR, as in the CR CR LF that some copies between systems leave).
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if (bytes.at(i) == '\r' && bytes.at(i + 1) != '\n' && bytes.at(i + 1) != '\r')
            return Unreadable::CrLineEnds;
    return Unreadable::None;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The files whose text the program cannot read that the user was told of,
// and who tells: each file once, while it stays so.
std::mutex g_unreadableLock;
QSet<QString> g_told;
std::function<void(const MessageRecord &)> g_unreadableHandler;

// The message's text for the file at path.
QString unreadableText(const QString &path, Unreadable why)
{
    return failures::textNotRead(QDir::toNativeSeparators(path), why == Unreadable::Unicode);
}

void tellUnreadable(const QString &path, Unreadable why)
{
    std::function<void(const MessageRecord &)> handler;
    {
        const std::lock_guard<std::mutex> guard(g_unreadableLock);
        if (!g_unreadableHandler || g_told.contains(path))
            return;
        g_told.insert(path);
        handler = g_unreadableHandler;
    }
    handler({Icon::Exclamation, Buttons::Ok, failures::notAFileTitle(), unreadableText(path, why)});
}

void forgetUnreadable(const QString &path)
{
    const std::lock_guard<std::mutex> guard(g_unreadableLock);
    g_told.remove(path);
}

// The lines of the file at path: none when it cannot be read, is no file
// or is longer than any settings file (storage::readWhole() says why). None
// either when its text is no text the program reads (UTF-16, lines ended by
// a CR alone): the user is told once (tellUnreadable()), and the read fails
// as told already, so that nothing is ever written into it.
storage::IoResult readLines(const QString &path, Lines *file)
{
    *file = Lines();
    QByteArray all;
    const storage::IoResult read = storage::readWhole(path, longest::kSettingsFile, &all);
    if (!read)
        return read;
    if (const Unreadable why = unreadableOf(all); why != Unreadable::None) {
        tellUnreadable(path, why);
        return storage::IoResult::toldAlready();
    }
    forgetUnreadable(path);
    if (all.startsWith(kUtf8Mark)) {
        file->mark = kUtf8Mark;
        all.remove(0, kUtf8Mark.size());
        file->utf8 = isUtf8(all);
    }
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype newLine = all.indexOf('\n', start);
        const qsizetype stop = newLine < 0 ? all.size() : newLine;
        Line line{all.mid(start, stop - start), QByteArray()};
        if (line.text.endsWith('\r')) {
            line.text.chop(1);
            line.end = "\r";
        }
        if (newLine >= 0)
            line.end += '\n';
        file->lines.append(line);
        start = newLine < 0 ? all.size() : newLine + 1;
    }
    for (const Line &l : file->lines) {
        if (l.end.endsWith('\n')) {
            file->lineEnd = l.end == "\n" ? QByteArray("\n") : QByteArray("\r\n");
            break;
        }
    }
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
    Lines file;
    QString result = defaultValue;
    if (readLines(path, &file)) {
        bool inSection = false;
        for (const Line &raw : std::as_const(file.lines)) {
            QString line = file.decode(raw.text);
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

// Adds line after line `at` - 1 of file, ended as the file ends its lines;
// the line before it, when it was the file's last and ended with no LF,
// gets one first.
void insertLine(Lines &file, qsizetype at, const QByteArray &text)
{
    if (at > 0) {
        QByteArray &before = file.lines[at - 1].end;
        if (!before.endsWith('\n'))
            before += before.endsWith('\r') ? QByteArray("\n") : file.lineEnd;
    }
    file.lines.insert(at, Line{text, file.lineEnd});
}

// Sets key of section in file: the value replaced in place, or the key added
// after the section's last non-empty line, or the section added at the end.
// Every other line keeps its bytes.
void setValue(Lines &file, const QString &section, const QString &key, const QString &value)
{
    // A value is one line: a line break in it would add lines, keys or sections.
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray newLine = file.encode(key + QLatin1Char('=') + quoteIfNeeded(oneLine));
    QList<Line> &lines = file.lines;
    qsizetype sectionStart = -1;
    qsizetype sectionEnd = lines.size(); // one past the last line of the section
    qsizetype keyLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = file.decode(lines.at(i).text);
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
        insertLine(file, lines.size(), file.encode(QLatin1Char('[') + section + QLatin1Char(']')));
        insertLine(file, lines.size(), newLine);
    } else if (keyLine >= 0) {
        lines[keyLine].text = newLine;
    } else {
        // After the last non-empty line of the section.
        qsizetype at = sectionEnd;
        while (at - 1 > sectionStart && lines.at(at - 1).text.trimmed().isEmpty())
            --at;
        insertLine(file, at, newLine);
    }
}

} // namespace

storage::IoResult writeProfileStrings(const QString &path, const QList<ProfileValue> &values)
{
    // A file that cannot be read whole is never replaced: its other lines
    // would be lost; nor is one whose text the program cannot read. A missing
    // one is made.
    Lines file;
    if (const storage::IoResult read = readLines(path, &file); !read && read.error() != ENOENT)
        return read;
    for (const ProfileValue &v : values)
        setValue(file, v.section, v.key, v.value);

    QByteArray content = file.mark;
    for (const Line &l : std::as_const(file.lines))
        content += l.text + l.end;
    return storage::replaceFile(path, content);
}

storage::IoResult writeProfileString(const QString &path, const QString &section, const QString &key,
                                     const QString &value)
{
    return writeProfileStrings(path, {{section, key, value}});
}

void setUnreadableHandler(std::function<void(const MessageRecord &)> handler)
{
    const std::lock_guard<std::mutex> guard(g_unreadableLock);
    g_unreadableHandler = std::move(handler);
    g_told.clear();
}

QString profileUnusable(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (const storage::NotAFile why = storage::notAFileAt(path, longest::kSettingsFile); why != storage::NotAFile::None)
        return failures::refusedFile(shown, why);
    QByteArray all;
    if (!storage::readWhole(path, longest::kSettingsFile, &all))
        return QString();
    const Unreadable why = unreadableOf(all);
    return why == Unreadable::None ? QString() : unreadableText(path, why);
}

QString settingsPath() { return programFile(QString::fromLatin1(kSettingsFile)); }

} // namespace platform
