#include "app/frmHelpForm.h"

#include "app/Pictures.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

using platform::place;

frmHelpForm::frmHelpForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelpForm"));
    setWindowTitle(QStringLiteral(" Guida in linea"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xE0E0E0));
    setFixedSize(platform::px(8790), platform::px(7260));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("cmdLogo"));
    place(logo, 180, 180, 8430, 960);
    logo->setPixmap(pictures::titleStrip(logo->width(), logo->height(), QStringLiteral("Guida in linea"), QChar(u'?')));

    lblTitolo = new QLabel(QStringLiteral(" Argomento"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setFrameShape(QFrame::Box);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);
    platform::setBackground(lblTitolo, platform::kNavy);
    platform::setForeground(lblTitolo, platform::bgr(0x00FFFF));
    place(lblTitolo, 180, 1215, 8430, 375);

    auto *picTesto = new QWidget(this);
    picTesto->setObjectName(QStringLiteral("picTesto"));
    platform::setBackground(picTesto, platform::kNavy);
    place(picTesto, 180, 1665, 8430, 4830);

    txtTesto = new QPlainTextEdit(picTesto);
    txtTesto->setObjectName(QStringLiteral("txtTesto"));
    txtTesto->setAccessibleName(QStringLiteral("Testo della guida"));
    txtTesto->setReadOnly(true);
    txtTesto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtTesto->setFrameShape(QFrame::NoFrame);
    txtTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSizeF(8.25);
    txtTesto->setFont(textFont);
    QPalette pal = txtTesto->palette();
    pal.setColor(QPalette::Base, platform::kNavy);
    pal.setColor(QPalette::Text, Qt::white);
    txtTesto->setPalette(pal);
    txtTesto->setPlainText(QStringLiteral("Guida in linea\r\n"));
    place(txtTesto, 90, 90, 8205, 4605);

    imgPDF = new QLabel(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    platform::setPicture(imgPDF, QStringLiteral("pdf"), 16);
    imgPDF->setCursor(Qt::PointingHandCursor);
    imgPDF->setAccessibleName(QStringLiteral("Visualizza guida in formato PDF"));
    place(imgPDF, 180, 6795, 240, 240);
    imgPDF->installEventFilter(this);

    lblPDF = new platform::LinkLabel(QStringLiteral("lblPDF"), QStringLiteral("Visualizza guida in formato PDF"), this);
    place(lblPDF, 540, 6840);
    lblPDF->adjustSize();
    connect(lblPDF, &platform::LinkLabel::released, this, &frmHelpForm::lblPDF_MouseUp);

    cmdStampa = new platform::PictureButton(QStringLiteral("cmdStampa"), QStringLiteral(" Stampa "), this);
    cmdStampa->setPixmap(pictures::buttonFace(platform::px(2145), platform::px(480), QStringLiteral("Stampa"), QStringLiteral("stampa")));
    cmdStampa->resize(platform::px(2145), platform::px(480));
    cmdStampa->setDesignPlace(4545, 6660);
    connect(cmdStampa, &platform::PictureButton::released, this, &frmHelpForm::cmdStampa_Click);

    cmdChiudi = new platform::PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "), this);
    cmdChiudi->setPixmap(pictures::buttonFace(platform::px(1695), platform::px(480), QStringLiteral("Chiudi"), QStringLiteral("chiudi")));
    cmdChiudi->resize(platform::px(1695), platform::px(480));
    cmdChiudi->setDesignPlace(6930, 6660);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmHelpForm::cmdChiudi_Click);

}

QString frmHelpForm::joinParagraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void frmHelpForm::showTopic(QWidget *parent, const QString &title, const QStringList &paragraphs)
{
    frmHelpForm f(parent);
    f.lblTitolo->setText(title);
    f.txtTesto->setPlainText(joinParagraphs(paragraphs));
    platform::execModal(&f);
}

void frmHelpForm::cmdChiudi_Click() { done(QDialog::Rejected); }

void frmHelpForm::cmdStampa_Click()
{
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Stampa argomento della guida in linea"),
                             QStringLiteral("Si desidera stampare il testo corrente?")) != platform::Answer::Yes)
        return;
    platform::PrintJob job(QStringLiteral("Guida in linea"));
    job.setPortrait(true);
    job.setOriginX(600);
    QFont heading(QStringLiteral("Verdana"), 10);
    heading.setBold(true);
    job.setFont(heading);
    for (int i = 0; i < 3; ++i)
        job.printLine(QStringLiteral(" "));
    job.printLine(lblTitolo->text().trimmed());
    job.printLine(QStringLiteral(" "));

    job.setOriginX(0);
    StampaCasellaTesto(job, txtTesto, 600, 600, 300, 10, false);

    job.setOriginX(600);
    job.printLine(QStringLiteral(" "));
    QFont small(QStringLiteral("Verdana"), 6);
    small.setBold(true);
    job.setFont(small);
    job.printLine(QString(59, QLatin1Char('_')));
    job.printLine(QStringLiteral(" "));
    job.endDoc();
}

void frmHelpForm::lblPDF_MouseUp()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = platform::openDocument(platform::programFile(QStringLiteral("Guida.pdf")));
    QApplication::restoreOverrideCursor();
    if (!ok)
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: impossibile aprire il file"),
                             QStringLiteral("File della guida non trovato."));
}

bool frmHelpForm::eventFilter(QObject *o, QEvent *e)
{
    if (o == imgPDF) {
        if (e->type() == QEvent::MouseButtonPress) {
            platform::setForeground(lblPDF, platform::kDarkRed);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            platform::setForeground(lblPDF, platform::kNavy);
            lblPDF_MouseUp();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

namespace {
void reportPrintFailure()
{
    platform::messageBox(platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Attenzione!"),
                         QStringLiteral("Si è verificato un errore durante l'operazione di stampa."));
}

bool isBreak(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

bool StampaCasellaTesto(platform::PrintJob &job, const QString &text, const QFont &font,
                        Qt::Alignment alignment, double left, double right, double top, double bottom)
{
    if (text.isEmpty())
        return false;
    if (!job.isValid()) {
        // A print the user cancelled is no error.
        if (!job.cancelled())
            reportPrintFailure();
        return false;
    }
    const double usable = job.scaleWidth() - left - right;
    if (usable <= 0 || job.scaleHeight() - top - bottom <= 0)
        return false;
    job.setFont(font);
    if (job.currentY < top)
        job.currentY = top;

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    auto fits = [&](const QString &s) { return job.textWidth(s) <= usable; };
    auto printPiece = [&](const QString &piece) {
        if (job.currentY + job.textHeight(piece) > job.scaleHeight() - bottom) {
            job.newPage();
            job.currentY = top;
        }
        const double w = job.textWidth(piece);
        double x = left;
        if (alignment & Qt::AlignRight)
            x = job.scaleWidth() - right - w;
        else if (alignment & Qt::AlignHCenter)
            x = left + (usable - w) / 2;
        job.currentX = x;
        job.printLine(piece);
    };

    for (const QString &line : lines) {
        if (line.isEmpty()) {
            printPiece(QString());
            continue;
        }
        QString rest = line;
        while (!rest.isEmpty()) {
            int remembered = -1;
            int from = 0;
            for (;;) {
                int bp = from;
                while (bp < rest.size() && !isBreak(rest.at(bp)))
                    ++bp;
                if (!fits(rest.left(bp)))
                    break;
                remembered = bp;
                if (bp >= rest.size())
                    break;
                from = bp + 1;
            }
            int pieceLen;
            if (remembered >= 0) {
                pieceLen = remembered >= rest.size() ? rest.size() : remembered + 1;
            } else {
                pieceLen = 1;
                while (pieceLen < rest.size() && fits(rest.left(pieceLen + 1)))
                    ++pieceLen;
            }
            printPiece(rest.left(pieceLen));
            rest = rest.mid(pieceLen);
            int skip = 0;
            while (skip < rest.size() && rest.at(skip) == QLatin1Char(' '))
                ++skip;
            rest = rest.mid(skip);
        }
    }
    // A printer that failed on the way (it could not start the document).
    if (!job.isValid()) {
        reportPrintFailure();
        return false;
    }
    return true;
}

bool StampaCasellaTesto(platform::PrintJob &job, const QPlainTextEdit *box, double left, double right,
                        double top, double bottom, bool selectedOnly)
{
    QString text = selectedOnly ? box->textCursor().selectedText() : box->toPlainText();
    // The box keeps line breaks as single characters: print them as CR LF pairs.
    text.replace(QChar(0x2029), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return StampaCasellaTesto(job, text, box->font(), Qt::AlignLeft, left, right, top, bottom);
}
