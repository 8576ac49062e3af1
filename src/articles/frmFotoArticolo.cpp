/*
 * Ties a picture file to an article, shows and prints it, starts the slide show, and hands the
 * chosen path back to the caller's label on closing. mostraFotoArticolo() loads the label's path
 * and runs the window modally; a new choice goes through cmdCarica_Click() and MostraFoto() to
 * mostra(). The picture state that printing and full screen read is the image plus, for a picture
 * held only in its middle, its file and full size, and these must change together. Closing passes
 * through done(), which writes the path once. stampaFoto() needs no window and lays the page out
 * in twips.
 */
#include "articles/frmFotoArticolo.h"

#include "articles/ImmaginiFoto.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmCento.h"
#include "articles/frmSlide.h"

#include "platform/ShellServices.h"
#include "platform/core/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureFile.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace articles {

namespace {

// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips.
constexpr double kTwipsPerCm = 1440 / 2.54;
// A picture read in part prints at this many dots an inch at most, what
// photo printers resolve: a scan of many million pixels at a high resolution
// is not decoded whole for the page.
constexpr double kPuntiPerPollice = 300;

// Where the chooser opens: the folder of the last picture chosen, at first
// the process's current folder.
QString &cartellaFoto()
{
    // The static is set on the first call only. The reference lets cmdCarica_Click() write a new
    // folder back, so the choice outlasts the window and holds until the program ends.
    static QString cartella = QDir::currentPath();
    return cartella;
}

} // namespace

QString titoloGuidaFoto()
{
    return QStringLiteral("Associazione di una foto ad un articolo e Slide Show");
}

QStringList paragrafiGuidaFoto()
{
    return {
        QStringLiteral("Il pulsante Foto della scheda di magazzino apre una finestra che "
                       "associa un'immagine al prodotto corrente: la si sceglie con il pulsante "
                       "\"...\" (Sfoglia) accanto a \"Carica file :\"."),
        QStringLiteral("Il pulsante \"A tutto schermo\" mostra l'immagine da sola, alle sue "
                       "dimensioni normali, al centro di una nuova finestra; un clic in un punto "
                       "qualsiasi riporta alla finestra della foto."),
        QStringLiteral("Il pulsante \"Slide Show\" mostra una dopo l'altra le foto di tutti gli "
                       "articoli del magazzino, all'intervallo scelto dall'utente."),
        QStringLiteral("Il colore dello sfondo e l'intervallo fra le immagini si impostano con "
                       "le impostazioni dello Slide Show prima di avviare la sequenza."),
        QStringLiteral("Durante lo Slide Show un clic in un punto qualsiasi riporta alla "
                       "schermata di lavoro principale."),
        QStringLiteral("Dopo l'ultima foto una finestra chiede se ripetere la sequenza o "
                       "terminarla."),
        QStringLiteral("Il pulsante con la stampante stampa la foto corrente su una pagina, con "
                       "il codice dell'articolo come titolo."),
        QStringLiteral("Dopo aver associato una foto, chiudere la finestra della foto e salvare "
                       "le modifiche nella scheda di magazzino."),
    };
}

QSizeF misuraInTwips(const QImage &immagine) { return misuraInTwips(immagine, immagine.size()); }

QSizeF misuraInTwips(const QImage &immagine, QSize pixel)
{
    // Dots per metre times 0.0254 gives dots per inch, taken for each axis apart so that pixels
    // that are not square keep their shape. 3000 pixels at 11811 dots per metre (about 300 dpi)
    // make 10 inches, some 14400 twips; without a resolution 96 pixels make 1440 twips.
    const double dpiX = immagine.dotsPerMeterX() > 0 ? immagine.dotsPerMeterX() * 0.0254 : 96;
    const double dpiY = immagine.dotsPerMeterY() > 0 ? immagine.dotsPerMeterY() * 0.0254 : 96;
    return QSizeF(pixel.width() / dpiX * 1440, pixel.height() / dpiY * 1440);
}

namespace {

// Prints the part of a picture too large to hold whole (`intera` pixels, at
// `dove` in twips) that falls on the sheet, read from its file; the middle
// that the window holds, `mezzo`, where the file no longer holds that picture.
void stampaParte(platform::PrintJob &job, const QRectF &dove, const QImage &mezzo, const QString &file,
                 QSize intera)
{
    // The scale from page to picture in pixels per twip: 6000 pixels over 28800 twips (300 dpi)
    // give about 0.208. Both sides of `dove` must be above zero, since they divide here.
    const double perTwipX = intera.width() / dove.width(), perTwipY = intera.height() / dove.height();
    const QRectF visibile = dove & job.sheet();
    // With nothing on the sheet the file is not even opened; the title already printed stays and
    // stampaFoto() still ends the document.
    if (visibile.isEmpty())
        return;
    // The visible area, taken from the picture's own corner and scaled to pixels. toAlignedRect()
    // rounds outward so that a partly visible edge pixel is not lost, and the intersection cuts
    // off what the rounding adds beyond the picture.
    const QRect parte = QRectF((visibile.x() - dove.x()) * perTwipX, (visibile.y() - dove.y()) * perTwipY,
                               visibile.width() * perTwipX, visibile.height() * perTwipY)
                            .toAlignedRect() &
                        QRect(QPoint(0, 0), intera);
    // A visible width of 11906 twips is 8.27 inches and asks for 2481 dots. Rounding up keeps a
    // very thin strip from asking for zero.
    const QSize punti(int(std::ceil(visibile.width() / 1440 * kPuntiPerPollice)),
                      int(std::ceil(visibile.height() / 1440 * kPuntiPerPollice)));
    // The file is opened anew at print time and may have changed since it was shown. Its size must
    // still equal `intera`, because `parte` counts pixels of that size; otherwise, or when the
    // read fails, `pezzo` stays null and the middle is used.
    platform::PictureFile foto(file);
    QRect fatta;
    QImage pezzo = foto.state() == platform::PictureRead::Read && foto.size() == intera
                       ? foto.read(parte, punti, &fatta)
                       : QImage();
    if (pezzo.isNull()) {
        pezzo = mezzo;
        // A middle of 4000 by 3000 pixels out of 10000 by 8000 starts at (3000, 2500). Setting
        // `fatta` to it lets the drawing below serve both cases.
        fatta = QRect(QPoint((intera.width() - mezzo.width()) / 2, (intera.height() - mezzo.height()) / 2),
                      mezzo.size());
    }
    // Dividing by the scale turns pixels back into twips. The place comes from `fatta`, the area
    // `pezzo` covers, and not from `visibile`, so that the outward rounding does not shift or
    // stretch the picture.
    job.drawImage(QRectF(dove.x() + fatta.x() / perTwipX, dove.y() + fatta.y() / perTwipY,
                         fatta.width() / perTwipX, fatta.height() / perTwipY),
                  pezzo);
}

} // namespace

bool stampaFoto(platform::PrintJob &job, const QString &titolo, const QImage &immagine,
                const QString &fileIntero, QSize intera)
{
    if (!job.isValid())
        return false;
    // Set before scaleWidth() is first read, since the centring of both title and picture rests on
    // it.
    job.setPortrait(true);
    job.setFont(QFont(QStringLiteral("Arial"), 14));
    job.printLine(QString());
    job.printLine(QString());
    job.currentX = (job.scaleWidth() - job.textWidth(titolo)) / 2;
    job.printLine(titolo);
    // The picture in centimetres, at its own size.
    const bool inParte = !fileIntero.isEmpty() && intera.isValid() && intera != immagine.size();
    // The full pixel count is combined with the resolution of the image in memory, so a picture
    // held in part prints at the same scale as a whole one.
    const QSizeF misura = inParte ? misuraInTwips(immagine, intera) : misuraInTwips(immagine);
    const double larghezzaCm = misura.width() / kTwipsPerCm;
    // Half the page less half the picture. On a page 21 cm wide a 30 cm picture starts at -4.5 cm
    // and overhangs both sides alike; it is not shrunk to fit.
    const double sinistraCm = job.scaleWidth() / kTwipsPerCm / 2 - larghezzaCm / 2;
    const double cimaCm = job.currentY / kTwipsPerCm + 1;
    const QRectF dove(sinistraCm * kTwipsPerCm, cimaCm * kTwipsPerCm, misura.width(), misura.height());
    if (inParte)
        stampaParte(job, dove, immagine, fileIntero, intera);
    else
        job.drawImage(dove, immagine);
    // Failure is looked for once, after all the drawing, stampaParte() included. A failed job is
    // aborted instead of ended; otherwise endDoc() decides the result.
    if (job.failed()) {
        job.abort();
        return false;
    }
    return job.endDoc();
}

// `destinazione` is only stored here and written when the window closes, so the label must live at
// least that long. Null is accepted: the path is then handed to nobody.
frmFotoArticolo::frmFotoArticolo(const QString &codice, QLabel *destinazione, QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmFotoArticolo"), QStringLiteral(" Foto articolo ") + codice.trimmed(),
                             7845, 7410, QColor(Qt::black), platform::kFixedDialogFlags, std::nullopt},
                            parent),
      m_destinazione(destinazione)
{

    const QColor grigioChiaro = platform::bgr(0xE0E0E0), grigio = platform::bgr(0xC0C0C0);
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {60, 60, 7725, 6600},
                                       grigioChiaro);
    cmdFoto = platform::makeLabel(picContainer, QStringLiteral("cmdFoto"), QString(), {90, 90, 7545, 5775});
    platform::setBackground(cmdFoto, Qt::white);
    cmdFoto->setAlignment(Qt::AlignCenter);
    cmdFoto->setFrameShape(QFrame::Panel);
    cmdFoto->setFrameShadow(QFrame::Sunken);
    cmdFoto->setAccessibleName(QStringLiteral("Foto articolo"));

    cmdGuida = platform::makePictureButton(picContainer, QStringLiteral("cmdGuida"),
                                           QStringLiteral(" Guida "), QStringLiteral("aiuto"), 28,
                                           {90, 6000, 480, 480});
    cmdStampa = platform::makePictureButton(picContainer, QStringLiteral("cmdStampa"),
                                            QStringLiteral(" Stampa foto articolo "),
                                            QStringLiteral("stampa"), 28, {7155, 6000, 480, 480});

    picControlli = platform::makePanel(picContainer, QStringLiteral("picControlli"),
                                       {690, 6030, 6345, 450}, grigio);
    lblPath = platform::makeLabel(picControlli, QStringLiteral("lblPath"), QStringLiteral("Carica file :"),
                                  {90, 105, 1050, 240}, platform::verdana(8));
    lblPath->setCursor(Qt::PointingHandCursor);
    txtCarica = platform::makeLineEdit(picControlli, QStringLiteral("txtCarica"), 300, {1170, 75, 4650, 300},
                                       QString(), platform::arial(8));
    // Typing cannot change the path; eventFilter() sees the keys first and uses them to clear the
    // box or open the chooser.
    txtCarica->setReadOnly(true);
    txtCarica->setCursor(Qt::ForbiddenCursor);
    platform::setBackground(txtCarica, grigioChiaro);
    // The design's grey path (&H808080), a shade darker so that it still
    // reads on the light grey (a contrast of 3:1 at least).
    platform::setForeground(txtCarica, platform::bgr(0x707070));
    platform::setBuddy(lblPath, txtCarica); // accessible name "Carica file"
    cmdCarica = platform::makeButton(picControlli, QStringLiteral("cmdCarica"), QStringLiteral("..."),
                                     {5880, 75, 390, 300});
    cmdCarica->setCursor(Qt::PointingHandCursor);
    cmdCarica->setToolTip(QStringLiteral(" Sfoglia... "));
    cmdCarica->setAccessibleName(QStringLiteral("Sfoglia"));

    picChiudi = platform::makePanel(this, QStringLiteral("picChiudi"), {0, 6720, 7845, 690},
                                    grigioChiaro);
    // Three captioned buttons without a picture, under the hand pointer.
    const auto pulsante = [this](const QString &nome, const QString &testo, double left) {
        return platform::makeIconButton(picChiudi, nome, testo, QString(), QString(), 0, {left, 120, 2055, 450},
                                        platform::verdana(9.75, true));
    };
    // Three buttons 2055 wide with gaps of 600 leave 240 at either end of the panel: 240 + 3 x
    // 2055 + 2 x 600 + 240 = 7845.
    cmdSlideShow = pulsante(QStringLiteral("cmdSlideShow"), QStringLiteral("Slide Show"), 240);
    cmdChiudi = pulsante(QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"), 2895);
    cmdFullScreen = pulsante(QStringLiteral("cmdFullScreen"), QStringLiteral("A tutto schermo"), 5550);

    // Tab reads the rows from the left: help, file, browse, print; then the bottom buttons.
    platform::setTabChain({cmdGuida, txtCarica, cmdCarica, cmdStampa, cmdSlideShow, cmdChiudi, cmdFullScreen});

    // Comes after cmdFoto is made, because mostra() sets its pixmap, and gives m_immagine a
    // picture from the start.
    mostra(immagineSegnaposto());

    // QLabel and QLineEdit have no clicked signal, so eventFilter() makes these two act like the
    // browse button.
    lblPath->installEventFilter(this);
    txtCarica->installEventFilter(this);
    connect(cmdCarica, &QPushButton::clicked, this, &frmFotoArticolo::cmdCarica_Click);
    connect(cmdStampa, &platform::PictureButton::released, this, &frmFotoArticolo::cmdStampa_Click);
    connect(cmdGuida, &platform::PictureButton::released, this, &frmFotoArticolo::cmdGuida_Click);
    connect(cmdFullScreen, &QPushButton::clicked, this, &frmFotoArticolo::cmdFullScreen_Click);
    connect(cmdSlideShow, &QPushButton::clicked, this, &frmFotoArticolo::cmdSlideShow_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmFotoArticolo::cmdChiudi_Click);
}

// Sets the state as for a whole picture, so that the file and size of an earlier large one cannot
// reach the next printout. MostraFoto() fills them in again after this call where needed.
void frmFotoArticolo::mostra(const QImage &immagine)
{
    m_immagine = immagine;
    m_fileIntero.clear();
    m_intera = immagine.size();
    cmdFoto->setPixmap(QPixmap::fromImage(immagine));
}

// Reads into a local image, so a failed load leaves the picture shown and its state as they were.
// `*intera` is filled before the result is tested, because the caller needs the size to word the
// message about a picture too large.
bool frmFotoArticolo::MostraFoto(const QString &percorso, platform::PictureRead *esito, QSize *intera)
{
    QImage img;
    QSize misura;
    const bool letta = platform::loadPicture(percorso, &img, esito, &misura);
    if (intera)
        *intera = misura;
    if (!letta)
        return false;
    mostra(img);
    // The sizes differ when only the middle was loaded. This must follow mostra(), which clears
    // the file name.
    if (misura != img.size()) {
        m_fileIntero = percorso;
        m_intera = misura;
    }
    return true;
}

void frmFotoArticolo::cmdCarica_Click()
{
    const QString scelto =
        platform::openFileName(this, QStringLiteral("Selezionare un file immagine"), cartellaFoto(),
                               platform::pictureFileFilter());
    if (scelto.isEmpty())
        return;
    // Kept before the path is checked, so that after a refusal the chooser opens in the same
    // folder.
    cartellaFoto() = QFileInfo(scelto).absolutePath();
    // The card keeps the path in a field of 300 characters of its code page:
    // a path that does not fit would come back changed.
    const QString percorso = QDir::toNativeSeparators(scelto);
    // The refusal comes before the box or the picture is touched, so the earlier association
    // stands.
    if (percorso.size() > kLayoutArticolo.field(campo::FileFoto).width ||
        platform::firstUnmappable(percorso) >= 0) {
        platform::messageBox(
            this, platform::Icon::Exclamation, platform::Buttons::Ok,
            QStringLiteral("Attenzione: impossibile associare l'immagine"),
            QStringLiteral("Il percorso del file selezionato è troppo lungo (più di 300 caratteri) "
                           "o contiene caratteri non ammessi.\r\n\r\nSpostare l'immagine in una "
                           "cartella dal nome più semplice e selezionarla di nuovo."));
        return;
    }
    txtCarica->setText(percorso);
    platform::PictureRead esito = platform::PictureRead::NotAPicture;
    QSize misura;
    if (!MostraFoto(percorso, &esito, &misura)) {
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: impossibile caricare l'immagine"),
                             esito == platform::PictureRead::TooLarge
                                 ? platform::pictureTooLargeText(misura)
                                 : QStringLiteral("Il file selezionato non è un'immagine valida."));
        // Form_Unload() takes the path from this box, so emptying it keeps the unreadable file
        // from being handed to the card.
        txtCarica->clear();
    }
}

void frmFotoArticolo::cmdStampa_Click()
{
    // The path is tested and not the image: with no photo chosen m_immagine holds the placeholder,
    // which would print like any other picture.
    if (txtCarica->text().trimmed().isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: nessuna foto corrente"),
                             QStringLiteral("Per poter effettuare la stampa, è necessario importare "
                                            "una foto servendosi del pulsante Sfoglia."));
        cmdCarica->setFocus();
        return;
    }
    if (platform::messageBox(this, platform::Icon::None, platform::Buttons::OkCancel,
                             QStringLiteral("Stampa foto articolo"),
                             QStringLiteral("Premere OK per dare inizio alla stampa.")) !=
        platform::Answer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false, annullata = false;
    {
        // The inner block destroys the job before the cursor is restored and a message can appear,
        // so cancelled() has to be read inside it.
        platform::PrintJob job(QStringLiteral("Foto articolo"));
        ok = stampaFoto(job, windowTitle().trimmed(), m_immagine, m_fileIntero, m_intera);
        annullata = job.cancelled();
    }
    QApplication::restoreOverrideCursor();
    // A print the user cancelled ends without a message; only a real failure is reported.
    if (!ok && !annullata)
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Operazione non eseguibile"),
                             platform::printFailureText());
}

void frmFotoArticolo::cmdFullScreen_Click()
{
    // For a picture too large to hold whole, m_immagine is its middle, and that is what the full
    // screen gets.
    frmCento finestra(m_immagine, QStringLiteral(" ") + windowTitle().trimmed(), this);
    platform::execModal(&finestra);
}

void frmFotoArticolo::cmdSlideShow_Click()
{
    {
        // The block destroys the slide window before this one closes. reject() then leads to
        // done(), so a path chosen before the show is still handed back.
        frmSlide finestra(this);
        platform::execModal(&finestra);
    }
    reject();
}

void frmFotoArticolo::cmdChiudi_Click() { reject(); }

void frmFotoArticolo::cmdGuida_Click()
{
    platform::showHelp(this, titoloGuidaFoto(), paragrafiGuidaFoto());
}

void frmFotoArticolo::Form_Unload()
{
    // done() may run more than once; the flag lets only the first call write to the label. An
    // empty box is written too, which removes the association.
    if (m_scaricata)
        return;
    m_scaricata = true;
    if (m_destinazione)
        m_destinazione->setText(txtCarica->text().trimmed());
}

void frmFotoArticolo::done(int r)
{
    // Runs before the base class ends the dialog, whatever the result code, so the label already
    // holds the path when the modal call returns. There is no way to close and discard the choice.
    Form_Unload();
    QDialog::done(r);
}

bool frmFotoArticolo::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true here and below stops the event, so the widget does not handle it as well.
    if (watched == lblPath && event->type() == QEvent::MouseButtonRelease) {
        cmdCarica_Click();
        return true;
    }
    if (watched == txtCarica) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            cmdCarica_Click();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            const int c = platform::keyAscii(k);
            // Code 8 is Backspace, which removes the photo. It must be tested before the next
            // condition, which 8 would also meet and so open the chooser.
            if (c == 8) {
                txtCarica->clear();
                mostra(immagineSegnaposto());
                return true;
            }
            // Escape is named on its own so that it opens the chooser here instead of reaching the
            // dialog, which would close on it. Other keys without a character code go on to the
            // base class.
            if (c >= 0 || k->key() == Qt::Key_Escape) {
                cmdCarica_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void mostraFotoArticolo(QWidget *parent, const QString &codice, QLabel *lblFileFoto)
{
    frmFotoArticolo finestra(codice, lblFileFoto, parent);
    const QString percorso = lblFileFoto ? lblFileFoto->text().trimmed() : QString();
    if (!percorso.isEmpty()) {
        // Set apart from the loading, so a path whose file cannot be read stays in the box and
        // returns to the card unchanged on closing, unlike a failed new choice.
        finestra.txtCarica->setText(percorso);
        finestra.MostraFoto(percorso); // a picture that cannot be read keeps the placeholder
    }
    platform::execModal(&finestra);
}

} // namespace articles
