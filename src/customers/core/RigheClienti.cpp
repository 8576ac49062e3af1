/*
 * Builds a search result line by writing a card's fields into a byte buffer, with the criterion
 * deciding which fields lead the line. The QString form runs the same byte builder through
 * testoRiga, so the field order is kept in one place.
 */
#include "customers/core/RigheClienti.h"

#include "platform/core/Ansi.h"
#include "shared/core/Ricerca.h"

namespace customers {

namespace c = campo;

void rigaCliente(int criterio, const storage::RecordView &r, QByteArray &riga)
{
    shared::ScritturaRiga w(riga);
    auto persona = [&] {
        w.campo(r, c::Cognome);
        w.testo(" ");
        w.campo(r, c::Nome);
    };
    switch (criterio) {
    case 0:
        w.campo(r, c::CodiceCliente);
        w.testo(" ");
        persona();
        w.testo(" - Tel. uff. ");
        w.campo(r, c::TelUfficio);
        break;
    case 1:
        persona();
        w.testo(" ");
        w.campo(r, c::CodiceCliente);
        w.testo(" - Tel. cell. ");
        w.campo(r, c::Cellulare);
        break;
    case 2:
        w.campo(r, c::Azienda);
        w.testo(" - ");
        persona();
        w.testo(" - Fax ");
        w.campo(r, c::Fax);
        break;
    // Any criterion other than 0, 1 or 2 ends up here, so a value out of range gives the town
    // line.
    default:
        w.campo(r, c::Citta);
        w.testo(" - ");
        persona();
        w.testo(" - Tel. casa ");
        w.campo(r, c::TelCasa);
        break;
    }
    w.numero(r.number());
}

QString rigaCliente(int criterio, const storage::RecordView &r)
{
    return shared::testoRiga([&](QByteArray &riga) { rigaCliente(criterio, r, riga); });
}

} // namespace customers
