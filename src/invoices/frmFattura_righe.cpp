// Entry rules of the 20 invoice lines: key filters, Enter navigation, focus
// colours, checks on leaving, value limits, emptying of stale totals.
#include "invoices/frmFattura_righe.h"
#include "invoices/frmFattura.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using invoices::Colonna;
using invoices::Svuota;

void RigheFatturaDeleter::operator()(RigheFattura *p) const { delete p; }

void frmFattura::installaRighe() { m_righe.reset(new RigheFattura(this)); }

namespace {

constexpr Colonna kColonne[] = {Colonna::Quanto, Colonna::Art, Colonna::Desc, Colonna::Unit,
                                Colonna::Sconto, Colonna::Tot, Colonna::Iva};

const QColor kBianco = platform::bgr(0xFFFFFF);
const QColor kGrigio = platform::bgr(0xE0E0E0);

QColor coloreARiposo(Colonna c) { return c == Colonna::Tot ? kGrigio : kBianco; }

bool conValore(Colonna c)
{
    return c == Colonna::Quanto || c == Colonna::Unit || c == Colonna::Sconto || c == Colonna::Iva;
}

} // namespace

RigheFattura::RigheFattura(frmFattura *w) : m_w(w)
{
    for (int i = 1; i <= frmFattura::kLines; ++i) {
        for (Colonna c : kColonne) {
            QWidget *box = casella(c, i);
            if (!box)
                continue;
            box->installEventFilter(this);
            m_ultimo[int(c)][i] = testo(c, i);
            platform::paintFocus(box, false, coloreARiposo(c));
            if (!conValore(c))
                continue;
            QLineEdit *e = platform::textBoxOf(casella(c, i));
            connect(e, &QLineEdit::textEdited, this, [this, c, i] { modificaUtente({c, i}); });
            connect(e, &QLineEdit::textChanged, this, [this, c, i] { cambio({c, i}); });
        }
        // The line total answers typing with a pointer to "Calcola"; nothing
        // can be typed or dropped into it: the pointer says so.
        m_w->txtTot[i]->setCursor(Qt::ForbiddenCursor);
        // A rate picked from the list (mouse or arrow keys) changes the value
        // as typing does.
        connect(m_w->txtIva[i], &QComboBox::activated, this,
                [this, i] { svuota(invoices::svuotaPerModifica(Colonna::Iva), i); });
    }
    // Any change the user makes to the withholding percentage makes the
    // withholding and the amount to pay stale.
    if (QComboBox *perc = m_w->txtPercRA) {
        connect(perc, &QComboBox::activated, this, [this] { svuota(Svuota::Ritenuta, 0); });
        if (perc->lineEdit())
            connect(perc->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { svuota(Svuota::Ritenuta, 0); });
    }
}

QWidget *RigheFattura::casella(Colonna c, int riga) const
{
    if (riga < 1 || riga > frmFattura::kLines)
        return nullptr;
    switch (c) {
    case Colonna::Quanto: return m_w->txtQuanto[riga];
    case Colonna::Art: return m_w->txtArt[riga];
    case Colonna::Desc: return m_w->txtDesc[riga];
    case Colonna::Unit: return m_w->txtUnit[riga];
    case Colonna::Sconto: return m_w->txtSconto[riga];
    case Colonna::Tot: return m_w->txtTot[riga];
    case Colonna::Iva: return m_w->txtIva[riga];
    }
    return nullptr;
}

QString RigheFattura::testo(Colonna c, int riga) const
{
    QLineEdit *e = platform::textBoxOf(casella(c, riga));
    return e ? e->text() : QString();
}

void RigheFattura::scriviTesto(Colonna c, int riga, const QString &t)
{
    if (QLineEdit *e = platform::textBoxOf(casella(c, riga)))
        e->setText(t);
}

bool RigheFattura::trova(QObject *o, Posto *p) const
{
    // Boxes are named "<column>_<line>"; find the line by the arrays.
    for (int i = 1; i <= frmFattura::kLines; ++i)
        for (Colonna c : kColonne)
            if (casella(c, i) == o) {
                *p = {c, i};
                return true;
            }
    return false;
}

bool RigheFattura::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut)
        return false;
    Posto p;
    if (!trova(o, &p))
        return false;
    switch (t) {
    case QEvent::KeyPress: return tasto(p, static_cast<QKeyEvent *>(e));
    case QEvent::FocusIn: focusIn(p); break;
    case QEvent::FocusOut: {
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        // A message box, another window or a pop-up menu taking the focus is
        // not a move to another box: the box keeps its colour and is not
        // checked.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            focusOut(p);
        break;
    }
    default: break;
    }
    return false;
}

bool RigheFattura::tasto(const Posto &p, QKeyEvent *e)
{
    int codice = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: codice = invoices::kInvio; break;
    case Qt::Key_Backspace: codice = invoices::kBackspace; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return false; // not characters
    // The editor is a window where records are typed: a stray Esc in a line
    // neither refuses nor empties anything, as in the header boxes.
    case Qt::Key_Escape: return true;
    default: {
        const QString text = e->text();
        if (text.isEmpty())
            return false; // arrows, function keys...
        // Shortcuts (copy, paste, cut, undo) and menu keys are not typed
        // characters; what they change is checked as a change of the text.
        if (platform::heldAsShortcut(e))
            return false;
        codice = text.at(0).unicode();
    }
    }
    const invoices::EsitoTasto r = invoices::filtroTasto(p.colonna, codice, testo(p.colonna, p.riga));
    svuota(r.svuota, p.riga);
    if (r.invio) {
        // Enter walks on as Tab does, text selected, like the editor's other boxes.
        vaiA(invoices::prossimaCasella(p.colonna, p.riga), Qt::TabFocusReason);
        return true;
    }
    // A refused character is dropped; the read-only line total answers
    // every key with its message.
    if (!r.accetta || !r.messaggio.vuoto()) {
        mostra(r.messaggio);
        return true;
    }
    return false;
}

void RigheFattura::focusIn(const Posto &p)
{
    platform::paintFocus(casella(p.colonna, p.riga), true);
}

void RigheFattura::focusOut(const Posto &p)
{
    platform::paintFocus(casella(p.colonna, p.riga), false, coloreARiposo(p.colonna));
    if (!conValore(p.colonna) || m_inUscita || !m_w->isVisible())
        return;
    // A message shown here, and the focus given back, move the focus again:
    // the boxes it passes through are not checked meanwhile.
    m_inUscita = true;
    const invoices::EsitoUscita u = invoices::uscita(p.colonna, testo(p.colonna, p.riga));
    if (u.azione == invoices::EsitoUscita::Rifiuta) {
        mostra(u.messaggio);
        scriviTesto(p.colonna, p.riga, QString());
        vaiA({p.colonna, p.riga});
    } else if (u.azione == invoices::EsitoUscita::Riscrivi) {
        scriviTesto(p.colonna, p.riga, u.testo);
    }
    m_inUscita = false;
}

void RigheFattura::modificaUtente(const Posto &p)
{
    const QString prima = m_ultimo[int(p.colonna)][p.riga];
    const QString ora = testo(p.colonna, p.riga);
    const invoices::EsitoTasto r = invoices::controllaInserimento(p.colonna, prima, ora);
    if (!r.accetta) {
        // Put the text back as it was, then say why.
        scriviTesto(p.colonna, p.riga, prima);
        mostra(r.messaggio);
        return;
    }
    svuota(r.svuota, p.riga);
}

void RigheFattura::cambio(const Posto &p)
{
    const invoices::Messaggio m = invoices::controllaLimite(p.colonna, testo(p.colonna, p.riga), m_w->caricandoRecord());
    if (!m.vuoto()) {
        mostra(m);
        scriviTesto(p.colonna, p.riga, QString());
        vaiA({p.colonna, p.riga});
    }
    m_ultimo[int(p.colonna)][p.riga] = testo(p.colonna, p.riga);
}

void RigheFattura::svuota(Svuota s, int riga) { m_w->svuotaTotali(s, riga); }

void invoices::mostra(QWidget *finestra, const Messaggio &m)
{
    if (!m.vuoto())
        platform::messageBox(finestra, m.icona, platform::Buttons::Ok, m.titolo, m.testo);
}

void RigheFattura::mostra(const invoices::Messaggio &m) { invoices::mostra(m_w, m); }

void RigheFattura::vaiA(const invoices::Casella &c, Qt::FocusReason perche)
{
    QWidget *w = c.riga == 0 ? static_cast<QWidget *>(m_w->txtNomeDitta) : casella(c.colonna, c.riga);
    // A box on a page not shown, or behind a modal window, cannot take the
    // focus; it is then left where it is.
    if (w && w->isVisible() && w->isEnabled() && m_w->isEnabled())
        w->setFocus(perche);
}
