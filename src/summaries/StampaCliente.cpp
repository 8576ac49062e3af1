/*
 * Writes a customer's invoice list as text lines, from top to bottom, through one RigheAColonne
 * that carries the current font from line to line. The font calls therefore belong to the lines
 * after them, and moving a line can change its size. The order is heading, invoice rows, totals
 * and footer, with a rule between the blocks.
 */
#include "summaries/StampaCliente.h"

#include "platform/Surface.h"
#include "printing/RigheAColonne.h"

#include <utility>
#include <vector>

namespace summaries {

namespace {

const QString kRegola = QString(55, QLatin1Char('_'));

} // namespace

void disegnaStampaCliente(platform::Surface &f, const StampaCliente &s, const QDateTime &quando)
{
    printing::RigheAColonne r(f);
    r.font(18);
    r.riga(QStringLiteral(" "));
    r.riga(s.titolo.trimmed());
    r.font(12);
    r.riga(QString());
    r.riga({{1, QStringLiteral("Cliente:")}, {35, s.cliente.trimmed()}});
    r.riga(QString());
    r.riga({{1, QStringLiteral("Partita IVA:")}, {35, s.partitaIva.trimmed()}});
    r.riga(QString());
    r.riga({{1, QStringLiteral("Codice fiscale:")}, {35, s.codiceFiscale.trimmed()}});
    r.font(18);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10, true);
    r.riga({{1, QStringLiteral("Fattura n.")},
            {20, QStringLiteral("Data")},
            {45, QStringLiteral("Imponibile")},
            {70, QStringLiteral("Imposta")},
            {90, QStringLiteral("Tot. fattura")},
            {110, QStringLiteral("R.A.")}});
    r.font(10);
    r.riga(QStringLiteral(" "));
    // The same columns as the headings above; change both together.
    static const int colonne[] = {1, 20, 45, 70, 90, 110};
    // The first column decides the number of rows. QList::value gives an empty string past the
    // end, so a shorter column leaves blanks, while extra entries in a longer one are not printed.
    const qsizetype righe = s.colonne[0].size();
    for (qsizetype i = 0; i < righe; ++i) {
        std::vector<std::pair<int, QString>> t;
        for (int c = 0; c < 6; ++c)
            t.emplace_back(colonne[c], s.colonne[size_t(c)].value(i));
        r.riga(t);
    }
    r.font(18);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10);
    // The index follows the order of StampaCliente::totali, and amounts start at column 110, under
    // the withholding.
    r.riga({{1, QStringLiteral("TOTALE NETTO :")}, {110, s.totali[0].trimmed()}});
    r.riga({{1, QStringLiteral("TOTALE IVA :")}, {110, s.totali[1].trimmed()}});
    r.riga(QStringLiteral(" "));
    r.riga({{1, QStringLiteral("TOTALE LORDO :")}, {110, s.totali[2].trimmed()}});
    r.riga(QStringLiteral(" "));
    r.riga({{1, QStringLiteral("TOTALE R.A. :")}, {110, s.totali[3].trimmed()}});
    r.riga({{1, QStringLiteral("TOTALE PAGATO :")}, {110, s.totali[4].trimmed()}});
    r.font(18);
    r.riga(kRegola);
    printing::stampaPieDiPaginaLista(r, quando);
}

} // namespace summaries
