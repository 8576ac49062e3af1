#include "app/frmEmail.h"

#include <QLineEdit>

frmEmail::frmEmail(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("Invia e-mail"));
    txtIndirizzo = new QLineEdit(this);
    txtIndirizzo->setObjectName(QStringLiteral("txtIndirizzo"));
}
