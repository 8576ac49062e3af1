#include "platform/Dialog.h"

#include <QKeyEvent>

namespace platform {

Dialog::Dialog(QWidget *parent, EscKey esc) : QDialog(parent), m_esc(esc) {}

void Dialog::reject()
{
    // QDialog's close event rejects the window to hide it: that call, and a
    // window not on screen, take QDialog's own way; anything else closes.
    if (m_inClose || !isVisible()) {
        QDialog::reject();
        return;
    }
    close();
}

bool Dialog::event(QEvent *e)
{
    if (e->type() != QEvent::Close)
        return QDialog::event(e);
    const bool outer = !m_inClose;
    m_inClose = true;
    const bool handled = QDialog::event(e);
    if (outer)
        m_inClose = false;
    return handled;
}

void Dialog::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Cancel) && m_esc == EscKey::Inert) {
        e->accept();
        return;
    }
    // Esc reaches reject(), which closes.
    QDialog::keyPressEvent(e);
}

} // namespace platform
