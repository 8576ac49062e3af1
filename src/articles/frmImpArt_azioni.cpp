// The import window at work: the find box and the selection that loads the
// article's stock, the quantity box's keys and leaving, and the import that
// takes the quantity off the stock and fills the invoice line.
#include "articles/frmImpArt.h"

#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/Importi.h"
#include "articles/core/RecordArticolo.h"
#include "invoices/core/RigheFattura.h"
#include "invoices/frmFattura.h"
#include "invoices/frmFattura_righe.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "storage/RecordArchive.h"
#include "platform/core/FailureTexts.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace articles {

void frmImpArt::abilitaSituazione(bool si)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmdImporta, lblAttuale, lblGiacenza,
                                                        lblQuanto, txtDecurta, optSi, optNo})
        w->setEnabled(si);
}

void frmImpArt::svuotaSituazione()
{
    abilitaSituazione(false);
    lblGiacenza->clear();
    imgMano->hide();
}

void frmImpArt::txtCerca_Change()
{
    shared::FinestraRicerca::txtCerca_Change();
    lblFaiClic->hide();
    if (rigaSelezionata() < 0)
        svuotaSituazione();
}

qint64 frmImpArt::recordSelezionato(int *criterio, QByteArray *record) const
{
    *criterio = criterioScelto();
    return recordDellaRiga(record);
}

void frmImpArt::lstTrovati_Click()
{
    if (rigaSelezionata() < 0)
        return; // the find box that cleared the selection disables the frame
    int criterio = -1;
    QByteArray record;
    const qint64 n = recordSelezionato(&criterio, &record);
    if (n <= 0) {
        svuotaSituazione();
        for (QLabel *l : {lblCosto, lblValore, lblRecord})
            l->clear();
        avvisaNessunRecord(n);
        return;
    }
    const Giacenza g = giacenzaDi(record);
    lblGiacenza->setText(g.giacenza);
    lblCosto->setText(g.costo);
    lblValore->setText(g.valore);
    lblRecord->setText(QLatin1Char(' ') + QString::number(n));
    abilitaSituazione(true);
}

void frmImpArt::richiama()
{
    // The hand points at the import only when there is an article to import.
    if (imgMano->isHidden() && cmdImporta->isEnabled())
        imgMano->show();
}

void frmImpArt::avviso(const QString &titolo, const QString &testo)
{
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titolo, testo);
}

void frmImpArt::cmdImporta_Click()
{
    // The press that left the quantity box with a refused text imports
    // nothing: the user is putting the quantity right.
    if (std::exchange(m_quantitaRifiutata, false))
        return;
    if (rigaSelezionata() < 0)
        return;
    int criterio = -1;
    QByteArray record;
    const qint64 n = recordSelezionato(&criterio, &record);
    if (n <= 0) {
        avvisaNessunRecord(n);
        return;
    }
    const int riga = m_riga;
    if (riga == 0) {
        // No invoice line to fill: nothing is taken off the stock either.
        accept();
        return;
    }
    if (optSi->isChecked() && !txtDecurta->text().trimmed().isEmpty() &&
        !decurtaGiacenza(n, record))
        return;
    riempiRiga(riga, record);
    accept();
}

// The stock decrease; false, with the reason said and nothing written, when
// the import is not to go on.
bool frmImpArt::decurtaGiacenza(qint64 n, const QByteArray &record)
{
    const QString titolo = QStringLiteral("Aggiornamento non applicabile");
    // The quantity the invoice line will refuse is not taken off the stock.
    const invoices::Messaggio limite =
        invoices::controllaLimite(invoices::Colonna::Quanto, txtDecurta->text().trimmed());
    if (!limite.vuoto()) {
        invoices::mostra(this, limite);
        return false;
    }
    // The card as it is now, not as it was when its line was selected.
    const Giacenza attuale = giacenzaDi(record);
    const Decurtazione d = decurta(attuale, txtDecurta->text());
    if (d.esito != EsitoDecurtazione::Fatto) {
        avviso(titolo, messaggioDecurtazione(d.esito));
        return false;
    }
    int errore = 0;
    switch (scriviGiacenza(n, record, d.nuova, &errore)) {
    case EsitoScrittura::Fatto: break;
    case EsitoScrittura::Cambiata:
        avvisaNessunRecord(0);
        return false;
    case EsitoScrittura::Errore:
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::warningErrorTitle(),
                             platform::failures::stockNotUpdated(platform::failures::recordNotWrittenCause(
                                 storage::programFilePath(kLayoutArticolo), errore,
                                 platform::failures::RecordWrite::StockUpdate)));
        return false;
    }
    lblGiacenza->setText(d.nuova.giacenza);
    lblCosto->setText(d.nuova.costo);
    lblValore->setText(d.nuova.valore);
    return true;
}

void frmImpArt::riempiRiga(int riga, QByteArrayView record)
{
    const storage::RecordLayout &l = kLayoutArticolo;
    invoices::DatiRiga r = m_editor->leggiRiga(riga);
    r.quanto = txtDecurta->text().trimmed();
    r.art = l.decodeField(record, campo::CodiceArticolo);
    r.desc = l.decodeField(record, campo::Descrizione);
    r.unit = l.decodeField(record, campo::Imponibile);
    r.sconto = l.decodeField(record, campo::Sconto);
    r.iva = l.decodeField(record, campo::AliquotaIva);
    m_editor->scriviRiga(riga, r);
    // A changed line makes the totals stale, as the user's typing does.
    m_editor->svuotaTotali(invoices::svuotaPerModifica(invoices::Colonna::Quanto), riga);
}

bool frmImpArt::txtDecurta_KeyPress(int keyAscii)
{
    const QString m = rifiutoTastoDecimale(
        keyAscii, txtDecurta->text(),
        QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari."));
    if (m.isEmpty())
        return false;
    avviso(QStringLiteral("Attenzione!"), m);
    txtDecurta->setFocus();
    return true;
}

void frmImpArt::txtDecurta_LostFocus()
{
    if (m_uscendo)
        return;
    // The quantity becomes the invoice line's: the line's own leave rule
    // (a lone comma, or a text that is no number, is refused with its
    // message; a number is rounded to four decimals).
    m_uscendo = true;
    const invoices::EsitoUscita u = invoices::uscita(invoices::Colonna::Quanto, txtDecurta->text());
    m_quantitaRifiutata = u.azione == invoices::EsitoUscita::Rifiuta;
    if (m_quantitaRifiutata) {
        invoices::mostra(this, u.messaggio);
        txtDecurta->clear();
        txtDecurta->setFocus();
    } else if (u.azione == invoices::EsitoUscita::Riscrivi) {
        txtDecurta->setText(u.testo);
    }
    m_uscendo = false;
}

bool frmImpArt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDecurta) {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return false;
            // Esc is one of the characters the box refuses, with its message,
            // rather than the key that closes the window.
            const int c = k->key() == Qt::Key_Escape ? 27 : platform::keyAscii(k);
            return c >= 0 && txtDecurta_KeyPress(c);
        }
        if (event->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus is no leaving.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                txtDecurta_LostFocus();
            return false;
        }
    }
    return shared::FinestraRicerca::eventFilter(watched, event);
}

} // namespace articles
