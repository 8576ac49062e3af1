#pragma once
// The text logo designer: up to seven lines, each with its own bold, italic,
// underline and colour, drawn on a white logo and saved as "Logo.bmp".
#include "platform/FixedDialog.h"

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace platform { class PictureButton; }

namespace tools {

class CorniceLogo;
struct RigaLogo;

class frmScritta : public platform::FixedDialog {
    Q_OBJECT
public:
    static constexpr int kRighe = 7;
    // picCorrente: the logo window's box, which receives the drawn logo.
    frmScritta(QWidget *parent, CorniceLogo *picCorrente);

    QLabel *lblInfo = nullptr, *lblWarning = nullptr;
    // Index 1..7 (0 unused).
    QLineEdit *Text[kRighe + 1] = {};
    platform::PictureButton *cmdNormal[kRighe + 1] = {}, *cmdBold[kRighe + 1] = {},
                            *cmdItalic[kRighe + 1] = {}, *cmdUnderlined[kRighe + 1] = {},
                            *cmdColor[kRighe + 1] = {};
    QToolButton *cmdCreaLogo = nullptr;

    // Line n as the logo draws it.
    RigaLogo riga(int n) const;

public slots:
    void cmdNormal_Click(int n);
    void cmdBold_Click(int n);
    void cmdItalic_Click(int n);
    void cmdUnderlined_Click(int n);
    void cmdColor_Click(int n);
    void Text_Change(int n);
    void cmdCreaLogo_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisciRighe(QWidget *fraCaselle, const QColor &grigio);
    void stile(int n, bool grassetto, bool corsivo, bool sottolineato);
    CorniceLogo *m_cornice;
};

} // namespace tools
