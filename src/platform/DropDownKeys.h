#pragma once
// An open drop-down list and its arrows, as on the desktop the program was
// designed for. A combo box whose text is none of its entries opens its list
// with nothing chosen, but Qt, giving the list the focus, makes its first
// entry current (framed, not chosen), and the first Down then goes on from it
// to the second entry: Alt+Down, Down, Enter took the second VAT rate, and
// the framed entry looked like the current one. Here, with nothing chosen,
// the open list marks no entry and the first Down (or Up) takes the first
// entry. A list opens on the entry its box's text names, typed or chosen, and
// the arrows move on from it; Enter with no entry marked closes the list and
// chooses nothing; Enter on an entry, Home, End and the page keys keep Qt's
// meaning, and so does Down with the list closed.

namespace platform {

// Installs, once for the whole application, the filter that gives the open
// list of every combo box this behaviour. prepareDesktop() calls it.
void firstDownTakesFirstEntry();

} // namespace platform
