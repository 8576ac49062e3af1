/*
 * Draws and runs the window that shows the company logo and changes it. The image held by
 * picCorrente is the working copy: importing, erasing and restoring the euro logo each put a
 * picture there and then call salvaBox(), which writes that image to Logo.bmp. The text designer
 * works on the same box but saves for itself, while the edit command writes the file first and
 * then hands it to the desktop's picture program. Every way of closing goes through done(), which
 * writes the image again only if the file does not already hold it.
 */
#include "tools/frmLogo.h"

#include "platform/ShellServices.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "platform/Forms.h"
#include "platform/PictureFile.h"
#include "platform/Pictures.h"
#include "printing/frmPrnFattura01.h"
#include "platform/Shell.h"
#include "tools/Logo.h"
#include "tools/frmScritta.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace tools {

using platform::place;
using platform::verdana;

// The image is set here so that immagine() and the first paint have something to work with before
// any logo is loaded.
CorniceLogo::CorniceLogo(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picCorrente"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The extra two pixels each way make room for the one-pixel border: a 246 x 147 image needs a
    // 248 x 149 widget. Changing the line width means changing this sum too, or the border would
    // cover part of the drawing area.
    setFixedSize(kDimensioneLogo + QSize(2, 2));
    m_immagine = immagineLogo(QImage());
}

// The picture goes through immagineLogo() before it is kept, so what immagine() hands to the save
// is the prepared image and not the picture as it was read. Nothing is written to disk here; the
// caller has to save.
void CorniceLogo::impostaFigura(const QImage &picture)
{
    m_immagine = immagineLogo(picture);
    update();
}

void CorniceLogo::impostaImmagine(const QImage &image)
{
    m_immagine = immagineLogo(image);
    update();
}

// The image is drawn inside the border, then the base class draws the border itself.
void CorniceLogo::paintEvent(QPaintEvent *e)
{
    {
        // The inner block ends this painter before QFrame::paintEvent() starts its own, because a
        // widget can have only one active painter at a time.
        QPainter p(this);
        p.drawImage(contentsRect().topLeft(), m_immagine);
    }
    QFrame::paintEvent(e);
}

void CorniceLogo::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit doppioClic();
}

namespace {

// Shared builder for the square picture buttons: size serves as both width and height, and the
// picture is asked for four pixels smaller than the button so that it does not touch the edges.
// The caller still has to connect released().
platform::PictureButton *pulsante(QWidget *parent, const char *name, const QString &tooltip,
                                  const QString &meaning, double left, double top, double size)
{
    auto *b = platform::makePictureButton(parent, QString::fromLatin1(name), tooltip, meaning,
                                          platform::px(size) - 4, {left, top, size, size});
    b->setCursor(Qt::PointingHandCursor);
    platform::setBackground(b, platform::bgr(0xC0C0C0));
    return b;
}

// The folder the picture dialog opens in: the last chosen picture's folder.
QString &cartellaImmagini()
{
    // Returned by reference so that the import can store the new folder directly. The value is
    // shared by successive logo windows and lasts until the program ends; it is empty until a
    // picture has been chosen.
    static QString folder;
    return folder;
}

} // namespace

// Builds the controls, connects them and loads the logo last, because Form_Load() writes into
// picCorrente and needs it to exist. The child widgets belong to their Qt parents, so the pointers
// kept in the class must not be deleted by hand.
frmLogo::frmLogo(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmLogo"), QStringLiteral("Importa/Modifica logo azienda"), 8025,
                             6690, platform::bgr(0xC0C0C0), platform::kTitleAndCloseFlags, std::nullopt},
                            parent)
{
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {120, 120, 7785, 5700},
                                       platform::bgr(0xE0E0E0));

    QFrame *fraInfo = platform::makeOutline(picContainer, QStringLiteral("fraInfo"), {120, 120, 7545, 900},
                                            QFrame::Box | QFrame::Plain);
    lblInfo = platform::makeParagraph(fraInfo, QStringLiteral("lblInfo"),
                                      QStringLiteral("Premere questo pulsante per selezionare un file di immagine "
                                                     "(.bmp, .jpg, .gif) da inserire come logo nella "
                                                     "stampa delle fatture."),
                                      {90, 60, 7365, 780}, verdana(9.75));
    lblInfo->setAlignment(Qt::AlignCenter);

    cmdFileBmp = platform::makeToolButton(picContainer, QStringLiteral("cmdFileBmp"),
                                          QStringLiteral("Carica logo"), QStringLiteral("importa"), 64,
                                          Qt::ToolButtonTextUnderIcon, {240, 1500, 2595, 2250}, verdana(11));
    platform::setBackground(cmdFileBmp, platform::bgr(0xC0C0C0));

    imgMano = platform::makePictureLabel(picContainer, QStringLiteral("imgMano"), QStringLiteral("mano"), 28,
                                         {2880, 2355, 480, 480});

    picCont02 = platform::makeOutline(picContainer, QStringLiteral("picCont02"), {3465, 1140, 4080, 3120},
                                      QFrame::Box | QFrame::Plain);
    platform::setForeground(picCont02, Qt::black);
    picInfoCor = platform::makeLabel(picCont02, QStringLiteral("picInfoCor"), QStringLiteral("Logo corrente:"),
                                     {180, 120, 3720, 420}, verdana(9.75));
    picCorrente = new CorniceLogo(picCont02);
    // Only a position is given, since CorniceLogo fixes its own size in its constructor.
    place(picCorrente, 180, 660);

    picControlli = platform::makePanel(picContainer, QStringLiteral("picControlli"), {3465, 4440, 4080, 600});
    // The four buttons are 375 wide and start 480 apart, which leaves a gap of 105 between
    // neighbours; a new one would follow at 2940.
    cmdEdita = pulsante(picControlli, "cmdEdita", QStringLiteral(" Modifica "),
                        QStringLiteral("modifica"), 1020, 105, 375);
    cmdScritta = pulsante(picControlli, "cmdScritta", QStringLiteral(" Logo testuale "),
                          QStringLiteral("logo testuale"), 1500, 105, 375);
    cmdEuro = pulsante(picControlli, "cmdEuro", QStringLiteral(" Simbolo euro "),
                       QStringLiteral("euro"), 1980, 105, 375);
    cmdCancella = pulsante(picControlli, "cmdCancella", QStringLiteral(" Cancella "),
                           QStringLiteral("gomma"), 2460, 105, 375);

    // These two sit on the window itself, under the panel that ends at 120 + 5700 = 5820. Their
    // outer edges line up with it: the help button starts at 120, and the close button ends at
    // 7365 + 540 = 7905, the same as 120 + 7785.
    cmdGuida = pulsante(this, "cmdGuida", QStringLiteral(" Guida "), QStringLiteral("aiuto"), 120,
                        5970, 540);
    cmdChiudi = pulsante(this, "cmdChiudi", QStringLiteral(" Chiudi "), QStringLiteral("chiudi"),
                         7365, 5970, 540);

    connect(cmdFileBmp, &QToolButton::clicked, this, &frmLogo::cmdFileBmp_Click);
    connect(picCorrente, &CorniceLogo::doppioClic, this, &frmLogo::picCorrente_DblClick);
    connect(cmdEdita, &platform::PictureButton::released, this, &frmLogo::cmdEdita_Click);
    connect(cmdScritta, &platform::PictureButton::released, this, &frmLogo::cmdScritta_Click);
    connect(cmdEuro, &platform::PictureButton::released, this, &frmLogo::cmdEuro_Click);
    connect(cmdCancella, &platform::PictureButton::released, this, &frmLogo::cmdCancella_Click);
    connect(cmdGuida, &platform::PictureButton::released, this, &frmLogo::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmLogo::cmdChiudi_Click);
    Form_Load();
}

// Called at start-up and again by salvaBox() after a failed write. When no image can be read from
// the logo path the default logo is shown but not written here; that is left to done().
void frmLogo::Form_Load()
{
    const QImage logo = leggiImmagine(percorsoLogo());
    picCorrente->impostaFigura(logo.isNull() ? printing::logoDiProgetto() : logo);
}

// The box is touched only after the read has given a real image, so a refused file leaves the
// current logo in place. The two optional pointers are passed straight on to leggiImmagine().
// Saving is up to the caller.
bool frmLogo::CaricaLogo(const QString &path, platform::PictureRead *esito, QSize *misura)
{
    const QImage picture = leggiImmagine(path, esito, misura);
    if (picture.isNull())
        return false;
    picCorrente->impostaFigura(picture);
    return true;
}

void frmLogo::cmdFileBmp_Click()
{
    QString &folder = cartellaImmagini();
    const QString chosen = platform::openFileName(
        this, QStringLiteral("Selezionare un file di immagine e premere Apri"),
        folder.isEmpty() ? QDir::currentPath() : folder, platform::pictureFileFilter());
    if (chosen.isEmpty())
        return;
    // The folder is remembered before the picture is read, so the next dialog opens there even if
    // this file is refused.
    folder = QFileInfo(chosen).absolutePath();
    // The starting value selects the general "not valid" message; the picture's size is used only
    // when the result is TooLarge.
    platform::PictureRead esito = platform::PictureRead::NotAPicture;
    QSize misura;
    if (!CaricaLogo(chosen, &esito, &misura)) {
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::errorTitleCapitalised(),
                             esito == platform::PictureRead::TooLarge
                                 ? platform::pictureTooLargeText(misura)
                                 : QStringLiteral("Il logo selezionato non è un file bitmap valido."));
        return;
    }
    salvaBox();
}

void frmLogo::picCorrente_DblClick() { cmdFileBmp_Click(); }

// Erasing stores a white image and keeps the file. Without a readable file, Form_Load() would
// bring back the default logo the next time the window opens.
void frmLogo::cmdCancella_Click()
{
    QImage bianco(25, 23, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before use.
    bianco.fill(Qt::white);
    picCorrente->impostaFigura(bianco);
    salvaBox();
}

// Restoring the default replaces the box's image and Logo.bmp straight away, with no question
// asked.
void frmLogo::cmdEuro_Click()
{
    picCorrente->impostaFigura(printing::logoDiProgetto());
    salvaBox();
}

bool frmLogo::salvaBox()
{
    // The window is passed as the parent for whatever salvaLogo() has to tell the user, so no
    // second message is shown here.
    if (salvaLogo(this, picCorrente->immagine()))
        return true;
    // The box never shows a logo that the print will not find.
    Form_Load();
    return false;
}

// The order matters: write the box, open the file, then close. If either of the first two steps
// fails, the window stays open and m_scritto stays false, so done() will still compare the box
// with the file later.
void frmLogo::cmdEdita_Click()
{
    // The picture program gets a file that already holds the box's image, and
    // the close below does not write it again under the program's feet.
    if (!scriviLogo(picCorrente->immagine())) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione!"),
                             QStringLiteral("Il file Logo.bmp non è un'immagine valida."));
        return;
    }
    const platform::Opening esito = platform::openDocumentOrWhy(percorsoLogo());
    if (esito != platform::Opening::Opened) {
        // Nothing will change the logo outside: the window stays open, for the
        // user to change it here, and Logo.bmp already holds the box.
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: impossibile aprire il file"),
                             esito == platform::Opening::NoProgram
                                 ? QStringLiteral("Su questo computer non è stato trovato un programma per la "
                                                  "gestione dei file grafici con cui aprire il file Logo.bmp.")
                                 : QStringLiteral("Il programma per la gestione dei file grafici non ha "
                                                  "potuto aprire il file Logo.bmp."));
        return;
    }
    // accept() calls done() before it returns, so the flag has to be set first.
    m_scritto = true;
    accept();
}

// The designer receives the box itself and both changes it and saves it, so nothing is left to do
// after it closes. If its save failed, the box still holds the drawn logo and done() tries to
// write it again.
void frmLogo::cmdScritta_Click()
{
    frmScritta designer(this, picCorrente);
    platform::execModal(&designer);
}

// Static, so the help text can be had without opening the window. The list of formats is a single
// paragraph whose lines are separated by line breaks inside the string.
QStringList frmLogo::paragrafiGuida()
{
    return {
        QStringLiteral("Il pulsante con il simbolo del copyright presente nella schermata per "
                       "l'emissione delle fatture permette di accedere ad una semplice finestra per "
                       "il caricamento del file di immagine che si vuole utilizzare come logo della "
                       "propria ditta nella stampa delle fatture."),
        QStringLiteral("Per motivi di spazio, il logo potrà avere una dimensione massima pari a "
                       "quella della cornice che lo contiene visibile sullo schermo. I formati "
                       "grafici supportati sono i seguenti:"),
        QStringLiteral("   - Bitmap (*.bmp)\r\n"
                       "   - Graphics Interchange Format di CompuServe (*.gif)\r\n"
                       "   - JPEG (*.jpg)"),
        QStringLiteral("E' possibile impostare la stampa dei documenti senza logo, eliminando "
                       "l'immagine corrente con il bottoncino della gomma. Il programma  propone "
                       "come logo di default il simbolo dell'euro, che può essere in ogni momento "
                       "eliminato, sostituito o ripristinato tramite gli appositi pulsanti."),
        QStringLiteral("Se si vuole disegnare un logo di solo testo, si può utilizzare l'apposita "
                       "funzione accessibile tramite il pulsante Logo testuale. Per modificare il "
                       "logo corrente utilizzando il programma predefinito per la gestione dei file "
                       "grafici, basta fare clic sul pulsante Modifica, effettuare i cambiamenti "
                       "nel software di grafica che si avvia automaticamente e, infine, salvare il "
                       "file LOGO.BMP nella cartella del programma."),
    };
}

void frmLogo::cmdGuida_Click()
{
    platform::showHelp(this, QStringLiteral("Impostazione e modifica del logo"), paragrafiGuida());
}

// Closing does not undo anything: reject() also ends in done(), which keeps the box's current
// image.
void frmLogo::cmdChiudi_Click() { reject(); }

void frmLogo::done(int r)
{
    // Every close leaves the box's image in Logo.bmp; a file that already
    // holds it is not written again, so a read-only folder says nothing when
    // nothing changed. A failed write is told, and the window closes.
    if (!m_scritto && !logoContiene(picCorrente->immagine()))
        salvaBox();
    // Nothing sets this back to false, so a repeated call does not write or complain twice. It
    // also means that one window object covers one close; showing the same object again would skip
    // the final write.
    m_scritto = true;
    QDialog::done(r);
}

} // namespace tools
