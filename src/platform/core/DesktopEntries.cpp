#include "platform/core/DesktopEntries.h"
#include "platform/core/LongestFiles.h"
#include "storage/ReadWhole.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <functional>

namespace platform {
namespace {

// The folders that hold desktop entries, earliest first.
QStringList applicationFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home};
    folders += system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString &f : folders)
        f = QDir::cleanPath(f) + QStringLiteral("/applications");
    return folders;
}

// The keys of an entry's [Desktop Entry] group, with the string escapes of
// desktop entries undone (\s \n \t \r \\). Localised keys keep their
// locale ("Name[it]").
QHash<QString, QString> readEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QByteArray entry;
    if (!storage::readWhole(path, longest::kDesktopEntry, &entry))
        return keys;
    QTextStream in(entry);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inGroup || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (keys.contains(key))
            continue;
        const QString raw = line.mid(eq + 1).trimmed();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QChar c = raw.at(i);
            if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
                value += c;
                continue;
            }
            const QChar n = raw.at(++i);
            switch (n.unicode()) {
            case 's': value += QLatin1Char(' '); break;
            case 'n': value += QLatin1Char('\n'); break;
            case 't': value += QLatin1Char('\t'); break;
            case 'r': value += QLatin1Char('\r'); break;
            case '\\': value += QLatin1Char('\\'); break;
            default: value += QLatin1Char('\\'); value += n; break;
            }
        }
        keys.insert(key, value);
    }
    return keys;
}

bool isTrue(const QString &value) { return value == QLatin1String("true"); }

bool installed(const QString &program)
{
    if (program.isEmpty())
        return false;
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The values of `key` an Italian desktop shows: the plain one and those of
// the Italian locales ("Name[it]", "Name[it_IT]", "Name[it_CH@euro]").
QStringList italianValues(const QHash<QString, QString> &e, const QString &key)
{
    QStringList values;
    for (auto it = e.cbegin(); it != e.cend(); ++it) {
        const QString &k = it.key();
        if (k == key)
            values.append(it.value());
        else if (k.startsWith(key + QStringLiteral("[it")) && k.endsWith(QLatin1Char(']'))) {
            const QChar after = k.at(key.size() + 3);
            if (after == QLatin1Char(']') || after == QLatin1Char('_') || after == QLatin1Char('@'))
                values.append(it.value());
        }
    }
    return values;
}

QStringList categories(const QHash<QString, QString> &e)
{
    return e.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// What an entry's name, generic name, keywords and comment, in English or
// Italian, say of it: that it is a calculator (a word "calc", or one beginning
// "calculator" or "calcolatric": "Scientific Calculator", "Calcolatrice",
// "KCalc"'s keyword "calc"), or only that it calculates (a word beginning
// "calculat" or "calcol": galculator's "Perform simple and scientific
// calculations"). A word that only starts alike ("calcurse") says nothing.
enum class Says { Nothing, Calculations, Calculator };

Says whatItSays(const QHash<QString, QString> &e)
{
    Says says = Says::Nothing;
    for (const char *key : {"Name", "GenericName", "Keywords", "Comment"})
        for (const QString &text : italianValues(e, QString::fromLatin1(key))) {
            QString word;
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text.at(i).isLetter()) {
                    word += text.at(i).toLower();
                    continue;
                }
                if (word == QLatin1String("calc") || word.startsWith(QLatin1String("calculator")) ||
                    word.startsWith(QLatin1String("calcolatric")))
                    return Says::Calculator;
                if (word.startsWith(QLatin1String("calculat")) || word.startsWith(QLatin1String("calcol")))
                    says = Says::Calculations;
                word.clear();
            }
        }
    return says;
}

// Can a program filed under these categories be a calculator? Only under the
// utilities, science, mathematics, education, the calculators themselves, a
// toolkit or a desktop, and the vendors' own ("X-..."). One filed also under
// another kind (a spreadsheet, the office, security, a text editor) is that
// kind of program, whatever its words say: a "Checksum Calculator" is no
// calculator.
bool calculatorsKind(const QStringList &kinds)
{
    static const QSet<QString> allowed{
        QStringLiteral("Utility"), QStringLiteral("Calculator"), QStringLiteral("Science"),
        QStringLiteral("Math"), QStringLiteral("Education"), QStringLiteral("GTK"), QStringLiteral("GNOME"),
        QStringLiteral("Qt"), QStringLiteral("KDE"), QStringLiteral("XFCE"), QStringLiteral("MATE"),
        QStringLiteral("DDE"), QStringLiteral("LXQt"), QStringLiteral("Motif"), QStringLiteral("Java")};
    for (const QString &k : kinds)
        if (!k.startsWith(QLatin1String("X-")) && !allowed.contains(k))
            return false;
    return true;
}

// The first installed application, in the order the header gives, whose entry
// `fits`.
std::optional<DesktopCommand> findFirst(const std::function<bool(const QHash<QString, QString> &)> &fits)
{
    QSet<QString> seen; // the entries' names met in earlier folders
    for (const QString &folder : applicationFolders()) {
        QStringList ids;
        QHash<QString, QString> paths;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // An entry's name: its path below the folder, "/" written "-".
            QString id = path.mid(folder.size() + 1);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            ids.append(id);
            paths.insert(id, path);
        }
        ids.sort();
        for (const QString &id : ids) {
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const QHash<QString, QString> e = readEntry(paths.value(id));
            if (e.value(QStringLiteral("Type")) != QLatin1String("Application") ||
                isTrue(e.value(QStringLiteral("Hidden"))) || isTrue(e.value(QStringLiteral("NoDisplay"))))
                continue;
            if (!fits(e))
                continue;
            const QString tryExec = e.value(QStringLiteral("TryExec"));
            if (!tryExec.isEmpty() && !installed(tryExec))
                continue;
            QStringList command = execCommand(e.value(QStringLiteral("Exec")));
            if (command.isEmpty() || !installed(command.first()))
                continue;
            const QString program = command.takeFirst();
            return DesktopCommand{program, command};
        }
    }
    return std::nullopt;
}

} // namespace

QStringList execCommand(const QString &exec)
{
    QStringList words;
    QString word;
    // A word that was only field codes is dropped; "" is an empty word.
    bool inWord = false, quoted = false, hadQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < exec.size())
                word += exec.at(++i);
            else
                word += c;
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord && (!word.isEmpty() || hadQuotes))
                words.append(word);
            word.clear();
            inWord = hadQuotes = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"')) {
            quoted = hadQuotes = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%'))
                word += code;
            // Every other field code stands for files, links or the entry's own
            // details, none of which a start without a file passes.
        } else {
            word += c;
        }
    }
    if (quoted)
        return {};
    if (inWord && (!word.isEmpty() || hadQuotes))
        words.append(word);
    return words;
}

std::optional<DesktopCommand> findApplication(const QString &category)
{
    return findFirst([&](const QHash<QString, QString> &e) { return categories(e).contains(category); });
}

std::optional<DesktopCommand> findCalculator()
{
    if (auto calculator = findApplication(QStringLiteral("Calculator")))
        return calculator;
    return findFirst([](const QHash<QString, QString> &e) {
        const QStringList kinds = categories(e);
        if (!calculatorsKind(kinds))
            return false;
        const Says says = whatItSays(e);
        return says == Says::Calculator ||
               (says == Says::Calculations && kinds.contains(QLatin1String("Utility")));
    });
}

} // namespace platform
