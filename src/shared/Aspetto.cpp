#include "shared/Aspetto.h"

#include <QPalette>
#include <QWidget>

namespace shared {

void sfondoCasella(QWidget *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

} // namespace shared
