#include "app/InviaEmail.h"

#include "platform/Shell.h"

#include <QUrl>

namespace {

// Addresses keep "@" readable; everything else outside the unreserved set is
// encoded, "," and ";" included, so a typed separator stays text.
QString codificaIndirizzo(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s, QByteArrayLiteral("@")));
}

QString codificaTesto(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// Mail links carry line breaks as CR LF: a lone LF (as a text box gives it) or
// a lone CR becomes CR LF.
QString interruzioniCrLf(const QString &s)
{
    QString r;
    r.reserve(s.size() + 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r')) {
            r += QStringLiteral("\r\n");
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            r += QStringLiteral("\r\n");
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

QString CostruisciLinkEmail(const QString &address, const QString &subject, const QString &body,
                            const QString &cc, const QString &bcc)
{
    QString query;
    if (!subject.isEmpty())
        query += QStringLiteral("&Subject=") + codificaTesto(interruzioniCrLf(subject));
    if (!body.isEmpty())
        query += QStringLiteral("&Body=") + codificaTesto(interruzioniCrLf(body));
    if (!cc.isEmpty())
        query += QStringLiteral("&CC=") + codificaIndirizzo(cc);
    if (!bcc.isEmpty())
        query += QStringLiteral("&BCC=") + codificaIndirizzo(bcc);
    if (!query.isEmpty())
        query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + codificaIndirizzo(address) + query;
}

bool InviaEmail(QWidget *, const QString &address, const QString &subject, const QString &body,
                const QString &cc, const QString &bcc)
{
    const QString link = CostruisciLinkEmail(address, subject, body, cc, bcc);
    const QUrl url = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
    return platform::openUrl(url);
}
