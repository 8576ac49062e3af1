#pragma once
// Esc in a plain window that is a chooser or a wizard but not a QDialog (the
// year choice, the per-customer summary) does what it does in a dialog (see
// Dialog.h): it runs the window's own close or cancel step. A box with the
// focus that gives Esc a role of its own sees it first and keeps it.
#include <functional>

class QWidget;

namespace platform {

// From now on, Esc that reaches `window` runs `close`.
void closeOnEsc(QWidget *window, std::function<void()> close);

} // namespace platform
