/*
 * Exercises the reading side of an invoice held as one flat list of texts, in which field number f
 * sits at index f - 1. The first test starts from a filled-in invoice and blanks some fields, so
 * that the check has to name the earliest gap; the others cover the texts shown for such a gap,
 * the mapping of totals onto fields, and the extraction of a customer or a line. Each test builds
 * its own list, so no state passes between them.
 */
#include "invoices/core/DatiFattura.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace invoices;

namespace {
// A complete, calculated invoice's values.
ValoriFattura completa()
{
    // Fields not set below, such as the line columns, stay blank, so the case that expects Nessuno
    // also shows that they are not required.
    ValoriFattura v = valoriVuoti();
    auto set = [&](int f, const char *t) { v[f - 1] = QString::fromUtf8(t); };
    set(campo::NumeroFattura, "12");
    set(campo::Giorno, "05");
    set(campo::Mese, "03");
    set(campo::Anno, "2014");
    set(campo::AziendaCliente, "Rossi srl");
    set(campo::TotaleFattura, "122,00");
    set(campo::ImportoRitenuta, "20,00");
    set(campo::TotalePagato, "102,00");
    return v;
}
} // namespace

TEST(DatiFattura, FirstMissingFieldInTheSaveOrder)
{
    // With several gaps the one that comes first in the save order is reported, whatever their
    // order in blank: Giorno together with NumeroFattura gives Numero.
    struct Case {
        std::vector<int> blank; // fields emptied (blanks count as empty)
        CampoMancante expected;
    } cases[] = {
        {{}, CampoMancante::Nessuno},
        {{campo::NumeroFattura}, CampoMancante::Numero},
        {{campo::Giorno, campo::NumeroFattura}, CampoMancante::Numero},
        {{campo::TotalePagato, campo::Giorno}, CampoMancante::Giorno},
        {{campo::Mese, campo::Anno}, CampoMancante::Mese},
        {{campo::Anno, campo::AziendaCliente}, CampoMancante::Anno},
        {{campo::AziendaCliente, campo::TotaleFattura}, CampoMancante::Cliente},
        {{campo::TotaleFattura, campo::ImportoRitenuta}, CampoMancante::Totale},
        {{campo::ImportoRitenuta, campo::TotalePagato}, CampoMancante::Ritenuta},
        {{campo::TotalePagato}, CampoMancante::Pagato},
    };
    for (const Case &c : cases) {
        ValoriFattura v = completa();
        for (int f : c.blank)
            v[f - 1] = QStringLiteral("  ");
        EXPECT_EQ(primoCampoMancante(v), c.expected) << c.blank.size();
    }
    // Any one of surname, first name and company is a customer.
    for (int f : {campo::CognomeCliente, campo::NomeCliente}) {
        ValoriFattura v = completa();
        // completa() fills in the company, which alone would satisfy the check, so it has to go
        // before another name is tried.
        v[campo::AziendaCliente - 1].clear();
        v[f - 1] = QStringLiteral("Rossi");
        EXPECT_EQ(primoCampoMancante(v), CampoMancante::Nessuno);
    }
}

TEST(DatiFattura, MessagesAndSaveTitles)
{
    EXPECT_EQ(testoCampoMancante(CampoMancante::Numero),
              QStringLiteral("Si prega di indicare il numero della fattura."));
    EXPECT_EQ(titoloSalvataggio(CampoMancante::Cliente), QStringLiteral("Salvataggio non applicabile"));
    EXPECT_EQ(titoloSalvataggio(CampoMancante::Totale), QStringLiteral("Totale fattura non valido"));
    EXPECT_TRUE(testoCampoMancante(CampoMancante::Nessuno).isEmpty());
}

TEST(DatiFattura, TotalsMapOntoDistinctRecordFields)
{
    std::set<int> fields;
    for (int t = 0; t < invoices::NumTotali; ++t) {
        const int f = campoDelTotale(invoices::Totale(t));
        EXPECT_GE(f, campo::Iva02);
        EXPECT_LE(f, campo::TotalePagato);
        fields.insert(f);
    }
    // Two totals sharing a field would collapse into one entry and leave the set smaller than
    // NumTotali.
    EXPECT_EQ(int(fields.size()), int(invoices::NumTotali));
    EXPECT_EQ(campoDelTotale(invoices::Tot20), campo::Iva22);
    EXPECT_EQ(campoDelTotale(invoices::TotEsente), campo::ImponibileEsente);
}

TEST(DatiFattura, CustomerAndLineFromValues)
{
    ValoriFattura v = valoriVuoti();
    v[campo::CognomeCliente - 1] = QStringLiteral(" Rossi ");
    v[campo::CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA80A01H501U");
    v[campo::riga(campo::Descrizione, 7) - 1] = QStringLiteral("Consulenza");
    v[campo::riga(campo::AliquotaIva, 7) - 1] = QStringLiteral("22");
    const DatiCliente c = clienteDa(v);
    EXPECT_EQ(c.cognome, QStringLiteral("Rossi"));
    EXPECT_EQ(c.codiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
    const DatiRiga r = rigaDa(v, 7);
    EXPECT_EQ(r.desc, QStringLiteral("Consulenza"));
    EXPECT_EQ(r.iva, QStringLiteral("22"));
    EXPECT_EQ(rigaDa(v, 6), DatiRiga{});
}
