#pragma once
// The single-byte code page of the data files: Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Encodes to Windows-1252, one byte per character; a character the code page
// cannot hold becomes "?".
QByteArray toAnsi(const QString &text);
QString fromAnsi(QByteArrayView bytes);
// The code of one character in the code page (0..255), '?' for unmappable ones.
int ansiCode(QChar c);
QChar ansiChar(int code);

} // namespace platform
