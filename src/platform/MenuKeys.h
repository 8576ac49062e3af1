#pragma once
// A key held with Alt is a menu key, not typing: in a box of this program it
// types nothing, as on the desktop the program was designed for. Qt would
// type Alt with a letter as the letter, past the boxes' own key rules, which
// take keys held as shortcuts for keys that type nothing.

namespace platform {

// Installs, once for the whole application, the filter that keeps keys held
// with Alt (or Meta) out of the text boxes. Ctrl shortcuts (paste, copy, undo)
// and AltGr keep their meaning. prepareDesktop() calls it.
void keepMenuKeysFromTyping();

} // namespace platform
