#pragma once
// Every word of a printed PDF checked against the place its text was given:
// inside the place's left and width, inside the frame, and each place's text
// there whole, every character of it.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace testenv {

// A place a printout puts one text on one line: from `left`, `width` twips
// wide, the line's top at `top`, in twips from the printable area's
// top-left corner.
struct Posto {
    QString testo;
    double left = 0, width = 0, top = 0;
    int page = 1;
};

// Reads the PDF's words back (pdftotext -bbox; a page's printable area starts
// 18 points from its corner) and checks, with a test failure for each fault:
// every word lies on the line of a place, inside its left and width; a word
// whose line lies within the frame's height lies within its width too; and
// the words of each place give its text, blanks aside, with nothing lost.
// Returns the number of words read.
int verificaPosti(const QString &pdf, const std::vector<Posto> &posti, const QRectF &cornice);

// Reads the PDF's words back and checks that every word lies within the
// printable area's width (`larghezza` twips), that no two words of a line
// print over each other, and that each of `valori` is there whole, blanks
// aside. Returns the number of words read.
int verificaPagina(const QString &pdf, double larghezza, const QStringList &valori = {});

} // namespace testenv
