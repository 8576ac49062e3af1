#pragma once
// The base of the windows laid out for an 800 x 600 screen whose whole content
// lies on one borderless panel, `picContainer`: on a screen of another size
// (neither as wide nor as high) they rescale when loaded, and the panel stays
// centred in the window whenever its size changes.
//
//     class frmScheda : public platform::ScalableWindow {
//         frmScheda() {
//             picContainer = new QWidget(this);   // then the controls on it
//             ...
//             if (adattaAlloSchermo())           // Form_Load
//                 uniformaAltezze(txtPrv->height());
//         }
//     };
#include <QWidget>

namespace platform {

class ScalableWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScalableWindow(QWidget *parent = nullptr);

    // The panel that holds every control; set by the window while building.
    QWidget *picContainer = nullptr;

    inline static constexpr int kDesignWidth = 800;
    inline static constexpr int kDesignHeight = 600;

protected:
    // Rescales the window and all its controls from the design screen to the
    // screen in use, when that screen is neither as wide nor as high as the
    // design; true when it did.
    bool adattaAlloSchermo();
    void AdattaRisoluzione(int designWidth, int designHeight);
    // Puts picContainer in the middle of the window, without resizing it.
    void CentraContenitore();
    // Gives every single-line text box of the window this height (combo
    // boxes' own edits excepted).
    void uniformaAltezze(int altezza);

    void resizeEvent(QResizeEvent *e) override;
};

} // namespace platform
