/*
 * Shows the saved interval and background colour, lets the user change them and stores both when
 * the dialog is accepted. The pending choice lives in two places, the text of the interval box and
 * m_colore, and the settings are written from these in cmdOK_Click alone. Colours travel as
 * numbers with red in the lowest byte, and numeroColore turns the chosen colour back into such a
 * number for saving. The swatches are plain labels, so their clicks arrive through eventFilter,
 * which also screens the keys typed in the interval box.
 */
#include "articles/frmImposta.h"

#include "articles/core/ImpostazioniSlide.h"
#include "articles/frmFotoArticolo.h"

#include "platform/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Canvas.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace articles {

// The order counts: the constructor places swatch i by its index, and eventFilter uses the same
// index to find the colour of the label that was clicked. Red is the low byte, so 0x0000FF is red
// and 0xFF0000 is blue. The constructor's loop runs to 24, so a change in the number of entries
// must be made there and in the header too.
const Campione kCampioni[24] = {
    {"picBianco", 0xFFFFFF},        {"picGrigio", 0xE0E0E0},        {"picGrigioScuro", 0x808080},
    {"picNero", 0x000000},          {"picRosa", 0xC0C0FF},          {"picCarne", 0x8080FF},
    {"picRosso", 0x0000FF},         {"picRossoScuro", 0x0000C0},    {"picArancioChiaro", 0x80C0FF},
    {"picArancioScuro", 0x0080FF},  {"picMarroneChiaro", 0x0040C0}, {"picMarroneScuro", 0x004080},
    {"picGialloChiaro", 0xC0FFFF},  {"picGialloScuro", 0x00FFFF},   {"picPisello", 0x80FF80},
    {"picVerde", 0x00C000},         {"picCelestino", 0xFFFFC0},     {"picCeleste", 0xFFFF00},
    {"picTurchese", 0xC0C000},      {"picViola", 0xFF8080},         {"picBlu", 0xFF0000},
    {"picBluNotte", 0xC00000},      {"picMagentino", 0xFF80FF},     {"picMagenta", 0xFF00FF},
};

// For red 255, green 192 and blue 128 the sum is 255 + 49152 + 8388608 = 8438015, which is
// 0x80C0FF, the picArancioChiaro entry. The alpha value is not carried.
quint32 numeroColore(const QColor &colore)
{
    return quint32(colore.red()) | quint32(colore.green()) << 8 | quint32(colore.blue()) << 16;
}

namespace {

// A sunken square of one colour.
QLabel *riquadro(QWidget *parent, const QString &nome, const QColor &colore, platform::Twips dove)
{
    QLabel *r = platform::makeLabel(parent, nome, QString(), dove);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    platform::setBackground(r, colore);
    return r;
}

// A small clock face beside the interval.
QPixmap orologio()
{
    QPixmap pm = platform::canvas(QSize(24, 24));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(platform::bgr(0xC00000), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.drawLine(QPointF(12, 12), QPointF(12, 6));
    p.drawLine(QPointF(12, 12), QPointF(16, 14));
    return pm;
}

} // namespace

frmImposta::frmImposta(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmImposta"), QStringLiteral(" Impostazioni Slide Show"), 6315, 5640,
                             platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, platform::verdana(8)},
                            parent)
{

    auto *intervallo = platform::makeFrame(this, QStringLiteral("fraIntervallo"), QStringLiteral(" Intervallo fra immagini "), {120, 120, 3255, 915});
    txtInterval = platform::makeLineEdit(intervallo, QStringLiteral("txtInterval"), 3, {240, 360, 735, 375},
                                         QStringLiteral("Intervallo fra immagini in secondi"),
                                         platform::verdana(10, true));
    txtInterval->setAlignment(Qt::AlignCenter);
    platform::setForeground(txtInterval, platform::bgr(0xC00000));
    platform::makeLabel(intervallo, QStringLiteral("lblSecondi"), QStringLiteral("secondi"), {1080, 420});
    platform::makeLabel(intervallo, QStringLiteral("imgOrologio"), QString(), {2640, 360, 360, 360})
        ->setPixmap(orologio());

    auto *corrente = platform::makeFrame(this, QStringLiteral("fraCorrente"), QStringLiteral(" Intervallo corrente "), {120, 1155, 3255, 735});
    lblIntervallo = platform::makeLabel(corrente, QStringLiteral("lblIntervallo"), QStringLiteral("5 secondi"),
                                        {120, 330, 3015, 270});
    lblIntervallo->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblIntervallo, platform::bgr(0xC00000));

    auto *colori = platform::makeFrame(this, QStringLiteral("fraColori"), QStringLiteral(" Colore sfondo "), {120, 2010, 3255, 3495});
    for (int i = 0; i < 24; ++i) {
        const Campione &c = kCampioni[i];
        // Four swatches to a row, filled from left to right. For i = 5 the column is 1 and the row
        // 1, so the square stands at 300 + 735 = 1035 and 330 + 510 = 840; i = 23 ends at 3000 by
        // 3315, still within the frame of 3255 by 3495.
        QLabel *r = riquadro(colori, QString::fromLatin1(c.nome), platform::bgr(c.bgr),
                             {300.0 + (i % 4) * 735, 330.0 + (i / 4) * 510, 495, 435});
        r->setCursor(Qt::PointingHandCursor);
        r->setToolTip(i == 0 ? QStringLiteral(" Imposta come sfondo corrente ")
                             : QStringLiteral("  Imposta come sfondo corrente "));
        // Drops the leading "pic", so "picBianco" is announced as "Bianco".
        r->setAccessibleName(QString::fromLatin1(c.nome).mid(3));
        r->installEventFilter(this);
        // Appending in loop order keeps campioni in step with kCampioni, which eventFilter relies
        // on.
        campioni.append(r);
    }

    auto *attuale = platform::makeFrame(this, QStringLiteral("fraSfondo"), QStringLiteral(" Sfondo corrente "), {3600, 4125, 2595, 1380});
    picSfondoCorrente = riquadro(attuale, QStringLiteral("picSfondoCorrente"), Qt::black, {705, 420, 1185, 735});
    picSfondoCorrente->installEventFilter(this);

    auto pulsante = [this](const QString &nome, const QString &testo, double t) {
        return platform::makeButton(this, nome, testo, {3660, t, 2475, 435});
    };
    cmdGuida = pulsante(QStringLiteral("cmdGuida"), QStringLiteral("?"), 210);
    cmdGuida->setAccessibleName(QStringLiteral("Guida"));
    cmdPersonalColors = pulsante(QStringLiteral("cmdPersonalColors"),
                                 QStringLiteral("Colori personalizzati"), 1110);
    cmdPredefinite = pulsante(QStringLiteral("cmdPredefinite"),
                              QStringLiteral("Impostazioni predefinite"), 1665);
    cmdAnnulla = pulsante(QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"), 2535);
    cmdOK = pulsante(QStringLiteral("cmdOK"), QStringLiteral("Applica e chiudi"), 3090);

    platform::keepBoxesSingleLine(this);
    txtInterval->installEventFilter(this);
    // Connected before Form_Load, so the text set there already passes through txtInterval_Change.
    connect(txtInterval, &QLineEdit::textChanged, this, &frmImposta::txtInterval_Change);
    connect(cmdPersonalColors, &QPushButton::clicked, this, &frmImposta::cmdPersonalColors_Click);
    connect(cmdPredefinite, &QPushButton::clicked, this, &frmImposta::cmdPredefinite_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmImposta::cmdAnnulla_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmImposta::cmdOK_Click);
    connect(cmdGuida, &QPushButton::clicked, this, &frmImposta::cmdGuida_Click);
    // Comes last because it writes to the interval box, its label and the colour square, which
    // must exist by then.
    Form_Load();
}

void frmImposta::Form_Load()
{
    // A blank interval falls back to 5 seconds. The label is set here directly as well, since
    // textChanged is not emitted when the box already holds the same text.
    const QString intervallo = leggiIntervallo();
    if (!intervallo.trimmed().isEmpty()) {
        txtInterval->setText(intervallo);
        lblIntervallo->setText(intervallo + QStringLiteral(" secondi"));
    } else {
        txtInterval->setText(QStringLiteral("5"));
        lblIntervallo->setText(QStringLiteral("5 secondi"));
    }
    const QString colore = leggiColore();
    quint32 n = 0;
    // A blank colour is no error: n stays 0, which is black, and the interval just read is kept. A
    // colour that coloreDaNumero rejects resets both settings, so a stored interval of 8 is then
    // shown as 5 on black.
    if (!colore.trimmed().isEmpty() && !coloreDaNumero(colore, &n)) {
        txtInterval->setText(QStringLiteral("5"));
        lblIntervallo->setText(QStringLiteral("5 secondi"));
        n = 0;
    }
    impostaColore(platform::bgr(n));
}

// Changes m_colore and the square together, so the colour on view is the one cmdOK_Click will
// store. Nothing is written to the settings here.
void frmImposta::impostaColore(const QColor &colore)
{
    m_colore = colore;
    platform::setBackground(picSfondoCorrente, colore);
}

void frmImposta::txtInterval_Change()
{
    lblIntervallo->setText(anteprimaIntervallo(txtInterval->text()));
}

void frmImposta::cmdPersonalColors_Click()
{
    const QColor c = platform::chooseColor(this, Qt::black);
    // An invalid colour means that none was chosen, and the current one stays.
    if (c.isValid())
        impostaColore(c);
}

void frmImposta::cmdPredefinite_Click()
{
    // Setting the text also refreshes the label through txtInterval_Change. The defaults are just
    // proposed here and still need "Applica e chiudi" to be stored.
    txtInterval->setText(QStringLiteral("5"));
    impostaColore(Qt::black);
}

void frmImposta::cmdAnnulla_Click() { reject(); }

void frmImposta::cmdOK_Click()
{
    // The corrected text goes back into the box first, so the value saved and the value applied
    // come from the same text.
    txtInterval->setText(intervalloDaSalvare(txtInterval->text()));
    if (const storage::IoResult scritte = salvaImpostazioni(txtInterval->text().trimmed(), numeroColore(m_colore));
        scritte) {
        // The callback is optional, and calling an empty std::function would throw. It takes
        // milliseconds, so 5 in the box becomes 5000.
        if (applica)
            applica(int(platform::leadingValue(txtInterval->text()) * 1000), m_colore);
    } else {
        // A file told already (one whose text the program cannot read) is not told again.
        if (scritte.kind() != storage::IoResult::Kind::ToldAlready)
            platform::reportNotSaved(this, QStringLiteral("le impostazioni dello Slide Show"),
                                     QString::fromLatin1(platform::kSettingsFile), scritte.error());
        // The show runs with what the settings file holds, as its next opening will.
        const ImpostazioniSlide salvate = leggiImpostazioni();
        if (applica)
            applica(salvate.intervalloMs, platform::bgr(salvate.sfondo));
    }
    // Reached after a failed write too: the dialog closes in both cases.
    accept();
}

void frmImposta::cmdGuida_Click()
{
    platform::showHelp(this, titoloGuidaFoto(), paragrafiGuidaFoto());
}

bool frmImposta::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtInterval && event->type() == QEvent::KeyPress) {
        const int c = platform::keyAscii(static_cast<QKeyEvent *>(event));
        // Keys without a character code (negative), Backspace (8) and the digits return false and
        // go on to the box. Enter (13) returns true, so it stops here and does not reach the
        // dialog either.
        if (c < 0 || c == 8 || c == 13 || (c >= '0' && c <= '9'))
            return c == 13; // Enter types nothing
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione:"),
                             QStringLiteral("Indicare un intervallo fra 1 e 999 secondi digitando "
                                            "solo caratteri numerici."));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // An object that is not a label casts to null, and neither null nor the current-colour
        // square is in the list, so both give -1 and fall through.
        const int i = campioni.indexOf(qobject_cast<QLabel *>(watched));
        if (i >= 0) {
            impostaColore(platform::bgr(kCampioni[i].bgr));
            return true;
        }
    }
    // The square only shows the choice, so a double click on it explains where colours are picked.
    if (watched == picSfondoCorrente && event->type() == QEvent::MouseButtonDblClick) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Istruzioni per l'uso"),
                             QStringLiteral("Selezionare il colore dello sfondo scegliendolo dalle "
                                            "caselle a lato."));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace articles
