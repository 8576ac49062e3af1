#pragma once
#include <QString>
class QWidget;

// Hands a prepared e-mail to the desktop's mail program. False when the
// hand-over failed.
bool InviaEmail(QWidget *owner, const QString &address, const QString &subject,
                const QString &body, const QString &cc, const QString &bcc);
