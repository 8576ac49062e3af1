// The per-customer summary: navigation, choices, listing, totals, printout.
#include "summaries/frmRiepClienteDif.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/SyncedLists.h"
#include "platform/Surface.h"
#include "printing/RigheAColonne.h"
#include "summaries/SceltaArchivio.h"
#include "summaries/StampaCliente.h"
#include "summaries/StampaRiepilogo.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/core/RiepilogoCliente.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace summaries {

namespace {
const QColor kRosso(255, 0, 0);
// Text made only of spaces counts as empty, so it does not enable Avanti.
bool vuoto(const QLineEdit *t) { return t->text().trimmed().isEmpty(); }
} // namespace

// setChecked() does not emit clicked, so no option handler runs from here. Callers follow with the
// handler when the colours and Avanti must change too.
void frmRiepClienteDif::seleziona(QRadioButton *si, QRadioButton *no)
{
    no->setChecked(false);
    si->setChecked(true);
}

void frmRiepClienteDif::colora(QRadioButton *rosso, QRadioButton *nero)
{
    platform::setForeground(rosso, kRosso);
    platform::setForeground(nero, Qt::black);
}

// Keeps the hand beside Avanti in step with the button: it shows only when there is somewhere to
// go.
void frmRiepClienteDif::avantiSe(bool abilita)
{
    cmdAvanti->setEnabled(abilita);
    imgMano02->setVisible(abilita);
}

void frmRiepClienteDif::mostraPagina(int n)
{
    for (int k = 1; k <= 4; ++k)
        picFinestra[size_t(k)]->setVisible(k == n);
}

void frmRiepClienteDif::cmdSeleziona_Click()
{
    const QString percorso = scegliArchivio(this);
    // A cancelled choice leaves the earlier archive, if there was one, and Avanti as they were.
    if (percorso.isEmpty())
        return;
    mostraArchivio(percorso);
    cmdAvanti->setEnabled(true);
    imgMano01->hide();
    imgMano02->show();
    lblGo01->show();
}

void frmRiepClienteDif::mostraArchivio(const QString &percorso)
{
    m_archivio = percorso;
    lblAnno->setText(testoAnno(percorso));
    lblFile->setText(percorso);
}

void frmRiepClienteDif::mostraPeriodo(const QString &periodo)
{
    m_periodo = periodo;
    lblMemory->setText(periodo);
}

void frmRiepClienteDif::entraPagina2()
{
    lblFinestra02->setText(QStringLiteral("Indicare il tipo di riepilogo che si vuole visualizzare per le fatture "
                                          "emesse nell'") +
                           testoAnno(m_archivio).toLower().trimmed() + QLatin1Char('.'));
    // Both options are cleared on each entry, but the month stays in cboMese. Choosing the monthly
    // option again then enables Avanti at once.
    optMensile->setChecked(false);
    optAnnuale->setChecked(false);
    // colora() always paints one caption red, so the next line turns it back; with nothing chosen
    // both end up black.
    colora(optAnnuale, optMensile);
    platform::setForeground(optAnnuale, Qt::black);
    lblGo02->hide();
    imgMano03->show();
}

void frmRiepClienteDif::entraPagina3()
{
    optIva->setChecked(false);
    optCodice->setChecked(false);
    colora(optIva, optCodice);
    platform::setForeground(optIva, Qt::black);
    // Gaining the focus runs txtCodice_GotFocus() through eventFilter(), so the fiscal code option
    // is checked again right after both were cleared.
    txtCodice->setFocus();
    // Without an active window the focus arrives later: the criterion shown
    // is the fiscal code's all the same.
    if (!txtCodice->hasFocus())
        txtCodice_GotFocus();
}

void frmRiepClienteDif::cmdAvanti_Click()
{
    switch (pagina()) {
    case 1:
        mostraPagina(2);
        cmdIndietro->setEnabled(true);
        avantiSe(false);
        entraPagina2();
        return;
    case 2:
        mostraPagina(3);
        cmdIndietro->setEnabled(true);
        avantiSe(false);
        // The period is fixed here, while page 2's options still hold the choice. Going back from
        // page 4 to page 3 clears those options, yet Avanti lists the same period again because
        // m_periodo keeps it.
        mostraPeriodo(optAnnuale->isChecked() ? QStringLiteral("annuale") : codiceMese(cboMese->currentText()));
        // Comes after avantiSe(false), since the focus handler it sets off decides Avanti again
        // from the text in txtCodice.
        entraPagina3();
        return;
    case 3: {
        mostraPagina(4);
        cmdIndietro->setEnabled(true);
        // Avanti stays enabled on the last page and takes the role of the exit button, which the
        // default branch serves.
        cmdAvanti->setText(QStringLiteral("Esci"));
        imgMano02->hide();
        const QString &memoria = m_periodo;
        if (memoria == QLatin1String("annuale")) {
            lblTitolo->setText(QStringLiteral("Riepilogo fatture ") + testoAnno(m_archivio).toLower().trimmed());
            CaricaRiepilogoAnnuale();
        } else {
            // A month such as "03" becomes 3 and takes the name at index 2. Text that is not a
            // number gives 0, and the title then keeps its previous wording.
            const int m = memoria.trimmed().toInt();
            if (m >= 1 && m <= 12)
                lblTitolo->setText(QStringLiteral("Riepilogo fatture ") + nomiMesi()[m - 1].toLower() +
                                   QLatin1Char(' ') + invoices::annoDelPercorso(m_archivio).trimmed());
            CaricaRiepilogoMensile();
        }
        return;
    }
    default: // page 4, where the button is "Esci"
        close();
    }
}

void frmRiepClienteDif::cmdIndietro_Click()
{
    switch (pagina()) {
    case 2:
        mostraPagina(1);
        cmdIndietro->setEnabled(false);
        // Page 2 can be reached only with an archive chosen, so Avanti can be enabled without
        // asking again.
        avantiSe(true);
        return;
    case 3:
        mostraPagina(2);
        txtIva->clear();
        txtCodice->clear();
        cmdIndietro->setEnabled(true);
        avantiSe(false);
        entraPagina2();
        return;
    case 4:
        mostraPagina(3);
        // Clearing a filled box fires its change handler, which switches Avanti off; a box already
        // empty sends no signal, hence the explicit avantiSe(false) below.
        txtIva->clear();
        txtCodice->clear();
        cmdIndietro->setEnabled(true);
        cmdAvanti->setText(QStringLiteral("Avanti  >>"));
        avantiSe(false);
        optMensile->setChecked(false);
        optAnnuale->setChecked(false);
        lblGo02->hide();
        imgMano03->show();
        svuotaPagina4();
        entraPagina3();
        return;
    default:
        return;
    }
}

void frmRiepClienteDif::optAnnuale_Click()
{
    colora(optAnnuale, optMensile);
    cmdAvanti->setEnabled(true);
    imgMano02->show();
    imgMano03->hide();
    lblGo02->show();
}

// The monthly option is complete only with a month: until then the hand on the page stays and
// Avanti is off.
void frmRiepClienteDif::optMensile_Click()
{
    colora(optMensile, optAnnuale);
    const bool mese = !cboMese->currentText().trimmed().isEmpty();
    avantiSe(mese);
    imgMano03->setVisible(!mese);
    lblGo02->setVisible(mese);
}

void frmRiepClienteDif::cboMese_Click()
{
    // Picking a month implies the monthly option. It must be checked first, because
    // cboMese_Change() ignores the month otherwise.
    seleziona(optMensile, optAnnuale);
    optMensile_Click();
    cboMese_Change();
}

void frmRiepClienteDif::cboMese_Change()
{
    if (optMensile->isChecked() && !cboMese->currentText().trimmed().isEmpty()) {
        avantiSe(true);
        imgMano03->hide();
        lblGo02->show();
    }
}

void frmRiepClienteDif::optCodice_Click()
{
    colora(optCodice, optIva);
    avantiSe(!vuoto(txtCodice));
}

void frmRiepClienteDif::optIva_Click()
{
    colora(optIva, optCodice);
    avantiSe(!vuoto(txtIva));
}

// An empty box switches Avanti off, but text switches it on only when this box's own option is
// chosen. Text in the box of the other criterion must not let the user go on.
void frmRiepClienteDif::txtCodice_Change()
{
    if (vuoto(txtCodice))
        avantiSe(false);
    else if (optCodice->isChecked())
        avantiSe(true);
}

void frmRiepClienteDif::txtIva_Change()
{
    if (vuoto(txtIva))
        avantiSe(false);
    else if (optIva->isChecked())
        avantiSe(true);
}

void frmRiepClienteDif::txtCodice_Click()
{
    seleziona(optCodice, optIva);
    optCodice_Click();
    txtCodice_Change();
}

void frmRiepClienteDif::txtIva_Click()
{
    seleziona(optIva, optCodice);
    optIva_Click();
    txtIva_Change();
}

void frmRiepClienteDif::txtCodice_GotFocus()
{
    platform::setBackground(txtCodice, platform::kLightYellow);
    seleziona(optCodice, optIva);
    optCodice_Click();
}

// Moving into the VAT-number box paints its option's caption, but leaves the
// chosen option (and with it Avanti) as it was: a click into the box, or the
// option itself, chooses the VAT number.
void frmRiepClienteDif::txtIva_GotFocus()
{
    colora(optIva, optCodice);
    platform::setBackground(txtIva, platform::kLightYellow);
}

void frmRiepClienteDif::txtCodice_LostFocus() { platform::setBackground(txtCodice, Qt::white); }
void frmRiepClienteDif::txtIva_LostFocus() { platform::setBackground(txtIva, Qt::white); }

// Runs both before a listing and on leaving page 4, so totals of an earlier customer do not remain
// beside a new list.
void frmRiepClienteDif::svuotaPagina4()
{
    liste->clear();
    for (QLabel *l : {lblTrovati, getCliente, getIva, getCodCliente})
        l->clear();
    for (QLabel *l : somme())
        l->clear();
}

void frmRiepClienteDif::CaricaRiepilogoAnnuale() { carica(QStringLiteral("annuale")); }
void frmRiepClienteDif::CaricaRiepilogoMensile() { carica(m_periodo); }

void frmRiepClienteDif::carica(const QString &mese)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    svuotaPagina4();
    // Only the VAT option is tested; in any other case the search goes by fiscal code.
    const bool perIva = optIva->isChecked();
    const ElencoCliente e = caricaElenco(m_archivio, perIva ? Chiave::PartitaIva : Chiave::CodiceFiscale,
                                         perIva ? txtIva->text() : txtCodice->text(), mese);
    // Restored before the outcome is checked, so the error message does not appear under a wait
    // cursor. Each setOverrideCursor() needs its own restore, as Qt keeps them on a stack.
    QApplication::restoreOverrideCursor();
    // The page was emptied above, so a failed read leaves no rows or customer data on it.
    if (!e.letto) {
        segnalaArchivioNonValido(this);
        return;
    }
    liste->setCells(e.colonne.celle);
    getCliente->setText(e.cliente);
    getIva->setText(e.partitaIva);
    getCodCliente->setText(e.codiceFiscale);
    lblTrovati->setText(testoTrovate(e.righe()));
}

void frmRiepClienteDif::cmdCalcola_Click()
{
    // Paired by index with somme(): the taxable column goes to the net label, the tax column to
    // the VAT label, and so on.
    const int colonne[] = {ColImponibile, ColImposta, ColTotale, ColTotRA, ColTotPagato};
    const auto etichette = somme();
    for (int i = 0; i < 5; ++i) {
        QString testo;
        if (!totaleColonna(liste->column(colonne[i]), &testo)) {
            platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                                 QStringLiteral("Attenzione: importi non validi"),
                                 QStringLiteral("Impossibile calcolare il totale."));
            // The first column that cannot be summed ends the loop. If that is the third, the net
            // and VAT totals are already written and the last three labels keep what they had.
            return;
        }
        etichette[size_t(i)]->setText(testo);
    }
}

void frmRiepClienteDif::cmdStampa_Click()
{
    // The totals are printed from their labels, so they are computed first in case Calcola was not
    // pressed.
    cmdCalcola_Click();
    if (liste->rowCount() == 0) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: stampa non applicabile"),
                             QStringLiteral("Nessuna fattura in elenco."));
        return;
    }
    const QString titolo = lblTitolo->text().trimmed();
    if (!confermaStampa(this, QStringLiteral("Stampa ") + titolo.toLower()))
        return;
    StampaCliente s;
    s.titolo = titolo;
    s.cliente = getCliente->text();
    s.partitaIva = getIva->text();
    s.codiceFiscale = getCodCliente->text();
    // The hidden paid column is not copied; it reaches the printout only as its total.
    for (int c = 0; c < 6; ++c)
        s.colonne[size_t(c)] = liste->column(c);
    const auto etichette = somme();
    for (int i = 0; i < 5; ++i)
        s.totali[size_t(i)] = etichette[size_t(i)]->text();

    // The drawing function holds s by reference, and s lives only until this method returns.
    printing::stampaLista(this, titolo, true, QStringLiteral("Attenzione: operazione non eseguibile"),
                          [&](platform::Surface &f) { disegnaStampaCliente(f, s); });
}

void frmRiepClienteDif::closeEvent(QCloseEvent *e)
{
    // Esc, Esci and the close box all end here. Showing the menu first means another window is
    // open when this one goes; by default Qt quits the application when its last window closes.
    mostraMenuRiepiloghi();
    e->accept();
}

} // namespace summaries
