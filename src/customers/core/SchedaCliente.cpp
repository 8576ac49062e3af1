/*
 * Holds the card window's text rules apart from its widgets: the wording after a save and the
 * handling of web addresses. Completion and opening share one prefix test, but only opening checks
 * the scheme and the host.
 */
#include "customers/core/SchedaCliente.h"

#include "platform/core/Numbers.h"

namespace customers {

QString confermaSalvataggio(bool nuova, const QString &posizione, const QString &cognome,
                            const QString &nome, const QString &azienda)
{
    const QString prefisso = nuova ? QStringLiteral("La scheda n.")
                                   : QStringLiteral("Le modifiche apportate alla scheda n.");
    const QString suffisso = nuova ? QStringLiteral(" è stata inserita in archivio.")
                                   : QStringLiteral(" sono state inserite in archivio.");
    const QString cog = cognome.trimmed(), nom = nome.trimmed();
    // One of the two names is enough for the customer wording; the company wording needs both to
    // be blank.
    if (!cog.isEmpty() || !nom.isEmpty())
        return prefisso + posizione + QStringLiteral(" relativa al cliente ") + nom + u' ' + cog +
               suffisso;
    return prefisso + posizione + QStringLiteral(" relativa all'azienda ") + azienda.trimmed() +
           suffisso;
}

namespace {
bool haPrefissoNoto(const QString &t)
{
    for (const char *p : {"http://", "ftp://", "www.", "https://"})
        if (t.startsWith(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

QString completaIndirizzoWeb(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty() || haPrefissoNoto(t))
        return t;
    const QString completo = QStringLiteral("http://") + t;
    return completo.size() <= kLimiteWeb ? completo : t;
}

QUrl indirizzoDaAprire(const QString &testo)
{
    QString t = testo.trimmed();
    if (t.isEmpty())
        return QUrl();
    if (!haPrefissoNoto(t) || t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        t = QStringLiteral("http://") + t;
    QUrl url(t, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
         scheme != QLatin1String("ftp")))
        return QUrl();
    return url;
}

} // namespace customers
