// The customer searches' lines, built from a card's bytes: trimmed fields,
// fixed separators, the card's number at the end.
#include "customers/core/RecordCliente.h"
#include "customers/core/RigheClienti.h"

#include <gtest/gtest.h>

using namespace customers;
namespace c = customers::campo;

TEST(RigheClienti, LineOfEachCriterionFromStoredBytes)
{
    // The field numbers start at 1 and the values at index 0, so each field is stored at its
    // number minus one.
    ValoriCliente v = valoriVuoti();
    v[c::CodiceCliente - 1] = QStringLiteral("C07");
    // The surname goes in with a space at both ends; the expected lines show it without them.
    v[c::Cognome - 1] = QStringLiteral(" D'Àngelo ");
    v[c::Nome - 1] = QStringLiteral("Niccolò");
    v[c::TelUfficio - 1] = QStringLiteral("06 1");
    v[c::Cellulare - 1] = QStringLiteral("347 2");
    v[c::Azienda - 1] = QStringLiteral("Caffè & C.");
    v[c::Fax - 1] = QStringLiteral("06 3");
    v[c::Citta - 1] = QStringLiteral("Forlì");
    v[c::TelCasa - 1] = QStringLiteral("0543 4");
    const QByteArray rec = componiRecord(v);
    // With just a first name filled in, the other fields are blank, which shows what a line does
    // with nothing to print.
    const QByteArray soloNome = componiRecord([] {
        ValoriCliente w = valoriVuoti();
        w[c::Nome - 1] = QStringLiteral("Ada");
        return w;
    }());
    struct Caso {
        const QByteArray *scheda;
        int criterio;
        const char *riga;
    };
    // Separators stay even around blank fields. For the last case the blank town gives " - ", the
    // blank surname adds one more space before "Ada", and the blank phone leaves three spaces
    // before "(Rec. 31)".
    const Caso casi[] = {
        {&rec, 0, "C07 D'Àngelo Niccolò - Tel. uff. 06 1  (Rec. 31)"},
        {&rec, 1, "D'Àngelo Niccolò C07 - Tel. cell. 347 2  (Rec. 31)"},
        {&rec, 2, "Caffè & C. - D'Àngelo Niccolò - Fax 06 3  (Rec. 31)"},
        {&rec, 3, "Forlì - D'Àngelo Niccolò - Tel. casa 0543 4  (Rec. 31)"},
        {&soloNome, 1, " Ada  - Tel. cell.   (Rec. 31)"},
        {&soloNome, 3, " -  Ada - Tel. casa   (Rec. 31)"},
    };
    for (const Caso &k : casi)
        EXPECT_EQ(rigaCliente(k.criterio, storage::RecordView(*k.scheda, kLayoutCliente, 31)),
                  QString::fromUtf8(k.riga))
            << k.riga;
}
