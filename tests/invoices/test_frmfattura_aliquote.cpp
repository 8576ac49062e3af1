// The editor's controls of each VAT rate are the ones the rates' table names.
#include "invoices/core/AliquoteIva.h"
#include "invoices/frmFattura.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLabel>

namespace {

using namespace invoices;

class FatturaAliquote : public testenv::AppTest {};

TEST_F(FatturaAliquote, EachRateFieldIsTheHiddenLabelTheTableNames)
{
    frmFattura w;
    for (const Aliquota &a : kAliquoteIva) {
        // Each rate contributes two pairs, taxable amount and tax. Both the field number and the
        // total's identifier must lead to the very label found by the table's name.
        const struct {
            int campo;
            invoices::Totale totale;
            const char *nome;
        } coppia[] = {{a.campoImponibile, a.totImponibile, a.etichettaImponibile},
                      {a.campoImposta, a.totImposta, a.etichettaImposta}};
        for (const auto &c : coppia) {
            auto *l = w.findChild<QLabel *>(QString::fromLatin1(c.nome));
            // Stops the test when the name is unknown; two lookups that both gave null would
            // otherwise count as equal.
            ASSERT_NE(l, nullptr) << c.nome;
            EXPECT_EQ(w.casellaDelCampo(c.campo), l) << c.nome;
            EXPECT_EQ(w.casellaDelCampo(campoDelTotale(c.totale)), l) << c.nome;
        }
    }
}

TEST_F(FatturaAliquote, EveryLineOffersTheRatesInTheTablesOrder)
{
    frmFattura w;
    for (int i = 1; i <= frmFattura::kLines; ++i) {
        QStringList voci;
        for (int k = 0; k < w.txtIva[i]->count(); ++k)
            voci << w.txtIva[i]->itemText(k);
        // The texts are compared as a list, so a missing, additional or reordered rate fails too,
        // with the line's number in the output.
        EXPECT_EQ(voci, (QStringList{"22", "10", "4", "2", "0"})) << i;
    }
}

} // namespace
