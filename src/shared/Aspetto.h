#pragma once
// The look the register windows share: their fonts and their white boxes on
// grey panels.
#include "platform/Controls.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace shared {

// The two faces of the register windows.
inline QFont verdana(double points, bool bold = false)
{
    return platform::makeFont(QStringLiteral("Verdana"), points, bold);
}
inline QFont arial(double points = 9.75, bool bold = false)
{
    return platform::makeFont(QStringLiteral("Arial"), points, bold);
}
// The background of a text or list box (white unless told).
void sfondoCasella(QWidget *box, const QColor &colour = Qt::white);

// The captions and boxes of the two card windows (customers, articles): a
// navy Verdana caption one line high, and under it a bold black Verdana box
// on white whose accessible name is its caption, aligned as told.
QLabel *etichettaScheda(QWidget *panel, const QString &name, const QString &text,
                        platform::Twips at);
QLineEdit *casellaScheda(QWidget *panel, const QString &name, int maxLength, platform::Twips at,
                         QLabel *caption, Qt::Alignment align = Qt::AlignLeft);

} // namespace shared
