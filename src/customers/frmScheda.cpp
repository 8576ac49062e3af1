// The customer card window: browsing, new, save, delete and closing. Its
// controls are built in frmScheda_controlli.cpp, the field entry and the
// action buttons are in frmScheda_campi.cpp and frmScheda_azioni.cpp.
#include "customers/frmScheda.h"

#include "customers/core/ArchivioClienti.h"
#include "customers/core/SchedaCliente.h"
#include "invoices/core/DatiFattura.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/ShellServices.h"
#include "platform/ShowWindow.h"
#include "shared/SalvaScheda.h"
#include "shared/SchedaIncompleta.h"
#include "storage/RecordArchive.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

namespace customers {

frmScheda::frmScheda(QWidget *parent)
    : platform::ScalableDialog(parent, platform::EscKey::Inert)
{
    setObjectName(QStringLiteral("frmScheda"));
    setWindowTitle(QStringLiteral("Gestione clienti"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(platform::px(11880), platform::px(8595));
    setAutoFillBackground(true);
    platform::setBackground(this, platform::bgr(0xC0C0C0));
    // The controls must exist before Form_Load reads the height of txtPrv and before the focus
    // goes to txtQual.
    costruisciControlli();
    Form_Load();
    txtQual->setFocus();
}

void frmScheda::Form_Load()
{
    // The box heights are set again only when fitToScreen returns true, with the province combo
    // box as the measure.
    if (fitToScreen())
        setTextBoxHeights(txtPrv->height());
}

// The base class handles the event first. A window opened from the menu then clears its flag
// before the menu opens, so a further close event does not open the menu a second time.
void frmScheda::closeEvent(QCloseEvent *e)
{
    platform::ScalableDialog::closeEvent(e);
    if (m_daMenu) {
        mostraApertura(false);
        platform::openMainMenu();
    }
}

// Keeps m_daMenu and its label in step; closeEvent relies on the flag, so change it through this
// method.
void frmScheda::mostraApertura(bool daMenu)
{
    m_daMenu = daMenu;
    lblMemory->setText(daMenu ? QStringLiteral("esclusivo") : QStringLiteral("normale"));
}

void frmScheda::apertaDalMenu() { mostraApertura(true); }

// Save and delete both take 0 as a card with no record yet, so the number and its label change
// together here.
void frmScheda::mostraPosizione(qint64 n)
{
    m_posizione = n;
    lblPosizione->setText(testoPosizione(n));
}

void frmScheda::cmdChiudi_Click() { close(); }

// ------------------------------------------------------------------ values

QWidget *frmScheda::casella(int campo) const { return m_caselle.value(campo - 1); }

QString frmScheda::testo(int campo) const { return platform::controlText(casella(campo)); }

void frmScheda::impostaTesto(int campo, const QString &t) { platform::setControlText(casella(campo), t); }

ValoriCliente frmScheda::valori() const
{
    // m_caselle is in field order, so entry 0 is field 1; the cut at 22 keeps the result the
    // length the layout expects.
    return platform::controlTexts(m_caselle.mid(0, kRecordClienteFields));
}

void frmScheda::impostaValori(const ValoriCliente &v)
{
    // value() gives an empty text past the end of the list, so a short list blanks the remaining
    // boxes and no text of the previous card stays behind.
    for (int c = 1; c <= kRecordClienteFields; ++c)
        impostaTesto(c, v.value(c - 1));
}

void frmScheda::mostraScheda(const ValoriCliente &v, qint64 n)
{
    impostaValori(v);
    mostraPosizione(n);
}

void frmScheda::SvuotaScheda()
{
    mostraPosizione(0);
    // The province is left out of the loop because txtPrv is a combo box: setEditText empties what
    // is typed in it and leaves its list of entries alone. Unlike cmdNuovo_Click, this method does
    // not move the focus.
    for (int c = 1; c <= kRecordClienteFields; ++c)
        if (c != campo::Provincia)
            impostaTesto(c, QString());
    txtPrv->setEditText(QString());
}

// ------------------------------------------------------------------ browsing

void frmScheda::cmdPrimo_Click() { sfoglia(Meta::Primo); }
void frmScheda::cmdIndietro_Click() { sfoglia(Meta::Indietro); }
void frmScheda::cmdAvanti_Click() { sfoglia(Meta::Avanti); }
void frmScheda::cmdUltimo_Click() { sfoglia(Meta::Ultimo); }

// Serves the four browsing buttons. The record count is read afresh on each move, then
// schedaDellaMeta turns the goal, the number shown and that count into the record to read.
void frmScheda::sfoglia(Meta meta)
{
    const qint64 c = contaSchede();
    if (c <= 0) {
        // Going back gives no warning on an empty archive. picVuoto_MouseUp ends with that same
        // move, so deleting the only card leads to a blank one and just the message that the
        // delete is done.
        if (meta != Meta::Indietro)
            platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                                 QStringLiteral("Attenzione!"),
                                 QStringLiteral("L'archivio non contiene alcuna scheda."));
        mostraPosizione(0);
        cmdNuovo_Click();
        return;
    }
    const qint64 n = shared::schedaDellaMeta(meta, m_posizione, c);
    ValoriCliente v;
    // The card is read before the window changes: if that fails, the number and the boxes both
    // stay as they were.
    if (!leggiScheda(n, &v))
        return;
    mostraPosizione(n);
    impostaValori(v);
}

// Writes nothing to the archive; number 0 makes the next save treat the boxes as a new card.
void frmScheda::cmdNuovo_Click()
{
    for (int c = 1; c <= kRecordClienteFields; ++c)
        impostaTesto(c, QString());
    mostraPosizione(0);
    txtQual->setFocus();
}

// ------------------------------------------------------------------ save

void frmScheda::cmdSalva_Click()
{
    // These three flags are true when the box is blank. A company alone is enough for a save;
    // without one, both surname and name are required. With only a surname filled in, the first
    // test lets the card through and the second stops it.
    const bool cog = txtCog->text().trimmed().isEmpty();
    const bool nom = txtNom->text().trimmed().isEmpty();
    const bool azi = txtAzi->text().trimmed().isEmpty();
    const QString titoloNo = QStringLiteral("Salvataggio non applicabile");
    if (cog && azi) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloNo,
                             QStringLiteral("E' necessario specificare il cognome del cliente "
                                            "intestatario della scheda."));
        txtCog->setFocus();
        return;
    }
    if (nom && azi) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloNo,
                             QStringLiteral("E' necessario specificare il nome del cliente "
                                            "intestatario della scheda."));
        txtNom->setFocus();
        return;
    }
    // Must be taken before the save: the callback given to salvaScheda can change m_posizione from
    // 0 to the stored number, and the confirmation would then speak of a changed card instead of a
    // new one.
    const bool nuova = m_posizione == 0;
    int errore = 0;
    const shared::EsitoSalvataggio e = shared::salvaScheda(
        this, kLayoutCliente, m_posizione, valori(), [this](qint64 n) { mostraPosizione(n); }, &errore);
    // A stopped save ends without a message from this window; only a failed one beeps and reports
    // a cause, made from the file path and the error code.
    if (e == shared::EsitoSalvataggio::Fermato)
        return;
    if (e == shared::EsitoSalvataggio::Fallito) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::None, platform::Buttons::Ok,
                             platform::failures::errorTitle(),
                             platform::failures::customerCardNotSaved(platform::failures::recordNotWrittenCause(
                                 storage::programFilePath(kLayoutCliente), errore)));
        return;
    }
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Salvataggio terminato"),
                         confermaSalvataggio(nuova, testoPosizione(m_posizione), txtCog->text(),
                                             txtNom->text(), txtAzi->text()));
}

// ------------------------------------------------------------------ delete

void frmScheda::picVuoto_MouseUp()
{
    // Number 0 has no record behind it, so the delete ends before the question is asked.
    if (m_posizione == 0) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Operazione non applicabile"),
                             QStringLiteral("La cancellazione può essere applicata soltanto ad "
                                            "una scheda già presente in archivio.\r\n\r\nSe si "
                                            "vuole semplicemente vuotare tutti i campi di testo, "
                                            "fare clic su Nuovo."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Conferma operazione"),
                             QStringLiteral("Si vuole proprio cancellare la scheda n.") +
                                 testoPosizione(m_posizione) + QStringLiteral("?")) !=
        platform::Answer::Yes)
        return;
    const qint64 k = m_posizione;
    int errore = 0;
    // Any result but Fatto leaves the number and the boxes untouched, so the card stays on screen
    // and the delete can be tried again.
    if (const Esito e = shared::eliminaScheda(kLayoutCliente, k, &errore); e != Esito::Fatto) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             platform::failures::errorTitle(),
                             platform::failures::cardNotDeleted(shared::motivoNonEliminata(kLayoutCliente, e, errore)));
        return;
    }
    // The card before the deleted one (card 1 when the first was deleted).
    mostraPosizione(k);
    // This move counts the records again after the delete. If the deleted card was the only one,
    // the count is now 0 and the window turns to a blank new card.
    cmdIndietro_Click();
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Cancellazione terminata"),
                         QStringLiteral("La scheda è stata rimossa dall'archivio."));
}

// ------------------------------------------------------------------ opening

QWidget *apriDaMenu()
{
    auto *w = new frmScheda;
    // The window has no parent to delete it, so it deletes itself on closing; a caller must not
    // use the returned pointer after that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Sets the flag that makes closeEvent bring the main menu back; a window opened without this
    // call closes without doing so.
    w->apertaDalMenu();
    platform::showWindow(w, platform::WindowSize::Maximized);
    return w;
}

// Needs a valid invoice window, as f is read at once. The copy goes one way: nothing is written
// back to the invoice here after the card closes.
void apriDaFattura(frmFattura *f)
{
    frmScheda w(f);
    const invoices::DatiCliente d = f->leggiCliente();
    // Each box keeps what its card field holds.
    const std::pair<int, QString> copia[] = {
        {campo::Cognome, d.cognome},         {campo::Nome, d.nome},
        {campo::Azienda, d.ditta},           {campo::Indirizzo, d.indirizzo},
        {campo::Civico, d.civico},           {campo::Cap, d.cap},
        {campo::Citta, d.citta},             {campo::Provincia, d.provincia},
        {campo::PartitaIva, d.partitaIva},   {campo::CodiceFiscale, d.codiceFiscale},
        {campo::ModalitaPagamento, f->txtPaga->currentText()},
        {campo::Banca, f->txtBanca->text()},
    };
    // The table covers 12 of the 22 fields and no number is set, so the card counts as new even if
    // the same customer is already in the archive.
    for (const auto &[c, t] : copia)
        w.impostaTesto(c, t);
    w.setWindowState(Qt::WindowMaximized);
    platform::execModal(&w);
}

} // namespace customers
