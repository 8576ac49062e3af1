/*
 * Reads, checks and stores the slide show's interval and background colour. Stored texts pass
 * through interpretaImpostazioni(), which yields either usable settings or the defaults, so the
 * show needs no checks of its own. The settings window's side works differently: it takes the
 * leading value of what was typed and replaces 0 or blank by 5.
 */
#include "articles/core/ImpostazioniSlide.h"

#include "platform/core/Numbers.h"
#include "platform/core/SettingsKeys.h"

#include <cmath>

namespace articles {

namespace {

// A number in the user's way of writing: comma for the decimals; a point is
// accepted too.
bool numeroLocale(const QString &testo, double *valore)
{
    QString t = testo.trimmed();
    // A single point is always read as the decimal sign: "2.5" becomes "2,5", and "1.000" means 1,
    // not a thousand.
    if (!t.contains(u',') && t.count(u'.') == 1)
        t.replace(u'.', u',');
    return platform::parseAmount(t, valore);
}

} // namespace

bool coloreDaNumero(const QString &testo, quint32 *colore)
{
    double v = 0;
    if (!numeroLocale(testo, &v))
        return false;
    const double n = std::round(v);
    // The range is tested before the conversion, since converting a double outside the range of
    // quint32 is undefined. On failure *colore keeps its old value.
    if (n < 0 || n > 16777215.0)
        return false;
    *colore = quint32(n);
    return true;
}

ImpostazioniSlide interpretaImpostazioni(const QString &intervallo, const QString &colore)
{
    ImpostazioniSlide risultato;
    if (!intervallo.trimmed().isEmpty()) {
        double secondi = 0;
        if (!numeroLocale(intervallo, &secondi) || secondi < 0 || secondi > 999)
            return {};
        // 2,5 seconds give 2500 ms; 0,0004 seconds round to 0 ms and so take the default.
        const long ms = std::lround(secondi * 1000);
        // 0 would stop the show on its start picture: it counts as blank.
        risultato.intervalloMs = ms > 0 ? int(ms) : kIntervalloPredefinitoMs;
    }
    // A bad colour also discards an interval already accepted.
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
    // Tested on the rewritten text, so "000" has become zero by now and is stored as "5".
    if (platform::leadingValue(t) == 0 || t.trimmed().isEmpty())
        t = QStringLiteral("5");
    return t.trimmed();
}

QString leggiIntervallo()
{
    return platform::readSetting(platform::settings::kSlideIntervallo);
}

QString leggiColore()
{
    return platform::readSetting(platform::settings::kSlideColore);
}

ImpostazioniSlide leggiImpostazioni()
{
    return interpretaImpostazioni(leggiIntervallo(), leggiColore());
}

storage::IoResult salvaImpostazioni(const QString &intervallo, quint32 sfondo)
{
    // The interval is written as given, so it should come from intervalloDaSalvare(). The colour
    // is written in decimal, the form coloreDaNumero() reads back.
    return platform::writeSettings({{platform::settings::kSlideIntervallo, intervallo},
                                    {platform::settings::kSlideColore, QString::number(sfondo)}});
}

} // namespace articles
