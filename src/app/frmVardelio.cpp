#include "app/frmVardelio.h"

frmVardelio::frmVardelio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVardelio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Bolmeris 3.0"));
}

frmVardelio *showMainMenu()
{
    auto *m = new frmVardelio;
    m->show();
    return m;
}
