#pragma once
// The look the register windows share: their fonts and their white boxes on
// grey panels.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace shared {

QFont carattere(const QString &family, double points, bool bold = false);
inline QFont verdana(double points, bool bold = false)
{
    return carattere(QStringLiteral("Verdana"), points, bold);
}
inline QFont arial(double points = 9.75, bool bold = false)
{
    return carattere(QStringLiteral("Arial"), points, bold);
}
// The background of a text or list box (white unless told).
void sfondoCasella(QWidget *box, const QColor &colour = Qt::white);

} // namespace shared
