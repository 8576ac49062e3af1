#include "shared/Aspetto.h"

#include "platform/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace shared {

void sfondoCasella(QWidget *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

QLabel *etichettaScheda(QWidget *panel, const QString &name, const QString &text,
                        platform::Twips at)
{
    QLabel *l = platform::makeLabel(panel, name, text, {at.left, at.top, at.width, 225},
                                    verdana(8.25));
    platform::setForeground(l, platform::kNavy);
    return l;
}

QLineEdit *casellaScheda(QWidget *panel, const QString &name, int maxLength, platform::Twips at,
                         QLabel *caption, Qt::Alignment align)
{
    QLineEdit *e = platform::makeLineEdit(panel, name, maxLength, at, QString(), verdana(8.25, true));
    e->setAlignment(align | Qt::AlignVCenter);
    platform::setForeground(e, Qt::black);
    sfondoCasella(e);
    platform::setBuddy(caption, e);
    return e;
}

} // namespace shared
