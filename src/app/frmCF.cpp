#include "app/frmCF.h"

#include <QLineEdit>

frmCF::frmCF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCF"));
    setWindowTitle(QStringLiteral("Controllo codice fiscale"));
    txtCarta = new QLineEdit(this);
    txtCarta->setObjectName(QStringLiteral("txtCarta"));
}
