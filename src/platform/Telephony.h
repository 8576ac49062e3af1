#pragma once
// Dialling a number: the request goes to the desktop as a "tel:" link, which
// the desktop hands to its telephony or softphone program.
#include <QString>
#include <QUrl>

namespace platform {

// The "tel:" link of a number, every character but the digits and "+"
// percent-encoded, so that nothing typed in a number box can become another
// part of the link.
QUrl telLink(const QString &number);

// Asks the desktop to dial. False when the request was refused (no program
// for "tel:" links, or an empty number).
bool dial(const QString &number);

} // namespace platform
