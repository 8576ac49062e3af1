// The article list windows' handlers: synchronisation, removal, tooltip,
// total, printout, help and closing.
#include "articles/FinestraElenco.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/SyncedLists.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolTip>

namespace articles {

// Runs when the shared selection moves to a row. The guard stops a second run from inside a
// message box and puts the flag back on return.
void FinestraElenco::rigaCambiata()
{
    if (m_sincronizzazione)
        return;
    const QScopedValueRollback guardia(m_sincronizzazione, true);
    // The list clicked runs its click handling, then each of the others as
    // its selected row follows: the code list's, the description's... (the
    // lists share one selection, so all of them changed).
    int origine = 0;
    // Without focus in any list, the code list counts as the one clicked.
    for (int c = 0; c < kColonneElenco; ++c)
        if (lista(c)->hasFocus())
            origine = c;
    lista_Click(origine);
    for (int c = 0; c < kColonneElenco; ++c)
        if (c != origine)
            lista_Click(c);
}

// The column is ignored, as every list needs the same handling. cmdTotale is null in the price
// lists, so they skip the total.
void FinestraElenco::lista_Click(int)
{
    if (cmdTotale)
        cmdTotale_Click();
    if (!cmdElimina->isEnabled())
        cmdElimina->setEnabled(true);
}

void FinestraElenco::cmdElimina_Click()
{
    const int riga = liste->currentRow();
    if (riga >= 0) {
        // Selection signals raised by the removal find the flag set, so rigaCambiata neither
        // enables the button again nor refills the total.
        const QScopedValueRollback guardia(m_sincronizzazione, true);
        liste->removeRow(riga);
        liste->setCurrentRow(-1);
        cmdElimina->setEnabled(false);
        // Total and count described the list before the removal. The total returns with the next
        // click on a row; the count stays hidden until the list is empty.
        if (lblTotVal)
            lblTotVal->clear();
        lblTrovati->hide();
    }
    // Checked even when no row was selected. Removing the only row ends here with the buttons off
    // and the label shown again with its new text.
    if (liste->rowCount() == 0) {
        for (QPushButton *b : {cmdElimina, cmdStampa, cmdTotale})
            if (b)
                b->setEnabled(false);
        lblTrovati->setText(QStringLiteral("La lista non contiene nessun articolo"));
        lblTrovati->show();
    }
}

// Adds up the last column as the view holds it, so removed rows no longer count. On failure the
// label keeps its earlier text.
void FinestraElenco::cmdTotale_Click()
{
    if (!lblTotVal)
        return;
    QString testo;
    if (!totaleValori(liste->column(kColonneElenco - 1), &testo)) {
        // The scroll bar's handler clears this flag before its click and reads it afterwards, to
        // know whether a message interrupted a held arrow.
        m_avvisato = true;
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Importi non validi"),
                             QStringLiteral("Impossibile effettuare il totale."));
        return;
    }
    lblTotVal->setText(testo);
}

StampaElenco FinestraElenco::stampa() const
{
    StampaElenco e;
    e.titolo = m_modello.titoloStampa;
    e.teste = m_modello.teste;
    e.colonne = m_modello.colonneStampa;
    for (int c = 0; c < kColonneElenco; ++c)
        e.righe[size_t(c)] = liste->column(c);
    // The total is printed as the label shows it.
    if (lblTotVal)
        e.totale = lblTotVal->text();
    return e;
}

void FinestraElenco::cmdStampa_Click()
{
    // The total is worked out first because a removal clears its label and stampa() copies that
    // text. A failed total shows its message but does not stop the printout.
    if (cmdTotale)
        cmdTotale_Click();
    if (liste->rowCount() == 0) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, m_modello.titoloVuota,
                             QStringLiteral("La lista non contiene nessun articolo."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::None, platform::Buttons::OkCancel, m_modello.titoloConferma,
                             QStringLiteral("Premere OK per dare inizio alla stampa.")) != platform::Answer::Ok)
        return;
    stampaElenco(this, stampa());
}

void FinestraElenco::cmdGuida_Click() { mostraGuidaElenco(this, m_modello.elenco); }

void FinestraElenco::cmdChiudi_Click() { close(); }

QString FinestraElenco::suggerimento(int colonna, const QPoint &punto) const
{
    if (colonna > 1)
        return QString();
    // All lists share one model, so the row found under the point also indexes the column's texts.
    const QModelIndex i = lista(colonna)->indexAt(punto);
    if (!i.isValid())
        return QString();
    return QLatin1Char(' ') + liste->column(colonna).value(i.row()) + QLatin1Char(' ');
}

// Watches the five viewports, where costruisci installed it. Double clicks and tooltips end here;
// other events go on to the base class.
bool FinestraElenco::eventFilter(QObject *watched, QEvent *event)
{
    for (int c = 0; c < kColonneElenco; ++c) {
        if (watched != lista(c)->viewport())
            continue;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The first click has selected the row in every list.
            cmdElimina_Click();
            return true;
        }
        if (event->type() == QEvent::ToolTip) {
            auto *h = static_cast<QHelpEvent *>(event);
            const QString testo = suggerimento(c, h->pos());
            // Hiding the tip keeps one from an earlier row from lingering over an empty area.
            if (testo.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), testo, lista(c)->viewport());
            return true;
        }
        break;
    }
    return platform::ScalableDialog::eventFilter(watched, event);
}

} // namespace articles
