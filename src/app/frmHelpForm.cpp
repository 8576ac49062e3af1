/*
 * Shows one help topic at a time and can print it or open the PDF guide. Callers use showTopic,
 * which builds the window on the stack, replaces the default title and text, and runs it modally
 * until it is closed. Printing reads the title and body back from the widgets, so the paper
 * carries what the window currently shows. The PDF icon and the link beside it lead to the same
 * method, the icon through the event filter and the link through its signal.
 */
#include "app/frmHelpForm.h"

#include "app/Pictures.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/core/ProgramFolder.h"
#include "printing/StampaCasellaTesto.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include <limits>

using platform::place;

frmHelpForm::frmHelpForm(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmHelpForm"), QStringLiteral(" Guida in linea"), 8790, 7260,
                             platform::bgr(0xE0E0E0),
                             Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint,
                             std::nullopt},
                            parent)
{
    QLabel *logo = platform::makeLabel(this, QStringLiteral("cmdLogo"), QString(), {180, 180, 8430, 960});
    // The strip is drawn to the label's final size in pixels, so the label has to be created
    // first.
    logo->setPixmap(app::titleStrip(logo->width(), logo->height(), QStringLiteral("Guida in linea"), QChar(u'?')));

    lblTitolo = platform::makeLabel(this, QStringLiteral("lblTitolo"), QStringLiteral(" Argomento"),
                                    {180, 1215, 8430, 375}, platform::verdana(9.75, true));
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setFrameShape(QFrame::Box);
    platform::setBackground(lblTitolo, platform::kNavy);
    platform::setForeground(lblTitolo, platform::bgr(0x00FFFF));

    QWidget *picTesto = platform::makePanel(this, QStringLiteral("picTesto"), {180, 1665, 8430, 4830},
                                            platform::kNavy);

    // Lies inside the navy panel with an offset of 90 on the left and top. As its background is
    // navy too, the offset looks like a margin of the text and not like a border.
    txtTesto = platform::makeTextArea(picTesto, QStringLiteral("txtTesto"), std::numeric_limits<int>::max(),
                                      {90, 90, 8205, 4605}, QStringLiteral("Testo della guida"),
                                      platform::verdana(8.25));
    txtTesto->setReadOnly(true);
    // Comes after setReadOnly, which sets the interaction flags itself and would replace these.
    // The keyboard flag lets the text be selected and copied without a mouse.
    txtTesto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtTesto->setFrameShape(QFrame::NoFrame);
    QPalette pal = txtTesto->palette();
    pal.setColor(QPalette::Base, platform::kNavy);
    pal.setColor(QPalette::Text, Qt::white);
    txtTesto->setPalette(pal);
    // Default content, replaced by showTopic before the window appears.
    txtTesto->setPlainText(QStringLiteral("Guida in linea\r\n"));

    imgPDF = platform::makePictureLabel(this, QStringLiteral("imgPDF"), QStringLiteral("pdf"), 16,
                                        {180, 6795, 240, 240});
    imgPDF->setCursor(Qt::PointingHandCursor);
    imgPDF->setAccessibleName(QStringLiteral("Visualizza guida in formato PDF"));
    // A plain label has no click signal, so its presses and releases are picked up in eventFilter.
    imgPDF->installEventFilter(this);

    lblPDF = new platform::LinkLabel(QStringLiteral("lblPDF"), QStringLiteral("Visualizza guida in formato PDF"), this);
    place(lblPDF, 540, 6840);
    lblPDF->adjustSize();
    connect(lblPDF, &platform::LinkLabel::released, this, &frmHelpForm::lblPDF_MouseUp);

    cmdStampa = new platform::PictureButton(QStringLiteral("cmdStampa"), QStringLiteral(" Stampa "), this);
    // The face is drawn at 2145 by 480 and the button resized to the same figures; change both
    // together, or picture and button no longer match.
    cmdStampa->setPixmap(platform::buttonFace(platform::px(2145), platform::px(480), QStringLiteral("Stampa"), QStringLiteral("stampa")));
    cmdStampa->resize(platform::px(2145), platform::px(480));
    cmdStampa->setDesignPlace(4545, 6660);
    connect(cmdStampa, &platform::PictureButton::released, this, &frmHelpForm::cmdStampa_Click);

    cmdChiudi = new platform::PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "), this);
    cmdChiudi->setPixmap(platform::buttonFace(platform::px(1695), platform::px(480), QStringLiteral("Chiudi"), QStringLiteral("chiudi")));
    cmdChiudi->resize(platform::px(1695), platform::px(480));
    // The print button starts at 4545 and is 2145 wide, so it ends at 6690; starting at 6930
    // leaves a gap of 240 between the two.
    cmdChiudi->setDesignPlace(6930, 6660);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmHelpForm::cmdChiudi_Click);

}

// The separator goes between paragraphs and not after the last: "A" and "B" give "A", an empty
// line, "B". One paragraph comes back unchanged and an empty list gives an empty string.
QString frmHelpForm::joinParagraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void frmHelpForm::showTopic(QWidget *parent, const QString &title, const QStringList &paragraphs)
{
    // The window lives on the stack, so execModal has to block until it is closed; showing it
    // without waiting would destroy it on return.
    frmHelpForm f(parent);
    f.lblTitolo->setText(title);
    f.txtTesto->setPlainText(joinParagraphs(paragraphs));
    platform::execModal(&f);
}

// The result carries no meaning here, as showTopic does not read it.
void frmHelpForm::cmdChiudi_Click() { done(QDialog::Rejected); }

void frmHelpForm::cmdStampa_Click()
{
    // An answer other than Yes leaves before the print job is created, so a refusal sends nothing
    // to the printer.
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Stampa argomento della guida in linea"),
                             QStringLiteral("Si desidera stampare il testo corrente?")) != platform::Answer::Yes)
        return;
    platform::PrintJob job(QStringLiteral("Guida in linea"));
    job.setPortrait(true);
    // The job keeps its origin and font between calls. The heading and the closing rule are
    // printed at origin 600 and the body at 0, so each part sets the origin again before it
    // prints.
    job.setOriginX(600);
    job.setFont(platform::verdana(10, true));
    for (int i = 0; i < 3; ++i)
        job.printLine(QStringLiteral(" "));
    // Titles may carry padding for the screen, as the default " Argomento" does; trimming prints
    // it as "Argomento".
    job.printLine(lblTitolo->text().trimmed());
    job.printLine(QStringLiteral(" "));

    job.setOriginX(0);
    printing::StampaCasellaTesto(job, txtTesto, 600, 600, 300, 10, false);

    job.setOriginX(600);
    job.printLine(QStringLiteral(" "));
    // The rule's length is 59 underscores at 6 points, so changing either the font or the count
    // changes its width.
    job.setFont(platform::verdana(6, true));
    job.printLine(QString(59, QLatin1Char('_')));
    job.printLine(QStringLiteral(" "));
    // A failing printer is passed over; a PDF file that could not be written is told.
    if (!job.endDoc() && !platform::printFileFailureText().isEmpty())
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Operazione non eseguibile"),
                             platform::printFileFailureText());
}

void frmHelpForm::lblPDF_MouseUp()
{
    const QString guida = platform::programFile(QStringLiteral("Guida.pdf"));
    // Override cursors form a stack, so this call needs its matching restore. The restore comes
    // before the switch, which keeps the wait cursor off the message box and covers the early
    // return too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::Opening esito = platform::openDocumentOrWhy(guida);
    QApplication::restoreOverrideCursor();
    QString perche;
    // Opened leaves the method at once; the other cases set the reason shown below. A new
    // enumerator without its own case would bring up the box with an empty reason.
    switch (esito) {
    case platform::Opening::Opened:
        return;
    case platform::Opening::FileMissing:
        perche = QStringLiteral("File della guida non trovato.");
        break;
    case platform::Opening::NoProgram:
        // The guide is there: what is missing is a program that shows it.
        perche = QStringLiteral("Su questo computer non è stato trovato un programma per la lettura "
                                "dei documenti PDF con cui aprire la guida.");
        break;
    case platform::Opening::ProgramFailed:
        perche = QStringLiteral("Il programma per la lettura dei documenti PDF non ha potuto "
                                "aprire la guida.");
        break;
    }
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione: impossibile aprire il file"), perche);
}

bool frmHelpForm::eventFilter(QObject *o, QEvent *e)
{
    // Pressing the icon colours the text link beside it, so the two look like one control.
    if (o == imgPDF) {
        if (e->type() == QEvent::MouseButtonPress) {
            platform::setForeground(lblPDF, platform::kDarkRed);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // The colour is restored before the guide is opened, because that call may put up a
            // message box and the link would stay red behind it.
            platform::setForeground(lblPDF, platform::kNavy);
            lblPDF_MouseUp();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
