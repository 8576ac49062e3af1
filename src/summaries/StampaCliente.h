#pragma once
// The printout of one customer's invoices: the title, the customer's name, VAT
// number and fiscal code, one line per invoice, the five totals and the
// footer with the moment of printing, in Times New Roman from 600 twips right
// of the printable area's left edge. Texts are placed at columns counted in
// the font's average character width; lines that do not fit flow onto the
// next page.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace summaries {

}
namespace platform {
class Surface;
}
namespace summaries {

struct StampaCliente {
    QString titolo, cliente, partitaIva, codiceFiscale;
    // Invoice number, date, taxable amount, VAT, total, withholding.
    std::array<QStringList, 6> colonne;
    // Net, VAT, gross, withholding, paid.
    std::array<QString, 5> totali;
};

// Draws the whole printout (no confirmation, no end of document).
void disegnaStampaCliente(platform::Surface &f, const StampaCliente &s,
                          const QDateTime &quando = QDateTime::currentDateTime());

} // namespace summaries
