#include "shared/core/Schede.h"

#include "platform/core/Numbers.h"

#include <QtGlobal>

namespace shared {

qint64 numeroScheda(const QString &posizione)
{
    return static_cast<qint64>(platform::leadingValue(posizione));
}

QString testoPosizione(qint64 n) { return platform::numberWithSign(n); }

qint64 schedaDellaMeta(Meta meta, const QString &posizione, qint64 conteggio)
{
    const qint64 mostrata = numeroScheda(posizione);
    qint64 n = 1;
    switch (meta) {
    case Meta::Primo: n = 1; break;
    case Meta::Indietro: n = mostrata - 1; break;
    case Meta::Avanti: n = mostrata + 1; break;
    case Meta::Ultimo: n = conteggio; break;
    }
    return qBound<qint64>(1, n, conteggio);
}

} // namespace shared
