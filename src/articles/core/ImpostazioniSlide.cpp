#include "articles/core/ImpostazioniSlide.h"

#include "platform/Numbers.h"
#include "platform/Profile.h"

#include <cmath>

namespace articles {

namespace {

// A number in the user's way of writing: comma for the decimals; a point is
// accepted too.
bool numeroLocale(const QString &testo, double *valore)
{
    QString t = testo.trimmed();
    if (!t.contains(u',') && t.count(u'.') == 1)
        t.replace(u'.', u',');
    return platform::parseAmount(t, valore);
}

} // namespace

bool coloreDaNumero(const QString &testo, QColor *colore)
{
    double v = 0;
    if (!numeroLocale(testo, &v))
        return false;
    const double n = std::round(v);
    if (n < 0 || n > 16777215.0)
        return false;
    const qint64 k = qint64(n);
    *colore = QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
    return true;
}

qint64 numeroColore(const QColor &colore)
{
    return qint64(colore.red()) + 256 * qint64(colore.green()) + 65536 * qint64(colore.blue());
}

ImpostazioniSlide interpretaImpostazioni(const QString &intervallo, const QString &colore)
{
    ImpostazioniSlide risultato;
    if (!intervallo.trimmed().isEmpty()) {
        double secondi = 0;
        if (!numeroLocale(intervallo, &secondi) || secondi < 0 || secondi > 999)
            return {};
        const long ms = std::lround(secondi * 1000);
        // 0 would stop the show on its start picture: it counts as blank.
        risultato.intervalloMs = ms > 0 ? int(ms) : kIntervalloPredefinitoMs;
    }
    if (!colore.trimmed().isEmpty() && !coloreDaNumero(colore, &risultato.sfondo))
        return {};
    return risultato;
}

QString anteprimaIntervallo(const QString &testo)
{
    const double v = platform::leadingValue(testo);
    if (v == 0 || testo.trimmed().isEmpty())
        return QStringLiteral("5 secondi");
    return platform::formatNumber(v) + QStringLiteral(" secondi");
}

QString intervalloDaSalvare(const QString &testo)
{
    QString t = testo;
    if (!t.trimmed().isEmpty())
        t = platform::formatNumber(platform::leadingValue(t));
    if (platform::leadingValue(t) == 0 || t.trimmed().isEmpty())
        t = QStringLiteral("5");
    return t.trimmed();
}

QString leggiIntervallo()
{
    return platform::readProfileString(platform::settingsPath(), QLatin1String(kSezioneSlide),
                                       QLatin1String(kChiaveIntervallo));
}

QString leggiColore()
{
    return platform::readProfileString(platform::settingsPath(), QLatin1String(kSezioneSlide),
                                       QLatin1String(kChiaveColore));
}

ImpostazioniSlide leggiImpostazioni()
{
    return interpretaImpostazioni(leggiIntervallo(), leggiColore());
}

bool salvaImpostazioni(const QString &intervallo, const QColor &sfondo)
{
    const QString path = platform::settingsPath();
    const bool a = platform::writeProfileString(path, QLatin1String(kSezioneSlide),
                                                QLatin1String(kChiaveIntervallo), intervallo);
    const bool b = platform::writeProfileString(path, QLatin1String(kSezioneSlide),
                                                QLatin1String(kChiaveColore),
                                                QString::number(numeroColore(sfondo)));
    return a && b;
}

} // namespace articles
