#include "app/DialogoControllo.h"

#include "app/Pictures.h"

#include "app/frmHelpForm.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

using platform::place;

namespace {

QLabel *icona(const QString &name, const QString &tooltip, const QString &meaning,
              QWidget *parent, int size)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    if (!tooltip.isEmpty()) {
        l->setToolTip(tooltip);
        l->setAccessibleName(tooltip.trimmed());
    }
    platform::setPicture(l, meaning, size);
    l->setScaledContents(true);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QPushButton *pulsanteIcona(const QString &name, const QString &tooltip,
                           const QString &meaning, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip.trimmed());
    platform::setPicture(b, meaning, 16);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true); // Enter on the button with the focus presses it
    return b;
}

void placeRect(QWidget *w, const double r[4]) { place(w, r[0], r[1], r[2], r[3]); }

} // namespace

DialogoControllo::DialogoControllo(const TestiControllo &testi, QWidget *parent)
    : platform::Dialog(parent), m_testi(testi)
{
    setObjectName(testi.nomeFinestra);
    setWindowTitle(testi.titolo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xC0C0C0));

    lblIstruzioni = new QLabel(testi.istruzioni, this);
    lblIstruzioni->setObjectName(testi.nomeIstruzioni);
    QFont fv = platform::makeFont(QStringLiteral("Verdana"), 8.25);
    lblIstruzioni->setFont(fv);

    picContainer = new QFrame(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setFrameShape(QFrame::StyledPanel);
    platform::setBackground(picContainer, platform::bgr(0xC0C0C0));

    QWidget *contenitoreCasella = picContainer;
    if (!testi.nomeCornice.isEmpty()) {
        cornice = new QFrame(picContainer);
        cornice->setObjectName(testi.nomeCornice);
        cornice->setFrameShape(QFrame::Panel);
        cornice->setFrameShadow(QFrame::Sunken);
        platform::setBackground(cornice, platform::bgr(0xC0C0C0));
        contenitoreCasella = cornice;
    }

    imgLogo = icona(QStringLiteral("imgLogo"), QString(), QStringLiteral("controlla"),
                    picContainer, 64);
    imgLogo->setCursor(Qt::ArrowCursor);
    imgLogo->setAccessibleName(QStringLiteral("Logo: controlla"));
    imgNuovo = icona(QStringLiteral("imgNuovo"), QStringLiteral(" Nuovo "), QStringLiteral("nuovo"),
                     picContainer, 16);
    imgCopia = icona(QStringLiteral("imgCopia"), QStringLiteral(" Copia "),
                     QStringLiteral("copia"), picContainer, 16);

    casella = new QLineEdit(contenitoreCasella);
    casella->setObjectName(testi.nomeCasella);
    casella->setMaxLength(testi.lunghezza);
    casella->setAlignment(Qt::AlignCenter);
    QFont fc = platform::makeFont(QStringLiteral("Courier New"), 27.75);
    fc.setBold(testi.grassetto);
    casella->setFont(fc);
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    casella->setPalette(p);
    casella->setAccessibleName(testi.titolo);
    lblIstruzioni->setBuddy(casella);
    casella->installEventFilter(this);

    pulsanteControllo = new QPushButton(QStringLiteral("CONTROLLA"), picContainer);
    pulsanteControllo->setObjectName(testi.nomePulsante);
    pulsanteControllo->setToolTip(testi.tooltipPulsante);
    pulsanteControllo->setAccessibleName(QStringLiteral("Controlla"));
    QFont fp(QStringLiteral("Verdana"));
    fp.setPointSize(14);
    fp.setBold(true);
    pulsanteControllo->setFont(fp);
    platform::setPicture(pulsanteControllo, QStringLiteral("controlla"), 32);
    pulsanteControllo->setCursor(Qt::PointingHandCursor);
    pulsanteControllo->setAutoDefault(true);
    pulsanteControllo->setEnabled(false);

    cmdGuida = pulsanteIcona(QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                             QStringLiteral("aiuto"), this);
    cmdChiudi = pulsanteIcona(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                              QStringLiteral("chiudi"), this);

    for (QWidget *w : {static_cast<QWidget *>(imgLogo), static_cast<QWidget *>(imgNuovo),
                       static_cast<QWidget *>(imgCopia)})
        w->installEventFilter(this);

    connect(casella, &QLineEdit::textChanged, this, [this] { casella_Change(); });
    connect(pulsanteControllo, &QPushButton::clicked, this, [this] { eseguiControllo(); });
    connect(cmdGuida, &QPushButton::clicked, this, &DialogoControllo::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &DialogoControllo::cmdChiudi_Click);
}

void DialogoControllo::disponi(double larghezza, double altezza, double istrLeft, double istrTop,
                               const double container[4], const double logo[4],
                               const double nuovo[4], const double copia[4],
                               const double rCornice[4], const double box[4],
                               const double pulsante[4], double guidaLeft, double chiudiLeft,
                               double pulsantiTop)
{
    setFixedSize(platform::px(larghezza), platform::px(altezza));
    lblIstruzioni->adjustSize();
    place(lblIstruzioni, istrLeft, istrTop);
    placeRect(picContainer, container);
    placeRect(imgLogo, logo);
    imgLogo->setPixmap(app::checkBadge(imgLogo->width(), imgLogo->height(),
                                            windowTitle().remove(QStringLiteral("Controllo "))));
    placeRect(imgNuovo, nuovo);
    placeRect(imgCopia, copia);
    if (cornice)
        placeRect(cornice, rCornice);
    placeRect(casella, box);
    placeRect(pulsanteControllo, pulsante);
    place(cmdGuida, guidaLeft, pulsantiTop, 375, 375);
    place(cmdChiudi, chiudiLeft, pulsantiTop, 375, 375);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void DialogoControllo::casella_Change()
{
    pulsanteControllo->setEnabled(!casella->text().trimmed().isEmpty());
}

void DialogoControllo::casella_GotFocus()
{
    // After the box's own focus handling, which may place the caret.
    QTimer::singleShot(0, casella, [c = casella] { c->selectAll(); });
}

void DialogoControllo::messaggio(platform::Icon icon, const QString &titolo, const QString &testo)
{
    platform::messageBox(this, icon, platform::Buttons::Ok, titolo, testo);
}

void DialogoControllo::tornaAllaCasella() { casella->setFocus(); }

void DialogoControllo::imgCopia_Click()
{
    const QString testo = casella->text().trimmed();
    if (testo.isEmpty()) {
        messaggio(platform::Icon::Information, QStringLiteral("Operazione non applicabile"),
                  m_testi.copiaVuota);
        return;
    }
    // Success is reported only when the clipboard really holds the number.
    if (!platform::setClipboardText(testo)) {
        messaggio(platform::Icon::Critical, QStringLiteral("Copia non riuscita"),
                  QStringLiteral("Impossibile copiare negli Appunti il numero corrente: gli "
                                 "Appunti non sono disponibili in questo momento."));
        return;
    }
    messaggio(platform::Icon::Information, QStringLiteral("Copia effettuata"), m_testi.copiaFatta);
}

void DialogoControllo::imgNuovo_Click()
{
    casella->clear();
    casella->setFocus();
}

void DialogoControllo::imgLogo_Click()
{
    if (pulsanteControllo->isEnabled())
        eseguiControllo();
}

void DialogoControllo::cmdGuida_Click()
{
    frmHelpForm::showTopic(this, m_testi.titoloGuida, paragrafiGuida());
}

void DialogoControllo::cmdChiudi_Click() { reject(); }

bool DialogoControllo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == casella) {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter checks even while the button is disabled (empty box).
                eseguiControllo();
                return true;
            }
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            if (k->key() == Qt::Key_Backspace)
                return false;
            const QString t = k->text();
            if (t.isEmpty() || !t.at(0).isPrint())
                return false; // movement and editing keys type no character
            const int tasto = t.at(0).unicode();
            const int nuovo = casella_KeyPress(tasto);
            if (nuovo == tasto)
                return false;
            if (nuovo != 0)
                casella->insert(QString(QChar(nuovo)));
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            m_uscitaConFinestra = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            // Back from a message box the caret stays where it was, so that a
            // missing character can be typed after the others.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            const bool ritorno = m_uscitaConFinestra &&
                                 (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason);
            m_uscitaConFinestra = false;
            if (!ritorno)
                casella_GotFocus();
            return false;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == imgCopia || watched == imgNuovo || watched == imgLogo)) {
        auto *m = static_cast<QMouseEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        const bool click = m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint());
        if (watched == imgLogo) {
            if (click)
                imgLogo_Click();
            return true;
        }
        if (click || m_testi.iconeSuRilascio) {
            if (watched == imgCopia)
                imgCopia_Click();
            else
                imgNuovo_Click();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
