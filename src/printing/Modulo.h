#pragma once
// A form given as data: its printable controls in the form's own order, each
// with what the form-to-printer engine reads of it. Places and sizes are in
// twips from the top-left corner of the printable area.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace printing {

enum class TipoControllo { Linea, TextBox, Label, PictureBox, Image, Altro };

struct Controllo {
    TipoControllo tipo = TipoControllo::Altro;
    QString nome;
    int indice = -1; // -1: not in an array
    // Text boxes, labels, picture boxes, images.
    double left = 0, top = 0, width = 0, height = 0;
    // Lines.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QFont font;
    int alignment = 0; // 0 left, 1 right, 2 centred
    QColor foreColor = Qt::black;
    bool backTransparent = true; // labels: background style 0
    QColor backColor = Qt::white; // picture boxes
    QString testo;                // a text box's text, a label's caption
    // A text of the design's own that no print run writes (a caption, a
    // heading, the footer's title): it prints in its size where the design
    // puts it, past its control where it is wider (the footer's title is);
    // a value is fitted to its control.
    bool fisso = false;
    QImage picture;               // picture boxes, images
};

struct Modulo {
    QString nome;
    std::vector<Controllo> controlli;

    // The control with this name (and index), or nullptr.
    Controllo *controllo(const QString &nome, int indice = -1);
    const Controllo *controllo(const QString &nome, int indice = -1) const;
    // Sets a text box's text; false when the form has no such control.
    bool scrivi(const QString &nome, const QString &testo, int indice = -1);
};

// The height a text control's lines may take on paper, its line pitch: from
// its top to the nearest text control, picture or horizontal line below it
// across its span; 0 when nothing lies below.
double spazioSotto(const Modulo &m, const Controllo &c);

// A font as the forms give it: name, size in points, bold, italic.
QFont fontModulo(const QString &nome, double punti, bool grassetto = false, bool corsivo = false);

} // namespace printing
