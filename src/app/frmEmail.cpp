/*
 * Lays out a mail form from a small table of rows and passes what was typed to InviaEmail. The
 * constructor builds the four single-line boxes in a loop, copies them into the named members,
 * then adds the body and the send button. It installs the dialog as event filter on the five
 * boxes, so that eventFilter can turn Enter into a move to the next one. The dialog closes when
 * InviaEmail reports success; otherwise a message is shown and the typed text stays in place.
 */
#include "app/frmEmail.h"

#include "app/InviaEmail.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

using platform::Twips;

// The captions: red Courier New, right-aligned, at their own size.
QLabel *etichetta(QWidget *parent, const QString &name, const QString &text, Twips at)
{
    QLabel *l = platform::makeLabel(parent, name, text, at,
                                    platform::makeFont(QStringLiteral("Courier New"), 9.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setForeground(l, platform::bgr(0xC00000));
    // The callers give a left and top position, so the label takes its size from its text. This
    // has to follow the creation with text and font, on which that size depends.
    l->adjustSize();
    return l;
}

// The boxes start with the system's window background, as they go back to it
// when left, not with the panel's grey.
void sfondoCasella(QWidget *w)
{
    // Works on a copy of the box's own palette and replaces just the Base role, so its other
    // colours stay as they were. The same system colour then goes to paintOnFocus as the one to
    // return to.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
    platform::paintOnFocus(w, QApplication::palette().color(QPalette::Base));
}

// A caption and its box, as the design places them.
struct Riga {
    // In both pairs the first string is the widget's object name. The strings are literals, which
    // lets the table be constexpr.
    const char *etichetta, *testo;
    Twips postoEtichetta;
    const char *casella, *nome;
    Twips postoCasella;
};
// The row order is fixed by the constructor, which assigns members by index: row 2 becomes lblCcn
// and txtCCN. A row inserted in the middle would shift the ones after it into the wrong members.
// Cc and Ccn share the top 780, so they stand side by side.
constexpr Riga kRighe[] = {
    {"lblIndirizzo", "A:", {840, 300}, "txtIndirizzo", "A", {1200, 240, 4935, 375}},
    {"lblCc", "Cc:", {720, 840}, "txtCC", "Cc", {1200, 780, 1995, 375}},
    {"lblCcn", "Ccn:", {3540, 840}, "txtCCN", "Ccn", {4140, 780, 1995, 375}},
    {"lblOggetto", "Oggetto:", {120, 1380}, "txtOggetto", "Oggetto", {1200, 1320, 4935, 375}},
};

} // namespace

frmEmail::frmEmail(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmEmail"), QStringLiteral(" Invio e-mail"), 6615, 4815,
                             platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, std::nullopt, true},
                            parent)
{
    picContainer = platform::makeColouredFrame(this, QStringLiteral("picContainer"),
                                               {135, 120, 6315, 4515}, platform::bgr(0xE0E0E0),
                                               false);
    const QFont fontCasella = platform::makeFont(QStringLiteral("Verdana"), 8.25, true);
    QLabel *etichette[5] = {};
    QLineEdit *caselle[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Riga &r = kRighe[i];
        etichette[i] = etichetta(picContainer, QLatin1String(r.etichetta), QString::fromUtf8(r.testo),
                                 r.postoEtichetta);
        caselle[i] = platform::makeLineEdit(picContainer, QLatin1String(r.casella), 32767,
                                            r.postoCasella, QLatin1String(r.nome), fontCasella);
        sfondoCasella(caselle[i]);
        // Needed for Enter to reach eventFilter before the box and the dialog handle the key.
        caselle[i]->installEventFilter(this);
    }
    // From here on the code uses the named members; eventFilter compares against them, so they
    // must match the rows of kRighe.
    lblIndirizzo = etichette[0];
    lblCc = etichette[1];
    lblCcn = etichette[2];
    lblOggetto = etichette[3];
    txtIndirizzo = caselle[0];
    txtCC = caselle[1];
    txtCCN = caselle[2];
    txtOggetto = caselle[3];
    lblTesto = etichetta(picContainer, QStringLiteral("lblTesto"), QStringLiteral("Testo:"), {360, 1860});

    txtCorpo = platform::makeTextArea(picContainer, QStringLiteral("txtCorpo"), std::numeric_limits<int>::max(),
                                      {1200, 1860, 4935, 1335}, QStringLiteral("Testo"), fontCasella);
    sfondoCasella(txtCorpo);
    txtCorpo->installEventFilter(this);

    // The captions contain no ampersand, so the buddy gives no keyboard shortcut; it tells
    // assistive technology which label belongs to which box.
    for (int i = 0; i < 4; ++i)
        etichette[i]->setBuddy(caselle[i]);
    lblTesto->setBuddy(txtCorpo);

    Line1 = platform::makeColouredFrame(picContainer, QStringLiteral("Line1"), {}, Qt::white, false);
    // With a height of one pixel there is no room for a border: the line is the frame's white
    // background alone.
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setGeometry(0, platform::px(3360), platform::px(6240), 1);

    cmdInvia = platform::makeButton(picContainer, QStringLiteral("cmdInvia"), QStringLiteral("Invia"),
                                    {2280, 3540, 1695, 735},
                                    platform::makeFont(QStringLiteral("Verdana")));
    platform::setPicture(cmdInvia, QStringLiteral("invia"), 16);
    cmdInvia->setCursor(Qt::PointingHandCursor);
    cmdInvia->setAutoDefault(true); // Enter on "Invia" with the focus sends
    connect(cmdInvia, &QPushButton::clicked, this, &frmEmail::cmdInvia_Click);

    // Tab follows the same order as Enter in eventFilter, but goes on from the body to "Invia",
    // where Enter does not lead. A new box has to be added in both places.
    platform::setTabChain({txtIndirizzo, txtCC, txtCCN, txtOggetto, txtCorpo, cmdInvia});
    txtIndirizzo->setFocus();
}

// Sees the events of the boxes before they do. Returning true consumes the key, so it neither
// reaches the box nor triggers a default button; whatever is not handled here goes on to QDialog.
bool frmEmail::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the numeric keypad.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter walks address, copy, blind copy, subject, body and back to
            // the address; in the body it types no line break.
            if (watched == txtIndirizzo) {
                txtCC->setFocus();
                return true;
            }
            if (watched == txtCC) {
                txtCCN->setFocus();
                return true;
            }
            if (watched == txtCCN) {
                txtOggetto->setFocus();
                return true;
            }
            if (watched == txtOggetto) {
                txtCorpo->setFocus();
                return true;
            }
            if (watched == txtCorpo) {
                // The walk closes into a ring here, so Enter in a box does not send the message.
                txtIndirizzo->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEmail::cmdInvia_Click()
{
    // Mind the argument order: subject and body come before copy and blind copy, all of them
    // strings, so a swap would still compile. The texts are passed as typed, with no check here
    // for an empty address.
    const bool ok = InviaEmail(this, txtIndirizzo->text(), txtOggetto->text(),
                               txtCorpo->toPlainText(), txtCC->text(), txtCCN->text());
    if (ok) {
        // Closes with an accepted result; the failure path below does not close, so the user can
        // copy the text or try again.
        accept();
        return;
    }
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                         QStringLiteral("Invio e-mail fallito"),
                         QStringLiteral("Non è stato possibile individuare il software predefinito "
                                        "per la gestione della posta elettronica."));
}
