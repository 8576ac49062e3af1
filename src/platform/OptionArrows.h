#pragma once
// The arrows among option buttons, as on the desktop the program was designed
// for: Right and Down move the focus to the next option of the group, Left and
// Up to the one before, round from the group's last to its first, and the
// option reached is chosen as a click chooses it, running the handler the
// window connects to it (an option already on is left as it is). A group is
// the option buttons of one frame or panel, in Tab order; hidden and disabled
// ones are passed over, and the arrows never leave the group.
//
// Qt's own arrows choose only in an exclusive group whose focused option is on
// and stop at the group's ends; among options that a window switches itself
// (autoExclusive off, so that none is on after an archive choice) they are Tab
// and Shift+Tab, which move the focus and choose nothing.

namespace platform {

// Installs, once for the whole application, the filter that gives every
// option button these arrows. prepareDesktop() calls it.
void arrowsChooseOptions();

} // namespace platform
