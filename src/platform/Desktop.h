#pragma once
// What every run of the program sets up once, right after the application
// object exists and before the first window: Qt's own dialogs and menus in
// Italian (texts, dates and numbers), and a style that marks the focused button visibly.

namespace platform {

void prepareDesktop();

} // namespace platform
