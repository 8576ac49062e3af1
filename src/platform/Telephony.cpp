/*
 * Encodes a number into a link and hands it to the desktop.
 */
#include "platform/Telephony.h"

#include "platform/Shell.h"

namespace platform {

QUrl telLink(const QString &number)
{
    // "+39 02#1" becomes "+39%2002%231".
    const QByteArray encoded = QUrl::toPercentEncoding(number, "+");
    return QUrl(QStringLiteral("tel:") + QString::fromLatin1(encoded), QUrl::StrictMode);
}

bool dial(const QString &number)
{
    // Without this, a bare "tel:" would go out.
    if (number.isEmpty())
        return false;
    return openUrl(telLink(number));
}

} // namespace platform
