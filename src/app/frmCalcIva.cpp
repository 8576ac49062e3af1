#include "app/frmCalcIva.h"

#include <QLineEdit>

frmCalcIva::frmCalcIva(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalcIva"));
    setWindowTitle(QStringLiteral("Controllo partita IVA"));
    txtIva = new QLineEdit(this);
    txtIva->setObjectName(QStringLiteral("txtIva"));
}
