#include "platform/SelettoreNumerico.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/Numbers.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

namespace platform {

namespace {
bool digitsOnly(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

SelettoreNumerico::SelettoreNumerico(int bound, int maxLength, QWidget *parent)
    : QWidget(parent), m_bound(bound)
{
    setObjectName(QStringLiteral("SelettoreNumerico"));

    txtCopie = new QLineEdit(QStringLiteral("1"), this);
    txtCopie->setObjectName(QStringLiteral("txtCopie"));
    txtCopie->setMaxLength(maxLength);
    QFont f = platform::makeFont(QStringLiteral("Verdana"), 8.25);
    txtCopie->setFont(f);
    platform::setForeground(txtCopie, platform::bgr(0xC00000));
    QPalette p = txtCopie->palette();
    p.setColor(QPalette::Base, Qt::white);
    txtCopie->setPalette(p);
    txtCopie->setContextMenuPolicy(Qt::PreventContextMenu);
    txtCopie->installEventFilter(this);

    // The spinner runs over -bound .. -1: its upper arrow (a step down in
    // value) raises the number, as a scroll bar whose Min lies above its Max.
    vsCopie = new QScrollBar(Qt::Vertical, this);
    vsCopie->setObjectName(QStringLiteral("vsCopie"));
    vsCopie->setRange(-bound, -1);
    vsCopie->setSingleStep(1);
    vsCopie->setPageStep(1);
    vsCopie->setValue(-1);

    mnuCopie = new QMenu(QStringLiteral("Numero di copie"), this);
    mnuCopie->setObjectName(QStringLiteral("mnuCopie"));
    mnuAggiungi = mnuCopie->addAction(QStringLiteral("Aggiungi 1"));
    mnuAggiungi->setObjectName(QStringLiteral("mnuAggiungi"));
    mnuTogli = mnuCopie->addAction(QStringLiteral("Togli 1"));
    mnuTogli->setObjectName(QStringLiteral("mnuTogli"));

    connect(txtCopie, &QLineEdit::textChanged, this, &SelettoreNumerico::txtCopie_Change);
    connect(vsCopie, &QScrollBar::valueChanged, this, &SelettoreNumerico::vsCopie_Change);
    connect(mnuAggiungi, &QAction::triggered, this, &SelettoreNumerico::mnuAggiungi_Click);
    connect(mnuTogli, &QAction::triggered, this, &SelettoreNumerico::mnuTogli_Click);

    layOut(615, 315, 255);
}

void SelettoreNumerico::layOut(double boxWidth, double height, double spinnerWidth)
{
    platform::place(txtCopie, 0, 0, boxWidth, height);
    platform::place(vsCopie, boxWidth, 0, spinnerWidth, height);
    resize(platform::px(boxWidth + spinnerWidth), platform::px(height));
}

int SelettoreNumerico::value() const
{
    return static_cast<int>(platform::leadingValue(txtCopie->text()));
}

int SelettoreNumerico::spinnerPosition() const { return -vsCopie->value(); }

void SelettoreNumerico::txtCopie_Change()
{
    if (m_restoring)
        return;
    const QString t = txtCopie->text();
    if (!digitsOnly(t)) {
        // Pasted or written text that is not digits is refused as a typed key
        // would be: the box keeps what it held.
        m_restoring = true;
        txtCopie->setText(m_lastValidText);
        m_restoring = false;
        refuseCharacter();
        return;
    }
    m_lastValidText = t;
    const int v = value();
    if (v != 0)
        vsCopie->setValue(-qMin(v, m_bound));
}

void SelettoreNumerico::vsCopie_Change()
{
    // The digits typed stay as they are (and the caret with them) when they
    // already name the spinner's number.
    if (value() == spinnerPosition())
        return;
    txtCopie->setText(QString::number(spinnerPosition()));
}

bool SelettoreNumerico::txtCopie_KeyPress(int keyAscii)
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return false;
    if (keyAscii == 13 && m_enterTarget) {
        m_enterTarget->setFocus();
        return true;
    }
    refuseCharacter();
    return true;
}

void SelettoreNumerico::refuseCharacter()
{
    platform::messageBox(window(), platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione!"),
                         QStringLiteral("Digitare solo caratteri numerici."));
}

void SelettoreNumerico::txtCopie_LostFocus()
{
    if (value() == 0)
        txtCopie->setText(QStringLiteral("1"));
}

void SelettoreNumerico::txtCopie_MouseDown(const QPoint &globalPos) { mnuCopie->popup(globalPos); }

void SelettoreNumerico::mnuAggiungi_Click()
{
    const int v = value();
    int n;
    if (v == 0)
        n = 1;
    else if (v >= m_bound)
        n = m_bound;
    else
        n = v + 1;
    txtCopie->setText(QString::number(n));
}

void SelettoreNumerico::mnuTogli_Click()
{
    const int v = value();
    txtCopie->setText(QString::number(v <= 1 ? 1 : v - 1));
}

bool SelettoreNumerico::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCopie) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                break; // shortcuts (paste included: its text is checked on change)
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return txtCopie_KeyPress(13);
            if (k->key() == Qt::Key_Backspace)
                return txtCopie_KeyPress(8);
            const QString t = k->text();
            if (t.isEmpty() || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab ||
                k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape)
                break; // movement and editing keys type no character
            return txtCopie_KeyPress(t.at(0).unicode());
        }
        case QEvent::FocusOut: {
            // A message box or the pop-up menu taking the focus for a moment
            // is not leaving the box.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                txtCopie_LostFocus();
            break;
        }
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::RightButton) {
                txtCopie_MouseDown(m->globalPosition().toPoint());
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
