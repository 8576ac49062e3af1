#pragma once
// The base of the windows laid out for an 800 x 600 screen whose whole content
// lies on one borderless panel, `picContainer`: on a screen of another size
// (neither as wide nor as high) they rescale when loaded, and the panel stays
// centred in the window whenever its size changes or it is shown. ScalableWindow for the
// windows shown modeless, ScalableDialog for those shown modally
// (platform::execModal), a platform::Dialog.
//
//     class frmMag : public platform::ScalableWindow {
//         frmMag() {
//             picContainer = new QWidget(this);   // then the controls on it
//             ...
//             if (fitToScreen())           // Form_Load
//                 setTextBoxHeights(txtMisura->height());
//         }
//     };
#include "platform/Dialog.h"

#include <QWidget>

namespace platform {

// The steps the two bases share, on any window.
bool fitToScreen(QWidget *form);
void setTextBoxHeights(QWidget *form, int height);

template <class Base>
class Scalable : public Base {
public:
    // The base's own arguments after the parent (a dialog's Esc key).
    template <class... More>
    explicit Scalable(QWidget *parent = nullptr, More... more) : Base(parent, more...) {}

    // The panel that holds every control; set by the window while building.
    QWidget *picContainer = nullptr;

    inline static constexpr int kDesignWidth = 800;
    inline static constexpr int kDesignHeight = 600;

protected:
    // Rescales the window and all its controls from the design screen to the
    // screen in use, when that screen is neither as wide nor as high as the
    // design; true when it did.
    bool fitToScreen() { return platform::fitToScreen(this); }
    // Puts picContainer in the middle of the window, without resizing it.
    void CentraContenitore();
    // Gives every single-line text box of the window this height (combo
    // boxes' own edits excepted).
    void setTextBoxHeights(int height) { platform::setTextBoxHeights(this, height); }

    void resizeEvent(QResizeEvent *e) override
    {
        Base::resizeEvent(e);
        CentraContenitore();
    }
    void showEvent(QShowEvent *e) override
    {
        Base::showEvent(e);
        CentraContenitore();
    }
};

class ScalableWindow : public Scalable<QWidget> {
    Q_OBJECT
public:
    explicit ScalableWindow(QWidget *parent = nullptr);
};

class ScalableDialog : public Scalable<Dialog> {
    Q_OBJECT
public:
    explicit ScalableDialog(QWidget *parent = nullptr, EscKey esc = EscKey::Close);
};

} // namespace platform
