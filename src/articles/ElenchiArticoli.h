#pragma once
// Where the inventory and price-list menus meet their list windows. A menu
// opens a list through apriElenco; the list windows register themselves with
// a static RegistraElenco in their own file. Menu and lists show one help
// topic each (mostraGuidaElenco).
//
//     // the full inventory, modal over the menu
//     articles::apriElenco(articles::Elenco::Inventario, menu, std::nullopt);
//     // the price list of one type (the menu's selected type, possibly empty)
//     articles::apriElenco(articles::Elenco::Listino, menu, lstTipologia->currentText());
#include "articles/core/GuideElenchi.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace articles {

// Shows a list window modally over `menu`: the full list when `tipologia`
// holds nothing, else the list of that type (an empty type included).
using ApriElenco = std::function<void(QWidget *menu, const std::optional<QString> &tipologia)>;

// Registers the list windows of one list, replacing earlier ones, and
// returns the opening it replaced (an empty function when none), e.g. to put
// it back; an empty function takes them away.
ApriElenco registraElenco(Elenco elenco, ApriElenco apri);
// Opens a list; does nothing while none is registered.
void apriElenco(Elenco elenco, QWidget *menu, const std::optional<QString> &tipologia);

struct RegistraElenco {
    RegistraElenco(Elenco elenco, ApriElenco apri);
};

// The list's help topic in the shared help window, modal over `parent`.
void mostraGuidaElenco(QWidget *parent, Elenco elenco);

} // namespace articles
