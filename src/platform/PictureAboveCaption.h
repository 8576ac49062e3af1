#pragma once
// A push button whose picture stands above its caption, both centred in the
// button (a button draws them side by side, which crowds a wide caption's
// picture over the button's edge once the window is scaled up). The button
// keeps its caption, picture, keys and focus mark; only its face is drawn
// otherwise.
class QPushButton;

namespace platform {

void putPictureAboveCaption(QPushButton *button);

} // namespace platform
