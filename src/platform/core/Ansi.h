#pragma once
// The single-byte code page of the data files: Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Encodes to Windows-1252, one byte per character; a character the code page
// cannot hold becomes "?".
QByteArray toAnsi(const QString &text);
// The same into out, at most max bytes; returns how many were written.
qsizetype toAnsi(QStringView text, char *out, qsizetype max);
QString fromAnsi(QByteArrayView bytes);
// Decodes into out, reusing its buffer when nothing else shares it.
void fromAnsi(QByteArrayView bytes, QString &out);
// Decodes into bytes.size() code units at out.
void fromAnsi(QByteArrayView bytes, char16_t *out);
// The code of one character in the code page (0..255), '?' for unmappable ones.
int ansiCode(QChar c);
QChar ansiChar(int code);
// The position of the first character the code page cannot hold, -1 when
// every character fits.
qsizetype firstUnmappable(const QString &text);

} // namespace platform
