#pragma once
#include <QString>

namespace platform {
// Puts a text on the clipboard; true only when the clipboard then holds it.
bool setClipboardText(const QString &text);
} // namespace platform
