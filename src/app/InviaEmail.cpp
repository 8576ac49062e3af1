#include "app/InviaEmail.h"

bool InviaEmail(QWidget *, const QString &, const QString &, const QString &, const QString &,
                const QString &)
{
    return false;
}
