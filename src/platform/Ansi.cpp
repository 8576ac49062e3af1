#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QByteArray toAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    QStringEncoder enc("windows-1252");
    // One character at a time, so that an unmappable one is replaced by "?"
    // without shifting what follows (surrogate pairs count as one character).
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringView piece(text.constData() + i, len);
        if (len == 1 && text.at(i).unicode() < 0x80) {
            out.append(char(text.at(i).unicode()));
            continue;
        }
        enc.resetState();
        QByteArray b = enc.encode(piece);
        if (enc.hasError() || b.size() != 1)
            out.append('?');
        else
            out.append(b);
        i += len - 1;
    }
    return out;
}

QString fromAnsi(QByteArrayView bytes)
{
    QStringDecoder dec("windows-1252");
    QString s = dec.decode(bytes);
    return s;
}

int ansiCode(QChar c)
{
    QByteArray b = toAnsi(QString(c));
    return static_cast<unsigned char>(b.at(0));
}

QChar ansiChar(int code)
{
    char b = static_cast<char>(code & 0xFF);
    QString s = fromAnsi(QByteArrayView(&b, 1));
    return s.isEmpty() ? QChar(u'?') : s.at(0);
}

} // namespace platform
