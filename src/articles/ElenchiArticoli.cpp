#include "articles/ElenchiArticoli.h"

#include "platform/ShellServices.h"

namespace articles {

namespace {
ApriElenco &apertura(Elenco elenco)
{
    static ApriElenco inventario, listino;
    return elenco == Elenco::Inventario ? inventario : listino;
}
} // namespace

void registraElenco(Elenco elenco, ApriElenco apri) { apertura(elenco) = std::move(apri); }

ApriElenco aperturaElenco(Elenco elenco) { return apertura(elenco); }

void apriElenco(Elenco elenco, QWidget *menu, const std::optional<QString> &tipologia)
{
    if (const ApriElenco &apri = apertura(elenco))
        apri(menu, tipologia);
}

RegistraElenco::RegistraElenco(Elenco elenco, ApriElenco apri) { registraElenco(elenco, std::move(apri)); }

void mostraGuidaElenco(QWidget *parent, Elenco elenco)
{
    platform::showHelp(parent, titoloGuidaElenco(elenco), paragrafiGuidaElenco(elenco));
}

} // namespace articles
