// Entry rules of the editor's header and party boxes: focus colour, the Enter
// chain, the date boxes, the two 80-character combo boxes, the withholding
// percentage and the completion of the province codes.
#include "invoices/frmFattura.h"
#include "invoices/Provincia.h"
#include "invoices/core/Calcolo.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

// Takes an int so that both key codes and a QChar's unicode value fit. Only ASCII 0 to 9 pass,
// unlike QChar::isDigit, which also accepts the digits of other scripts.
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Lets the rules below read line edits and combo boxes alike; a widget for which textBoxOf gives
// null reads as empty text.
QString textOf(QWidget *w)
{
    QLineEdit *e = platform::textBoxOf(w);
    return e ? e->text() : QString();
}

// A selection matters to the length limits: the next typed character replaces it, so a full box
// with selected text can still take a key.
bool hasSelection(QWidget *w)
{
    QLineEdit *e = platform::textBoxOf(w);
    return e && e->hasSelectedText();
}

// Each entry box and the box that Enter leads to.
struct Chain {
    QWidget *box;
    QWidget *next;
};
} // namespace

// The withholding box's value while typing: its leading run of digits with at
// most one comma (the decimal separator); no digits at all count as 0.
double frmFattura::percentualeDigitata(const QString &text)
{
    QString run;
    bool comma = false, digits = false;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            run.append(c);
            digits = true;
        } else if (c == QLatin1Char(',') && !comma) {
            run.append(QLatin1Char('.'));
            comma = true;
        } else {
            // The first other character, or a second comma, ends the number: "12,5,3" gives 12.5
            // and "20abc" gives 20.
            break;
        }
    }
    if (!digits)
        return 0;
    // ",5" has become ".5" by now and is completed to "0.5".
    if (run.startsWith(QLatin1Char('.')))
        run.prepend(QLatin1Char('0'));
    // A number still being typed may end in its comma: "20," has become "20." and is read as 20.
    if (run.endsWith(QLatin1Char('.')))
        run.chop(1);
    return run.toDouble();
}

// Builds the pairs from the current member pointers on each call, so the controls must exist
// first. The client and seller boxes form a ring: txtImpresaDitta leads back to txtCognomeCliente,
// not to the invoice number. No box leads to txtPercRA, but Enter there goes to txtNomeDitta.
static std::vector<Chain> enterChain(frmFattura *f)
{
    return {{f->txtNumFatt, f->txtGiorno},
            {f->txtGiorno, f->txtMese},
            {f->txtMese, f->txtAnno},
            {f->txtAnno, f->txtCognomeCliente},
            {f->txtCognomeCliente, f->txtNomeCliente},
            {f->txtNomeCliente, f->txtDittaCliente},
            {f->txtDittaCliente, f->txtViaCliente},
            {f->txtViaCliente, f->txtCivicoCliente},
            {f->txtCivicoCliente, f->txtCapCliente},
            {f->txtCapCliente, f->txtCittaCliente},
            {f->txtCittaCliente, f->txtProvCliente},
            {f->txtProvCliente, f->txtIvaCliente},
            {f->txtIvaCliente, f->txtCodiceCliente},
            {f->txtCodiceCliente, f->txtRife},
            {f->txtRife, f->txtNote},
            {f->txtNote, f->txtPaga},
            {f->txtPaga, f->txtBanca},
            {f->txtBanca, f->txtNomeDitta},
            {f->txtNomeDitta, f->txtViaDitta},
            {f->txtViaDitta, f->txtCapDitta},
            {f->txtCapDitta, f->txtCittaDitta},
            {f->txtCittaDitta, f->txtProvDitta},
            {f->txtProvDitta, f->txtIvaDitta},
            {f->txtIvaDitta, f->txtFaxDitta},
            {f->txtFaxDitta, f->txtTelDitta},
            {f->txtTelDitta, f->txtImpresaDitta},
            {f->txtImpresaDitta, f->txtCognomeCliente},
            {f->txtPercRA, f->txtNomeDitta}};
}

// Must run after the controls are built, since it dereferences every box of the chain. A box left
// out of enterChain gets no event filter, and so none of the focus colours, key rules or
// completions.
void frmFattura::installaRegoleCampi()
{
    for (const Chain &c : enterChain(this))
        c.box->installEventFilter(this);
    // The validator also covers pasted text, which never passes through headerKeyPress. Zero
    // digits are allowed so that the box can be emptied; the box, as parent, owns the validator.
    txtAnno->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), txtAnno));
    for (QComboBox *c : {txtGiorno, txtMese})
        c->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), c));
    // editTextChanged follows every change of the text, also by the program, while textEdited
    // follows only the user's edits. QLineEdit emits textEdited first, so percModifica still finds
    // the text from before the edit in m_percPrima.
    connect(txtPercRA, &QComboBox::editTextChanged, this, &frmFattura::txtPercRA_Change);
    connect(txtPercRA->lineEdit(), &QLineEdit::textEdited, this, &frmFattura::percModifica);
    platform::keepBoxesSingleLine(this);
}

// A null result means that the box is not in the chain; eventFilter uses this as its membership
// test, so the key handlers can use the result unchecked.
QWidget *frmFattura::prossimoCampo(QObject *box)
{
    for (const Chain &c : enterChain(this))
        if (c.box == box)
            return c.next;
    return nullptr;
}

// Sends each event of a chained box to the handler for that box. The handlers only set a flag;
// returning true here is what keeps a key from the box, while the other events go on to it after
// their rule has run.
bool frmFattura::eventFilter(QObject *o, QEvent *e)
{
    QWidget *box = qobject_cast<QWidget *>(o);
    if (!box || !prossimoCampo(o))
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        platform::paintFocus(box, true);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // A list dropping down or another window coming forward is no leaving.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // The percentage has its own leave rule because its text is parsed and rewritten, not
            // just padded.
            if (box == txtPercRA)
                percFocusOut();
            else
                headerFocusOut(o);
        }
        // Leaving a combo box whose text names a list entry other than its
        // current one counts as a pick from the list; a percentage set by the
        // program (the calculation's "0") and left unchanged is no pick, and
        // must not empty the withholding totals.
        if (box == txtPercRA)
            platform::alignComboList(txtPercRA);
        break;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        bool swallow = false;
        if (box == txtPercRA)
            percKeyPress(k, &swallow);
        else if (box == txtProvCliente || box == txtProvDitta)
            provinciaKeyPress(static_cast<QComboBox *>(box), k, &swallow);
        else
            headerKeyPress(o, k, &swallow);
        if (swallow)
            return true;
        break;
    }
    case QEvent::KeyRelease:
        if (box == txtProvCliente || box == txtProvDitta)
            provinciaKeyUp(static_cast<QComboBox *>(box), static_cast<QKeyEvent *>(e));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

// Applies the typing rules of all chained boxes except the withholding and province ones. Enter is
// handled first for all of them; boxes without a rule of their own fall through with the key
// untouched.
void frmFattura::headerKeyPress(QObject *o, QKeyEvent *k, bool *swallow)
{
    auto *box = static_cast<QWidget *>(o);
    const int c = platform::keyAscii(k);
    if (c < 0)
        return;
    auto refuse = [&] {
        *swallow = true;
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione!"),
                             QStringLiteral("Digitare solo caratteri numerici."));
        box->setFocus();
    };
    if (c == 13) {
        prossimoCampo(o)->setFocus(Qt::TabFocusReason); // as Tab does: the text is selected
        if (box == txtNote)
            *swallow = true;
        return;
    }
    if (box == txtAnno) {
        if (c != 8 && !isDigit(c))
            refuse();
        return;
    }
    if (box == txtGiorno || box == txtMese) {
        // Backspace must pass before the length test, or a full box could not be shortened with
        // it.
        if (c == 8)
            return;
        const QString t = textOf(box);
        // With two characters and nothing selected, a further key is dropped without a message:
        // "12" followed by "3" stays "12". If text is selected the key will replace it, so it goes
        // on to the digit test.
        if (t.size() >= 2 && !hasSelection(box)) {
            platform::setControlText(box, t.left(2));
            *swallow = true;
            return;
        }
        if (!isDigit(c))
            refuse();
        return;
    }
    if (box == txtPaga || box == txtImpresaDitta) {
        if (c == 8)
            return;
        const QString t = textOf(box);
        // Same limit as for day and month, but at 80 characters and with any character allowed.
        if (t.size() >= 80 && !hasSelection(box)) {
            platform::setControlText(box, t.left(80));
            *swallow = true;
        }
    }
}

void frmFattura::headerFocusOut(QObject *o)
{
    auto *box = static_cast<QWidget *>(o);
    platform::paintFocus(box, false);
    const QString t = textOf(box);
    const int n = int(t.trimmed().size());
    if (box == txtAnno) {
        // Indexed by the number of characters typed, so each entry supplies the missing start of a
        // year: "5" becomes "2005", "24" becomes "2024" and "024" becomes "2024". Empty and
        // four-character years stay as they are.
        static const char *const prefix[] = {"", "200", "20", "2"};
        if (n >= 1 && n <= 3)
            txtAnno->setText(QString::fromLatin1(prefix[n]) + t);
    } else if (box == txtGiorno || box == txtMese) {
        // "7" becomes "07", the form of the entries in the day and month lists.
        if (n == 1)
            platform::setControlText(box, QStringLiteral("0") + t);
    }
}

// ---------------------------------------------------------------- withholding

void frmFattura::txtPercRA_Change()
{
    // Recorded before the guard, so that the nested call caused by setEditText below also updates
    // it and m_percPrima keeps matching the box.
    m_percPrima = txtPercRA->currentText();
    if (m_inPercChange)
        return;
    // Exactly 100 is accepted; "100,5" reads as 100.5 and is refused.
    if (percentualeDigitata(txtPercRA->currentText()) <= 100)
        return;
    // Clearing the box raises editTextChanged again; the flag makes that nested call return early.
    m_inPercChange = true;
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione: valore non valido"),
                         QStringLiteral("ATTENZIONE: la ritenuta d'acconto non può essere superiore a 100."));
    txtPercRA->setEditText(QString());
    m_inPercChange = false;
    txtPercRA->setFocus();
}

void frmFattura::percKeyPress(QKeyEvent *k, bool *swallow)
{
    const int c = platform::keyAscii(k);
    if (c < 0)
        return;
    const QString titolo = QStringLiteral("Attenzione: carattere non valido");
    if (c == 13) {
        txtNomeDitta->setFocus(Qt::TabFocusReason);
        // The box has nothing to do with Enter: passed on, it would pick the
        // matching list entry, a change that empties the withholding totals.
        *swallow = true;
        return;
    }
    // The point is refused because percentualeDigitata stops at it: "12.5" would count as 12.
    if (c == '.') {
        *swallow = true;
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titolo,
                             QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere "
                                            "valori frazionari."));
        return;
    }
    if (c == ',') {
        if (txtPercRA->currentText().contains(QLatin1Char(','))) {
            *swallow = true;
            platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titolo,
                                 QStringLiteral("La virgola è già stata utilizzata."));
        }
        return;
    }
    // Both totals depend on the percentage, so they are emptied once it is being changed. Enter,
    // point and comma have already returned and leave them alone.
    for (QLabel *l : {lblTotRA, lblTotPagato})
        if (!l->text().trimmed().isEmpty())
            l->clear();
    if (c == 8 || isDigit(c))
        return;
    *swallow = true;
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione: valore non valido"),
                         QStringLiteral("Digitare solo caratteri numerici."));
}

// Checks the whole text after a user's edit and puts back the previous one if it breaks a rule.
// setEditText does not emit textEdited, so restoring does not call this again, but it does run
// txtPercRA_Change, which overwrites m_percPrima; hence the local copy.
void frmFattura::percModifica(const QString &ora)
{
    // Pasted text meets the rules of typed keys: digits and one comma.
    const QString prima = m_percPrima;
    const QString titolo = QStringLiteral("Attenzione: carattere non valido");
    QString testo;
    if (ora.contains(QLatin1Char('.'))) {
        testo = QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari.");
    } else if (ora.count(QLatin1Char(',')) > 1) {
        testo = QStringLiteral("La virgola è già stata utilizzata.");
    } else {
        // One foreign character refuses the whole edit, so a pasted "-5" or "20%" is undone. Empty
        // text has nothing to refuse and passes.
        for (QChar c : ora)
            if (c != QLatin1Char(',') && !isDigit(c.unicode())) {
                platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                                     QStringLiteral("Attenzione: valore non valido"),
                                     QStringLiteral("Digitare solo caratteri numerici."));
                txtPercRA->setEditText(prima);
                return;
            }
        return;
    }
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titolo, testo);
    txtPercRA->setEditText(prima);
}

void frmFattura::percFocusOut()
{
    platform::paintFocus(txtPercRA, false, QApplication::palette().color(QPalette::Base));
    // The message and the setFocus below move the focus while this call is still running; the flag
    // keeps a further leave from repeating the message.
    if (m_inPercLeave)
        return;
    const QString t = txtPercRA->currentText().trimmed();
    if (t.isEmpty())
        return;
    double v = 0;
    const bool soloVirgola = t == QLatin1String(",");
    // A lone comma is tested first, so it gets its own message whatever parseAmount makes of it.
    if (soloVirgola || !platform::parseAmount(txtPercRA->currentText(), &v)) {
        // Refused as the line boxes refuse it: message, emptied, focus back.
        m_inPercLeave = true;
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: percentuale non valida"),
                             soloVirgola ? QStringLiteral("E' stata digitata solo una virgola.")
                                         : QStringLiteral("Attenzione: il valore digitato non è un "
                                                          "numero valido."));
        txtPercRA->setEditText(QString());
        txtPercRA->setFocus();
        m_inPercLeave = false;
        return;
    }
    // Rewriting the text raises editTextChanged if it differs, so the limit of 100 is checked
    // again on the rounded value.
    txtPercRA->setEditText(platform::formatNumber(invoices::arrotonda(v, 4)));
}

// ---------------------------------------------------------------- provinces

void frmFattura::provinciaKeyPress(QComboBox *box, QKeyEvent *k, bool *swallow)
{
    // Province boxes bypass headerKeyPress and its Enter rule, so the next box of the chain is
    // passed along here.
    invoices::completaProvinciaKeyPress(box, k, prossimoCampo(box), swallow);
}

void frmFattura::provinciaKeyUp(QComboBox *box, QKeyEvent *k)
{
    invoices::completaProvinciaKeyUp(box, k);
}
