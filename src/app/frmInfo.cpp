#include "app/frmInfo.h"

#include <QLineEdit>

frmInfo::frmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Informazioni su Bolmeris"));
}
