#pragma once
// The printed lists' lines: texts placed at columns counted in the font's
// average character width, from 600 twips right of the printable area's left
// edge; a text whose column the line has already passed starts at that column
// of the next line, and a text too long for the page at a readable size goes
// on at its column on the lines below (platform::Surface::layOut). A line and
// the lines it carries over to go on one page: when they no longer fit, they
// start at the top of the next. Drawn on any surface: a print job on paper,
// the recorder in tests.
//
//     printing::RigheAColonne r(job);
//     r.font(10, true);                       // Times New Roman, underlined
//     r.riga({{1, "Codice"}, {35, "Descrizione"}});
//     printing::stampaPieDiPaginaLista(r);    // the lists' footer
#include <QDateTime>
#include <QFont>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
namespace platform {
class Surface;
}

namespace printing {

// The height of a line of text in the surface's current font, measured as a
// printer does.
double altezzaRiga(const platform::Surface &s);
// The average character width of the current font: the widths of the small
// letters and the blank weighted by their frequency in text, as fonts state
// their average width, measured with the surface's own metrics.
double larghezzaMedia(const platform::Surface &s);

class RigheAColonne {
public:
    // Where column 1 starts, in twips from the printable area's left edge.
    static constexpr double kInizioRiga = 600;

    explicit RigheAColonne(platform::Surface &s) : m_s(s) {}
    // Times New Roman at `punti`, regular, underlined or not.
    void font(double punti, bool sottolineato = false);
    // One line of texts, each at its column (1 for the first).
    void riga(const std::vector<std::pair<int, QString>> &testi);
    void riga(const QString &testo) { riga({{1, testo}}); }

private:
    void spazio(double h);
    platform::Surface &m_s;
    double m_y = 0;
    bool m_misurato = false;
    QFont m_fontMisurato;
    double m_altezza = 0, m_media = 0;
};

// The lists' footer ("Scheda stampata in data ... alle ore ...") as a line at
// 10 points, regular.
void stampaPieDiPaginaLista(RigheAColonne &r, const QDateTime &quando = QDateTime::currentDateTime());

// Prints a list on the program's current printer as a job of its own, in the
// orientation given (it never reaches a later job): `disegna` draws it, then
// the document ends. A job that fails is dropped, so nothing half-printed
// goes out, and the user hears a beep and reads the print error message under
// `titoloErrore`; false then. A user who gives up choosing the PDF file is
// told nothing.
bool stampaLista(QWidget *parent, const QString &documento, bool verticale, const QString &titoloErrore,
                 const std::function<void(platform::Surface &)> &disegna);

} // namespace printing
