/*
 * Applies a design's name, caption, flags, pixel size, colour and font to a window, then centres
 * it if asked; FixedDialog does this while it is constructed.
 */
#include "platform/FixedDialog.h"

#include "platform/Forms.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

void setUpFixedWindow(QWidget *window, const FixedWindowDesign &design)
{
    window->setObjectName(design.name);
    window->setWindowTitle(design.title);
    window->setWindowFlags(design.flags);
    // 6615 by 4815 twips become 441 by 321 pixels. The size comes before centring, which reads the
    // window's rect().
    window->setFixedSize(px(design.width), px(design.height));
    if (design.background)
        setBackground(window, *design.background);
    if (design.font)
        window->setFont(*design.font);
    if (design.centred)
        centreOnScreen(window);
}

void centreOnScreen(QWidget *window)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

FixedDialog::FixedDialog(const FixedWindowDesign &design, QWidget *parent, EscKey esc)
    : Dialog(parent, esc)
{
    setUpFixedWindow(this, design);
}

} // namespace platform
