#include "invoices/AzioniEditor.h"

#include "platform/core/Registry.h"

namespace invoices {

namespace {
// Built on first use, so that registrars of any file find it ready.
platform::Registry<Azione, GestoreAzione> &registro()
{
    static platform::Registry<Azione, GestoreAzione> r;
    return r;
}
} // namespace

void registraAzione(Azione azione, GestoreAzione gestore) { registro().set(azione, std::move(gestore)); }

GestoreAzione gestoreDi(Azione azione) { return registro().get(azione); }

bool eseguiAzione(Azione azione, frmFattura &editor, int riga)
{
    const GestoreAzione gestore = gestoreDi(azione);
    if (!gestore)
        return false;
    gestore(editor, riga);
    return true;
}

RegistraAzione::RegistraAzione(Azione azione, GestoreAzione gestore)
{
    registraAzione(azione, std::move(gestore));
}

} // namespace invoices
