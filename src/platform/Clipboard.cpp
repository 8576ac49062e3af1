/*
 * Writes a text to the clipboard, then reads it back to confirm it arrived.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

bool setClipboardText(const QString &text)
{
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb)
        return false;
    cb->setText(text);
    return cb->text() == text;
}

} // namespace platform
