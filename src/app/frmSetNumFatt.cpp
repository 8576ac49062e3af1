#include "app/frmSetNumFatt.h"

#include <QLineEdit>

frmSetNumFatt::frmSetNumFatt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetNumFatt"));
    setWindowTitle(QStringLiteral(" Impostazioni archivio fatture"));
}
