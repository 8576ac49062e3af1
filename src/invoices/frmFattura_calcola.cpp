// The "Calcola" action of the invoice editor: checks the lines, computes the
// line amounts and every total. The computation lives in Calcolo; the handler
// reads the boxes, lets it work, then copies its texts back, shows its
// message, its page and puts the focus where it says.
#include "invoices/core/Calcolo.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The totals labels of the editor, in the order of invoices::Totale.
std::array<QLabel *, invoices::NumTotali> etichette(const frmFattura &w)
{
    std::array<QLabel *, invoices::NumTotali> e{};
    for (int t = 0; t < invoices::NumTotali; ++t)
        e[t] = qobject_cast<QLabel *>(
            w.casellaDelCampo(invoices::campoDelTotale(invoices::Totale(t))));
    return e;
}

void scrivi(QLineEdit *box, const QString &testo)
{
    if (box->text() != testo)
        platform::setControlText(box, testo);
}

void scrivi(QComboBox *box, const QString &testo)
{
    // Written as a stored value is, so the list follows the text and leaving
    // the box later is not taken for a pick that empties the totals.
    if (box->currentText() != testo)
        platform::setControlText(box, testo);
}

} // namespace

void frmFattura::cmdCalcola_Click()
{
    const auto lbl = etichette(*this);

    invoices::Fattura prima;
    for (int i = 1; i <= invoices::kRighe; ++i) {
        invoices::Riga &r = prima.righe[i];
        r.quanto = txtQuanto[i]->text();
        r.unit = txtUnit[i]->text();
        r.sconto = txtSconto[i]->text();
        r.tot = txtTot[i]->text();
        r.iva = txtIva[i]->currentText();
    }
    for (int t = 0; t < invoices::NumTotali; ++t)
        prima.totali[t] = lbl[t]->text();
    prima.percRA = txtPercRA->currentText();

    const invoices::Risultato esito = invoices::calcola(prima);
    const invoices::Fattura &dopo = esito.dopo;

    // The texts, in the order the action writes them: totals emptied, default
    // quantities, line amounts, the withholding percentage, then the totals.
    // What a refusal does to its own line (the line amount of a line without
    // price, the rate of a line with a bad rate) comes once its message is
    // closed; the rest of that line is written before, as the action runs.
    const bool totDopo = esito.esito == invoices::Esito::RigaSenzaPrezzo;
    const bool ivaDopo = esito.esito == invoices::Esito::AliquotaNonValida;
    if (esito.esito != invoices::Esito::ValoreNonValido) {
        for (int t = 0; t < invoices::NumTotali; ++t)
            if (dopo.totali[t].isEmpty())
                lbl[t]->clear();
        for (int i = 1; i <= invoices::kRighe; ++i) {
            scrivi(txtQuanto[i], dopo.righe[i].quanto);
            if (!(totDopo && i == esito.riga))
                scrivi(txtTot[i], dopo.righe[i].tot);
            if (!(ivaDopo && i == esito.riga))
                scrivi(txtIva[i], dopo.righe[i].iva);
        }
        scrivi(txtPercRA, dopo.percRA);
        for (int t = 0; t < invoices::NumTotali; ++t)
            lbl[t]->setText(dopo.totali[t]);
    }
    if (esito.completo())
        return;

    platform::messageBox(this, esito.icona, platform::Buttons::Ok, esito.titolo, esito.testo);

    if (totDopo)
        scrivi(txtTot[esito.riga], dopo.righe[esito.riga].tot);
    if (esito.pagina > 0)
        mostraPagina(esito.pagina);
    if (ivaDopo)
        scrivi(txtIva[esito.riga], dopo.righe[esito.riga].iva);

    QWidget *fuoco = nullptr;
    const int i = esito.riga;
    switch (esito.casella) {
    case invoices::CasellaCalcolo::Quanto: fuoco = txtQuanto[i]; break;
    case invoices::CasellaCalcolo::Unit: fuoco = txtUnit[i]; break;
    case invoices::CasellaCalcolo::Sconto: fuoco = txtSconto[i]; break;
    case invoices::CasellaCalcolo::Iva: fuoco = txtIva[i]; break;
    case invoices::CasellaCalcolo::PercRA: fuoco = txtPercRA; break;
    case invoices::CasellaCalcolo::Nessuna: break;
    }
    if (fuoco)
        fuoco->setFocus();
}

void frmFattura::svuotaTotali(invoices::Svuota quanto, int riga)
{
    if (quanto == invoices::Svuota::Niente)
        return;
    auto svuota = [](QLabel *l) {
        if (l && !l->text().trimmed().isEmpty())
            l->setText(QString());
    };
    svuota(lblTotRA);
    svuota(lblTotPagato);
    if (quanto == invoices::Svuota::Ritenuta)
        return;
    if (quanto == invoices::Svuota::TotaliERiga && riga >= 1 && riga <= kLines)
        txtTot[riga]->setText(QString());
    const auto lbl = etichette(*this);
    for (int t = 0; t < invoices::NumTotali; ++t)
        if (invoices::svuotatoDaUnaRiga(invoices::Totale(t)))
            svuota(lbl[t]);
}
