/*
 * Words the rate table as one ascending Italian list for messages, and finds the rate that a given
 * editor total belongs to.
 */
#include "invoices/core/AliquoteIva.h"

#include <algorithm>

namespace invoices {

QString elencoAliquote(QStringView voce)
{
    std::array<int, kNumAliquote> valori{};
    for (int k = 0; k < kNumAliquote; ++k)
        valori[size_t(k)] = kAliquoteIva[size_t(k)].percento;
    std::sort(valori.begin(), valori.end());
    QString elenco;
    for (int k = 0; k < kNumAliquote; ++k) {
        // With five rates, k = 0 gets no separator, 1 to 3 a comma and 4 the final " o ".
        if (k > 0)
            elenco += k + 1 == kNumAliquote ? QStringLiteral(" o ") : QStringLiteral(", ");
        elenco += voce.toString().arg(valori[size_t(k)]);
    }
    return elenco;
}

const Aliquota *aliquotaDelTotale(invoices::Totale t)
{
    for (const Aliquota &a : kAliquoteIva)
        if (a.totImponibile == t || a.totImposta == t)
            return &a;
    return nullptr;
}

} // namespace invoices
