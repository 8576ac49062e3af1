#include "summaries/core/TotaliPeriodo.h"

#include "invoices/core/AliquoteIva.h"
#include "invoices/core/Calcolo.h"
#include "invoices/core/RecordFattura.h"
#include "platform/core/AmountField.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace summaries {

namespace {

// The archive fields summed, each with the label it fills.
struct Somma {
    int campo;
    Etichetta etichetta;
    int inizio = 0, larghezza = 0; // the field's place in the record
};
constexpr int kNumEsenti = [] {
    int n = 0;
    for (const invoices::Aliquota &a : invoices::kAliquoteIva)
        n += a.esente() ? 1 : 0;
    return n;
}();
// Each rate's taxable amount and VAT (the exempt lines' VAT is nil by
// definition: it is never read), then the withholding and the amount paid.
constexpr auto kSomme = [] {
    std::array<Somma, 2 * invoices::kNumAliquote - kNumEsenti + 2> s{};
    int n = 0;
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const invoices::Aliquota &a = invoices::kAliquoteIva[size_t(k)];
        s[size_t(n++)] = {a.campoImponibile, etichetteAliquota(k).imponibile};
        if (!a.esente())
            s[size_t(n++)] = {a.campoImposta, etichetteAliquota(k).imposta};
    }
    s[size_t(n++)] = {invoices::campo::ImportoRitenuta, TotRA};
    s[size_t(n++)] = {invoices::campo::TotalePagato, TotPagato};
    for (Somma &x : s) {
        x.inizio = invoices::kCampiFattura[size_t(x.campo - 1)].offset;
        x.larghezza = invoices::kCampiFattura[size_t(x.campo - 1)].width;
    }
    return s;
}();
static_assert(Impone00 - Impone20 + 1 == invoices::kNumAliquote,
              "one taxable, VAT and total label a rate");
constexpr int kNumSomme = int(std::size(kSomme));

// Where the summed fields begin and end in a record.
constexpr int kPrimoImporto = std::ranges::min(kSomme, {}, &Somma::inizio).inizio;
constexpr int kFineImporti = [] {
    int fine = 0;
    for (const Somma &x : kSomme)
        fine = std::max(fine, x.inizio + x.larghezza);
    return fine;
}();
// While a record is summed, the amounts of the record kAvanti places ahead
// in the block are asked for, so they are at hand when their turn comes
// instead of each record waiting for its own. A hint only: it reads nothing.
constexpr int kAvanti = 3;
void chiediImporti(const char *record)
{
    for (int b = kPrimoImporto; b < kFineImporti + 63; b += 64)
        __builtin_prefetch(record + std::min(b, kFineImporti - 1));
}

QByteArray codiceMese(int m) { return QByteArray::number(m).rightJustified(2, '0'); }

} // namespace

QString nomeEtichetta(Etichetta e)
{
    if (e < TotNetto) {
        static const char *const prime[] = {"lblImpone", "lblImposta", "lblTot"};
        const int k = e % invoices::kNumAliquote;
        return QString::fromLatin1(prime[e / invoices::kNumAliquote]) +
               QString::fromLatin1(invoices::kAliquoteIva[size_t(k)].suffisso);
    }
    static const char *const nomi[] = {"lblTotNetto", "lblTotIva", "lblTotLordo", "lblTotRA",
                                       "lblTotPagato"};
    return QString::fromLatin1(nomi[e - TotNetto]);
}

Periodo Periodo::anno()
{
    Periodo p;
    p.m_tutto = true;
    return p;
}

Periodo Periodo::trimestre(int q)
{
    Periodo p;
    if (q >= 1 && q <= 4)
        for (int m = 3 * q - 2; m <= 3 * q; ++m)
            p.m_codici.append(codiceMese(m));
    return p;
}

Periodo Periodo::mese(int m)
{
    Periodo p;
    if (m >= 1 && m <= 12)
        p.m_codici.append(codiceMese(m));
    return p;
}

bool Periodo::comprende(QByteArrayView meseGrezzo) const
{
    if (m_tutto)
        return true;
    const QByteArrayView m = storage::trimBlanks(meseGrezzo);
    for (const QByteArray &c : m_codici)
        if (m == c)
            return true;
    return false;
}

QByteArrayView campoGrezzo(QByteArrayView record, int campo)
{
    const storage::FieldDef &f = invoices::kCampiFattura[campo - 1];
    if (record.size() < f.offset + f.width)
        return {};
    return record.sliced(f.offset, f.width);
}

QString testoImporto(double somma)
{
    return invoices::completaDecimali(platform::formatNumber(invoices::arrotonda(somma, 2)));
}

QString totaleRiga(const QString &imponibile, const QString &imposta)
{
    double a = 0, b = 0;
    if (!platform::parseAmount(imponibile, &a) || !platform::parseAmount(imposta, &b))
        return QStringLiteral("00,00");
    return testoImporto(invoices::arrotonda(a, 2) + invoices::arrotonda(b, 2));
}

QString totaleEtichette(const QStringList &testi)
{
    double totale = 0;
    for (const QString &t : testi) {
        double v = 0;
        if (platform::parseAmount(t, &v))
            totale += invoices::arrotonda(v, 2);
    }
    return testoImporto(totale);
}

bool archivioLeggibile(const QString &percorso)
{
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile())
        return false;
    storage::RecordFile f(percorso, invoices::kRecordFatturaLength);
    return static_cast<bool>(f.openReadOnly());
}

Riepilogo calcolaRiepilogo(const QString &percorso, const Periodo &periodo)
{
    Riepilogo r;
    if (!archivioLeggibile(percorso))
        return r;
    // A large archive is read in runs at once: each run reads the amounts of
    // its records in the period, record after record, on a cache line of its
    // own; the amounts are then added here in file order, as one reader would
    // add them, to the same sums to the last bit. A blank amount is kept as
    // +0, which leaves a sum as it is (a sum that begins at +0 is never -0).
    // The runs are raced (storage::PartsScan): what they write is theirs.
    struct alignas(64) Corsa {
        std::vector<double> importi; // kNumSomme a record
        std::array<bool, kNumSomme> fallite{};
    };
    const storage::RunOutputs<Corsa> corse(storage::scanParts(QFileInfo(percorso).size()));
    storage::PartsScan scansione(
        percorso, invoices::kLayoutFattura, corse.runs(),
        [corse, periodo](const storage::ScanPart &p, QByteArrayView blocco, qint64) {
            constexpr qsizetype len = invoices::kRecordFatturaLength;
            Corsa &c = corse.of(p);
            if (c.importi.empty())
                c.importi.reserve(size_t(p.last - p.first + 1) * kNumSomme);
            for (qsizetype da = 0; da < blocco.size(); da += len) {
                if (da + (kAvanti + 1) * len <= blocco.size())
                    chiediImporti(blocco.data() + da + kAvanti * len);
                const QByteArrayView rec = blocco.sliced(da, len);
                if (!periodo.comprende(campoGrezzo(rec, invoices::campo::Mese)))
                    continue;
                // Unrolled: each field's place in the record is a constant.
#pragma GCC unroll 16
                for (int s = 0; s < kNumSomme; ++s) {
                    double v = 0;
                    const QByteArrayView importo(rec.data() + kSomme[s].inizio, kSomme[s].larghezza);
                    switch (platform::parseAmountField(importo, &v)) {
                    case platform::AmountField::Blank:
                        v = 0;
                        break;
                    case platform::AmountField::Read:
                        break;
                    case platform::AmountField::Invalid:
                        c.fallite[size_t(s)] = true;
                        v = 0;
                        break;
                    }
                    c.importi.push_back(v);
                }
            }
        },
        storage::PartsScan::Raced{});
    const bool letto = scansione.finish();
    // A failed read leaves nothing summed.
    if (!letto)
        return r;
    std::array<double, kNumSomme> somme{};
    std::array<bool, kNumSomme> fallite{};
    qint64 emesse = 0;
    for (int i = 0; i < corse.runs(); ++i) {
        const Corsa &c = corse.run(scansione, i);
        const double *v = c.importi.data();
        for (size_t da = 0; da < c.importi.size(); da += kNumSomme, ++emesse)
            for (int s = 0; s < kNumSomme; ++s)
                somme[size_t(s)] += v[da + size_t(s)];
        for (int s = 0; s < kNumSomme; ++s)
            fallite[size_t(s)] = fallite[size_t(s)] || c.fallite[size_t(s)];
    }

    bool validi = true;
    for (int s = 0; s < kNumSomme; ++s) {
        r.testi[kSomme[s].etichetta] = fallite[s] ? QStringLiteral("0,00") : testoImporto(somme[s]);
        validi = validi && !fallite[s];
    }
    TestiRiepilogo &t = r.testi;
    QStringList imponibili, imposte;
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const EtichetteAliquota e = etichetteAliquota(k);
        imponibili << t[e.imponibile];
        if (invoices::kAliquoteIva[size_t(k)].esente()) {
            // The exempt row: its total is its taxable amount, its VAT nil.
            t[e.totale] = t[e.imponibile];
            t[e.imposta] = QStringLiteral("0,00");
            continue;
        }
        imposte << t[e.imposta];
        t[e.totale] = totaleRiga(t[e.imponibile], t[e.imposta]);
    }
    t[TotNetto] = totaleEtichette(imponibili);
    t[TotIva] = totaleEtichette(imposte);
    t[TotLordo] = totaleEtichette({t[TotNetto], t[TotIva]});
    r.emesse = emesse;
    r.esito = validi ? Esito::Completo : Esito::ImportiNonValidi;
    return r;
}

} // namespace summaries
