// The article card's boxes while the user works in them: focus colour, the
// Enter cycle, the keys each box takes, the limits checked at every change,
// rounding and padding on leaving; and the amounts: VAT split, stock value,
// stock steps and the two-decimal padding.
#include "articles/frmMag.h"

#include "articles/core/Importi.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace articles {

namespace {
// Shown for the two money boxes, txtCosto and txtPrezzo; the stock, the VAT rate and the discount
// get the wording about fractions below.
const QString kVirgolaCentesimi =
    QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere i centesimi di euro.");
const QString kVirgolaFrazioni =
    QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari.");
} // namespace

// Needs m_caselle and m_catena already filled, since it loops over both: an empty list would leave
// the boxes with no focus colour and no key rules, without any error.
void frmMag::collegaCampi()
{
    // A box left takes the system's window-background colour.
    const QColor lasciata = QApplication::palette().color(QPalette::Base);
    for (QWidget *w : m_catena)
        platform::paintOnFocus(w, lasciata);
    // The filter covers more boxes than the focus colour does: the three computed boxes are
    // outside the Enter chain but still need it, because eventFilter is what refuses typing in
    // them.
    for (QWidget *w : m_caselle)
        w->installEventFilter(this);

    // textChanged also fires for setText, so a card loaded by code passes the same button and
    // limit checks as typed text.
    for (QLineEdit *e : {txtCosto, txtGiace, txtPrezzo, txtAliquota, txtPercSconto})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            aggiornaPulsanti(e);
            controllaLimite(e);
        });
}

void frmMag::aggiornaPulsanti(QLineEdit *box)
{
    // Blanks count as empty here too. With a price of "122" and no rate, cmdScorpora stays
    // disabled; typing the first character of the rate enables it.
    auto pieno = [](QLineEdit *e) { return !e->text().trimmed().isEmpty(); };
    if (box == txtPrezzo || box == txtAliquota)
        cmdScorpora->setEnabled(pieno(txtPrezzo) && pieno(txtAliquota));
    if (box == txtCosto || box == txtGiace)
        cmdCalcVal->setEnabled(pieno(txtCosto) && pieno(txtGiace));
}

// Only price, VAT rate and discount have a ceiling; cost and stock leave through the last else.
// The limit itself is accepted: a rate of 100 stays, 101 is refused and the box emptied.
void frmMag::controllaLimite(QLineEdit *box)
{
    double limite = 0;
    QString testo;
    if (box == txtPrezzo) {
        limite = 5000000;
        testo = QStringLiteral("ATTENZIONE: Il prezzo di vendita del prodotto (IVA inclusa) non può "
                               "essere superiore a 5 milioni di euro.");
    } else if (box == txtAliquota) {
        limite = 100;
        testo = QStringLiteral("ATTENZIONE: L'aliquota IVA non può essere superiore a 100.");
    } else if (box == txtPercSconto) {
        limite = 100;
        testo = QStringLiteral("ATTENZIONE: La percentuale di sconto non può essere superiore a 100.");
    } else {
        return;
    }
    if (parteIntera(box->text()) <= limite)
        return;
    avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione: Dati non validi"), testo);
    // Clearing emits textChanged again, so this method is re-entered with an empty text and
    // aggiornaPulsanti disables cmdScorpora if the price or the rate was emptied.
    box->clear();
    box->setFocus();
}

// Returning true uses the key up before the box sees it; false lets the box handle it normally.
// The order of the tests matters: computed boxes come first, then the numeric ones, then Enter for
// the remaining boxes, then the rules for the bar code and the unit of measure.
bool frmMag::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *box = qobject_cast<QWidget *>(watched);
    if (!m_caselle.contains(box))
        return platform::ScalableWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus is no leaving.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            esciDaCasella(box);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return platform::ScalableWindow::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // Tab is left to Qt, which follows the order set in ordinaTabulazione; Enter follows m_catena
    // instead.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    const int c = platform::keyAscii(k);
    if (c < 0)
        return false; // keys that type nothing: arrows, Delete, shortcuts

    // The modulo closes the cycle: from txtNote, index 12 of 13, (12 + 1) % 13 gives 0, which is
    // txtCodArt. Enter in the notes therefore moves on instead of starting a new line.
    auto avanti = [&] {
        const int i = int(m_catena.indexOf(box));
        m_catena.at((i + 1) % m_catena.size())->setFocus(Qt::TabFocusReason);
        return true;
    };
    // This covers Enter and Backspace too, and it must come before any use of avanti(), because
    // these boxes are not in m_catena. Results written with setText do not pass through here.
    if (box == txtImpone || box == txtImposta || box == txtValore) {
        avviso(int(platform::Icon::Information), QStringLiteral("Attenzione!"),
               box == txtValore
                   ? QStringLiteral("Servirsi del pulsante Calcola per ottenere il valore (costo x "
                                    "giacenza).")
                   : QStringLiteral("Servirsi del pulsante Scorporo per calcolare l'imponibile e "
                                    "l'imposta."));
        return true;
    }
    // For Enter, tastoNumerico returns false after its clearing, and only then does avanti() move
    // the focus. For an accepted digit both sides are false, so the box receives the key.
    if (auto *e = qobject_cast<QLineEdit *>(box);
        e && (e == txtCosto || e == txtGiace || e == txtPrezzo || e == txtAliquota ||
              e == txtPercSconto))
        return tastoNumerico(e, c) || (c == 13 && avanti());
    if (c == 13)
        return avanti();
    if (box == txtBarre) {
        if (c == 8 || (c >= '0' && c <= '9'))
            return false;
        avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione: carattere non valido"),
               QStringLiteral("Il codice a barre deve essere costituito da valori numerici."));
        return true;
    }
    if (box == txtMisura) {
        if (c == 8 || c == ',')
            return false;
        QLineEdit *e = txtMisura->lineEdit();
        // A selection lets the key through because typing replaces it. A longer text, say 15
        // characters, is first cut to 12, and the key is used up in either case.
        if (e->text().size() >= 12 && !e->hasSelectedText()) {
            if (e->text().size() > 12)
                txtMisura->setEditText(e->text().left(12));
            return true;
        }
    }
    return false;
}

// The key rule of the five numeric boxes; true when the key is used up.
// Enter is left to the caller, after the computed boxes are emptied.
bool frmMag::tastoNumerico(QLineEdit *box, int c)
{
    // The taxable amount and the tax derive from these two boxes, so they are emptied before the
    // key is judged: even a refused key, or Enter, empties them.
    if (box == txtPrezzo || box == txtAliquota) {
        for (QLineEdit *e : {txtImpone, txtImposta})
            if (!e->text().trimmed().isEmpty())
                e->clear();
    }
    // Enter stops here, before the stock value is touched, so walking through cost and stock with
    // Enter keeps a value already calculated.
    if (c == 13)
        return false;
    if ((box == txtCosto || box == txtGiace) && !txtValore->text().trimmed().isEmpty())
        txtValore->clear();
    // The returned text is both verdict and message: empty means the key is accepted, otherwise it
    // is shown and the key is used up.
    const QString m = rifiutoTastoDecimale(
        c, box->text(), box == txtCosto || box == txtPrezzo ? kVirgolaCentesimi : kVirgolaFrazioni);
    if (m.isEmpty())
        return false;
    avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione:"), m);
    return true;
}

// Tidies an amount when its box loses the focus. The computed boxes are included, the text boxes
// are not, and an empty amount stays empty. m_uscendo stops the method from running inside itself.
void frmMag::esciDaCasella(QWidget *box)
{
    auto *e = qobject_cast<QLineEdit *>(box);
    const bool numerica = e && (e == txtCosto || e == txtGiace || e == txtPrezzo ||
                                e == txtAliquota || e == txtPercSconto);
    const bool calcolata = e && (e == txtImpone || e == txtImposta || e == txtValore);
    if (!(numerica || calcolata) || m_uscendo)
        return;
    const QString t = e->text();
    if (t.trimmed().isEmpty())
        return;
    if (virgolaSola(t)) {
        QString titolo = QStringLiteral("Attenzione: Prezzo non valido");
        if (e == txtGiace)
            titolo = QStringLiteral("Attenzione: Quantità non valida");
        else if (e == txtAliquota)
            titolo = QStringLiteral("Attenzione: Percentuale non valida");
        else if (e == txtPercSconto)
            titolo = QStringLiteral("Attenzione: Percentuale di sconto non valida");
        // The flag must be up before the message and the setFocus below: giving the focus back
        // takes it from the box just entered, whose own FocusOut would otherwise be processed here
        // in the middle of this one.
        m_uscendo = true;
        avviso(int(platform::Icon::Exclamation), titolo, QStringLiteral("E' stata digitata solo una virgola."));
        e->clear();
        e->setFocus();
        m_uscendo = false;
        return;
    }
    m_uscendo = true;
    // The rewriting comes first and the padding to two decimals after it, on the finished text.
    // Stock, rate and discount are rewritten but not padded: neither Formatta method includes
    // them.
    e->setText(testoUscita(t));
    if (e == txtPrezzo || e == txtImpone || e == txtImposta)
        FormattaPrezzi();
    else if (e == txtCosto || e == txtGiace || e == txtValore)
        FormattaCosti();
    m_uscendo = false;
}

// ------------------------------------------------------------------ amounts

void frmMag::FormattaPrezzi()
{
    // setText is called only when the padded text differs, which avoids a needless textChanged and
    // with it another round of limit checks.
    for (QLineEdit *e : {txtPrezzo, txtImpone, txtImposta})
        if (const QString t = completaDecimali(e->text()); t != e->text())
            e->setText(t);
}

void frmMag::FormattaCosti()
{
    for (QLineEdit *e : {txtCosto, txtValore})
        if (const QString t = completaDecimali(e->text()); t != e->text())
            e->setText(t);
}

// The common steps of the split and the value: both boxes filled, neither a
// lone comma, both numbers; the first box is rewritten rounded before the
// second is looked at. `fine` writes the results from the two values.
frmMag::Calcolo frmMag::calcola(QLineEdit *primo, const QString &nonValidoPrimo, QLineEdit *secondo,
                                const QString &nonValidoSecondo,
                                const std::function<void(double, double)> &fine)
{
    // Checked before anything is changed, so a missing amount leaves both boxes as they were.
    if (primo->text().trimmed().isEmpty() || secondo->text().trimmed().isEmpty())
        return Calcolo::Vuoto;
    auto fermo = [this](QLineEdit *e, const QString &testo) {
        avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione:"), testo);
        e->clear();
        e->setFocus();
        return Calcolo::Fermato;
    };
    if (virgolaSola(primo->text()))
        return fermo(primo, nonValidoPrimo);
    double a = 0, b = 0;
    // An unreadable number ends the work with no message and no clearing; the caller learns of it
    // only from the result.
    if (!valoreDi(primo->text(), &a))
        return Calcolo::Illeggibile;
    // Only the box gets the rounded text: `a` is not reassigned, so `fine` works on the value as
    // it was read. If the second box then fails, the first one stays rewritten.
    primo->setText(testoNumero(arrotonda4(a)));
    if (virgolaSola(secondo->text()))
        return fermo(secondo, nonValidoSecondo);
    if (!valoreDi(secondo->text(), &b))
        return Calcolo::Illeggibile;
    fine(a, b);
    return Calcolo::Fatto;
}

frmMag::Calcolo frmMag::cmdScorpora_Click()
{
    return calcola(txtPrezzo, QStringLiteral("Prezzo non valido."), txtAliquota,
                   QStringLiteral("Aliquota IVA non valida."), [this](double p, double a) {
                       // Writing the rate with setText does not empty the results, because that
                       // clearing belongs to the key path in tastoNumerico.
                       const Scorporo s = scorpora(p, a);
                       txtAliquota->setText(s.aliquota);
                       txtImpone->setText(s.imponibile);
                       txtImposta->setText(s.imposta);
                       FormattaPrezzi();
                   });
}

frmMag::Calcolo frmMag::cmdCalcVal_Click()
{
    return calcola(txtCosto, QStringLiteral("Prezzo non valido."), txtGiace,
                   QStringLiteral("Quantità non valida."), [this](double c, double g) {
                       // valorizza supplies the stock text as well as the value, so txtGiace is
                       // rewritten too; FormattaCosti then pads cost and value but leaves the
                       // stock alone.
                       const ValoreGiacenza v = valorizza(c, g);
                       txtGiace->setText(v.giacenza);
                       txtValore->setText(v.valore);
                       FormattaCosti();
                   });
}

void frmMag::cmdPlus_Click() { passo(+1); }
void frmMag::cmdMeno_Click() { passo(-1); }

void frmMag::passo(int delta)
{
    const std::optional<QString> g = passoGiacenza(txtGiace->text(), delta);
    if (!g)
        return; // the result would not fit the stock field
    // The value was calculated from the old stock. A step bypasses tastoNumerico, which does this
    // clearing for typed keys, so it has to be done here. It comes after the check above, so a
    // refused step changes nothing.
    if (!txtValore->text().trimmed().isEmpty())
        txtValore->clear();
    txtGiace->setText(*g);
}

} // namespace articles
