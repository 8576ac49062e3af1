/*
 * Lets the user turn a number into an EAN-13 label, preview it to scale and export copies to a
 * document for the word processor. The size bars feed misure(), which sets the size of the Lavagna
 * preview; creaCodice_Click completes the number and DisegnaEAN13 verifies it before the preview
 * receives it. The preview is also the state the export reads: it keeps the code, the sizes and
 * the digits option that were drawn. A change to the number, a bar or the check box empties and
 * hides it, so cmdStampa_Click finds either a label that matches the controls or none. Keys for
 * the boxes and bars pass through the window's event filter first.
 */
#include "articles/frmEAN13.h"

#include "articles/EtichettaEan13.h"
#include "articles/EtichetteDocumento.h"

#include "platform/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Numbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace articles {

using platform::place;

namespace {

// Title for the refusal shown when no label has been drawn yet. Failures during the export itself
// take their title from platform::failures.
const QString kTitoloEsporta =
    QStringLiteral("Attenzione: impossibile esportare nel programma di videoscrittura");

// Builds a size bar that starts at 1, not 0; misure() adds a fixed offset to turn its value into
// millimetres. The parent given to the constructor owns the bar.
QScrollBar *barra(QWidget *parent, const QString &nome, int massimo, double l, double t)
{
    auto *b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(nome);
    // A size is chosen from the keyboard too: Tab reaches the bar, the arrows,
    // Page Up and Down, Home and End move it.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setRange(1, massimo);
    // One unit of the bar is one millimetre of label, so a page moves the size by 10 mm and a
    // single step by 1 mm.
    b->setPageStep(10);
    b->setSingleStep(1);
    b->setValue(1);
    place(b, l, t, 1500, 255);
    return b;
}

} // namespace

// ---------------------------------------------------------------- preview

Lavagna::Lavagna(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lavagna"));
    setAutoFillBackground(true);
    platform::setBackground(this, Qt::white);
}

double Lavagna::pixelPerMm() const { return logicalDpiX() / 25.4; }

// Keeps the sizes for painting and for the export, and fits the widget to the whole label. The
// total sizes are rounded to whole pixels: a total of 40 mm at 96 dots an inch is 151.18, so 151
// pixels.
void Lavagna::impostaMisure(const MisureEtichetta &misure)
{
    m_misure = misure;
    resize(int(std::lround(misure.larghezzaTotale() * pixelPerMm())),
           int(std::lround(misure.altezzaTotale() * pixelPerMm())));
}

// An empty code is the mark for "nothing drawn": disegnata() turns false and the next paint leaves
// only the white ground. The sizes and the digits option stay as they were.
void Lavagna::cancella()
{
    m_codice.clear();
    update();
}

// Only stores what to draw and asks for a repaint; paintEvent does the drawing later. The code is
// not checked here, so callers must verify it first, as DisegnaEAN13 does.
void Lavagna::disegna(const QString &codice, bool conCifre)
{
    m_codice = codice;
    m_conCifre = conCifre;
    update();
}

// Redraws the label from the stored fields at each paint, so nothing is lost when the window is
// covered or shown again.
void Lavagna::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_codice.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The scale is the one impostaMisure used to size the widget, so the drawing and its box
    // agree. A different scale here would cut the label or leave a margin.
    disegnaEtichetta(p, m_misure, m_codice, m_conCifre, pixelPerMm());
}

// ---------------------------------------------------------------- window

frmEAN13::frmEAN13(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmEAN13"), QStringLiteral(" Crea codice a barre EAN13"), 5295,
                             6735, QColor(Qt::black), platform::kFixedDialogFlags, platform::verdana(8)},
                            parent)
{
    const QColor grigioChiaro = platform::bgr(0xE0E0E0), grigio = platform::bgr(0xC0C0C0);

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {120, 120, 5055, 1095}, grigioChiaro);
    auto *lblCodice = platform::makeLabel(picContainer, QStringLiteral("lblCodice"),
                                          QStringLiteral("Codice numerico"), {180, 90});
    // The limit of 13 characters is part of how creaCodice_Click works: it always appends a digit
    // and relies on the box to drop a fourteenth.
    numeroCodice = platform::makeLineEdit(picContainer, QStringLiteral("numeroCodice"), 13,
                                          {180, 330, 2715, 405}, QString(),
                                          platform::makeFont(QStringLiteral("MS Sans Serif"), 12, true));
    numeroCodice->setAlignment(Qt::AlignCenter);
    platform::setBuddy(lblCodice, numeroCodice);
    creaCodice = platform::makeButton(picContainer, QStringLiteral("creaCodice"),
                                      QStringLiteral("Crea codice a barre"), {3015, 315, 1905, 435});
    aggiungiNumero = platform::makeCheckBox(picContainer, QStringLiteral("aggiungiNumero"),
                                            QStringLiteral("aggiungi numero in calce"), {180, 810, 3000, 240});

    picCoordinate = platform::makePanel(this, QStringLiteral("picCoordinate"), {120, 1335, 5055, 1005}, grigio);
    platform::makeOutline(picCoordinate, QString(), {2520, 60, 15, 885}, QFrame::VLine | QFrame::Plain);
    platform::makeLabel(picCoordinate, QStringLiteral("lblLarghezza"), QStringLiteral("Larghezza"), {180, 60});
    platform::makeLabel(picCoordinate, QStringLiteral("lblMin1"), QStringLiteral("20"), {180, 345});
    // Values 1 to 61 stand for 20 to 80 mm, the numbers in the labels at the two ends. The range,
    // those labels and the offset in misure() must change together.
    barraLarghezzaCodice = barra(picCoordinate, QStringLiteral("barraLarghezzaCodice"), 61, 510, 330);
    barraLarghezzaCodice->setAccessibleName(QStringLiteral("Larghezza"));
    platform::makeLabel(picCoordinate, QStringLiteral("lblMax1"), QStringLiteral("80"), {2070, 345});
    lblLarghezzaCodice = platform::makeLabel(picCoordinate, QStringLiteral("lblLarghezzaCodice"),
                                             QStringLiteral("20"), {510, 660, 1500, 240});
    lblLarghezzaCodice->setAlignment(Qt::AlignCenter);
    platform::makeLabel(picCoordinate, QStringLiteral("lblAltezza"), QStringLiteral("Altezza"), {2700, 60});
    platform::makeLabel(picCoordinate, QStringLiteral("lblMin2"), QStringLiteral("10"), {2700, 345});
    // Values 1 to 41 stand for 10 to 50 mm, by the other offset in misure().
    barraAltezzaCodice = barra(picCoordinate, QStringLiteral("barraAltezzaCodice"), 41, 3030, 330);
    barraAltezzaCodice->setAccessibleName(QStringLiteral("Altezza"));
    platform::makeLabel(picCoordinate, QStringLiteral("lblMax2"), QStringLiteral("50"), {4590, 345});
    lblAltezzaCodice = platform::makeLabel(picCoordinate, QStringLiteral("lblAltezzaCodice"),
                                           QStringLiteral("10"), {3030, 660, 1500, 240});
    lblAltezzaCodice->setAlignment(Qt::AlignCenter);

    shpSfondo = platform::makePanel(this, QStringLiteral("shpSfondo"), {240, 2475, 4815, 3495}, Qt::white);
    // The preview is a child of the white panel, placed at its top left corner, so whatever
    // reaches past the panel's edges is clipped.
    lavagna = new Lavagna(shpSfondo);
    lavagna->move(0, 0);

    picControlli = platform::makePanel(this, QStringLiteral("picControlli"), {0, 6135, 5295, 600}, grigioChiaro);
    cmdGuida = platform::makeButton(picControlli, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                                    {120, 90, 900, 420});
    cmdStampa = platform::makePictureButton(
        picControlli, QStringLiteral("cmdStampa"),
        QStringLiteral(" Esporta le etichette nel programma di videoscrittura "),
        QStringLiteral("stampa"), 28, {1170, 60, 480, 480});
    platform::makeLabel(picControlli, QStringLiteral("lblN"), QStringLiteral("N."), {1800, 180});
    // Three characters, so 999 is the largest number of copies that can be typed.
    txtCopie = platform::makeLineEdit(picControlli, QStringLiteral("txtCopie"), 3,
                                      {2070, 120, 495, 345}, QStringLiteral("Numero di etichette"));
    txtCopie->setAlignment(Qt::AlignCenter);
    platform::makeLabel(picControlli, QStringLiteral("lblEtichette"), QStringLiteral("etichette"), {2640, 180});
    cmdChiudi = platform::makeButton(picControlli, QStringLiteral("cmdChiudi"),
                                     QStringLiteral("Chiudi"), {4200, 90, 975, 420});

    platform::paintOnFocus(numeroCodice);
    platform::paintOnFocus(txtCopie);
    numeroCodice->installEventFilter(this);
    txtCopie->installEventFilter(this);
    barraLarghezzaCodice->installEventFilter(this);
    barraAltezzaCodice->installEventFilter(this);
    platform::keepBoxesSingleLine(this);

    // The bars got their first value before these connections, so no handler has run yet;
    // Form_Load calls both handlers itself to fill the size labels and size the preview.
    connect(barraLarghezzaCodice, &QScrollBar::valueChanged, this,
            &frmEAN13::barraLarghezzaCodice_Change);
    connect(barraAltezzaCodice, &QScrollBar::valueChanged, this,
            &frmEAN13::barraAltezzaCodice_Change);
    // textChanged also fires when the program sets the text, so completing the number in
    // creaCodice_Click clears the preview too. Drawing must therefore come after the text is set.
    connect(numeroCodice, &QLineEdit::textChanged, this, &frmEAN13::cancellaAnteprima);
    // clicked answers the user only: setChecked in Form_Load does not raise it.
    connect(aggiungiNumero, &QCheckBox::clicked, this, &frmEAN13::cancellaAnteprima);
    connect(creaCodice, &QPushButton::clicked, this, &frmEAN13::creaCodice_Click);
    connect(cmdStampa, &platform::PictureButton::released, this, &frmEAN13::cmdStampa_Click);
    connect(cmdGuida, &QPushButton::clicked, this, &frmEAN13::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmEAN13::cmdChiudi_Click);
    // Comes last because it uses the boxes, the bars, the size labels and the preview, which must
    // all exist by then.
    Form_Load();
}

// Puts the window in its starting state: smallest sizes, empty number, digits under the bars, one
// copy and no preview.
void frmEAN13::Form_Load()
{
    barraLarghezzaCodice_Change();
    barraAltezzaCodice_Change();
    numeroCodice->clear();
    aggiungiNumero->setChecked(true);
    txtCopie->setText(QStringLiteral("1"));
    cancellaAnteprima();
}

// Turns bar values into millimetres. The width bar at 1 gives 1 + 19 = 20 and at 61 gives 80; the
// height bar at 1 gives 1 + 9 = 10 and at 41 gives 50.
MisureEtichetta frmEAN13::misure() const
{
    MisureEtichetta m;
    m.larghezza = barraLarghezzaCodice->value() + 19;
    m.altezza = barraAltezzaCodice->value() + 9;
    return m;
}

// Emptying and hiding go together: cmdStampa_Click refuses to export when either is true. Call
// this whenever something the label depends on changes.
void frmEAN13::cancellaAnteprima()
{
    lavagna->cancella();
    lavagna->hide();
}

// The old drawing is dropped before the preview is resized, so a label made for the former width
// is never shown or exported at the new one. The user has to create the code again.
void frmEAN13::barraLarghezzaCodice_Change()
{
    cancellaAnteprima();
    mostraMisure();
}

void frmEAN13::barraAltezzaCodice_Change()
{
    cancellaAnteprima();
    mostraMisure();
}

// Both sizes are refreshed whichever bar moved, so the labels and the preview always come from the
// same pair of values.
void frmEAN13::mostraMisure()
{
    const MisureEtichetta m = misure();
    lblLarghezzaCodice->setText(QString::number(m.larghezza));
    lblAltezzaCodice->setText(QString::number(m.altezza));
    lavagna->impostaMisure(m);
}

void frmEAN13::creaCodice_Click()
{
    // A box holding only blanks counts as empty. Other text goes on to be completed and is judged
    // as a whole in DisegnaEAN13.
    if (numeroCodice->text().trimmed().isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: operazione non applicabile"),
                             QStringLiteral("Per creare il codice a barre, è necessario specificare "
                                            "il relativo codice numerico di 13 cifre."));
        numeroCodice->setFocus();
        return;
    }
    // The box holds 13 characters: a complete code keeps its own last digit,
    // which the drawing then verifies.
    numeroCodice->setText(numeroCodice->text() +
                          QString::number(cifraDiControllo(numeroCodice->text())));
    // Needed although textChanged is connected to the same slot: a number that already had 13
    // characters is set back unchanged, the signal does not fire, and the former label would stay
    // visible if the verification then failed.
    cancellaAnteprima();
    DisegnaEAN13(numeroCodice->text());
}

// Draws the code only when verificaEan13 accepts it. The other outcomes return early and leave the
// preview hidden, because the caller has already cleared it.
void frmEAN13::DisegnaEAN13(const QString &codice)
{
    switch (verificaEan13(codice)) {
    case EsitoEan13::Corto:
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: valori insufficienti"),
                             QStringLiteral("Il codice a barre deve essere costituito da 13 numeri."));
        numeroCodice->setFocus();
        return;
    // Ends without a message, unlike the other refusals; the number stays in the box.
    case EsitoEan13::NonCifre:
        return;
    case EsitoEan13::Errato:
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: valori inesatti"),
                             QStringLiteral("Il numero del codice è errato."));
        // A wrong number is removed so that the user types it afresh, while one that is too short
        // is kept.
        numeroCodice->clear();
        numeroCodice->setFocus();
        return;
    case EsitoEan13::Valido:
        break;
    }
    lavagna->show();
    lavagna->disegna(codice, aggiungiNumero->isChecked());
}

void frmEAN13::cmdStampa_Click()
{
    txtCopie_LostFocus(); // the export takes the focus: the copies' rule applies first
    // Asks the preview, not the number box: a number that was typed but never drawn has not been
    // verified.
    if (lavagna->isHidden() || !lavagna->disegnata()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             kTitoloEsporta,
                             QStringLiteral("E' necessario creare un codice a barre prima di "
                                            "utilizzare questa funzione."));
        return;
    }
    const QString documento = platform::saveFileName(
        this, QStringLiteral("Salva il documento delle etichette"),
        platform::programFile(QStringLiteral("Etichette.odt")),
        QStringLiteral("Documento di testo OpenDocument (*.odt)"));
    // With no file name the export ends here, before anything is written.
    if (documento.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Code, sizes and digits option are taken from the preview, so the exported label is the one
    // on screen. Only the number of copies comes from its box, with 1 as the least.
    const MisureEtichetta m = lavagna->misure();
    const EsitoEtichette esito =
        esportaEtichette(immagineEtichetta(m, lavagna->codice(), lavagna->conCifre()),
                         m.larghezzaTotale(), m.altezzaTotale(),
                         std::max(1, int(platform::leadingValue(txtCopie->text()))), documento);
    // Override cursors stack in Qt, so this must match the one call above. It comes before the
    // outcomes are handled, so that the message boxes show the normal cursor.
    QApplication::restoreOverrideCursor();
    // Opening sentence for the two outcomes in which the document was saved but not opened.
    const QString salvato = QStringLiteral("Il documento delle etichette è stato salvato in\r\n") +
                            documento + QStringLiteral("\r\n\r\n");
    QString testo;
    // Outcomes that return have finished their work, or reported it as information. Those that
    // break only choose the text for the critical message after the switch.
    switch (esito) {
    case EsitoEtichette::Fatto:
        return;
    case EsitoEtichette::NessunProgramma:
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Documento delle etichette salvato"),
                             salvato + QStringLiteral("Su questo computer non è stato trovato un "
                                                      "programma di videoscrittura con cui aprirlo."));
        return;
    case EsitoEtichette::ErroreImmagine:
        testo = platform::failures::labelPictureNotWritten();
        break;
    case EsitoEtichette::ErroreDocumento:
        testo = platform::failures::labelsNotWritten(documento);
        break;
    case EsitoEtichette::ErroreApertura:
        testo = salvato + QStringLiteral("ma il programma di videoscrittura non ha potuto aprirlo.");
        break;
    }
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                         platform::failures::labelsNotExportedTitle(), testo);
}

void frmEAN13::cmdGuida_Click()
{
    const QString trattini(35, u'-');
    platform::showHelp(
        this, QStringLiteral("Creazione e stampa di etichette di codici a barre"),
        {QStringLiteral("Il pulsante del codice a barre della scheda di magazzino apre una finestra "
                        "che crea e stampa etichette di codici a barre EAN13, il tipo più diffuso."),
         QStringLiteral("Il campo di 13 cifre è già compilato quando nella scheda di magazzino è "
                        "stato indicato il codice a barre dell'articolo."),
         QStringLiteral("Il pulsante \"Crea codice a barre\" controlla il codice digitato e, quando "
                        "ne sono state digitate solo dodici cifre, calcola l'ultima, la cifra di "
                        "controllo."),
         QStringLiteral("Larghezza e altezza dell'etichetta, in millimetri, si impostano con le "
                        "barre di scorrimento; il numero di etichette da passare al programma di "
                        "videoscrittura si indica nella casella accanto al pulsante di "
                        "esportazione."),
         QStringLiteral("La casella \"aggiungi numero in calce\" decide se le 13 cifre compaiono "
                        "sotto le barre."),
         trattini + QStringLiteral("\r\nUno sguardo\r\nai codici\r\na barre\r\n") + trattini,
         QStringLiteral("Un codice a barre rappresenta un numero con una serie di barre scure e "
                        "spazi chiari di larghezze diverse, che un lettore ottico legge senza "
                        "errori di battitura."),
         QStringLiteral("Esistono molte simbologie; le più comuni sono l'EAN13, usata sui prodotti "
                        "in vendita al dettaglio, e il code 128, usato nella logistica."),
         QStringLiteral("Un numero EAN13 è formato dal prefisso del paese, dal codice del "
                        "produttore, dal codice del prodotto e, per ultima, da una cifra di "
                        "controllo calcolata dalle altre dodici.")});
}

void frmEAN13::cmdChiudi_Click() { close(); }

// Returns true when the key is consumed and false when the box should handle it. Backspace (8) and
// digits pass; Enter (13) creates the code. Only key presses come here: text set by
// mostraCodiceABarre does not, so DisegnaEAN13 still has to verify the whole number.
bool frmEAN13::numeroCodice_KeyPress(int c)
{
    if (c == 8 || (c >= '0' && c <= '9'))
        return false;
    if (c == 13) {
        creaCodice_Click();
        return true;
    }
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione: carattere non valido"),
                         QStringLiteral("Il codice a barre deve essere costituito da 13 cifre."));
    numeroCodice->setFocus();
    return true;
}

bool frmEAN13::txtCopie_KeyPress(int c)
{
    if (c == 8 || (c >= '0' && c <= '9'))
        return false;
    // Enter moves to the number box; leaving this one raises FocusOut, which runs
    // txtCopie_LostFocus.
    if (c == 13) {
        numeroCodice->setFocus();
        return true;
    }
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione: carattere non valido"),
                         QStringLiteral("Digitare solo valori numerici da 1 a 999."));
    txtCopie->setFocus();
    return true;
}

// A number of copies worth zero becomes 1: "000" is replaced, while "007" stays as typed because
// its value is 7.
void frmEAN13::txtCopie_LostFocus()
{
    if (platform::leadingValue(txtCopie->text()) == 0)
        txtCopie->setText(QStringLiteral("1"));
}

bool frmEAN13::eventFilter(QObject *watched, QEvent *event)
{
    // The bars are handled before keyAscii because their keys are arrows, not characters. The cast
    // is sound only because watched has just been compared with the two bars.
    if (event->type() == QEvent::KeyPress &&
        (watched == barraLarghezzaCodice || watched == barraAltezzaCodice))
        return barra_KeyDown(static_cast<QScrollBar *>(watched), static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress) {
        const int c = platform::keyAscii(static_cast<QKeyEvent *>(event));
        // A negative result means there is no character to filter, so the key goes on to the
        // control as usual.
        if (c >= 0) {
            if (watched == numeroCodice)
                return numeroCodice_KeyPress(c);
            if (watched == txtCopie)
                return txtCopie_KeyPress(c);
        }
    } else if (event->type() == QEvent::FocusOut && watched == txtCopie) {
        // The event is not consumed: it falls through to the base class, so the box still
        // completes its own loss of focus.
        txtCopie_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

bool frmEAN13::barra_KeyDown(QScrollBar *barra, const QKeyEvent *k)
{
    // Qt's scroll bar steps its value up on Left and down on Right, the
    // reverse of its arrows: Left and Right here move the bar as the mouse
    // on its arrows does. Up, Down, Page Up and Down, Home and End are Qt's
    // own, which move it as the desktop's scroll bars do.
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Example: with the width bar at 11 (30 mm), Right gives 12 (31 mm) and Left gives 10 (29 mm).
    // triggerAction keeps the value within the range, so Left at 1 changes nothing.
    if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) {
        barra->triggerAction(k->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                      : QAbstractSlider::SliderSingleStepAdd);
        // Taking the key stops Qt's own handler from moving the bar a second time.
        return true;
    }
    return false;
}

void mostraCodiceABarre(QWidget *parent, const QString &codice)
{
    frmEAN13 finestra(parent);
    // Must follow the constructor, whose Form_Load empties the box. Setting the text draws
    // nothing: the label appears only once the user asks for it.
    finestra.numeroCodice->setText(codice);
    platform::execModal(&finestra);
}

} // namespace articles
