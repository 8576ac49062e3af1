#include "invoices/AzioniEditor.h"

#include <map>

namespace invoices {

namespace {
// Built on first use, so that registrars of any file find it ready.
std::map<Azione, GestoreAzione> &registro()
{
    static std::map<Azione, GestoreAzione> r;
    return r;
}
} // namespace

void registraAzione(Azione azione, GestoreAzione gestore)
{
    if (gestore)
        registro()[azione] = std::move(gestore);
    else
        registro().erase(azione);
}

GestoreAzione gestoreDi(Azione azione)
{
    const auto it = registro().find(azione);
    return it == registro().end() ? GestoreAzione() : it->second;
}

bool eseguiAzione(Azione azione, frmFattura &editor, int riga)
{
    const auto it = registro().find(azione);
    if (it == registro().end())
        return false;
    // A copy: the action may register another one while it runs.
    const GestoreAzione gestore = it->second;
    gestore(editor, riga);
    return true;
}

RegistraAzione::RegistraAzione(Azione azione, GestoreAzione gestore)
{
    registraAzione(azione, std::move(gestore));
}

} // namespace invoices
