#include "shared/Aspetto.h"

#include <QPalette>
#include <QWidget>

namespace shared {

QFont carattere(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void sfondoCasella(QWidget *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

} // namespace shared
