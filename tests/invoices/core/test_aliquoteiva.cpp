/*
 * Checks that the table of VAT rates agrees with what depends on it: the fields of the invoice
 * record, the editor's totals and the texts built from the rates. Uniqueness is tested by
 * inserting into sets, where insert().second turns false on a value already present, so the
 * failure names the repeated one. The final counts then show that nothing is left out either.
 */
#include "invoices/core/AliquoteIva.h"
#include "invoices/core/DatiFattura.h"

#include <gtest/gtest.h>
#include <set>

using namespace invoices;

TEST(AliquoteIva, EachRateHasItsOwnTwoTotalFieldsInsideTheRecord)
{
    std::set<int> campi;
    for (const Aliquota &a : kAliquoteIva) {
        for (int c : {a.campoImponibile, a.campoImposta}) {
            // Fields count from 1. The two range checks are fatal because c - 1 then indexes
            // kCampiFattura, and a bad number would read outside it.
            ASSERT_GE(c, 1) << a.percento;
            ASSERT_LE(c, kRecordFatturaFields) << a.percento;
            EXPECT_TRUE(campi.insert(c).second) << "field " << c << " taken twice";
            // Each holds an amount as the totals do.
            EXPECT_EQ(int(kCampiFattura[size_t(c - 1)].width), invoices::kLarghezzaTotale) << c;
        }
        // The editor's totals save into the same fields.
        EXPECT_EQ(campoDelTotale(a.totImponibile), a.campoImponibile) << a.percento;
        EXPECT_EQ(campoDelTotale(a.totImposta), a.campoImposta) << a.percento;
        EXPECT_EQ(aliquotaDelTotale(a.totImponibile), &a);
        EXPECT_EQ(aliquotaDelTotale(a.totImposta), &a);
    }
    EXPECT_EQ(int(campi.size()), 2 * kNumAliquote);
}

TEST(AliquoteIva, TheRatesAndTheInvoiceTotalsCoverEveryEditorTotalOnce)
{
    std::set<int> totali, campi;
    for (const Aliquota &a : kAliquoteIva)
        for (invoices::Totale t : {a.totImponibile, a.totImposta})
            EXPECT_TRUE(totali.insert(t).second) << t;
    for (invoices::Totale t : {invoices::TotImponibile, invoices::TotIva, invoices::TotFattura,
                              invoices::TotRA, invoices::TotPagato}) {
        // These five belong to no rate, so the reverse look-up gives null. They go into the same
        // set as the rates' totals, so the count below matches NumTotali only if both groups
        // together fill the enum.
        EXPECT_EQ(aliquotaDelTotale(t), nullptr) << t;
        EXPECT_TRUE(totali.insert(t).second) << t;
    }
    EXPECT_EQ(int(totali.size()), int(invoices::NumTotali));
    // Every total has a field and a name of its own.
    std::set<QString> nomi;
    for (int t = 0; t < invoices::NumTotali; ++t) {
        EXPECT_TRUE(campi.insert(campoDelTotale(invoices::Totale(t))).second) << t;
        const QString nome = invoices::nomeTotale(invoices::Totale(t));
        EXPECT_FALSE(nome.isEmpty()) << t;
        EXPECT_TRUE(nomi.insert(nome).second) << nome.toStdString();
    }
}

TEST(AliquoteIva, RatesSuffixesAndLabelsAreDistinctAndTheExemptLinesComeLast)
{
    std::set<int> percentuali;
    std::set<QString> nomi;
    for (int k = 0; k < kNumAliquote; ++k) {
        const Aliquota &a = kAliquoteIva[size_t(k)];
        EXPECT_TRUE(percentuali.insert(a.percento).second) << a.percento;
        EXPECT_EQ(a.esente(), k == kNumAliquote - 1) << a.percento;
        EXPECT_EQ(qstrlen(a.suffisso), 2u) << a.percento;
        for (const char *n : {a.suffisso, a.etichettaImponibile, a.etichettaImposta})
            EXPECT_TRUE(nomi.insert(QString::fromLatin1(n)).second) << n;
    }
    // Compares addresses: the exempt rate must be the table's last entry itself, since look-ups
    // hand out pointers into the table.
    EXPECT_EQ(&kAliquotaEsente, &kAliquoteIva.back());
    EXPECT_EQ(aliquotaMassima(), 22);
}

TEST(AliquoteIva, RateLookUpAndTheListTheMessagesShow)
{
    // -0.0 equals 0 and so is found; 22.5 must not be cut to 22.
    const struct {
        double percento;
        bool prevista;
    } casi[] = {{22, true}, {10, true}, {4, true}, {2, true}, {0, true}, {-0.0, true},
                {21, false}, {23, false}, {1, false}, {3, false}, {20, false}, {22.5, false},
                {-2, false}, {100, false}};
    for (const auto &c : casi) {
        EXPECT_EQ(aliquotaPrevista(c.percento), c.prevista) << c.percento;
        const Aliquota *a = aliquotaDi(c.percento);
        EXPECT_EQ(a != nullptr, c.prevista) << c.percento;
        if (a) {
            EXPECT_EQ(a->percento, c.percento);
        }
    }
    // The list runs upwards although the table starts at 22, and the pattern is applied to each
    // rate.
    EXPECT_EQ(elencoAliquote(u"%1"), QStringLiteral("0, 2, 4, 10 o 22"));
    EXPECT_EQ(elencoAliquote(u"%1%"), QStringLiteral("0%, 2%, 4%, 10% o 22%"));
    EXPECT_EQ(kAliquoteIva[0].testoPercento(), QStringLiteral("22%"));
    EXPECT_EQ(kAliquotaEsente.testoPercento(), QStringLiteral("0%"));
}
