#pragma once
// The VAT rates an invoice knows, in the order every window, printout, export
// and summary shows them: 22, 10, 4, 2 % and the exempt lines (0 % or no
// rate). Each rate has one pair of record fields (taxable amount, VAT), one
// pair of editor totals and one suffix in the names of the controls that show
// it: the controls of 22 % carry "20" (`lblTot20`, `txtImposta20`,
// `lblImpone20`), those of the exempt lines "00" (the editor's own hidden
// labels say "Esente"). Code that walks the rates reads this table.
//
// The record holds exactly these five pairs: a new rate either takes over
// the meaning of one of them or needs a new record layout (see
// ARCHITECTURE.md).
#include "invoices/core/Calcolo.h"
#include "invoices/core/RecordFattura.h"

#include <QString>
#include <QStringView>
#include <array>

namespace invoices {

struct Aliquota {
    int percento;             // 22, 10, 4, 2; 0 for the exempt lines
    const char *suffisso;     // "20" of lblTot20, txtImponibile20, lblImpone20
    int campoImponibile;      // record field of the taxable amount
    int campoImposta;         // record field of the VAT
    invoices::Totale totImponibile, totImposta; // the editor's totals
    const char *etichettaImponibile;           // the editor's hidden labels
    const char *etichettaImposta;

    constexpr bool esente() const { return percento == 0; }
    // The total the editor shows for the rate and adds into the VAT total
    // step: its VAT, for the exempt lines their taxable amount.
    constexpr invoices::Totale totPrincipale() const { return esente() ? totImponibile : totImposta; }
    // "22%", "0%": the rate as the windows and printouts head it.
    QString testoPercento() const { return QString::number(percento) + QLatin1Char('%'); }
};

inline constexpr std::array<Aliquota, 5> kAliquoteIva{{
    {22, "20", campo::Imponibile22, campo::Iva22, invoices::Tot20B, invoices::Tot20, "lblTot20B",
     "lblTot20"},
    {10, "10", campo::Imponibile10, campo::Iva10, invoices::Tot10B, invoices::Tot10, "lblTot10B",
     "lblTot10"},
    {4, "04", campo::Imponibile04, campo::Iva04, invoices::Tot04B, invoices::Tot04, "lblTot04B",
     "lblTot04"},
    {2, "02", campo::Imponibile02, campo::Iva02, invoices::Tot02B, invoices::Tot02, "lblTot02B",
     "lblTot02"},
    {0, "00", campo::ImponibileEsente, campo::IvaEsente, invoices::TotEsente, invoices::TotEsenteB,
     "lblTotEsente", "lblTotEsenteB"},
}};
inline constexpr int kNumAliquote = int(kAliquoteIva.size());
// The exempt lines come last: a line whose rate is none of the others counts there.
static_assert(kAliquoteIva.back().esente());
inline constexpr const Aliquota &kAliquotaEsente = kAliquoteIva.back();

// The rate of `percento`, or nullptr when it is none of the table.
constexpr const Aliquota *aliquotaDi(double percento)
{
    for (const Aliquota &a : kAliquoteIva)
        if (a.percento == percento)
            return &a;
    return nullptr;
}
constexpr bool aliquotaPrevista(double percento) { return aliquotaDi(percento) != nullptr; }

// The highest rate (22).
constexpr int aliquotaMassima()
{
    int m = 0;
    for (const Aliquota &a : kAliquoteIva)
        m = a.percento > m ? a.percento : m;
    return m;
}

// The rates from the lowest, as the messages list them: each written through
// `voce` ("%1" gives "0, 2, 4, 10 o 22", "%1%" gives "0%, 2%, 4%, 10% o 22%").
QString elencoAliquote(QStringView voce);

// The rate whose totals include `t`, or nullptr for the invoice's own totals.
const Aliquota *aliquotaDelTotale(invoices::Totale t);

} // namespace invoices
