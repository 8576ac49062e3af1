#pragma once
// Every word of a printed PDF checked against the place its text was given:
// inside the place's left and width, inside the frame, and each place's text
// there whole, every character of it.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace testenv {

// A place a printout puts one text on: from `left`, `width` twips wide, the
// first line's top at `top`, in twips from the printable area's top-left
// corner; its lines may take `altezza` twips (0: one line).
struct Posto {
    QString testo;
    double left = 0, width = 0, top = 0;
    int page = 1;
    double altezza = 0;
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

// The texts of a PDF as Ghostscript reads them back (txtwrite): each run of
// characters as it gives them (for Qt's files, often one character), its
// page, its size in points, where it starts and its baseline (points from the
// sheet's top-left corner).
struct Corpo {
    int page = 1;
    QString testo;
    double punti = 0;
    double x = 0, y = 0;
};
std::vector<Corpo> corpi(const QString &pdf);
// The smallest size any character of the PDF is printed in, with a test
// failure naming each run under `minimo` points. Qt writes a size in whole
// dots of its 1200-dot device, so 6 points read back as 6 and 8.25 as 8.28.
double corpoMinimo(const QString &pdf, double minimo = 6);

} // namespace testenv
