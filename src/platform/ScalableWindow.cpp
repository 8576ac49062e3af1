#include "platform/ScalableWindow.h"

#include "platform/Resolution.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform {

bool fitToScreen(QWidget *form)
{
    const QSize screen = screenPixels();
    if (screen.width() == Scalable<QWidget>::kDesignWidth ||
        screen.height() == Scalable<QWidget>::kDesignHeight)
        return false;
    rescaleWindow(form, Scalable<QWidget>::kDesignWidth, Scalable<QWidget>::kDesignHeight, screen);
    return true;
}

void setTextBoxHeights(QWidget *form, int height)
{
    const auto edits = form->findChildren<QLineEdit *>();
    for (QLineEdit *e : edits)
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->resize(e->width(), height);
}

template <class Base>
void Scalable<Base>::CentraContenitore()
{
    centrePanel(this, picContainer);
}

template class Scalable<QWidget>;
template class Scalable<Dialog>;

ScalableWindow::ScalableWindow(QWidget *parent) : Scalable<QWidget>(parent) {}
ScalableDialog::ScalableDialog(QWidget *parent, EscKey esc) : Scalable<Dialog>(parent, esc) {}

} // namespace platform
