/*
 * Builds and runs a fixed-size dialog where the user types a number and has it checked, with
 * texts, names and positions taken from a TestiControllo so that one layout serves several checks.
 * The constructor creates the controls, installs the event filter and connects the signals. From
 * then on input arrives by two routes: button signals, and the filter, which handles the box's
 * keys and focus changes and the mouse releases on the three pictures. Both routes end in the same
 * handlers. The check button's enabled state follows the box's text and also decides whether the
 * logo responds.
 */
#include "app/DialogoControllo.h"

#include "app/Pictures.h"

#include "app/frmHelpForm.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Twips;

// The clear and copy icons: Tab reaches them and Enter or Space presses
// them; the mouse keeps each dialog's own rule (the event filter). They do
// not move when pressed.
platform::PictureButton *iconaTasto(QWidget *parent, const QString &name, const QString &tooltip,
                                    const QString &meaning, Twips at)
{
    platform::PictureButton *b = platform::makePictureButton(parent, name, tooltip, meaning, 16, at);
    b->setMovesWhenPressed(false);
    b->setScaledContents(true);
    return b;
}

// A free function of the texts alone, because the FixedDialog base is constructed before m_testi
// exists.
platform::FixedWindowDesign finestra(const TestiControllo &t)
{
    return {t.nomeFinestra, t.titolo,           t.posto.larghezza,
            t.posto.altezza, platform::bgr(0xC0C0C0), platform::kFixedDialogFlags,
            std::nullopt,   true};
}

} // namespace

DialogoControllo::DialogoControllo(const TestiControllo &testi, QWidget *parent)
    : platform::FixedDialog(finestra(testi), parent), m_testi(testi)
{
    const DisposizioneControllo &d = testi.posto;
    const QColor grigio = platform::bgr(0xC0C0C0);
    lblIstruzioni = platform::makeLabel(this, testi.nomeIstruzioni, testi.istruzioni, d.istruzioni,
                                        platform::makeFont(QStringLiteral("Verdana")));
    lblIstruzioni->adjustSize();

    picContainer = platform::makeColouredFrame(this, QStringLiteral("picContainer"), d.contenitore,
                                               grigio, false);
    picContainer->setFrameShape(QFrame::StyledPanel);

    QWidget *contenitoreCasella = picContainer;
    // The inner frame is optional: with an empty name the box sits directly in picContainer and
    // this constructor leaves cornice unassigned. d.casella is therefore relative to whichever of
    // the two is the parent.
    if (!testi.nomeCornice.isEmpty()) {
        cornice = platform::makeColouredFrame(picContainer, testi.nomeCornice, d.cornice, grigio);
        contenitoreCasella = cornice;
    }

    imgLogo = platform::makeLabel(picContainer, QStringLiteral("imgLogo"), QString(), d.logo);
    imgLogo->setScaledContents(true);
    imgLogo->setAccessibleName(QStringLiteral("Logo: controlla"));
    // The badge carries the title without its prefix: "Controllo Codice" would give "Codice".
    imgLogo->setPixmap(app::checkBadge(imgLogo->width(), imgLogo->height(),
                                            QString(testi.titolo).remove(QStringLiteral("Controllo "))));
    platform::PictureButton *nuovo = iconaTasto(picContainer, QStringLiteral("imgNuovo"),
                                                QStringLiteral(" Nuovo "), QStringLiteral("nuovo"), d.nuovo);
    platform::PictureButton *copia = iconaTasto(picContainer, QStringLiteral("imgCopia"),
                                                QStringLiteral(" Copia "), QStringLiteral("copia"), d.copia);
    imgNuovo = nuovo;
    imgCopia = copia;

    casella = platform::makeLineEdit(
        contenitoreCasella, testi.nomeCasella, testi.lunghezza, d.casella, testi.titolo,
        platform::makeFont(QStringLiteral("Courier New"), 27.75, testi.grassetto));
    casella->setAlignment(Qt::AlignCenter);
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    casella->setPalette(p);
    lblIstruzioni->setBuddy(casella);
    casella->installEventFilter(this);

    pulsanteControllo = platform::makeIconButton(picContainer, testi.nomePulsante, QStringLiteral("CONTROLLA"),
                                                 testi.tooltipPulsante, QStringLiteral("controlla"), 32,
                                                 d.pulsante, platform::verdana(14, true));
    pulsanteControllo->setAccessibleName(QStringLiteral("Controlla"));
    // Set by hand because the box starts empty and no textChanged has been emitted yet;
    // casella_Change() takes over from the first edit.
    pulsanteControllo->setEnabled(false);

    cmdGuida = platform::makeIconButton(this, QStringLiteral("cmdGuida"), QString(), QStringLiteral(" Guida "),
                                        QStringLiteral("aiuto"), 16, {d.guidaLeft, d.pulsantiTop, 375, 375});
    cmdChiudi = platform::makeIconButton(this, QStringLiteral("cmdChiudi"), QString(), QStringLiteral(" Chiudi "),
                                         QStringLiteral("chiudi"), 16, {d.chiudiLeft, d.pulsantiTop, 375, 375});

    // The filter sees the mouse releases on these three before the widgets do. The logo has no
    // signal connected below, so the filter is its only way to start a check.
    for (QWidget *w : {static_cast<QWidget *>(imgLogo), static_cast<QWidget *>(imgNuovo),
                       static_cast<QWidget *>(imgCopia)})
        w->installEventFilter(this);

    connect(casella, &QLineEdit::textChanged, this, [this] { casella_Change(); });
    connect(pulsanteControllo, &QPushButton::clicked, this, [this] { eseguiControllo(); });
    connect(cmdGuida, &QPushButton::clicked, this, &DialogoControllo::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &DialogoControllo::cmdChiudi_Click);
    connect(nuovo, &platform::PictureButton::released, this, &DialogoControllo::imgNuovo_Click);
    connect(copia, &platform::PictureButton::released, this, &DialogoControllo::imgCopia_Click);

    // The dialog opens in its box; Tab goes on to the check, help and close,
    // then to the two icons above the box and back.
    platform::setTabChain({casella, pulsanteControllo, cmdGuida, cmdChiudi, imgNuovo, imgCopia, casella});
    casella->setFocus();
}

void DialogoControllo::casella_Change()
{
    // Blanks alone do not count as a number, so a box holding only spaces keeps the button
    // disabled.
    pulsanteControllo->setEnabled(!casella->text().trimmed().isEmpty());
}

// The box is the timer's context object, so the pending selection is dropped if the box is
// destroyed first.
void DialogoControllo::casella_GotFocus()
{
    // After the box's own focus handling, which may place the caret.
    QTimer::singleShot(0, casella, [c = casella] { c->selectAll(); });
}

void DialogoControllo::messaggio(platform::Icon icon, const QString &titolo, const QString &testo)
{
    platform::messageBox(this, icon, platform::Buttons::Ok, titolo, testo);
}

// A box that gains the focus this way has its text selected by the filter; one that already has it
// receives no event and keeps its caret.
void DialogoControllo::tornaAllaCasella() { casella->setFocus(); }

void DialogoControllo::imgCopia_Click()
{
    // Outer blanks are left out of the copy: " 123 " reaches the clipboard as "123".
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
    // Clearing emits textChanged when there was text, which disables the check button through
    // casella_Change().
    casella->clear();
    casella->setFocus();
}

void DialogoControllo::imgLogo_Click()
{
    // The logo works as a second check button but, unlike Enter, does nothing while the box is
    // blank.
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
                // Consumed here, since a line edit passes Enter on and QDialog would then press
                // its default button.
                return true;
            }
            // Alt with a letter still carries that letter as its text, so without this test a
            // shortcut would be handled as typing. Shift is not in the mask, so capitals go on to
            // casella_KeyPress().
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            if (k->key() == Qt::Key_Backspace)
                return false;
            const QString t = k->text();
            if (t.isEmpty() || !t.at(0).isPrint())
                return false; // movement and editing keys type no character
            const int tasto = t.at(0).unicode();
            // casella_KeyPress() answers with a character code: the same code lets the box type
            // the key itself, 0 drops it, and another code is inserted instead. If 97 ("a") came
            // back as 65, "A" would be inserted and the original key consumed.
            const int nuovo = casella_KeyPress(tasto);
            if (nuovo == tasto)
                return false;
            if (nuovo != 0)
                casella->insert(QString(QChar(nuovo)));
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            // Remembers whether the focus left because another window or a popup took it, as a
            // message box does, rather than by Tab or a click elsewhere in the dialog.
            m_uscitaConFinestra = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            // Back from a message box the caret stays where it was, so that a
            // missing character can be typed after the others.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            // Both the leaving and the coming back must be due to a window or popup. After leaving
            // by Tab the flag is false, so the next entry selects the whole text.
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
        // Qt sends the release to the widget that was pressed even if the pointer has moved off
        // it, so the position is tested too.
        const bool click = m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint());
        if (watched == imgLogo) {
            if (click)
                imgLogo_Click();
            return true;
        }
        // With iconeSuRilascio set, a release of any button counts, even outside the icon:
        // pressing on copy, dragging away and letting go still copies.
        if (click || m_testi.iconeSuRilascio) {
            if (watched == imgCopia)
                imgCopia_Click();
            else
                imgNuovo_Click();
        }
        // The icon must not see this release: its released signal is connected to the same
        // handler, which could then run twice for one click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
