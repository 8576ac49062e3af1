/*
 * Plays the photos of the article cards on a timer in a full-screen window. The constructor builds
 * the controls, puts up the opening picture and loads the saved interval and background, but
 * leaves the timer stopped; a click or key on the picture starts it. From then on a tick goes
 * through Timer1_Timer to MostraFotoSuccessiva, which advances m_posizione, reads the card and
 * hands a picture to mostra. m_domanda holds ticks back while a message is open, and closing
 * passes through done, which stops the timer.
 */
#include "articles/frmSlide.h"

#include "articles/ImmaginiFoto.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/ImpostazioniSlide.h"
#include "articles/frmImposta.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/PictureFile.h"
#include "shared/core/Schede.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace articles {

namespace {

// Keeps the application's pointer busy until the end of a scope.
struct Occupato {
    Occupato() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Occupato() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmSlide::frmSlide(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmSlide"));
    setWindowTitle(QStringLiteral(" Bolmeris - Slide Show"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The whole screen even where no window manager maximises it.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(true);
    platform::setBackground(this, Qt::black);

    Picture1 = platform::makeLabel(this, QStringLiteral("Picture1"), QString(), {});
    Picture1->setAutoFillBackground(true);
    platform::setBackground(Picture1, Qt::black);
    Picture1->installEventFilter(this);
    // The keyboard's way to the click: the picture takes the focus first, and
    // Enter or Space on it starts or stops the show.
    Picture1->setFocusPolicy(Qt::TabFocus);

    picImposta = platform::makePanel(Picture1, QStringLiteral("picImposta"), {120, 120, 1785, 405},
                                     Qt::white);
    picImposta->setMouseTracking(true);
    picImposta->installEventFilter(this);
    imgArrow = platform::makeLabel(picImposta, QStringLiteral("imgArrow"), QString(), {120, 150, 135, 120});
    imgArrow->setPixmap(QPixmap::fromImage(immagineFreccia()));
    imgArrow->setCursor(Qt::PointingHandCursor);
    imgArrow->installEventFilter(this);
    // A link: Tab reaches it and Enter or Space opens the settings; the mouse
    // goes through the handlers below, with the design's colours.
    lblImposta = new platform::LinkLabel(QStringLiteral("lblImposta"), QStringLiteral("Impostazioni"), picImposta);
    lblImposta->setFont(platform::arial(10));
    platform::place(lblImposta, 360, 45, 1365, 315);
    connect(static_cast<platform::LinkLabel *>(lblImposta), &platform::LinkLabel::released, this,
            &frmSlide::apriImpostazioni);
    platform::setForeground(lblImposta, platform::bgr(0x000080));
    lblImposta->setCursor(Qt::PointingHandCursor);
    lblImposta->setAccessibleName(QStringLiteral("Impostazioni"));
    // Without tracking, move events arrive only while a button is held, and the underline that
    // eventFilter sets on hover would not appear.
    lblImposta->setMouseTracking(true);
    lblImposta->installEventFilter(this);
    Picture1->setMouseTracking(true);
    setMouseTracking(true);

    lblPosizione = platform::makeLabel(this, QStringLiteral("lblPosizione"), QString(), {});
    lblPosizione->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmSlide::Timer1_Timer);

    mostra(immagineInizioSlide());
    Form_Load();
}

void frmSlide::Form_Load()
{
    const ImpostazioniSlide imp = leggiImpostazioni();
    Timer1->setInterval(imp.intervalloMs);
    platform::setBackground(this, platform::bgr(imp.sfondo));
}

QColor frmSlide::sfondo() const { return palette().color(QPalette::Window); }

// Works during a running show too: setInterval on an active timer restarts its wait, while a
// stopped timer stays stopped. Picture1 keeps its own black background.
void frmSlide::applicaImpostazioni(int intervalloMs, const QColor &colore)
{
    Timer1->setInterval(intervalloMs);
    platform::setBackground(this, colore);
    update();
}

void frmSlide::mostra(const QImage &immagine)
{
    m_immagine = immagine;
    Picture1->setPixmap(QPixmap::fromImage(immagine));
    Picture1->resize(immagine.size());
    centra();
}

void frmSlide::centra()
{
    // A window 1920 wide and a picture 800 wide give x = 560; a picture 2400 wide gives -240,
    // cutting the same amount off both sides.
    Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
}

void frmSlide::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    centra();
}

void frmSlide::Timer1_Timer()
{
    // A message box runs its own event loop, so a tick could arrive while it is open and bring up
    // a second one.
    if (m_domanda)
        return;
    Occupato occupato;
    MostraFotoSuccessiva();
}

void frmSlide::MostraFotoSuccessiva()
{
    Occupato occupato;
    qint64 p = m_posizione + 1;
    const qint64 conta = contaSchede();
    if (conta <= 0) {
        // The show holds still while the message is open.
        Timer1->stop();
        m_domanda = true;
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: operazione non applicabile"),
                             QStringLiteral("L'archivio non contiene nessuna scheda.\r\n\r\n"
                                            "Premere OK per tornare alla schermata di lavoro "
                                            "principale."));
        m_domanda = false;
        mostraPosizione(0);
        close();
        return;
    }
    if (p < 1)
        p = 1;
    // With three cards the ticks show 1, 2 and 3; the fourth gives p = 4 and asks. An answer other
    // than Ok sets the position back to 0, so the next tick shows card 1.
    if (p > conta) {
        Timer1->stop();
        m_domanda = true;
        const platform::Answer a = platform::messageBox(
            this, platform::Icon::None, platform::Buttons::OkCancel,
            QStringLiteral("Slide Show terminato"),
            QStringLiteral("Sono state visualizzate tutte le foto degli articoli in magazzino."
                           "\r\n\r\nPremere OK se si desidera tornare alla schermata di lavoro "
                           "principale.\r\n\r\nPremere Annulla se si vuole ripetere la sequenza."));
        m_domanda = false;
        if (a == platform::Answer::Ok) {
            close();
            return;
        }
        mostraPosizione(0);
        // The window may have been closed while the question was open; restarting then would run
        // the show unseen.
        if (isVisible())
            Timer1->start();
        return;
    }
    mostraPosizione(p);
    ValoriArticolo v;
    QString codice, percorso;
    // A failed read leaves both strings empty, which leads to the not-available picture and a
    // title without a code.
    if (leggiScheda(p, &v)) {
        codice = v.value(campo::CodiceArticolo - 1).trimmed();
        percorso = v.value(campo::FileFoto - 1).trimmed();
    }
    if (percorso.isEmpty()) {
        mostra(immagineNonDisponibile());
    } else {
        // Set beforehand as the fallback: it is what appears if loadPicture leaves img unchanged.
        QImage img = immagineSenzaPercorso();
        platform::loadPicture(percorso, &img);
        mostra(img);
    }
    setWindowTitle(QStringLiteral(" Slide Show - ") + codice);
}

void frmSlide::mostraPosizione(qint64 p)
{
    m_posizione = p;
    lblPosizione->setText(shared::testoPosizione(p));
}

// The first click starts the show; a click with the timer running closes the window. Starting
// shows no photo by itself: the first card appears after one full interval.
void frmSlide::Picture1_Click()
{
    picImposta->hide();
    if (Timer1->isActive()) {
        Timer1->stop();
        close();
        return;
    }
    Timer1->start();
}

void frmSlide::apriImpostazioni()
{
    frmImposta dialogo(this);
    dialogo.applica = [this](int ms, const QColor &c) { applicaImpostazioni(ms, c); };
    platform::execModal(&dialogo);
}

void frmSlide::sottolinea(bool si)
{
    QFont f = lblImposta->font();
    // Moves come in a stream, so the font is set only when the underline really changes.
    if (f.underline() == si)
        return;
    f.setUnderline(si);
    lblImposta->setFont(f);
}

// Takes clicks on the background around the picture. Clicks on the picture are consumed in
// eventFilter; if they also reached this handler, one click could start the show and close it
// again.
void frmSlide::mouseReleaseEvent(QMouseEvent *) { Picture1_Click(); }

bool frmSlide::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == Picture1) {
            const auto *k = static_cast<QKeyEvent *>(event);
            // The keypad's Enter carries KeypadModifier, so that one is masked out; with Ctrl, Alt
            // or Shift held the key goes on to the default handling.
            const bool premuto = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                  k->key() == Qt::Key_Space) &&
                                 !(k->modifiers() & ~Qt::KeypadModifier);
            if (!premuto)
                break;
            // Holding the key down would otherwise start the show and close it on the first
            // repeat; repeats are swallowed.
            if (!k->isAutoRepeat())
                Picture1_Click();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == lblImposta) {
            platform::setForeground(lblImposta, platform::bgr(0x0000FF));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lblImposta) {
            platform::setForeground(lblImposta, platform::bgr(0x000080));
            apriImpostazioni();
            return true;
        }
        if (watched == imgArrow) {
            apriImpostazioni();
            return true;
        }
        if (watched == Picture1) {
            Picture1_Click();
            return true;
        }
        // A click on the panel beside the link is swallowed, so it neither starts nor ends the
        // show.
        if (watched == picImposta)
            return true;
        break;
    case QEvent::MouseMove:
        if (watched == lblImposta)
            sottolinea(true);
        else if (lblImposta->isVisible())
            sottolinea(false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSlide::done(int r)
{
    // QDialog routes accept, reject and the closing of a visible window through done, so stopping
    // here covers them and no tick follows on a closed window.
    Timer1->stop();
    QDialog::done(r);
}

} // namespace articles
