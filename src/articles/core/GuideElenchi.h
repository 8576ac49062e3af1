#pragma once
// The two lists of the article register, inventory and price list, and the
// help topic each one shares between its menu and its two list windows.
#include <QString>
#include <QStringList>

namespace articles {

enum class Elenco { Inventario, Listino };

// "Inventario degli articoli" or "Listino prezzi".
QString titoloGuidaElenco(Elenco elenco);
// The topic's paragraphs, in order (eight for the inventory, seven for the
// price list).
QStringList paragrafiGuidaElenco(Elenco elenco);

} // namespace articles
