// Printing a long text within margins, and the footer of printed lists.
#include "printing/StampaCasellaTesto.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/core/PiePagina.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace printing {

namespace {
void reportPrintFailure()
{
    platform::messageBox(platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Attenzione!"),
                         QStringLiteral("Si è verificato un errore durante l'operazione di stampa."));
}

// A no-break space is not listed, so words joined by one stay together.
bool isBreak(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

// Takes the text line by line and cuts from each the longest beginning that fits, at a blank or
// tab if possible, until nothing of the line is left. Lines are split at CR LF only, so a caller
// with bare "\n" must convert them first, as the text box overload does.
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
    // A position already below the top margin is kept, so the text follows what is on the page.
    if (job.currentY < top)
        job.currentY = top;

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    auto fits = [&](const QString &s) { return job.textWidth(s) <= usable; };
    auto printPiece = [&](const QString &piece) {
        // Room is asked for before the piece is placed, so that a piece that no longer fits goes
        // whole to the next page.
        job.needRoom(job.textHeight(piece), top, bottom);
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
        // An empty line would never enter the wrapping loop, so it is printed here to keep the
        // blank line.
        if (line.isEmpty()) {
            printPiece(QString());
            continue;
        }
        QString rest = line;
        while (!rest.isEmpty()) {
            int remembered = -1;
            int from = 0;
            // Tries one more word each round and remembers the last break that fitted. If "uno due
            // tre" fits only up to "uno due", remembered goes 3, then 7; the piece is the first 8
            // characters, its blank included, and "tre" is left for the next round.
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
                // Not even the first word fits, so it is cut between characters. At least one
                // character is taken however narrow the space, or the outer loop would never end.
                pieceLen = 1;
                while (pieceLen < rest.size() && fits(rest.left(pieceLen + 1)))
                    ++pieceLen;
            }
            printPiece(rest.left(pieceLen));
            rest = rest.mid(pieceLen);
            int skip = 0;
            // Blanks at a cut do not indent the next piece; those that open the original line are
            // kept, since this runs only after a piece is printed.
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

// The box must not be null. With selectedOnly and no selection the text is empty, so nothing is
// printed and the result is false.
bool StampaCasellaTesto(platform::PrintJob &job, const QPlainTextEdit *box, double left, double right,
                        double top, double bottom, bool selectedOnly)
{
    QString text = selectedOnly ? box->textCursor().selectedText() : box->toPlainText();
    // The box keeps line breaks as single characters: print them as CR LF pairs.
    text.replace(QChar(0x2029), QStringLiteral("\r\n"));
    // CR LF goes down to "\n" first; otherwise the next step would turn an existing pair into CR
    // CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return StampaCasellaTesto(job, text, box->font(), Qt::AlignLeft, left, right, top, bottom);
}

// Starts from the job's current font, so its family and any underline carry over, and the job is
// left with the changed font.
void stampaPieDiPaginaLista(platform::PrintJob &job, const QDateTime &quando)
{
    QFont f = job.font();
    f.setPointSizeF(10);
    f.setBold(false);
    f.setItalic(false);
    job.setFont(f);
    job.printLine(pieDiPaginaLista(quando));
}

} // namespace printing
