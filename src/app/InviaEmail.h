#pragma once
#include <QString>
class QWidget;

// The "mailto:" link for an address and the four optional parts, in the order
// Subject, Body, CC, BCC. A part is left out only when it has no character at
// all. Every text is percent-encoded (UTF-8), so "&", "?", "#", "%", accents
// and line breaks reach the mail program as typed and cannot add recipients.
QString CostruisciLinkEmail(const QString &address, const QString &subject, const QString &body,
                            const QString &cc, const QString &bcc);

// Hands a prepared e-mail to the desktop's mail program. False when the
// hand-over failed; the caller shows its own message.
bool InviaEmail(QWidget *owner, const QString &address, const QString &subject,
                const QString &body, const QString &cc, const QString &bcc);
