/*
 * Shows the product box with two contacts, a web site and a mail address, each made of an icon and
 * a text that behave as one link. Mouse events of the widgets pass through eventFilter, which
 * picks a handler by widget: a move recolours the links, a release opens the target. The colour
 * last given to each link is kept in m_coloreWeb and m_coloreEmail, so repeated moves cost no
 * repaint. The mail link closes the box and opens the composer; the web link leaves it open.
 */
#include "app/frmInfoFatture.h"

#include "app/frmEmail.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Shell.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <exception>

using platform::place;

namespace {

// The digits are in blue, green, red order, so the low byte FF is full red.
const QColor kRosso = platform::bgr(0x0000FF);

// A caption drawn as a link: underlined, black until the pointer comes over it.
QLabel *collegamento(const QString &name, const QString &text, QWidget *parent)
{
    // The label is made without position or size; the caller runs adjustSize and then places it.
    QFont f = platform::verdana(9.75);
    f.setUnderline(true);
    QLabel *l = platform::makeLabel(parent, name, text, {}, f);
    l->setAccessibleName(text);
    platform::setForeground(l, Qt::black);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Read both by the visible link and by the composer, so the address is changed in one place. The
// web link differs: its label holds a shorter text of its own, which has to be changed along with
// indirizzoWeb.
QString frmInfoFatture::indirizzoEmail() { return QStringLiteral("info@bolmeris.it"); }
QString frmInfoFatture::indirizzoWeb() { return QStringLiteral("https://www.bolmeris.it/"); }

frmInfoFatture::frmInfoFatture(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmInfoFatture"), QStringLiteral("Bolmeris 3.0"), 7425, 7695,
                             platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, std::nullopt, true},
                            parent)
{
    setMouseTracking(true);

    imgStemma = platform::makeColouredFrame(this, QStringLiteral("imgStemma"), {120, 90, 7170, 7455},
                                            platform::bgr(0xC0C0C0), false);
    imgStemma->setFrameShape(QFrame::StyledPanel);

    // The program's name standing upright, where the narrow title picture goes.
    cmdLogo = platform::makeLabel(imgStemma, QStringLiteral("cmdLogo"), QStringLiteral("B\nO\nL\nM\nE\nR\nI\nS"),
                                  {90, 60, 1215, 4005},
                                  platform::makeFont(QStringLiteral("Times New Roman"), 16, true));
    cmdLogo->setEnabled(false);
    cmdLogo->setAlignment(Qt::AlignCenter);
    platform::setBackground(cmdLogo, Qt::white);

    cmdFoto = platform::makePictureLabel(imgStemma, QStringLiteral("cmdFoto"), QStringLiteral("programma"), 96,
                                         {90, 4170, 2385, 3135});
    cmdFoto->setEnabled(false);
    platform::setBackground(cmdFoto, Qt::white);

    const QFont fv = platform::verdana(8.25);
    // The paragraph is written as rich text, so line breaks are br tags. The label needs no
    // member: eventFilter recognises it through its parent.
    QLabel *lblTitolo = platform::makeParagraph(imgStemma, QStringLiteral("lblTitolo"), QStringLiteral(
        "<b>Bolmeris 3.0</b><br><br>Fatturazione con ritenuta d'acconto per liberi "
        "professionisti e piccole imprese.<br><br>Archivi annuali delle fatture, anagrafica "
        "clienti, magazzino, riepiloghi IVA e stampa delle fatture su un foglio A4."),
                            {1500, 150, 5500, 4800}, fv);

    fraConnect = platform::makeFrame(imgStemma, QStringLiteral("fraConnect"),
                                     QStringLiteral("Recapiti dell'autore:"), {2550, 5280, 4485, 1500});
    fraConnect->setFont(fv);
    platform::setForeground(fraConnect, platform::kNavy);

    imgWeb = platform::makePictureLabel(fraConnect, QStringLiteral("imgWeb"), QStringLiteral("web"), 32,
                                        {180, 270, 480, 480}, QStringLiteral(" Visita sito Web "));
    imgWeb->setCursor(Qt::PointingHandCursor);
    lblSitoWeb = collegamento(QStringLiteral("lblSitoWeb"), QStringLiteral("www.bolmeris.it"), fraConnect);
    lblSitoWeb->adjustSize();
    place(lblSitoWeb, 1035, 405);
    imgEmail = platform::makePictureLabel(fraConnect, QStringLiteral("imgEmail"), QStringLiteral("email"), 32,
                                          {225, 810, 480, 480}, QStringLiteral(" Invia e-mail "));
    imgEmail->setCursor(Qt::PointingHandCursor);
    lblEmail = collegamento(QStringLiteral("lblEmail"), indirizzoEmail(), fraConnect);
    lblEmail->adjustSize();
    place(lblEmail, 1035, 945);

    cmdChiudi = platform::makeButton(imgStemma, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
                                     {5490, 6930, 1545, 375}, fv);
    cmdChiudi->setCursor(Qt::PointingHandCursor);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmInfoFatture::cmdChiudi_Click);

    // Runs last, when the widgets exist. Tracking is set on each one because children do not
    // inherit it, and without it Qt sends moves just while a button is held, so hovering would
    // colour nothing. The casts give the list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(imgStemma),
                       static_cast<QWidget *>(fraConnect), static_cast<QWidget *>(cmdChiudi),
                       static_cast<QWidget *>(imgEmail), static_cast<QWidget *>(lblEmail),
                       static_cast<QWidget *>(imgWeb), static_cast<QWidget *>(lblSitoWeb),
                       static_cast<QWidget *>(lblTitolo)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool frmInfoFatture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The second test takes the panel and those of its children that have no branch of their
        // own. A move over lblTitolo ends there: its parent is imgStemma and it is neither the
        // button nor the frame. The icons and links are children of fraConnect, so they pass on to
        // their own tests.
        if (watched == this)
            Form_MouseMove();
        else if (watched == imgStemma ||
                 (watched->parent() == imgStemma && watched != cmdChiudi && watched != fraConnect))
            imgStemma_MouseMove();
        else if (watched == fraConnect)
            fraConnect_MouseMove();
        else if (watched == cmdChiudi)
            cmdChiudi_MouseMove();
        else if (watched == imgEmail)
            imgEmail_MouseMove();
        else if (watched == lblEmail)
            lblEmail_MouseMove();
        else if (watched == imgWeb)
            imgWeb_MouseMove();
        else if (watched == lblSitoWeb)
            lblSitoWeb_MouseMove();
        else
            return QDialog::eventFilter(watched, event);
        // The move belongs to the control under the pointer (with a mouse
        // button held too): it must not go on to the panel behind it, whose
        // handler would reset the colours. A pressed "Chiudi" still follows the
        // pointer itself.
        const bool premuto = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
        // With no button held, a move over "Chiudi" stops here; with one held it goes on, so the
        // button can show itself raised when the pointer leaves it. Moves over the dialog itself
        // also go on.
        if (watched != this && !(watched == cmdChiudi && premuto))
            return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Labels have no click signal, so the release acts as the click. Returning true keeps it
        // from going on to the frame behind.
        if (watched == imgEmail) {
            imgEmail_MouseUp();
            return true;
        }
        if (watched == lblEmail) {
            lblEmail_MouseUp();
            return true;
        }
        if (watched == imgWeb) {
            imgWeb_MouseUp();
            return true;
        }
        if (watched == lblSitoWeb) {
            lblSitoWeb_MouseUp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The colour pointed to by corrente must be the one kept for this same label. While the pointer
// crosses the web icon, the first move sets red and the following ones return at the comparison.
// Colouring a link without going through here would leave the stored value out of step, and a
// later call could be skipped.
void frmInfoFatture::coloraLink(QLabel *label, QColor *corrente, const QColor &colore)
{
    // Only a real change repaints the label.
    if (*corrente == colore)
        return;
    *corrente = colore;
    platform::setForeground(label, colore);
}

// Puts both links back to black; the panels call it when the pointer is over them and not over a
// link.
void frmInfoFatture::RipristinaColoriLink()
{
    coloraLink(lblSitoWeb, &m_coloreWeb, Qt::black);
    coloraLink(lblEmail, &m_coloreEmail, Qt::black);
}

void frmInfoFatture::Form_MouseMove() { RipristinaColoriLink(); }
void frmInfoFatture::imgStemma_MouseMove() { RipristinaColoriLink(); }
void frmInfoFatture::fraConnect_MouseMove() { RipristinaColoriLink(); }
void frmInfoFatture::cmdChiudi_MouseMove() { coloraLink(lblSitoWeb, &m_coloreWeb, Qt::black); }

void frmInfoFatture::imgEmail_MouseMove()
{
    // Sets one link red and the other black in the same step, so at most one is red even when the
    // pointer jumps from one icon to the other without touching the panel.
    coloraLink(lblEmail, &m_coloreEmail, kRosso);
    coloraLink(lblSitoWeb, &m_coloreWeb, Qt::black);
}

// Icon and text share one handler, so hovering over either lights the text.
void frmInfoFatture::lblEmail_MouseMove() { imgEmail_MouseMove(); }

void frmInfoFatture::imgWeb_MouseMove()
{
    coloraLink(lblSitoWeb, &m_coloreWeb, kRosso);
    coloraLink(lblEmail, &m_coloreEmail, Qt::black);
}

void frmInfoFatture::lblSitoWeb_MouseMove() { imgWeb_MouseMove(); }

void frmInfoFatture::cmdChiudi_Click() { close(); }

// Both halves of a contact run the same action, the icon and the text alike.
void frmInfoFatture::imgEmail_MouseUp() { apriEmail(); }
void frmInfoFatture::lblEmail_MouseUp() { apriEmail(); }
void frmInfoFatture::imgWeb_MouseUp() { apriSitoWeb(); }
void frmInfoFatture::lblSitoWeb_MouseUp() { apriSitoWeb(); }

void frmInfoFatture::apriEmail()
{
    // The box closes first: once the composer closes, the user is back at the
    // window that opened the box.
    QWidget *sopra = parentWidget();
    // Covers building the composer as well as running it; an exception from either ends in the
    // message below.
    try {
        close();
        // Its parent is the window that opened this box, not the box itself, which has just been
        // closed.
        frmEmail composer(sopra);
        // The fields are filled before the composer runs, so the user finds address and subject
        // ready and can still change them.
        composer.txtIndirizzo->setText(indirizzoEmail());
        composer.txtOggetto->setText(QStringLiteral("Bolmeris 3.0"));
        // The result is not read: when InviaEmail fails, the composer shows its own message and
        // stays open.
        platform::execModal(&composer);
    } catch (const std::exception &) {
        // Also uses sopra as parent, for the same reason as the composer.
        platform::messageBox(sopra, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Bolmeris 3.0 - Invio e-mail fallito"),
                             QStringLiteral("Non è stato possibile individuare il software "
                                            "predefinito per la gestione della posta elettronica."));
    }
}

void frmInfoFatture::apriSitoWeb()
{
    // The answer of the desktop is not examined: the box stays as it is.
    platform::openUrl(QUrl(indirizzoWeb()));
}
