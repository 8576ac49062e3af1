/*
 * Asks for the access password and shows the main menu when it is right. The constructor builds
 * the window and reads the scrambled password into m_pwDark; if that fails the program ends. After
 * that, control comes from the event filter, the button, the link and the timer. A try runs
 * through cmdAccedi_Click, which decodes m_pwDark with the typed text and compares the result with
 * that same text. A right password or the change link closes the window, which then deletes
 * itself, so it must be created with new.
 */
#include "app/frmPassword.h"

#include "app/core/PasswordStore.h"
#include "app/Pictures.h"
#include "app/frmCambiaPW.h"
#include "app/frmHelpForm.h"
#include "app/frmVardelio.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/FixedDialog.h"
#include "platform/Forms.h"
#include "platform/Shell.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Profile.h"
#include "platform/ShowWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::place;

QString frmPassword::helpTitle() { return QStringLiteral("Gestione della password di accesso"); }

// The strings go to frmHelpForm::showTopic in this order. The first-access password is spelt out
// both here and in the text of cmdInfo, so a change to it must be made in both places.
QStringList frmPassword::helpParagraphs()
{
    return {
        QStringLiteral("Come ricordato da un documento Microsoft dell'aprile 2004, dal 1° gennaio 2004 "
                       "è in vigore il Codice in materia di protezione dei dati personali (Decreto "
                       "legislativo n. 196 del 30/6/2003), che sostituisce tutte le precedenti "
                       "disposizioni in materia di privacy."),
        QStringLiteral("Tutte le aziende sono tenute ad adeguarsi. Il codice prevede misure minime di "
                       "sicurezza: ad esempio, ogni incaricato che accede ai dati deve essere "
                       "riconosciuto tramite un codice identificativo e una password di almeno otto "
                       "caratteri, modificabile al primo collegamento e non facilmente riconducibile "
                       "al suo titolare."),
        QStringLiteral("Bolmeris protegge l'accesso al programma con una password che l'utente può "
                       "cambiare. Tale password deve essere costituita da almeno otto caratteri e può "
                       "essere cambiata tutte le volte che si vuole. Per il primo accesso al "
                       "programma, bisogna utilizzare la parola chiave \"pralinoverdeba\" (senza "
                       "virgolette)."),
        QStringLiteral("La migliore protezione dei propri dati resta comunque affidata alla sicurezza "
                       "delle versioni più recenti del sistema operativo, che consentono "
                       "un'autenticazione non superabile da estranei e una rete sicura e affidabile."),
    };
}

// Only tells the user and ends nothing itself. The text announces the end of the program, so the
// caller must bring it about, as the constructor does after readStore returns false.
void frmPassword::reportMissingStore(QWidget *parent)
{
    platform::messageBox(
        parent, platform::Icon::Critical, platform::Buttons::Ok,
        QStringLiteral("Programma non installato correttamente"),
        QStringLiteral("Alcuni file necessari al funzionamento del software risultano danneggiati o "
                       "mancanti.\r\n\r\n"
                       "Si consiglia di disinstallare il software e procedere nuovamente alla sua "
                       "installazione.\r\n\r\n"
                       "Se il problema persiste, contattare l'autore.\r\n\r\n"
                       "Il programma verrà ora terminato."));
}

// Order matters: picContainer must exist before costruisciAccesso() fills it, and txtPW and Timer1
// before the last lines use them. A failed read returns early, so loaded() stays false and Timer1
// never starts.
frmPassword::frmPassword(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setUpFixedWindow(this, {QStringLiteral("frmPassword"),
                                      QStringLiteral("Bolmeris - Accesso al programma"), 6225, 4920,
                                      QColor(192, 192, 192), platform::kTitleAndCloseFlags, std::nullopt,
                                      true});
    // Without tracking, Qt sends mouse moves only while a button is held, and the link could not
    // turn back to navy as the pointer passes by.
    setMouseTracking(true);

    cmdLogo = platform::makeLabel(this, QStringLiteral("cmdLogo"), QString(), {90, 90, 6045, 840});
    cmdLogo->setPixmap(app::banner(cmdLogo->width(), cmdLogo->height()));

    cmdInfo = platform::makeParagraph(this, QStringLiteral("cmdInfo"), QString(), {90, 1005, 6045, 1590});
    platform::setBackground(cmdInfo, Qt::white);
    cmdInfo->setMargin(8);
    cmdInfo->setTextFormat(Qt::RichText);
    cmdInfo->setText(QStringLiteral(
        "<p style='font-family:Verdana; font-size:8pt'>L'accesso al programma può essere protetto da "
        "una password scelta dall'utente.</p>"
        "<p style='font-family:Verdana; font-size:8pt'><b><span style='color:#c00000'>Attenzione:"
        "</span></b> al primo accesso dopo ogni installazione si utilizza la password predefinita "
        "<b>pralinoverdeba</b>, da digitare senza le virgolette.</p>"));

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {90, 2670, 6045, 2160}, Qt::white);
    picContainer->setMouseTracking(true);
    picContainer->installEventFilter(this);

    costruisciAccesso();

    lblConta = platform::makeLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"), {});
    lblConta->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmPassword::Timer1_Timer);

    // Form_Load: read the store; without it the program cannot go on.
    if (!readStore(this, &m_pwDark)) {
        close();
        platform::endProgram();
        return;
    }
    m_loaded = true;
    Timer1->start();
    // The window is not shown yet; Qt remembers this child and gives it the focus when the window
    // becomes active.
    txtPW->setFocus();
}

// Refuses in two stages, each with its own message: an unusable file before any read, then a text
// that is blank once trimmed. In the first case *dark is left as it was, in the second it already
// holds the blank text. On success the text is handed back untrimmed and still scrambled.
bool frmPassword::readStore(QWidget *parent, QString *dark)
{
    // Looked at before it is read: a pipe or a folder at the store's name, a
    // file longer than any settings file, or one whose text the program
    // cannot read (Unicode, lines ended by a CR alone), is named to the
    // user, never waited on nor read.
    const QString why = platform::profileUnusable(app::passwordStorePath());
    if (!why.isEmpty()) {
        platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::notAFileTitle(),
                             why + QStringLiteral("\r\n\r\nIl programma verrà ora terminato."));
        return false;
    }
    *dark = app::readPasswordStore();
    if (dark->trimmed().isEmpty()) {
        reportMissingStore(parent);
        return false;
    }
    return true;
}

// The check needs no plain copy of the password, because the typed text serves as the key. If its
// prepared form is P, the window opens when DecodificaPassword(P, m_pwDark) gives back P.
void frmPassword::cmdAccedi_Click()
{
    // Emptied before the try and again after the comparison, so the decoded text stays in the
    // member only while it is needed.
    m_pwClear.clear();
    if (txtPW->text().trimmed().isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Accesso negato"),
                             QStringLiteral("Non è stata immessa nessuna password."));
        txtPW->setFocus();
        return;
    }
    // The box itself takes the prepared form, because the decoding and the comparison below both
    // read it from there.
    txtPW->setText(app::preparePassword(txtPW->text()));
    if (m_pwClear.isEmpty() && !txtPW->text().isEmpty())
        m_pwClear = app::DecodificaPassword(txtPW->text(), m_pwDark);
    const bool right = txtPW->text() == m_pwClear;
    m_pwClear.clear();
    if (right) {
        // The menu comes up before this window closes: by Qt's default, closing the last visible
        // window quits the application.
        showMainMenu();
        close();
        return;
    }
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Accesso negato"), QStringLiteral("Password errata."));
    // Clearing fires txtPW_Change, which disables cmdAccedi until something is typed again.
    txtPW->clear();
    txtPW->setFocus();
}

void frmPassword::txtPW_Change() { cmdAccedi->setEnabled(!txtPW->text().trimmed().isEmpty()); }

// Runs every 100 ms. The first tick shows picGuida2, the second picGuida, and so on, so the tenth
// ends on picGuida with m_conta at 10. The eleventh stops the timer, about 1.1 seconds after the
// start, and settles on picGuida.
void frmPassword::Timer1_Timer()
{
    // The two pictures of the help mark take turns; the keyboard focus, when
    // one of them has it, goes with the one shown.
    const bool focused = picGuida->hasFocus() || picGuida2->hasFocus();
    // The new picture takes the focus before the old one is hidden, because Qt passes the focus to
    // another widget when its holder is hidden.
    auto mostra = [&](platform::PictureButton *shown, platform::PictureButton *hidden) {
        platform::showWindow(shown);
        if (focused)
            shown->setFocus(Qt::OtherFocusReason);
        hidden->hide();
    };
    if (m_conta >= 10) {
        Timer1->stop();
        mostra(picGuida, picGuida2);
        return;
    }
    // isHidden() tells a widget's own hidden state, not whether it is on screen, so the turns keep
    // going even while the window is not visible.
    if (picGuida2->isHidden())
        mostra(picGuida2, picGuida);
    else if (picGuida->isHidden())
        mostra(picGuida, picGuida2);
    ++m_conta;
    lblConta->setText(QString::number(m_conta));
}

void frmPassword::picGuida_MouseUp() { frmHelpForm::showTopic(this, helpTitle(), helpParagraphs()); }

// The change window gets no parent: a child would be destroyed together with this window, which
// closes here whether or not the other one loaded.
void frmPassword::lblCambia_MouseUp()
{
    auto *change = new frmCambiaPW;
    if (change->loaded())
        platform::showWindow(change);
    close();
}

// The panel where the password is typed: caption, box, button, link and help.
void frmPassword::costruisciAccesso()
{
    lblInfo = platform::makeLabel(picContainer, QStringLiteral("lblInfo"),
                                  QStringLiteral("Immettere la password di accesso nella casella sottostante."),
                                  {180, 135, 5700, 300}, platform::makeFont(QStringLiteral("Verdana"), 8.25));

    imgTitle04 = platform::makePictureLabel(picContainer, QStringLiteral("imgTitle04"), QStringLiteral("password"),
                                            platform::px(480), {180, 540, 480, 480});

    txtPW = platform::makeLineEdit(picContainer, QStringLiteral("txtPW"), 32767, {810, 600, 3300, 360},
                                   QStringLiteral("Password di accesso"));
    txtPW->setEchoMode(QLineEdit::Password);
    lblInfo->setBuddy(txtPW);
    txtPW->installEventFilter(this);
    platform::paintOnFocus(txtPW, Qt::white);
    connect(txtPW, &QLineEdit::textChanged, this, &frmPassword::txtPW_Change);

    cmdAccedi = platform::makeButton(picContainer, QStringLiteral("cmdAccedi"), QStringLiteral("Entra"),
                                     {4275, 570, 1530, 420}, platform::makeFont(QStringLiteral("Arial"), 9));
    cmdAccedi->setCursor(Qt::PointingHandCursor);
    // The empty box has sent no textChanged yet, so the button is disabled by hand; txtPW_Change
    // takes over from the first edit.
    cmdAccedi->setEnabled(false);
    connect(cmdAccedi, &QPushButton::clicked, this, &frmPassword::cmdAccedi_Click);

    lblCambia = new platform::LinkLabel(QStringLiteral("lblCambia"), QStringLiteral("Cambia password"),
                                        picContainer);
    QFont linkFont = platform::makeFont(QStringLiteral("Verdana"), 9.75);
    linkFont.setUnderline(true);
    lblCambia->setFont(linkFont);
    lblCambia->setMouseTracking(true);
    lblCambia->installEventFilter(this);
    place(lblCambia, 810, 1350);
    lblCambia->adjustSize();
    connect(lblCambia, &platform::LinkLabel::released, this, &frmPassword::lblCambia_MouseUp);

    picGuida = new platform::PictureButton(QStringLiteral("picGuida"), QStringLiteral(" Guida "),
                                           picContainer);
    picGuida->setPixmap(app::questionMark(QColor(128, 0, 128), QColor(192, 192, 192), 2));
    picGuida->setDesignPlace(5550, 1350);
    picGuida->resize(picGuida->pixmap().deviceIndependentSize().toSize());
    picGuida2 = new platform::PictureButton(QStringLiteral("picGuida2"), QStringLiteral(" Guida "),
                                            picContainer);
    picGuida2->setPixmap(app::questionMark(QColor(255, 255, 128), QColor(192, 192, 192), 2));
    picGuida2->setDesignPlace(5550, 1350);
    picGuida2->resize(picGuida2->pixmap().deviceIndependentSize().toSize());
    picGuida2->hide();
    // Either picture may be the one showing when the mouse is released, so both lead to the same
    // slot.
    connect(picGuida, &platform::PictureButton::released, this, &frmPassword::picGuida_MouseUp);
    connect(picGuida2, &platform::PictureButton::released, this, &frmPassword::picGuida_MouseUp);
}

// Mouse moves come in quick succession, so the colour is set only when it differs from the current
// one.
void frmPassword::setLinkColour(const QColor &c)
{
    if (lblCambia->palette().color(QPalette::WindowText) != c)
        platform::setForeground(lblCambia, c);
}

void frmPassword::mouseMoveEvent(QMouseEvent *e)
{
    setLinkColour(platform::kNavy);
    QWidget::mouseMoveEvent(e);
}

// Both Enter keys are swallowed in the password box, even when it holds only blanks, so a blank
// entry from the keyboard brings no message. Mouse moves only recolour the link and then go on to
// their normal handling.
bool frmPassword::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtPW && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!txtPW->text().trimmed().isEmpty())
                cmdAccedi_Click();
            return true;
        }
    } else if (e->type() == QEvent::MouseMove) {
        if (o == lblCambia)
            setLinkColour(platform::kDarkRed);
        else if (o == picContainer)
            setLinkColour(platform::kNavy);
    }
    return QWidget::eventFilter(o, e);
}
