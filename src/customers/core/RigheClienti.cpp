#include "customers/core/RigheClienti.h"

#include "platform/core/Ansi.h"
#include "shared/core/Ricerca.h"

namespace customers {

using shared::aggiungiCampo;
using shared::aggiungiTesto;
namespace c = campo;

void rigaCliente(int criterio, const storage::RecordView &r, QByteArray &riga)
{
    auto persona = [&] {
        aggiungiCampo(riga, r, c::Cognome);
        aggiungiTesto(riga, " ");
        aggiungiCampo(riga, r, c::Nome);
    };
    switch (criterio) {
    case 0:
        aggiungiCampo(riga, r, c::CodiceCliente);
        aggiungiTesto(riga, " ");
        persona();
        aggiungiTesto(riga, " - Tel. uff. ");
        aggiungiCampo(riga, r, c::TelUfficio);
        break;
    case 1:
        persona();
        aggiungiTesto(riga, " ");
        aggiungiCampo(riga, r, c::CodiceCliente);
        aggiungiTesto(riga, " - Tel. cell. ");
        aggiungiCampo(riga, r, c::Cellulare);
        break;
    case 2:
        aggiungiCampo(riga, r, c::Azienda);
        aggiungiTesto(riga, " - ");
        persona();
        aggiungiTesto(riga, " - Fax ");
        aggiungiCampo(riga, r, c::Fax);
        break;
    default:
        aggiungiCampo(riga, r, c::Citta);
        aggiungiTesto(riga, " - ");
        persona();
        aggiungiTesto(riga, " - Tel. casa ");
        aggiungiCampo(riga, r, c::TelCasa);
        break;
    }
    shared::aggiungiNumero(riga, r.number());
}

QString rigaCliente(int criterio, const storage::RecordView &r)
{
    return shared::testoRiga([&](QByteArray &riga) { rigaCliente(criterio, r, riga); });
}

} // namespace customers
