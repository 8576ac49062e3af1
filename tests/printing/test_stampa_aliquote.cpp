// Each VAT rate's two totals of the editor reach the template's two boxes of
// that rate, and no other.
#include "invoices/EditorFixture.h"
#include "invoices/core/AliquoteIva.h"
#include "printing/StampaFattura.h"
#include "printing/frmPrnFattura01.h"

namespace {

using namespace printing;

class StampaAliquote : public EditorTest {};

// The editor's labels are set first, since compilaFattura reads them from w into a fresh form,
// whose controls are then looked up by name.
TEST_F(StampaAliquote, EachRatesTotalsFillItsOwnBoxes)
{
    // Row k must name the boxes of kAliquoteIva[k]: the loops pair the two tables by index alone,
    // so their orders must agree.
    const struct {
        const char *imponibile, *imposta;
    } attesi[] = {{"txtImponibile20", "txtImposta20"}, {"txtImponibile10", "txtImposta10"},
                  {"txtImponibile04", "txtImposta04"}, {"txtImponibile02", "txtImposta02"},
                  {"txtImponibile00", "txtImposta00"}};
    // Equal lengths keep attesi[k] in bounds in the last loop.
    ASSERT_EQ(std::size(attesi), size_t(invoices::kNumAliquote));
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const invoices::Aliquota &a = invoices::kAliquoteIva[size_t(k)];
        // Each text is unique: k = 2 gives 102,11 here and 202,22 below, so swapped rates or a
        // swapped pair cannot pass. The cast requires these fields' boxes to be QLabels.
        static_cast<QLabel *>(w->casellaDelCampo(a.campoImponibile))
            ->setText(QStringLiteral("%1,11").arg(100 + k));
        static_cast<QLabel *>(w->casellaDelCampo(a.campoImposta))
            ->setText(QStringLiteral("%1,22").arg(200 + k));
    }
    Modulo m = frmPrnFattura01();
    compilaFattura(m, *w);
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const Controllo *imponibile = m.controllo(QString::fromLatin1(attesi[k].imponibile));
        const Controllo *imposta = m.controllo(QString::fromLatin1(attesi[k].imposta));
        // Stops before testo is read through a null pointer.
        ASSERT_NE(imponibile, nullptr) << attesi[k].imponibile;
        ASSERT_NE(imposta, nullptr) << attesi[k].imposta;
        EXPECT_EQ(imponibile->testo, QStringLiteral("%1,11").arg(100 + k)) << attesi[k].imponibile;
        EXPECT_EQ(imposta->testo, QStringLiteral("%1,22").arg(200 + k)) << attesi[k].imposta;
    }
}

} // namespace
