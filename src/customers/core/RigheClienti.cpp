#include "customers/core/RigheClienti.h"

#include "shared/core/Ricerca.h"

namespace customers {

using shared::aggiungiCampo;
namespace c = campo;

QString rigaCliente(int criterio, const storage::RecordView &r)
{
    QString &riga = shared::rigaDaComporre();
    auto persona = [&] {
        aggiungiCampo(riga, r, c::Cognome);
        riga += u' ';
        aggiungiCampo(riga, r, c::Nome);
    };
    switch (criterio) {
    case 0:
        aggiungiCampo(riga, r, c::CodiceCliente);
        riga += u' ';
        persona();
        riga += QLatin1String(" - Tel. uff. ");
        aggiungiCampo(riga, r, c::TelUfficio);
        break;
    case 1:
        persona();
        riga += u' ';
        aggiungiCampo(riga, r, c::CodiceCliente);
        riga += QLatin1String(" - Tel. cell. ");
        aggiungiCampo(riga, r, c::Cellulare);
        break;
    case 2:
        aggiungiCampo(riga, r, c::Azienda);
        riga += QLatin1String(" - ");
        persona();
        riga += QLatin1String(" - Fax ");
        aggiungiCampo(riga, r, c::Fax);
        break;
    default:
        aggiungiCampo(riga, r, c::Citta);
        riga += QLatin1String(" - ");
        persona();
        riga += QLatin1String(" - Tel. casa ");
        aggiungiCampo(riga, r, c::TelCasa);
        break;
    }
    shared::aggiungiNumero(riga, r.number());
    return shared::rigaFinita(riga);
}

} // namespace customers
