#pragma once
// Printing a long text within margins (the help window's topic, notes of the
// printouts) and the footer that every printed list ends with.
#include <QDateTime>
#include <QFont>
#include <QString>
#include <Qt>

class QPlainTextEdit;
namespace platform {
class PrintJob;
}

namespace printing {

// Prints a text word-wrapped between margins (twips), in the given font and
// alignment, from the job's current position; new pages as needed. Returns
// true when the text was printed to its end, false when there was nothing to
// print, no room between the margins, or a failure (which is reported).
bool StampaCasellaTesto(platform::PrintJob &job, const QString &text, const QFont &font,
                        Qt::Alignment alignment, double left, double right, double top,
                        double bottom);
// The same for a text box: its whole text, or its selection when selectedOnly.
bool StampaCasellaTesto(platform::PrintJob &job, const QPlainTextEdit *box, double left,
                        double right, double top, double bottom, bool selectedOnly);

// Prints the lists' footer ("Scheda stampata in data ... alle ore ...") as a
// line at 10 points, regular, in the job's font, from its current position.
void stampaPieDiPaginaLista(platform::PrintJob &job,
                            const QDateTime &quando = QDateTime::currentDateTime());

} // namespace printing
