#include "app/frmCarta.h"

#include <QLineEdit>

frmCarta::frmCarta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCarta"));
    setWindowTitle(QStringLiteral("Controllo carta di credito"));
    txtCarta = new QLineEdit(this);
    txtCarta->setObjectName(QStringLiteral("txtCarta"));
}
