/*
 * Proposes the next invoice number as the larger of the count rule and the highest stored number
 * plus one.
 */
#include "invoices/core/Numerazione.h"

#include "invoices/core/RecordFattura.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace invoices {

QString numeroProposto(qint64 conteggio, const QString &numeroIniziale, const QStringList &numeriSalvati)
{
    const double s = platform::leadingValue(numeroIniziale);
    if (s < 0 || std::isnan(s))
        return QString();
    double numero = s > 0 ? double(conteggio) + s : double(conteggio + 1);
    const qsizetype larghezza = kCampiFattura[campo::NumeroFattura - 1].width;
    // With 3 invoices counted, start number 10 and a stored "15/2026", the count gives 13 and this
    // loop raises it to 16.
    for (const QString &salvato : numeriSalvati) {
        const double successivo = std::floor(platform::leadingValue(salvato)) + 1;
        if (successivo > numero && platform::formatNumber(successivo).size() <= larghezza)
            numero = successivo;
    }
    return platform::formatNumber(numero);
}

} // namespace invoices
