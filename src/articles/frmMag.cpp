// The article card window: browsing, new, save, delete and closing. Its
// controls are built in frmMag_controlli.cpp; the field entry and the amounts
// are in frmMag_campi.cpp; help, print, search and backup in frmMag_azioni.cpp.
#include "articles/frmMag.h"

#include "platform/ShellServices.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/Importi.h"
#include "invoices/core/AliquoteIva.h"
#include "platform/core/Ansi.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Numbers.h"
#include "platform/ShowWindow.h"
#include "shared/SalvaScheda.h"
#include "shared/SchedaIncompleta.h"
#include "storage/RecordArchive.h"
#include "shared/core/Schede.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

namespace articles {

namespace {

const QColor kGrigio = platform::bgr(0xC0C0C0);

// The table is built on the first call, so a registration made during program start-up finds it
// ready whatever the order of initialisation. It is returned by reference, so insertions and
// removals act on the one shared table, which starts with "menu" alone.
QHash<QString, Destinazione> &destinazioni()
{
    static QHash<QString, Destinazione> d = {
        {QStringLiteral("menu"),
         [] { platform::openMainMenu(); }},
    };
    return d;
}

using shared::testoPosizione;

} // namespace

// Registers what opens under a key, replacing an earlier entry with the same key. An empty
// function removes the entry instead, so the table holds no empty function and esciVerso can tell
// from the lookup whether a destination exists.
void registraDestinazione(const QString &chiave, Destinazione apri)
{
    if (apri)
        destinazioni().insert(chiave, std::move(apri));
    else
        destinazioni().remove(chiave);
}

// An unknown key gives an empty function and adds nothing to the table; callers must test the
// result before calling it.
Destinazione destinazioneDi(const QString &chiave) { return destinazioni().value(chiave); }

frmMag::frmMag(QWidget *parent) : platform::ScalableWindow(parent)
{
    setObjectName(QStringLiteral("frmMag"));
    setWindowTitle(QStringLiteral("Gestione magazzino"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(platform::px(11880), platform::px(8490));
    setAutoFillBackground(true);
    platform::setBackground(this, kGrigio);

    // The controls must exist before Form_Load fills the unit list and before the focus is set.
    costruisciControlli();
    Form_Load();
    txtCodArt->setFocus();
}

void frmMag::Form_Load()
{
    txtMisura->addItems({QStringLiteral("Pezzo"), QStringLiteral("Collo"), QStringLiteral("Chilo"),
                         QStringLiteral("Litro"), QStringLiteral("Metro quadro")});
    // Adding items to an empty combo box selects the first one, so the selection and the text are
    // cleared to let a card start without a unit.
    txtMisura->setCurrentIndex(-1);
    txtMisura->setEditText(QString());
    // The text boxes take the combo box's height only when fitToScreen reports true.
    if (fitToScreen())
        setTextBoxHeights(txtMisura->height());
}

// Opens the next window according to m_uscita. The key is copied before it is reset to "menu", so
// a later close of this window goes to the menu unless a button chooses otherwise. A key whose
// destination has been removed in the meantime also falls back to "menu", and if that is missing
// too nothing opens.
void frmMag::closeEvent(QCloseEvent *e)
{
    platform::ScalableWindow::closeEvent(e);
    const QString chiave = m_uscita;
    mostraUscita(QStringLiteral("menu"));
    Destinazione apri = destinazioneDi(chiave);
    if (!apri)
        apri = destinazioneDi(QStringLiteral("menu"));
    if (apri)
        apri();
}

void frmMag::cmdChiudi_Click() { close(); }

void frmMag::cmdInventario_Click() { esciVerso(QStringLiteral("inventario")); }
void frmMag::cmdListino_Click() { esciVerso(QStringLiteral("listino")); }

// The list menus' buttons: close towards that menu, once its area is there.
void frmMag::esciVerso(const QString &chiave)
{
    if (!destinazioneDi(chiave))
        return;
    // The key must be set before close(), which runs closeEvent at once and reads it there. With
    // "listino", closeEvent opens that destination and then the key is "menu" again.
    mostraUscita(chiave);
    close();
}

void frmMag::mostraUscita(const QString &chiave)
{
    m_uscita = chiave;
    lblUnload->setText(chiave);
}

// Keeps m_posizione and its label in step. Position 0 means a card not yet in the archive:
// cmdSalva_Click then reports an insertion and picVuoto_MouseUp refuses to delete.
void frmMag::mostraPosizione(qint64 n)
{
    m_posizione = n;
    lblPosizione->setText(testoPosizione(n));
}

// ------------------------------------------------------------------ values

QWidget *frmMag::casella(int campo) const { return m_caselle.value(campo - 1); }

// Fields are numbered from 1 while the list of boxes starts at 0, so field 1 is the first box.
QString frmMag::testo(int campo) const { return platform::controlText(casella(campo)); }

void frmMag::impostaTesto(int campo, const QString &t) { platform::setControlText(casella(campo), t); }

ValoriArticolo frmMag::valori() const
{
    // Takes just the boxes that belong to the record, in field order; impostaValori uses the same
    // slice, so what is read here can be put back unchanged in order.
    return platform::controlTexts(m_caselle.mid(0, kRecordArticoloFields));
}

void frmMag::impostaValori(const ValoriArticolo &v)
{
    platform::setControlTexts(m_caselle.mid(0, kRecordArticoloFields), v);
}

void frmMag::mostraScheda(const ValoriArticolo &v, qint64 n)
{
    impostaValori(v);
    mostraPosizione(n);
}

void frmMag::SvuotaScheda()
{
    // Without the return to 0 the emptied card would still carry the old number, and the next save
    // would be aimed at that record.
    mostraPosizione(0);
    for (int c = 1; c <= kRecordArticoloFields; ++c)
        impostaTesto(c, QString());
}

void frmMag::avviso(int icona, const QString &titolo, const QString &testo)
{
    platform::messageBox(this, static_cast<platform::Icon>(icona), platform::Buttons::Ok, titolo, testo);
}

// ------------------------------------------------------------------ browsing

void frmMag::cmdPrimo_Click() { sfoglia(Meta::Primo); }
void frmMag::cmdIndietro_Click() { sfoglia(Meta::Indietro); }
void frmMag::cmdAvanti_Click() { sfoglia(Meta::Avanti); }
void frmMag::cmdUltimo_Click() { sfoglia(Meta::Ultimo); }

// Counts the cards on each call, so the target follows insertions and deletions. With an empty
// archive it goes to a blank card; Indietro does so without the notice, which keeps the deletion
// of the sole card, which browses back through here, from showing it.
void frmMag::sfoglia(Meta meta)
{
    const qint64 c = contaSchede();
    if (c <= 0) {
        if (meta != Meta::Indietro)
            avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione!"),
                   QStringLiteral("L'archivio non contiene alcuna scheda."));
        mostraPosizione(0);
        cmdNuovo_Click();
        return;
    }
    const qint64 n = shared::schedaDellaMeta(meta, m_posizione, c);
    // Read into a local list first, so a failed read leaves both the boxes and the position
    // untouched.
    ValoriArticolo v;
    if (!leggiScheda(n, &v))
        return; // the window stays as it was
    impostaValori(v);
    mostraPosizione(n);
}

void frmMag::cmdNuovo_Click()
{
    SvuotaScheda();
    txtCodArt->setFocus();
}

// ------------------------------------------------------------------ save

QString frmMag::etichettaDi(int campo) const
{
    // The photo field has its name fixed here, and salvabile does not move the focus to its box
    // either.
    if (campo == campo::FileFoto)
        return QStringLiteral("Foto");
    return casella(campo)->accessibleName();
}

// The checks that keep a card from being stored altered: every character in
// the file's code page, every number's integer part within its field.
bool frmMag::salvabile()
{
    const QString titolo = QStringLiteral("Salvataggio non applicabile");
    for (int c = 1; c <= kRecordArticoloFields; ++c) {
        const QString t = testo(c);
        // Gives the index of the first character that cannot be stored, negative when all can; the
        // index is used below to quote that character.
        const qsizetype i = platform::firstUnmappable(t);
        if (i < 0)
            continue;
        avviso(int(platform::Icon::Exclamation), titolo,
               QStringLiteral("La casella \"") + etichettaDi(c) +
                   QStringLiteral("\" contiene il carattere \"") + t.at(i) +
                   QStringLiteral("\", che l'archivio non può memorizzare.\r\n\r\n"
                                  "Sostituirlo o toglierlo prima di salvare la scheda."));
        if (c != campo::FileFoto)
            casella(c)->setFocus();
        return false;
    }
    for (int c : {campo::CostoUnitario, campo::Giacenza, campo::Valore, campo::Sconto, campo::Prezzo,
                  campo::AliquotaIva, campo::Imponibile, campo::Imposta}) {
        // The limit is the field's width in the record layout, counted in characters, and the same
        // width is quoted in the message.
        if (parteInteraEntra(testo(c), kLayoutArticolo.field(c).width))
            continue;
        avviso(int(platform::Icon::Exclamation), titolo,
               QStringLiteral("Il numero della casella \"") + etichettaDi(c) +
                   QStringLiteral("\" è troppo grande per essere memorizzato in archivio (al "
                                  "massimo ") +
                   QString::number(kLayoutArticolo.field(c).width) +
                   QStringLiteral(" caratteri).\r\n\r\nCorreggere i dati prima di salvare la "
                                  "scheda."));
        casella(c)->setFocus();
        return false;
    }
    return true;
}

// The boxes a card cannot be stored without, and a VAT rate the law allows.
bool frmMag::datiCompleti()
{
    const QString titoloNo = QStringLiteral("Salvataggio non applicabile");
    struct Obbligo {
        QLineEdit *box;
        const char *testo;
    };
    // The order of the list is the order of the complaints: the first blank box gets the message
    // and the focus, and the rest wait for the next attempt. Stock and value are left out because
    // completaImporti fills them in.
    const Obbligo obblighi[] = {
        {txtCodArt, "E' necessario specificare il codice articolo."},
        {txtDesc, "E' necessario inserire una descrizione dell'articolo."},
        {txtCosto, "E' necessario specificare il costo unitario dell'articolo."},
        {txtPrezzo, "E' necessario specificare il prezzo di vendita (IVA inclusa) dell'articolo."},
        {txtAliquota, "E' necessario specificare l'aliquota IVA applicata all'articolo."},
    };
    for (const Obbligo &o : obblighi) {
        // Trimmed first, so a box holding just spaces counts as blank.
        if (!o.box->text().trimmed().isEmpty())
            continue;
        avviso(int(platform::Icon::Exclamation), titoloNo, QString::fromUtf8(o.testo));
        o.box->setFocus();
        return false;
    }
    // The check is made on the whole-number rate that will be stored, not on the text as typed.
    if (!aliquotaAmmessa(valoreAliquota(txtAliquota->text()))) {
        avviso(int(platform::Icon::Exclamation), titoloNo,
               QStringLiteral("L'aliquota IVA applicata all'articolo non rientra fra quelle "
                              "previste dalla legge.\r\n\r\nSi prega di utilizzare uno dei "
                              "seguenti valori percentuali: %1.")
                   .arg(invoices::elencoAliquote(u"%1%")));
        txtAliquota->setFocus();
        return false;
    }
    return true;
}

// Serves both a failed write, with the error code from salvaScheda, and an unreadable result while
// the amounts are completed, where no code is passed.
void frmMag::erroreSalvataggio(int errore)
{
    QApplication::beep();
    // The cause, when the system gave it or a folder is in the way, is named.
    avviso(int(platform::Icon::None), platform::failures::errorTitle(),
           platform::failures::articleCardNotSaved(platform::failures::recordNotWrittenCause(
               storage::programFilePath(kLayoutArticolo), errore)));
}

// The rate as stored, the split and the value where they are missing, and
// the stock and value a card without them stores; false when the save stops.
bool frmMag::completaImporti()
{
    const qint64 aliquota = valoreAliquota(txtAliquota->text());
    // When storing changes the rate's value (22,9 is stored as 22) the split
    // is made again at the stored rate.
    double letta = 0;
    // With "22" the two values agree and an existing split is kept. With "22,9" they differ, 22.9
    // against 22, so both amounts are emptied, and the blank txtImpone makes the scorporo run
    // again further down. A text that cannot be read as a number has the same effect.
    if (!valoreDi(txtAliquota->text(), &letta) || letta != double(aliquota)) {
        txtImpone->clear();
        txtImposta->clear();
    }
    // Must follow the comparison above: once rewritten, the text would match the stored rate and
    // an outdated split would stay.
    txtAliquota->setText(QString::number(aliquota));

    auto vuoto = [](QLineEdit *e) { return e->text().trimmed().isEmpty(); };
    // Two outcomes end the save: Fermato, with no message from here, and Illeggibile, which is
    // reported first. Any other outcome lets it go on.
    auto calcolata = [this](Calcolo r) {
        if (r == Calcolo::Illeggibile)
            erroreSalvataggio();
        return r != Calcolo::Fermato && r != Calcolo::Illeggibile;
    };
    // The conditions are tested from left to right, so the calculation runs only when price and
    // rate are present and the taxable amount is blank; an amount already there is not
    // recalculated.
    if (!vuoto(txtPrezzo) && !vuoto(txtAliquota) && vuoto(txtImpone) && !calcolata(cmdScorpora_Click()))
        return false;
    if (!vuoto(txtCosto) && !vuoto(txtGiace) && vuoto(txtValore) && !calcolata(cmdCalcVal_Click()))
        return false;
    // A value without a stock is set to zero: with a blank stock and "150,00" as value, the card
    // stores 0 and 0,00. This must come before the next step, which fills the blank stock and
    // would make the condition false.
    if (vuoto(txtGiace) && !vuoto(txtValore))
        txtValore->setText(QStringLiteral("0,00"));
    if (vuoto(txtGiace))
        txtGiace->setText(QStringLiteral("0"));
    if (vuoto(txtValore))
        txtValore->setText(QStringLiteral("0,00"));
    return true;
}

void frmMag::cmdSalva_Click()
{
    // The checks run from left to right and stop at the first refusal. salvabile runs a second
    // time because completaImporti may have written new amounts, which must fit their fields as
    // well.
    if (!datiCompleti() || !salvabile() || !completaImporti() || !salvabile())
        return;

    // Taken before saving, because the callback passed to salvaScheda can change m_posizione, and
    // the final message could then no longer tell an insertion from a change.
    const bool nuova = m_posizione == 0;
    int errore = 0;
    const shared::EsitoSalvataggio e = shared::salvaScheda(
        this, kLayoutArticolo, m_posizione, valori(), [this](qint64 n) { mostraPosizione(n); }, &errore);
    // Ends without a message from here, and without claiming that the card was saved; a failure,
    // by contrast, is reported with its error code.
    if (e == shared::EsitoSalvataggio::Fermato)
        return;
    if (e == shared::EsitoSalvataggio::Fallito)
        return erroreSalvataggio(errore);
    const QString codice = txtCodArt->text().trimmed();
    avviso(int(platform::Icon::Information), QStringLiteral("Salvataggio terminato"),
           nuova ? QStringLiteral("La scheda n. ") + testoPosizione(m_posizione) +
                       QStringLiteral(" relativa all'articolo ") + codice +
                       QStringLiteral(" è stata inserita in archivio.")
                 : QStringLiteral("Le modifiche apportate alla scheda n. ") + testoPosizione(m_posizione) +
                       QStringLiteral(" relativa all'articolo ") + codice +
                       QStringLiteral(" sono state inserite in archivio."));
}

// ------------------------------------------------------------------ delete

void frmMag::picVuoto_MouseUp()
{
    // A card at position 0 has no record to delete, so the user is pointed to Nuovo for emptying
    // the boxes.
    if (m_posizione == 0) {
        avviso(int(platform::Icon::Information), QStringLiteral("Operazione non applicabile"),
               QStringLiteral("La cancellazione può essere applicata soltanto ad una scheda già "
                              "presente in archivio.\r\n\r\nSe si vuole semplicemente vuotare "
                              "tutti i campi di testo, fare clic su Nuovo."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Conferma eliminazione"),
                             QStringLiteral("Si vuole proprio cancellare la scheda n.") +
                                 testoPosizione(m_posizione) + QStringLiteral("?")) != platform::Answer::Yes)
        return;
    const qint64 k = m_posizione;
    int errore = 0;
    const Esito e = shared::eliminaScheda(kLayoutArticolo, k, &errore);
    // On failure the card stays on view at its position. A number outside the archive gets its own
    // wording; other outcomes take theirs from motivoNonEliminata.
    if (e != Esito::Fatto) {
        QApplication::beep();
        const QString motivo = e == Esito::FuoriIntervallo ? QStringLiteral("La scheda n.") + testoPosizione(k) +
                                                                 QStringLiteral(" non è presente in archivio.")
                                                           : shared::motivoNonEliminata(kLayoutArticolo, e, errore);
        avviso(int(platform::Icon::Information), platform::failures::errorTitle(),
               platform::failures::cardNotDeleted(motivo));
        return;
    }
    // Browsing back starts from the deleted card's number, with the count read again by sfoglia.
    // If no cards are left, the window ends on a blank one, and the confirmation comes after the
    // display has been updated.
    mostraPosizione(k);
    cmdIndietro_Click();
    avviso(int(platform::Icon::Information), QStringLiteral("Cancellazione terminata"),
           QStringLiteral("La scheda è stata rimossa dall'archivio."));
}

// ------------------------------------------------------------------ opening

QWidget *apriDaMenu()
{
    // The window has no parent, and Qt deletes it when it closes, so a caller must not delete it
    // or use the returned pointer after that. Each call creates a new window.
    auto *w = new frmMag;
    w->setAttribute(Qt::WA_DeleteOnClose);
    platform::showWindow(w, platform::WindowSize::Maximized);
    return w;
}

} // namespace articles
