#pragma once
// The base of every window built on QDialog. Qt's own Esc and reject() hide a
// dialog without its close event, so a window's close steps (showing the main
// menu again, storing what it must keep) were skipped, and when no other
// window was on screen the program ended. Here cancelling is closing:
//
// - reject(), whoever calls it (a cancel button, Esc, the modal loop), closes
//   the window through close(), so its closeEvent runs first and may keep it
//   open; a window not on screen is only marked rejected.
// - Esc either does exactly that (EscKey::Close, the default: dialogs,
//   choosers, search windows, wizards) or nothing at all (EscKey::Inert: the
//   windows where a record is typed, where a stray Esc must never throw the
//   typing away).
//
// A key handler of a box that gives Esc a role of its own sees it first and
// keeps it.
//
//     class frmInfo : public platform::Dialog {
//         frmInfo(QWidget *parent) : platform::Dialog(parent) {}   // Esc closes
//     };
//
// (the customer card, a platform::ScalableDialog, passes EscKey::Inert to it).
#include <QDialog>

namespace platform {

enum class EscKey {
    Close, // Esc runs the window's own close, as its close box or cancel button does
    Inert, // Esc does nothing
};

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr, EscKey esc = EscKey::Close);

    // Closes the window through its close event; the result is Rejected.
    void reject() override;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    EscKey m_esc;
    bool m_inClose = false; // inside the close event, where QDialog hides the window
};

} // namespace platform
