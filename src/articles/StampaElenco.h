#pragma once
// The printout of an inventory or a price list: title, rule, the column heads
// underlined, one line per row left in the window, the total value (the
// inventory only), the number of rows and the lists' footer, in Times New
// Roman from 600 twips right of the printable area's left edge, on landscape
// pages of its own job.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QWidget;
namespace platform {
class Surface;
}

namespace articles {

struct StampaElenco {
    QString titolo;                  // "Inventario articoli in magazzino", "Listino prezzi"
    std::array<QString, 5> teste;    // column heads
    std::array<int, 5> colonne{};    // the printed column of each list (1 for the first)
    std::array<QStringList, 5> righe;
    std::optional<QString> totale;   // the inventory's total value
};

// Draws the whole printout (no confirmation, no end of document).
void disegnaStampaElenco(platform::Surface &s, const StampaElenco &e,
                         const QDateTime &quando = QDateTime::currentDateTime());

// Prints it on the program's current printer as a job of its own, in
// landscape. A job that fails is dropped (nothing half-printed goes out) and
// reported with a beep and the print error message; false then.
bool stampaElenco(QWidget *parent, const StampaElenco &e);

} // namespace articles
