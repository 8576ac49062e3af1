#pragma once
// Every window of one fixed size: the check dialogs, the e-mail composer, the
// deletion, notes, help, date check and print dialogs, the search windows, the
// backup wizard's pages, the settings, logo, bar-code, photo and export
// windows. Their set-up is done once, here, from the window's design:
//
//     frmEmail::frmEmail(QWidget *parent)
//         : platform::FixedDialog({"frmEmail", " Invio e-mail", 6615, 4815, grey}, parent)
//
// FixedDialog is a platform::Dialog (Esc and reject() close through the
// window's own close event; see Dialog.h). The windows that are plain QWidget
// windows (the log-in and password change, the year choice, the list menus,
// the summaries' menu, the period and per-customer summaries) take the same
// set-up through setUpFixedWindow(); what Esc does there is each window's own
// (nothing, or its close button's step through closeOnEsc()).
#include "platform/Dialog.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace platform {

// The title bars of the fixed windows.
// Title, window menu and close box.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Title and close box only.
inline constexpr Qt::WindowFlags kTitleAndCloseFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct FixedWindowDesign {
    QString name;                     // object name, the window's design name
    QString title;                    // caption, exactly as shown
    double width = 0, height = 0;     // inside size, in twips
    std::optional<QColor> background; // the form's colour (none: the system's)
    Qt::WindowFlags flags = kFixedDialogFlags;
    std::optional<QFont> font;        // the font its controls inherit
    bool centred = false;             // placed in the middle of the screen
};

// Object name, caption, title bar, fixed size, colour, font and place of a
// window, as its design gives them.
void setUpFixedWindow(QWidget *window, const FixedWindowDesign &design);

// Puts a window in the middle of the screen's available area.
void centreOnScreen(QWidget *window);

class FixedDialog : public Dialog {
    Q_OBJECT
public:
    FixedDialog(const FixedWindowDesign &design, QWidget *parent = nullptr,
                EscKey esc = EscKey::Close);
};

} // namespace platform
