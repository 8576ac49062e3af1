/*
 * Lets the user type a logo as seven lines of text and turns them into the image of the logo
 * window's box. The text boxes themselves hold the state: the style buttons change a box's font or
 * colour, and riga() reads them back when the logo is made. Typing in any line decides whether the
 * create button is enabled. Creating the logo draws the lines, puts the image in the shared box,
 * saves it, and closes the window only if the save succeeded.
 */
#include "tools/frmScritta.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "tools/Logo.h"
#include "tools/frmLogo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tools {

using platform::arial;
using platform::place;

// The box is borrowed, not owned, and must outlive this window. The rows have to be built before
// the tab order and the first focus are set, since both use the Text array.
frmScritta::frmScritta(QWidget *parent, CorniceLogo *picCorrente)
    : platform::FixedDialog({QStringLiteral("frmScritta"), QStringLiteral(" Creazione logo testuale"), 7455,
                             6855, platform::bgr(0xC0C0C0), platform::kTitleAndCloseFlags, std::nullopt},
                            parent),
      m_cornice(picCorrente)
{
    const QColor grigio = platform::bgr(0xC0C0C0);

    lblInfo = platform::makeLabel(this, QStringLiteral("lblInfo"),
                                  QStringLiteral("Inserire il testo desiderato nelle caselle sottostanti e "
                                                 "formattare ciascuna riga selezionando le opzioni alla sua "
                                                 "destra."),
                                  {165, 120, 7125, 480}, arial(9.75));
    lblInfo->setWordWrap(true);
    platform::setForeground(lblInfo, Qt::black);

    QWidget *picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {165, 660, 7125, 4920});
    QFrame *fraCaselle = platform::makeOutline(picContainer, QStringLiteral("fraCaselle"), {0, 0, 7125, 4440},
                                               QFrame::Box | QFrame::Sunken);

    costruisciRighe(fraCaselle, grigio);

    lblWarning = platform::makeLabel(picContainer, QStringLiteral("lblWarning"),
                                     QStringLiteral("Attenzione: accertarsi che il testo digitato in ciascuna "
                                                    "riga non ecceda la larghezza del logo."),
                                     {60, 4500, 7005, 420}, arial(8.25));
    lblWarning->setWordWrap(true);
    platform::setForeground(lblWarning, platform::kDarkRed);

    cmdCreaLogo = platform::makeToolButton(this, QStringLiteral("cmdCreaLogo"), QStringLiteral("Crea logo"),
                                           QStringLiteral("logo"), 40, Qt::ToolButtonTextBesideIcon,
                                           {165, 5760, 7125, 915}, arial(14, true));
    platform::setBackground(cmdCreaLogo, Qt::white);
    // Stays disabled until Text_Change() finds a line with something other than blanks.
    cmdCreaLogo->setEnabled(false);
    connect(cmdCreaLogo, &QToolButton::clicked, this, &frmScritta::cmdCreaLogo_Click);

    // Chains the seven boxes and then the create button, so Tab moves from line to line without
    // stopping at the style buttons in between.
    for (int n = 1; n < kRighe; ++n)
        setTabOrder(Text[n], Text[n + 1]);
    setTabOrder(Text[kRighe], cmdCreaLogo);
    platform::keepBoxesSingleLine(this);
    Text[1]->setFocus();
}

// The seven lines: the text box, then its five style buttons in a row.
void frmScritta::costruisciRighe(QWidget *fraCaselle, const QColor &grigio)
{
    // One entry for each kind of button: the member array that receives the buttons, the texts,
    // and the handler to call with the line number. A new kind of style needs an entry here and
    // room for another button in the row.
    struct Famiglia {
        platform::PictureButton **array;
        const char *nome, *suggerimento, *immagine;
        void (frmScritta::*azione)(int);
    };
    const Famiglia famiglie[] = {
        {cmdNormal, "cmdNormal", " Normale ", "normale", &frmScritta::cmdNormal_Click},
        {cmdBold, "cmdBold", " Grassetto ", "grassetto", &frmScritta::cmdBold_Click},
        {cmdItalic, "cmdItalic", " Corsivo ", "corsivo", &frmScritta::cmdItalic_Click},
        {cmdUnderlined, "cmdUnderlined", " Sottolineato ", "sottolineato",
         &frmScritta::cmdUnderlined_Click},
        {cmdColor, "cmdColor", " Colorato ", "colore", &frmScritta::cmdColor_Click},
    };
    double top = 150;
    for (int n = 1; n <= kRighe; ++n) {
        // The first five lines are tall with a larger font, the last two lower with a smaller one.
        const bool grande = n <= 5;
        const double altezza = grande ? 435 : 330;
        QLineEdit *t = platform::makeLineEdit(fraCaselle, QStringLiteral("Text%1").arg(n), grande ? 30 : 38,
                                              {150, top + (435 - altezza) / 2, 3975, altezza},
                                              QStringLiteral("Riga %1").arg(n), arial(grande ? 14.25 : 9.75, true));
        platform::paintOnFocus(t);
        t->installEventFilter(this);
        // Text_Change() reads all seven boxes, so no text may be put into a box until this loop
        // has filled the whole array.
        connect(t, &QLineEdit::textChanged, this, [this, n] { Text_Change(n); });
        Text[n] = t;
        // The buttons start at 4260, just right of the text box that ends at 4125, and advance by
        // 540; the fifth starts at 6420 and ends at 6840, inside the 7125 wide frame.
        double left = 4260;
        for (const Famiglia &f : famiglie) {
            const QString tip = QString::fromLatin1(f.suggerimento);
            auto *b = platform::makePictureButton(
                fraCaselle,
                QStringLiteral("%1%2").arg(QString::fromLatin1(f.nome)).arg(n, 2, 10, QLatin1Char('0')),
                tip, QString::fromLatin1(f.immagine), platform::px(420) - 6, {left, top, 420, 420});
            // The tooltip's padding blanks are trimmed and the line added, giving "Grassetto riga
            // 3", so that equal buttons on different lines can be told apart.
            b->setAccessibleName(tip.trimmed() + QStringLiteral(" riga %1").arg(n));
            b->setCursor(Qt::PointingHandCursor);
            platform::setBackground(b, grigio);
            b->setFocusPolicy(Qt::StrongFocus);
            // The handler is copied because the table is local to this method; a reference to its
            // entry would dangle by the time the button is pressed.
            const auto azione = f.azione;
            connect(b, &platform::PictureButton::released, this, [this, azione, n] { (this->*azione)(n); });
            f.array[n] = b;
            left += 540;
        }
        top += 600;
    }
}

// Reads everything from the widget, so the drawn line follows what the box has at that moment. n
// must be 1 to 7, as index 0 holds no box.
RigaLogo frmScritta::riga(int n) const
{
    RigaLogo r;
    r.testo = Text[n]->text();
    r.colore = Text[n]->palette().color(QPalette::Text);
    r.grassetto = Text[n]->font().bold();
    r.corsivo = Text[n]->font().italic();
    r.sottolineato = Text[n]->font().underline();
    return r;
}

// Sets the three attributes together on a copy of the font and gives it back, which keeps the
// family and size. The colour is not part of this.
void frmScritta::stile(int n, bool grassetto, bool corsivo, bool sottolineato)
{
    QFont f = Text[n]->font();
    f.setBold(grassetto);
    f.setItalic(corsivo);
    f.setUnderline(sottolineato);
    Text[n]->setFont(f);
}

// The only handler that takes a style away: the other three just add theirs, so pressing bold
// twice leaves the line bold. The colour stays as it is.
void frmScritta::cmdNormal_Click(int n) { stile(n, false, false, false); }

// Adds bold and passes the other two attributes through, so an italic line becomes bold italic.
void frmScritta::cmdBold_Click(int n)
{
    const QFont f = Text[n]->font();
    stile(n, true, f.italic(), f.underline());
}

void frmScritta::cmdItalic_Click(int n)
{
    const QFont f = Text[n]->font();
    stile(n, f.bold(), true, f.underline());
}

void frmScritta::cmdUnderlined_Click(int n)
{
    const QFont f = Text[n]->font();
    stile(n, f.bold(), f.italic(), true);
}

// An invalid colour means that the choice was cancelled: the line keeps its colour and the focus
// stays on the button. After a valid choice the focus returns to the text.
void frmScritta::cmdColor_Click(int n)
{
    cmdColor[n]->setFocus();
    const QColor c = platform::chooseColor(this, Qt::black);
    if (!c.isValid())
        return;
    platform::setForeground(Text[n], c);
    Text[n]->setFocus();
}

void frmScritta::Text_Change(int n)
{
    bool tutteVuote = true;
    for (int i = 1; i <= kRighe; ++i)
        tutteVuote = tutteVuote && Text[i]->text().trimmed().isEmpty();
    if (tutteVuote)
        cmdCreaLogo->setEnabled(false);
    if (!Text[n]->text().trimmed().isEmpty())
        cmdCreaLogo->setEnabled(true);
}

// Makes Enter move between the text boxes. Other keys, and Enter in any other object, go on to the
// base class.
bool frmScritta::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (platform::keyAscii(k) == 13) {
            for (int n = 1; n <= kRighe; ++n)
                if (o == Text[n]) {
                    // The remainder wraps the last line to the first: 3 gives 4, and 7 gives 0 + 1
                    // = 1. Returning true afterwards consumes the key, so neither the box nor the
                    // dialog acts on it.
                    Text[n % kRighe + 1]->setFocus();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmScritta::cmdCreaLogo_Click()
{
    QList<RigaLogo> righe;
    // Empty lines are passed too, so each entry's place in the list matches its row in the window.
    for (int n = 1; n <= kRighe; ++n)
        righe.append(riga(n));
    // The image goes into the box first because the save takes it from there. If the save fails,
    // the window stays open with the typed lines, and the user can try again.
    m_cornice->impostaImmagine(logoTestuale(righe));
    if (salvaLogo(this, m_cornice->immagine()))
        accept();
}

} // namespace tools
