// The customer card's boxes while the user works in them: focus colour, the
// Enter chain, the digits-only boxes, the fiscal code in capitals, the
// province completion, the web address completion and the nine boxes that
// switch their action buttons on and off.
#include "customers/core/SchedaCliente.h"
#include "customers/frmScheda.h"

#include "invoices/Provincia.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace customers {

// Runs once the boxes exist and m_caselle is filled, since it only visits the boxes in that list;
// costruisciControlli calls it near its end.
void frmScheda::collegaCampi()
{
    const QColor left = QApplication::palette().color(QPalette::Base);
    for (QWidget *w : m_caselle) {
        platform::paintOnFocus(w, left);
        // The card sees a box's events before the box does, which is how eventFilter can refuse a
        // key or replace it.
        w->installEventFilter(this);
    }
    // The surname box starts in the window-background colour.
    {
        QPalette p = txtCog->palette();
        p.setColor(QPalette::Base, left);
        txtCog->setPalette(p);
    }

    // eventFilter stops wrong keys with a message. The validator also covers text that comes
    // without a key press, such as a drop or a paste from the context menu. The star lets the box
    // be empty.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    txtIva->setValidator(digits);
    txtCarta->setValidator(digits);

    // textChanged also fires when code fills a box, so a button follows a loaded card as well as
    // typing.
    for (QLineEdit *e : {txtCas, txtUff, txtFax, txtCel, txtEma, txtWeb, txtIva, txtCodFisc, txtCarta})
        connect(e, &QLineEdit::textChanged, this, [this, e] { aggiornaPulsante(e); });
}

void frmScheda::aggiornaPulsante(QWidget *box)
{
    // The table holds pointers to members, not to widgets, so one static copy serves every card
    // window.
    static const QList<std::pair<QLineEdit *frmScheda::*, QPushButton *frmScheda::*>> pairs = {
        {&frmScheda::txtCas, &frmScheda::cmdCasa},         {&frmScheda::txtUff, &frmScheda::cmdUff},
        {&frmScheda::txtFax, &frmScheda::cmdFax},          {&frmScheda::txtCel, &frmScheda::cmdCello},
        {&frmScheda::txtEma, &frmScheda::cmdEmail},        {&frmScheda::txtWeb, &frmScheda::cmdWeb},
        {&frmScheda::txtIva, &frmScheda::cmdCheckIva},     {&frmScheda::txtCodFisc, &frmScheda::cmdCheckFisc},
        {&frmScheda::txtCarta, &frmScheda::cmdCarta},
    };
    // A box outside the table changes nothing. Blanks alone count as empty, so three spaces leave
    // the button off.
    for (const auto &[b, p] : pairs)
        if (this->*b == box)
            (this->*p)->setEnabled(!(this->*b)->text().trimmed().isEmpty());
}

// From txtCog this gives txtNom. The result is null for txtNot, the last of the chain, and for
// txtCarica, which is not in it.
QWidget *frmScheda::prossimoCampo(QWidget *box) const
{
    const int i = int(m_catena.indexOf(box));
    return i >= 0 && i + 1 < m_catena.size() ? m_catena.at(i + 1) : nullptr;
}

void frmScheda::CompletaIndirizzoWeb()
{
    // The text is set only when it differs, because setText moves the cursor and clears the undo
    // history even for equal text.
    const QString t = completaIndirizzoWeb(txtWeb->text());
    if (t != txtWeb->text())
        txtWeb->setText(t);
}

// Returning true keeps the event from the box; returning false lets the box handle it as usual.
bool frmScheda::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *box = qobject_cast<QWidget *>(watched);
    if (!m_caselle.contains(box))
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut && box == txtWeb) {
        CompletaIndirizzoWeb();
        return false;
    }
    // Completion waits for the key release, when the typed letter is already part of the text.
    if (event->type() == QEvent::KeyRelease && box == txtPrv) {
        invoices::completaProvinciaKeyUp(txtPrv, static_cast<QKeyEvent *>(event));
        return false;
    }
    // The two notes boxes keep their own keys, so Enter starts a new line there instead of moving
    // on.
    if (event->type() != QEvent::KeyPress || box == txtNot || box == txtCarica)
        return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (box == txtPrv) {
        bool swallow = false;
        invoices::completaProvinciaKeyPress(txtPrv, k, prossimoCampo(txtPrv), &swallow);
        return swallow;
    }
    // Tab is left to Qt, which follows the order set in ordinaTabulazione and not the Enter chain.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    const int c = platform::keyAscii(k);
    // Enter is swallowed even when no box follows; otherwise it would reach the dialog and could
    // press its default button.
    if (c == 13) {
        if (QWidget *next = prossimoCampo(box))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (box == txtIva || box == txtCarta) {
        const bool typed = c == 8 || (c >= '0' && c <= '9');
        if (typed)
            return false;
        // Every other character, paste and control keys included, is refused.
        if (c < 0 && !k->matches(QKeySequence::Paste) && k->text().isEmpty())
            return false; // arrows, Delete, function keys type nothing
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione"),
                             box == txtIva
                                 ? QStringLiteral("Inserire il numero di partita IVA digitando "
                                                  "solo caratteri numerici.")
                                 : QStringLiteral("Inserire il numero della carta di credito "
                                                  "digitando solo caratteri numerici senza spazi "
                                                  "o trattini."));
        return true;
    }
    // The key is replaced by its capital, 'a' (97) becoming 'A' (65). insert() also overwrites a
    // selection, as normal typing does.
    if (box == txtCodFisc && c >= 'a' && c <= 'z') {
        txtCodFisc->insert(QString(QChar(c - 32)));
        return true;
    }
    return false;
}

} // namespace customers
