#include "platform/ScalableWindow.h"

#include "platform/Resolution.h"

#include <QComboBox>
#include <QLineEdit>
#include <QResizeEvent>

namespace platform {

ScalableWindow::ScalableWindow(QWidget *parent) : QWidget(parent) {}

bool ScalableWindow::adattaAlloSchermo()
{
    const QSize screen = screenPixels();
    if (screen.width() == kDesignWidth || screen.height() == kDesignHeight)
        return false;
    AdattaRisoluzione(kDesignWidth, kDesignHeight);
    return true;
}

void ScalableWindow::AdattaRisoluzione(int designWidth, int designHeight)
{
    adattaRisoluzione(this, designWidth, designHeight, screenPixels());
}

void ScalableWindow::CentraContenitore() { centraContenitore(this, picContainer); }

void ScalableWindow::uniformaAltezze(int altezza)
{
    const auto edits = findChildren<QLineEdit *>();
    for (QLineEdit *e : edits)
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->resize(e->width(), altezza);
}

void ScalableWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    CentraContenitore();
}

} // namespace platform
