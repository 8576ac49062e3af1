/*
 * Builds the main menu from panels placed at twip coordinates, moves a text strip across it by
 * timer, and turns clicks into opened areas, information boxes or hand-overs to the desktop's mail
 * and web programs. The constructor creates the widgets, connects them to the slots and starts the
 * timer last. setBannerLeft and Timer1_Timer share the strip's position in m_flashLeft. The four
 * area slots close the menu only when shared::apriArea returns true, so a refused opening leaves
 * the user where they were. The window deletes itself on closing, and showMainMenu makes a new one
 * each time.
 */
#include "app/frmVardelio.h"

#include "app/InviaEmail.h"
#include "app/Pictures.h"
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Shell.h"
#include "platform/ShowWindow.h"
#include "shared/AreeMenu.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using platform::place;
using platform::px;

QString frmVardelio::makerEmail() { return QStringLiteral("info@bolmeris.it"); }
// The scheme has to stay in this text: the constructor shows only QUrl::host() of it on lblWeb,
// and an address without a scheme is parsed as a path, which would leave the label blank.
// lblWeb_MouseUp opens the full address.
QString frmVardelio::makerWeb() { return QStringLiteral("https://www.bolmeris.it/"); }
QString frmVardelio::helpTitle() { return QStringLiteral("Uno sguardo a Bolmeris"); }

// One list entry is one paragraph of the guide that imgGuida_MouseUp shows. The pieces inside a
// QStringLiteral are joined by the compiler with nothing between them, so a piece that ends
// between two words needs its closing space, and a comma belongs only after the closing
// parenthesis of a paragraph.
QStringList frmVardelio::helpParagraphs()
{
    return {
        QStringLiteral("Bolmeris è il programma pensato per i professionisti che fatturano compensi "
                       "soggetti a ritenuta d'acconto ai sensi del DPR n. 600 del 1972 e dell'art. 1, "
                       "comma 43 della legge 296/2006; è aggiornato alla Legge di Stabilità 2013 e "
                       "gestisce l'aliquota IVA del 22%."),
        QStringLiteral("La legge 296/2006 obbliga i condomìni, in qualità di sostituti d'imposta, a "
                       "operare una ritenuta del 4% sui corrispettivi pagati alle imprese per opere o "
                       "servizi resi in base a contratti d'appalto."),
        QStringLiteral("La ritenuta si applica anche ai redditi derivanti da attività commerciali "
                       "occasionali; sono escluse le forniture di beni con posa in opera, quando la "
                       "posa è accessoria."),
        QStringLiteral("La legge finanziaria 2007 individua nel condominio stesso il sostituto "
                       "d'imposta, anche quando gli adempimenti sono svolti da un amministratore."),
        QStringLiteral("La ritenuta è dovuta qualunque sia la forma giuridica dell'amministrazione; nei "
                       "condomìni con non più di quattro condòmini e senza amministratore vi provvede "
                       "uno qualsiasi dei condòmini."),
        QStringLiteral("Bolmeris gestisce inoltre il magazzino e i rapporti con la clientela."),
        QStringLiteral("Clienti: i dati si importano nelle fatture; rubrica con composizione del numero "
                       "tramite modem, invio di e-mail, collegamento al sito Internet del cliente, "
                       "controllo del codice fiscale, della partita IVA e del numero di carta di "
                       "credito."),
        QStringLiteral("Magazzino: i dati degli articoli si richiamano nelle fatture; inventario, "
                       "scorporo dell'IVA dal prezzo, una foto per articolo visibile a tutto schermo o "
                       "in presentazione, etichette con codice a barre."),
        QStringLiteral("Inventario: elenco degli articoli con il valore complessivo delle giacenze, per "
                       "tutti gli articoli o per una sola tipologia."),
        QStringLiteral("Listino: prezzo al pubblico, giacenza e sconto, per tutti gli articoli o per "
                       "una sola tipologia, anche in stampa."),
        QStringLiteral("Fatture: tanti archivi annuali quanti servono, compilazione e stampa delle "
                       "fatture, logo personalizzato, riepiloghi annuali, trimestrali IVA e mensili "
                       "anche per cliente, importazione degli articoli di magazzino con aggiornamento "
                       "automatico delle giacenze."),
        QStringLiteral("Calcolo: totali, IVA per aliquota, sconti e ritenuta d'acconto sono calcolati "
                       "automaticamente. Tutti gli importi sono calcolati in euro con supporto fino a "
                       "quattro cifre dopo la virgola e arrotondamento dei totali ai due centesimi."),
        QStringLiteral("La stampa della fattura riporta in calce la nota informativa sulla privacy "
                       "(D.Lgs. 196/2003). L'accesso al programma è protetto da una password gestita "
                       "dall'utente; le fatture riportano sia la partita IVA sia il codice fiscale di "
                       "ogni cliente (decreto-legge 223 del 4 luglio 2006, legge 248 del 4 agosto "
                       "2006), utili per gli elenchi clienti da trasmettere all'amministrazione "
                       "finanziaria."),
        QStringLiteral("Bolmeris vuole essere uno strumento utile alla vostra attività, con tempi di "
                       "apprendimento praticamente nulli."),
    };
}

namespace {
// One of the four area buttons: a flat white button showing the area's picture.
QPushButton *areaButton(const char *name, const QString &word, int kind, QWidget *parent,
                        double left, double top)
{
    QPushButton *b = platform::makeIconButton(parent, QString::fromLatin1(name), QString(),
                                              QLatin1Char(' ') + word + QLatin1Char(' '), QString(), 0,
                                              {left, top, 5055, 2670});
    b->setIcon(QIcon(app::areaPicture(334, 175, word, kind)));
    // Scales the 334 x 175 picture with the button, whose design size is 337 x 178 pixels (5055 x
    // 2670 twips at 15 to a pixel), leaving a 3-pixel rim. The multiplication must come first: in
    // integers 334 / 337 is 0. A button 674 pixels wide gets an icon 668 wide.
    b->setIconSize(QSize(334 * b->width() / 337, 175 * b->height() / 178));
    b->setFlat(true);
    platform::setBackground(b, Qt::white);
    return b;
}
} // namespace

frmVardelio::frmVardelio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVardelio"));
    // close() also schedules the deletion of the object, so the menu must be created with new and
    // nobody may keep using a pointer to it after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Bolmeris 3.0"));
    // The window is not shown yet, so Qt holds back the resize event until it is. That matters
    // because resizeEvent uses picContainer, which does not exist at this point.
    resize(px(11880), px(8385));
    m_tile = app::tile(72);

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {90, 135, 11670, 8115}, Qt::white);

    // Both shadow panels lie 135 twips right and 90 lower than the space they back: against
    // picPulsanti the first ends at 10815 instead of 10725 and at 8070 instead of 7980, so 90
    // twips show at the right and below. Change a panel's geometry together with its shadow's.
    auto *shadow1 = platform::makePanel(picContainer, QStringLiteral("shpOmbra01"), {225, 135, 10590, 7935}, platform::bgr(0xE0E0E0));
    auto *shadow2 = platform::makePanel(picContainer, QStringLiteral("shpOmbra02"), {10980, 135, 645, 7935}, platform::bgr(0xE0E0E0));

    picPulsanti = platform::makePanel(picContainer, QStringLiteral("picPulsanti"), {90, 45, 10635, 7935}, platform::bgr(0xE0E0E0));

    QLabel *logo = platform::makeLabel(picPulsanti, QStringLiteral("cmdLogo"), QString(), {135, 90, 10350, 1230});
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The banner is drawn to the label's own pixel size, so the label must have its geometry
    // before this line.
    logo->setPixmap(app::banner(logo->width(), logo->height()));

    picScroll = platform::makePanel(picPulsanti, QStringLiteral("picScroll"), {135, 1395, 10350, 330}, platform::kNavy);
    // A child of picScroll, so that Qt clips it to that band: the strip is far wider than the
    // 10350 twips of the band and would otherwise cover its neighbours.
    picFlash = platform::makeLabel(picScroll, QStringLiteral("picFlash"), QString(), {});
    picFlash->setPixmap(app::scrollBanner(
        1275, 21,
        QStringLiteral("Fatturazione con ritenuta d'acconto conforme alla Legge di Stabilità 2013  •  "
                       "aliquota IVA al 22%  •  magazzino prodotti o servizi  •  listino prezzi  •  "
                       "inventario  •  gestione clienti  •  riepiloghi delle fatture emesse")));
    // Uses the logical size, which differs from the pixmap's raw pixels on a scaled display.
    // Timer1_Timer takes the strip's length from this width to decide when to start again.
    picFlash->resize(picFlash->pixmap().deviceIndependentSize().toSize());
    setBannerLeft(10260);

    // Two columns and two rows: the left column ends at 135 + 5055 = 5190 and the right one starts
    // at 5445; the upper row ends at 1935 + 2670 = 4605 and the lower one starts at 4815. The
    // lower row ends at 7485, clear of the links at 7605.
    cmdClienti = areaButton("cmdClienti", QStringLiteral("Clienti"), 0, picPulsanti, 135, 1935);
    cmdMagazzino = areaButton("cmdMagazzino", QStringLiteral("Magazzino"), 1, picPulsanti, 5445, 1935);
    cmdFatture = areaButton("cmdFatture", QStringLiteral("Fatture"), 2, picPulsanti, 135, 4815);
    cmdRiepiloghi = areaButton("cmdRiepiloghi", QStringLiteral("Riepiloghi"), 3, picPulsanti, 5445, 4815);
    connect(cmdClienti, &QPushButton::clicked, this, &frmVardelio::cmdClienti_Click);
    connect(cmdMagazzino, &QPushButton::clicked, this, &frmVardelio::cmdMagazzino_Click);
    connect(cmdFatture, &QPushButton::clicked, this, &frmVardelio::cmdFatture_Click);
    connect(cmdRiepiloghi, &QPushButton::clicked, this, &frmVardelio::cmdRiepiloghi_Click);

    imgEmail = platform::makePictureButton(picPulsanti, QStringLiteral("imgEmail"), QStringLiteral(" Invia e-mail all'autore "),
                                   QStringLiteral("email"), 16, {135, 7605, 240, 240});
    lblEmail = new platform::LinkLabel(QStringLiteral("lblEmail"), makerEmail(), picPulsanti);
    place(lblEmail, 495, 7605);
    lblEmail->adjustSize();
    lblWeb = new platform::LinkLabel(QStringLiteral("lblWeb"), QUrl(makerWeb()).host(), picPulsanti);
    lblWeb->adjustSize();
    lblWeb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Sets the label by its right edge, 90 twips before the icon at 10305, so its width must
    // already be final; hence adjustSize comes first.
    lblWeb->move(px(10215) - lblWeb->width(), px(7605));
    imgWeb = platform::makePictureButton(picPulsanti, QStringLiteral("imgWeb"), QStringLiteral(" Visita il sito Internet dell'autore "),
                                   QStringLiteral("web"), 12, {10305, 7605, 180, 180});
    // Icon and label act as one link: pressing the icon reddens the label, and releasing either
    // runs the same slot, which turns the label navy again. The web pair works the same way.
    connect(imgEmail, &platform::PictureButton::pressed, this, [this] { platform::setForeground(lblEmail, platform::kDarkRed); });
    connect(imgEmail, &platform::PictureButton::released, this, &frmVardelio::lblEmail_MouseUp);
    connect(lblEmail, &platform::LinkLabel::released, this, &frmVardelio::lblEmail_MouseUp);
    connect(imgWeb, &platform::PictureButton::pressed, this, [this] { platform::setForeground(lblWeb, platform::kDarkRed); });
    connect(imgWeb, &platform::PictureButton::released, this, &frmVardelio::lblWeb_MouseUp);
    connect(lblWeb, &platform::LinkLabel::released, this, &frmVardelio::lblWeb_MouseUp);

    picControlli = platform::makePanel(picContainer, QStringLiteral("picControlli"), {10890, 45, 645, 7935}, Qt::white);
    imgGuida = platform::makePictureButton(picControlli, QStringLiteral("imgGuida"), QStringLiteral(" Guida "),
                                   QStringLiteral("aiuto"), 28, {90, 180, 420, 420});
    imgReg = platform::makePictureButton(picControlli, QStringLiteral("imgReg"), QStringLiteral(" Informazioni su... "),
                                   QStringLiteral("informazioni"), 30, {90, 2655, 450, 450});
    picRights = platform::makePictureButton(picControlli, QStringLiteral("picRights"), QStringLiteral(" Copyright "),
                                   QStringLiteral("diritti"), 22, {180, 5130, 330, 330});
    imgEsci = platform::makePictureButton(picControlli, QStringLiteral("imgEsci"), QStringLiteral(" Esci "),
                                   QStringLiteral("esci"), 17, {225, 7515, 255, 255});
    connect(imgGuida, &platform::PictureButton::released, this, &frmVardelio::imgGuida_MouseUp);
    connect(imgReg, &platform::PictureButton::released, this, &frmVardelio::imgReg_MouseUp);
    connect(picRights, &platform::PictureButton::released, this, &frmVardelio::picRights_MouseUp);
    connect(imgEsci, &platform::PictureButton::released, this, &frmVardelio::imgEsci_MouseUp);

    // Keeps the shadows at the bottom of picContainer's stacking order, so they cannot cover
    // picPulsanti or picControlli whatever the order of creation.
    shadow1->lower();
    shadow2->lower();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &frmVardelio::Timer1_Timer);
    // Started when the strip has its picture, size and position, since the slot reads them. At 20
    // twips every 20 ms the strip covers 1000 twips a second, so its first run from 10260 to
    // -18500 takes about 29 seconds.
    Timer1->start();
}

void frmVardelio::setBannerLeft(double twips)
{
    // The position is kept in twips as a double and not read back from the widget, whose whole
    // pixels would lose the fraction: at 15 twips to a pixel a step of 20 is 1.33 pixels, and
    // rounding at each step would change the speed.
    m_flashLeft = twips;
    picFlash->move(px(twips), px(20));
}

void frmVardelio::Timer1_Timer()
{
    // The strip starts again once all but its last 625 twips have passed the
    // window's left edge (-18500 for the design strip of 19125 twips).
    if (m_flashLeft < -(platform::twips(picFlash->width()) - 625))
        setBannerLeft(10200);
    // Runs after a restart too, so the first position of a new run is 10200 - 20 = 10180.
    setBannerLeft(m_flashLeft - 20);
}

void frmVardelio::paintEvent(QPaintEvent *)
{
    // The steps below are in logical coordinates, so the tile's logical size is needed; raw pixels
    // would leave gaps on a scaled display. The check that follows also keeps the loops finite, as
    // a step of 0 would never reach the edge.
    const QSize tile = m_tile.deviceIndependentSize().toSize();
    if (tile.width() <= 0 || tile.height() <= 0)
        return;
    QPainter p(this);
    for (int y = 0; y <= height(); y += tile.height())
        for (int x = 0; x <= width(); x += tile.width())
            p.drawPixmap(x, y, m_tile);
}

void frmVardelio::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Centres the container. In a window smaller than the container the offsets turn negative and
    // both sides are cut alike: 600 pixels against 778 gives -89.
    const int left = (width() - picContainer->width()) / 2;
    const int top = (height() - picContainer->height()) / 2;
    picContainer->move(left, top);
}

void frmVardelio::closeMenu()
{
    // The deletion that close() schedules happens later, from the event loop; stopping the timer
    // first ends the strip's movement at once.
    Timer1->stop();
    close();
}


void frmVardelio::cmdClienti_Click()
{
    // The area is opened before the menu goes, and false keeps the menu open with its timer
    // running. The other three area slots follow the same order.
    if (shared::apriArea(shared::Area::Clienti))
        closeMenu();
}

void frmVardelio::cmdFatture_Click()
{
    if (shared::apriArea(shared::Area::Fatture))
        closeMenu();
}

void frmVardelio::cmdMagazzino_Click()
{
    if (shared::apriArea(shared::Area::Magazzino))
        closeMenu();
}

void frmVardelio::cmdRiepiloghi_Click()
{
    if (shared::apriArea(shared::Area::Riepiloghi))
        closeMenu();
}

void frmVardelio::imgGuida_MouseUp() { frmHelpForm::showTopic(this, helpTitle(), helpParagraphs()); }

void frmVardelio::imgReg_MouseUp()
{
    // The box lives on the stack with the menu as parent. It is destroyed at the end of the block
    // and leaves its parent's list then, so the menu does not delete it a second time.
    frmInfo box(this);
    platform::execModal(&box);
}

void frmVardelio::picRights_MouseUp()
{
    frmInfoFatture box(this);
    platform::execModal(&box);
}

void frmVardelio::imgEsci_MouseUp()
{
    // The menu's deletion is only scheduled here, so the slot can still finish; nothing after this
    // line uses a member.
    closeMenu();
    platform::endProgram();
}

void frmVardelio::lblEmail_MouseUp()
{
    platform::setForeground(lblEmail, platform::kNavy);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = InviaEmail(this, makerEmail(), QStringLiteral("Bolmeris"),
                               QStringLiteral("Salve, gradirei ricevere le seguenti informazioni "
                                              "relative al software in oggetto:"),
                               makerEmail(), QString());
    // Undoes the one setOverrideCursor above, as Qt stacks these cursors and each needs its own
    // restore. It comes before the failure message, so that the box is not shown under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        nessunProgramma(QStringLiteral("Invio e-mail non riuscito"),
                        QStringLiteral("per la gestione della posta elettronica"));
}

void frmVardelio::lblWeb_MouseUp()
{
    platform::setForeground(lblWeb, platform::kNavy);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = platform::openUrl(QUrl(makerWeb()));
    QApplication::restoreOverrideCursor();
    if (!ok)
        nessunProgramma(QStringLiteral("Apertura del sito non riuscita"),
                        QStringLiteral("per la navigazione in Internet"));
}

// perCosa completes the sentence, so it must start with its own preposition and carry no full
// stop: "per la navigazione in Internet" ends the text as "il software predefinito per la
// navigazione in Internet."
void frmVardelio::nessunProgramma(const QString &titolo, const QString &perCosa)
{
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok, titolo,
                         QStringLiteral("Non è stato possibile individuare il software predefinito ") +
                             perCosa + QLatin1Char('.'));
}

frmVardelio *showMainMenu()
{
    // Has no parent and is freed by its own closing, so a caller must not delete the returned
    // pointer or use it once the menu has closed.
    auto *m = new frmVardelio;
    platform::showWindow(m, platform::WindowSize::Maximized);
    return m;
}
