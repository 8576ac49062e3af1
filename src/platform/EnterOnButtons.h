#pragma once
// Enter presses the button that has the focus, in every window, as Space does.
// Qt presses a focused push button on Enter only inside a dialog, and a tool
// button never; users of this program press Enter. Enter in any other control
// (a text box's walk to the next box, a list's pick, a dialog's default button
// while a box has the focus) keeps its own meaning.

namespace platform {

// Installs, once for the whole application, the filter that turns Enter on a
// focused push or tool button into its click. prepareDesktop() calls it.
void pressFocusedButtonsOnEnter();

} // namespace platform
