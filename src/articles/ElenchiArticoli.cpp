/*
 * Keeps one replaceable opening function for each of the two article lists, so the menu can open a
 * list through apriElenco without knowing its window.
 */
#include "articles/ElenchiArticoli.h"

#include "platform/ShellServices.h"

#include <utility>

namespace articles {

namespace {
ApriElenco &apertura(Elenco elenco)
{
    // Created on first use, so registering during static initialisation works too.
    static ApriElenco inventario, listino;
    return elenco == Elenco::Inventario ? inventario : listino;
}
} // namespace

ApriElenco registraElenco(Elenco elenco, ApriElenco apri)
{
    // Returns the previous function, letting a caller put it back.
    return std::exchange(apertura(elenco), std::move(apri));
}

void apriElenco(Elenco elenco, QWidget *menu, const std::optional<QString> &tipologia)
{
    // Does nothing while no function is registered.
    if (const ApriElenco &apri = apertura(elenco))
        apri(menu, tipologia);
}

RegistraElenco::RegistraElenco(Elenco elenco, ApriElenco apri) { registraElenco(elenco, std::move(apri)); }

void mostraGuidaElenco(QWidget *parent, Elenco elenco)
{
    platform::showHelp(parent, titoloGuidaElenco(elenco), paragrafiGuidaElenco(elenco));
}

} // namespace articles
