#pragma once
// One customer's invoices of a year archive: the listing of the per-customer
// summary (every invoice whose fiscal code or VAT number equals the typed key,
// for the year or one month) and the totals of its amount columns. Plain
// functions on texts: no window here. The archive is opened for reading only.
#include <QString>
#include <QStringList>
#include <array>

namespace summaries {

// The columns of the listing, in the order of the page's lists.
enum ColonnaCliente { ColNumFatt, ColDataFatt, ColImponibile, ColImposta, ColTotale, ColTotRA, ColTotPagato, NumColonne };

enum class Chiave { CodiceFiscale, PartitaIva };

struct ElencoCliente {
    // False when the archive could not be opened or read: nothing is listed.
    bool letto = false;
    std::array<QStringList, NumColonne> colonne;
    // The customer's name, VAT number and fiscal code of the last match.
    QString cliente, partitaIva, codiceFiscale;
    int righe() const { return int(colonne[ColNumFatt].size()); }
};

// Lists the invoices of `percorso` whose key (trimmed, upper case) equals
// `chiave` (trimmed, upper case); `mese` empty or "annuale" for the whole
// year, otherwise the month code compared with the record's month, both
// trimmed ("1" is not "01").
ElencoCliente caricaElenco(const QString &percorso, Chiave tipo, const QString &chiave,
                           const QString &mese);

// "Trovate n fatture" (the word stays plural for one).
QString testoTrovate(int n);

// The total of a column of amount texts, rounded to two decimals and shown
// with two decimals; false (text untouched) at the first row that is not an
// amount, an empty row included.
bool totaleColonna(const QStringList &righe, QString *testo);

// The period code of a month name ("Marzo" -> "03"); empty when it is none.
QString codiceMese(const QString &nomeMese);
// The twelve month names, "Gennaio" to "Dicembre".
QStringList nomiMesi();

} // namespace summaries
