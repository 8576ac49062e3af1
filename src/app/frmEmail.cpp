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
#include <QScreen>
#include <QStyle>

using platform::place;

namespace {

QLabel *etichetta(const QString &name, const QString &text, QWidget *parent, double left,
                  double top)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = platform::makeFont(QStringLiteral("Courier New"), 9.75);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setForeground(l, platform::bgr(0xC00000));
    l->adjustSize();
    place(l, left, top);
    return l;
}

// The boxes start with the system's window background, as they go back to it
// when left, not with the panel's grey.
void sfondoCasella(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
    platform::paintOnFocus(w, QApplication::palette().color(QPalette::Base));
}

QFont fontCasella()
{
    QFont f = platform::makeFont(QStringLiteral("Verdana"), 8.25, true);
    return f;
}

} // namespace

frmEmail::frmEmail(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral(" Invio e-mail"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xC0C0C0));
    setFixedSize(platform::px(6615), platform::px(4815));

    picContainer = new QFrame(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    platform::setBackground(picContainer, platform::bgr(0xE0E0E0));
    place(picContainer, 135, 120, 6315, 4515);

    auto casella = [this](const QString &name, double l, double t, double w, double h) {
        auto *e = new QLineEdit(picContainer);
        e->setObjectName(name);
        e->setFont(fontCasella());
        place(e, l, t, w, h);
        sfondoCasella(e);
        e->installEventFilter(this);
        return e;
    };

    lblIndirizzo = etichetta(QStringLiteral("lblIndirizzo"), QStringLiteral("A:"), picContainer, 840, 300);
    txtIndirizzo = casella(QStringLiteral("txtIndirizzo"), 1200, 240, 4935, 375);
    lblCc = etichetta(QStringLiteral("lblCc"), QStringLiteral("Cc:"), picContainer, 720, 840);
    txtCC = casella(QStringLiteral("txtCC"), 1200, 780, 1995, 375);
    lblCcn = etichetta(QStringLiteral("lblCcn"), QStringLiteral("Ccn:"), picContainer, 3540, 840);
    txtCCN = casella(QStringLiteral("txtCCN"), 4140, 780, 1995, 375);
    lblOggetto = etichetta(QStringLiteral("lblOggetto"), QStringLiteral("Oggetto:"), picContainer, 120, 1380);
    txtOggetto = casella(QStringLiteral("txtOggetto"), 1200, 1320, 4935, 375);
    lblTesto = etichetta(QStringLiteral("lblTesto"), QStringLiteral("Testo:"), picContainer, 360, 1860);

    txtCorpo = new QPlainTextEdit(picContainer);
    txtCorpo->setObjectName(QStringLiteral("txtCorpo"));
    txtCorpo->setFont(fontCasella());
    txtCorpo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCorpo->setTabChangesFocus(true);
    place(txtCorpo, 1200, 1860, 4935, 1335);
    sfondoCasella(txtCorpo);
    txtCorpo->installEventFilter(this);

    lblIndirizzo->setBuddy(txtIndirizzo);
    lblCc->setBuddy(txtCC);
    lblCcn->setBuddy(txtCCN);
    lblOggetto->setBuddy(txtOggetto);
    lblTesto->setBuddy(txtCorpo);
    txtIndirizzo->setAccessibleName(QStringLiteral("A"));
    txtCC->setAccessibleName(QStringLiteral("Cc"));
    txtCCN->setAccessibleName(QStringLiteral("Ccn"));
    txtOggetto->setAccessibleName(QStringLiteral("Oggetto"));
    txtCorpo->setAccessibleName(QStringLiteral("Testo"));

    Line1 = new QFrame(picContainer);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    platform::setBackground(Line1, Qt::white);
    Line1->setGeometry(0, platform::px(3360), platform::px(6240), 1);

    cmdInvia = new QPushButton(QStringLiteral("Invia"), picContainer);
    cmdInvia->setObjectName(QStringLiteral("cmdInvia"));
    cmdInvia->setAccessibleName(QStringLiteral("Invia"));
    QFont fb = platform::makeFont(QStringLiteral("Verdana"), 8.25);
    cmdInvia->setFont(fb);
    platform::setPicture(cmdInvia, QStringLiteral("invia"), 16);
    cmdInvia->setCursor(Qt::PointingHandCursor);
    cmdInvia->setAutoDefault(true); // Enter on "Invia" with the focus sends
    place(cmdInvia, 2280, 3540, 1695, 735);
    connect(cmdInvia, &QPushButton::clicked, this, &frmEmail::cmdInvia_Click);

    setTabOrder(txtIndirizzo, txtCC);
    setTabOrder(txtCC, txtCCN);
    setTabOrder(txtCCN, txtOggetto);
    setTabOrder(txtOggetto, txtCorpo);
    setTabOrder(txtCorpo, cmdInvia);
    txtIndirizzo->setFocus();

    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

bool frmEmail::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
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
                txtIndirizzo->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEmail::cmdInvia_Click()
{
    const bool ok = InviaEmail(this, txtIndirizzo->text(), txtOggetto->text(),
                               txtCorpo->toPlainText(), txtCC->text(), txtCCN->text());
    if (ok) {
        accept();
        return;
    }
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                         QStringLiteral("Invio e-mail fallito"),
                         QStringLiteral("Non è stato possibile individuare il software predefinito "
                                        "per la gestione della posta elettronica."));
}
