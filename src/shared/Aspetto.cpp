/*
 * Builds the controls of the card windows so that they share one look. Each table function walks
 * its rows, makes the controls through the single-control helpers and stores each box or button
 * through the row's slot, which is how the window gets its member pointers. The windows keep no
 * state here; everything made belongs to the panel passed in.
 */
#include "shared/Aspetto.h"

#include "platform/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace shared {

using platform::verdana;

// Changes only the Base role, the one text boxes and lists paint their field with, and leaves the
// rest of the palette alone.
void sfondoCasella(QWidget *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

QLabel *immagineASinistra(QWidget *parent, const QString &name, const QString &picture,
                          int pictureSize, platform::Twips at)
{
    QLabel *l = platform::makePictureLabel(parent, name, picture, pictureSize, at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Of `at` only left, top and width count: the height is fixed at 225 twips, whatever the caller
// gives.
QLabel *etichettaScheda(QWidget *panel, const QString &name, const QString &text,
                        platform::Twips at)
{
    QLabel *l = platform::makeLabel(panel, name, text, {at.left, at.top, at.width, 225},
                                    verdana(8.25));
    platform::setForeground(l, platform::kNavy);
    return l;
}

// The box is made without an accessible name of its own and gets it from the caption through
// setBuddy. Pass only a horizontal alignment, as the vertical one is added here.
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

QFrame *pannelloScheda(QWidget *parent, const char *name, const QColor &colour, platform::Twips at,
                       bool border)
{
    return platform::makeColouredFrame(parent, QString::fromLatin1(name), at, colour, border);
}

// Qt's default Tab order follows creation, so the order of the rows is also the order of the
// boxes. Each slot must point to a valid pointer; it is written without a test.
void caselleScheda(QWidget *panel, std::initializer_list<CasellaScheda> rows)
{
    for (const CasellaScheda &c : rows) {
        QLabel *l = etichettaScheda(panel, QString::fromLatin1(c.label), QString::fromUtf8(c.caption),
                                    c.labelAt);
        QLineEdit *e = casellaScheda(panel, QString::fromLatin1(c.name), c.maxLength, c.at, l, c.align);
        // Has to follow casellaScheda, which paints the box white.
        if (c.calcolata) {
            e->setReadOnly(true);
            e->setCursor(Qt::ForbiddenCursor);
            platform::setBackground(e, kGrigioChiaroScheda);
            sfondoCasella(e, kGrigioChiaroScheda);
        }
        *c.slot = e;
    }
}

QPushButton *pulsanteScheda(QWidget *panel, const PulsanteScheda &p)
{
    const QString caption = QString::fromUtf8(p.caption);
    // A picture without caption fills the shorter side less 8 pixels: a place of 48 by 40 pixels
    // gives 32. With a caption the picture is 24.
    const int side = qMin(platform::px(p.at.width), platform::px(p.at.height)) - 8;
    QPushButton *b = platform::makeIconButton(panel, QString::fromLatin1(p.name), caption,
                                              QString::fromUtf8(p.tip), QString::fromLatin1(p.picture),
                                              caption.isEmpty() ? side : 24, p.at, verdana(8.25, true));
    if (p.accessible)
        b->setAccessibleName(QString::fromUtf8(p.accessible));
    *p.slot = b;
    return b;
}

void pulsantiScheda(QWidget *panel, std::initializer_list<PulsanteScheda> rows)
{
    for (const PulsanteScheda &p : rows)
        pulsanteScheda(panel, p);
}

} // namespace shared
