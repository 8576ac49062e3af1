#include "app/core/PasswordStore.h"
#include "storage/ReadWhole.h"

#include "platform/core/Ansi.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/SettingsKeys.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Random.h"

#include <QFileInfo>
#include <cmath>

namespace app {

namespace {

// The stored value of the store at path (never read whole when longer than
// any settings file: platform::longest::kSettingsFile).
QString readStoreAt(const QString &path)
{
    return platform::readSetting(path, platform::settings::kPasswordStore, kLongestPassword + 1);
}

} // namespace

QString passwordStorePath() { return platform::programFile(QString::fromLatin1(kPasswordStoreFile)); }

QString readPasswordStore() { return readStoreAt(passwordStorePath()); }

storage::IoResult writePasswordStore(const QString &scrambled)
{
    return platform::writeSetting(passwordStorePath(), platform::settings::kPasswordStore, scrambled);
}

std::int32_t CalcolaSeme(const QString &key)
{
    std::int32_t s = 0;
    int p = 0, q = 0;
    for (QChar ch : key) {
        const std::int32_t c = platform::ansiCode(ch);
        s = s ^ (c << p) ^ (c << q);
        p = (p + 7) % 19;
        q = (q + 13) % 23;
    }
    return s;
}

namespace {
int nextShift()
{
    const float r = platform::Random::next();
    return static_cast<int>(std::floor(static_cast<double>(r) * 96.0));
}

void startSequence(const QString &key)
{
    const std::int32_t seed = CalcolaSeme(key);
    platform::Random::reset();
    platform::Random::reseed(seed);
}
} // namespace

namespace {
// Shifts every character from 32 to 126 by the next value of the sequence the
// key starts, forward (+1) or back (-1), within those 95 codes; any other
// character is dropped and takes no value.
QString shiftPrintable(const QString &key, const QString &text, int direction)
{
    startSequence(key);
    QString out;
    for (QChar ch : text) {
        const int c = platform::ansiCode(ch);
        if (c < 32 || c > 126)
            continue;
        int d = ((c - 32) + direction * nextShift()) % 95;
        if (d < 0)
            d += 95;
        out.append(QChar(d + 32));
    }
    return out;
}
} // namespace

QString CodificaPassword(const QString &key, const QString &text) { return shiftPrintable(key, text, +1); }

QString DecodificaPassword(const QString &key, const QString &text) { return shiftPrintable(key, text, -1); }

QString preparePassword(const QString &typed) { return typed.trimmed().toUpper(); }

QString newPasswordProblem(const QString &typed)
{
    const QString prepared = preparePassword(typed);
    if (prepared.size() < 8)
        return QStringLiteral("La nuova password deve essere costituita da almeno 8 (otto) caratteri.");
    if (prepared.size() > kLongestPassword)
        return QStringLiteral("La nuova password non può superare i 255 caratteri.");
    for (QChar ch : prepared) {
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return QStringLiteral(
                "La nuova password può contenere soltanto lettere non accentate, cifre, spazi "
                "e i simboli presenti sulla tastiera (ad esempio ! ? $ % & * - _ .).\r\n\r\n"
                "Il carattere \"%1\" non è ammesso.")
                .arg(ch);
    }
    return QString();
}

storage::IoResult installFirstAccessStore(const QString &folder)
{
    const QString path = platform::joinPath(folder, QString::fromLatin1(kPasswordStoreFile));
    if (QFileInfo::exists(path)) {
        // A store that cannot be read is never overwritten; one that holds a
        // password is left as it is. An empty store (a write that a full disk
        // cut short) or one without the key gets the first-access password.
        QByteArray store;
        if (const storage::IoResult read = storage::readWhole(path, platform::longest::kSettingsFile, &store); !read)
            return read;
        if (!readStoreAt(path).isEmpty())
            return {};
    }
    const QString key = preparePassword(QString::fromLatin1(kFirstAccessPassword));
    return platform::writeSetting(path, platform::settings::kPasswordStore,
                                  CodificaPassword(key, key));
}

} // namespace app
