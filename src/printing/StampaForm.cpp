#include "printing/StampaForm.h"

#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace printing {
namespace {

// The text aligned within its control's left and width, narrowed to what
// reaches paper. A value is fitted to that place: on one line, in a smaller
// size of its font when it is wider, or on two lines within `spazio` when one
// would be too small to read. A design text keeps its size.
bool stampaTesto(const Controllo &c, double spazio, platform::Surface &s)
{
    s.setFont(c.font);
    if (!c.testo.isEmpty()) {
        const double larghezza = std::min(c.left + c.width, s.printableRight()) - c.left;
        const platform::Surface::TextLayout testo =
            c.fisso ? s.layOut(c.testo, s.printableRight()) : s.layOut(c.testo, larghezza, spazio);
        double y = c.top;
        for (const platform::Surface::TextLine &riga : testo.lines) {
            double x = c.left;
            if (c.alignment == 1)
                x = (larghezza + c.left) - riga.width;
            else if (c.alignment == 2)
                x = c.left + (larghezza - riga.width) / 2;
            // Positions are kept as single-precision values.
            s.drawLaidOut(static_cast<float>(x), static_cast<float>(y), riga);
            y += testo.pitch;
        }
    }
    return !s.failed();
}

} // namespace

bool StampaForm(const Modulo &form, platform::Surface &s)
{
    for (const Controllo &c : form.controlli) {
        const bool testo = c.tipo == TipoControllo::TextBox || c.tipo == TipoControllo::Label;
        if (!(testo ? StampaTesto(c, spazioSotto(form, c), s) : StampaControllo(c, s)))
            return false;
    }
    return s.endDoc();
}

bool StampaControllo(const Controllo &c, platform::Surface &s)
{
    switch (c.tipo) {
    case TipoControllo::Linea: return StampaLinea(c, 5, s);
    case TipoControllo::TextBox: return StampaTextBox(c, s);
    case TipoControllo::Label: return StampaLabel(c, s);
    case TipoControllo::PictureBox: return StampaPictureBox(c, s);
    case TipoControllo::Image: return StampaImage(c, s);
    case TipoControllo::Altro: break;
    }
    return !s.failed();
}

bool StampaLinea(const Controllo &c, int width, platform::Surface &s)
{
    s.drawLine(c.x1, c.y1, c.x2, c.y2, Qt::black, width * s.dotTwips());
    return !s.failed();
}

bool StampaTextBox(const Controllo &c, platform::Surface &s) { return StampaTesto(c, 0, s); }

bool StampaLabel(const Controllo &c, platform::Surface &s) { return StampaTesto(c, 0, s); }

bool StampaTesto(const Controllo &c, double spazio, platform::Surface &s)
{
    s.setColor(c.foreColor);
    // A label's background style; a text box keeps the one set before it.
    if (c.tipo == TipoControllo::Label)
        s.setFontTransparent(c.backTransparent);
    return stampaTesto(c, spazio, s);
}

QSize misuraPictureBox(const Controllo &c)
{
    return QSize(qMax(1, int(std::lround(c.width / 15.0))), qMax(1, int(std::lround(c.height / 15.0))));
}

QImage contenutoPictureBox(const Controllo &c)
{
    QImage content(misuraPictureBox(c), QImage::Format_RGB32);
    content.fill(c.backColor);
    if (!c.picture.isNull()) {
        QPainter p(&content);
        p.drawImage(QPoint(0, 0), c.picture);
    }
    return content;
}

bool StampaPictureBox(const Controllo &c, platform::Surface &s)
{
    s.drawImage(QRectF(c.left, c.top, c.width, c.height), contenutoPictureBox(c));
    return !s.failed();
}

bool StampaImage(const Controllo &c, platform::Surface &s)
{
    s.drawImage(QRectF(c.left, c.top, c.width, c.height), c.picture);
    return !s.failed();
}

} // namespace printing
