#pragma once
// One customer's invoices of a year archive: the listing of the per-customer
// summary (every invoice whose fiscal code or VAT number equals the typed key,
// for the year or one month) and the totals of its amount columns. Plain
// functions on texts: no window here. The archive is opened for reading only.
#include "platform/core/CellSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace summaries {

// The columns of the listing, in the order of the page's lists.
enum ColonnaCliente { ColNumFatt, ColDataFatt, ColImponibile, ColImposta, ColTotale, ColTotRA, ColTotPagato, NumColonne };

enum class Chiave { CodiceFiscale, PartitaIva };

// The listing's cells: of each invoice listed the stored bytes of its number,
// date and amounts, kept as the archive holds them and made text only when a
// list paints a row or a reader asks for a column.
class CelleCliente : public platform::CellSource {
public:
    int rows() const override;
    // The field without the blanks at its ends; the date is day/month/year.
    QString cell(int row, int column) const override;
    // Room for `righe` rows, so a long listing never moves what it holds.
    void riserva(qsizetype righe);
    // The row of one whole invoice record.
    void aggiungi(QByteArrayView record);
    // The rows of `altre` after these.
    void accoda(const CelleCliente &altre);

private:
    QByteArrayView campo(int row, int campo) const;
    QByteArray m_byte;
};

// The columns as texts, top to bottom: colonne[c].
struct ColonneCliente {
    std::shared_ptr<const CelleCliente> celle = std::make_shared<CelleCliente>();
    QStringList operator[](size_t c) const;
};

struct ElencoCliente {
    // False when the archive could not be opened or read: nothing is listed.
    bool letto = false;
    // The rows, shared with the lists that show them.
    ColonneCliente colonne;
    // The customer's name, VAT number and fiscal code of the last match.
    QString cliente, partitaIva, codiceFiscale;
    int righe() const { return colonne.celle->rows(); }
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
