#pragma once
// The totals of a period summary: for one year archive and one period (the
// whole year, a VAT quarter, a month) the texts of the 20 value labels and the
// number of invoices, computed in one pass over the archive, which is opened
// for reading only. Plain functions on texts and numbers: no window here.
//
// Amount texts are Italian (comma decimal, no thousands separator) whatever
// the system locale; sums are IEEE doubles added in record order and rounded
// with invoices::arrotonda to two decimals.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace summaries {

// The 20 value labels of a summary window, in the order the windows empty
// them. The labels of the 22 % rate carry the suffix 20.
enum Etichetta {
    Impone20, Impone10, Impone04, Impone02, Impone00,
    Imposta20, Imposta10, Imposta04, Imposta02, Imposta00,
    Tot20, Tot10, Tot04, Tot02, Tot00,
    TotNetto, TotIva, TotLordo, TotRA, TotPagato,
    NumEtichette
};
// The three labels of rate `k` of invoices::kAliquoteIva (0 is 22 %, the
// last the exempt lines): its taxable amount, its VAT, its row total.
struct EtichetteAliquota {
    Etichetta imponibile, imposta, totale;
};
constexpr EtichetteAliquota etichetteAliquota(int k)
{
    return {Etichetta(Impone20 + k), Etichetta(Imposta20 + k), Etichetta(Tot20 + k)};
}
// The control name of a label ("lblImpone20").
QString nomeEtichetta(Etichetta e);

using TestiRiepilogo = std::array<QString, NumEtichette>;

// Which records of the archive a summary takes, by their month field trimmed
// of blanks: every record (the year), or those whose month is one of a few
// two-digit codes (a quarter, a month). A month outside "01" to "12" belongs
// to the year only.
class Periodo {
public:
    static Periodo anno();
    // Quarter 1 to 4; any other number takes no record (no quarter chosen).
    static Periodo trimestre(int q);
    // Month 1 to 12; any other number takes no record (no month chosen).
    static Periodo mese(int m);

    bool comprende(QByteArrayView meseGrezzo) const;

private:
    bool m_tutto = false;
    QList<QByteArray> m_codici;
};

enum class Esito {
    Completo,           // every amount read: the summary may be printed
    ImportiNonValidi,   // an amount of the period could not be read: its total shows 0,00
    ArchivioIlleggibile // the archive could not be opened or read: nothing to show
};

struct Riepilogo {
    Esito esito = Esito::ArchivioIlleggibile;
    TestiRiepilogo testi;   // empty texts when the archive could not be read
    qint64 emesse = 0;      // invoices of the period
};

// The whole summary of one period of the archive at `percorso`.
Riepilogo calcolaRiepilogo(const QString &percorso, const Periodo &periodo);

// True when `percorso` is a file that can be opened for reading. Never
// creates anything.
bool archivioLeggibile(const QString &percorso);

// The steps, as the summary runs them.
// A sum as a label shows it: rounded to two decimals, then at least two
// decimals after the comma (12,5 -> "12,50", 0 -> "0,00").
QString testoImporto(double somma);
// A rate's row total from its two label texts; "00,00" when either does not
// read as an amount.
QString totaleRiga(const QString &imponibile, const QString &imposta);
// The total of label texts; a text that does not read as an amount counts 0.
QString totaleEtichette(const QStringList &testi);

// The raw bytes of field `campo` (1-based) of an invoice record, empty when
// the record stops before it.
QByteArrayView campoGrezzo(QByteArrayView record, int campo);

} // namespace summaries
