#include "app/frmInfoFatture.h"

#include <QLineEdit>

frmInfoFatture::frmInfoFatture(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfoFatture"));
    setWindowTitle(QStringLiteral("Copyright"));
}
