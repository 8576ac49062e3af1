#include "printing/StampaForm.h"

#include "platform/Surface.h"

#include <QPainter>
#include <cmath>

namespace printing {
namespace {

// The text on one line within its control's left and width, aligned in it;
// a text wider than the control prints whole in a smaller size of its font.
bool stampaTesto(const Controllo &c, platform::Surface &s)
{
    s.setFont(c.font);
    const double w = s.fitFont(c.testo, c.width);
    double x = c.left;
    if (c.alignment == 1)
        x = (c.width + c.left) - w;
    else if (c.alignment == 2)
        x = c.left + (c.width - w) / 2;
    // Positions are kept as single-precision values.
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(c.top);
    if (!c.testo.isEmpty())
        s.drawText(fx, fy, c.testo);
    s.setFont(c.font);
    return !s.failed();
}

} // namespace

bool StampaForm(const Modulo &form, platform::Surface &s)
{
    for (const Controllo &c : form.controlli)
        if (!StampaControllo(c, s))
            return false;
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

bool StampaTextBox(const Controllo &c, platform::Surface &s)
{
    s.setColor(c.foreColor);
    return stampaTesto(c, s);
}

bool StampaLabel(const Controllo &c, platform::Surface &s)
{
    s.setColor(c.foreColor);
    s.setFontTransparent(c.backTransparent);
    return stampaTesto(c, s);
}

QImage contenutoPictureBox(const Controllo &c)
{
    const int w = qMax(1, int(std::lround(c.width / 15.0)));
    const int h = qMax(1, int(std::lround(c.height / 15.0)));
    QImage content(w, h, QImage::Format_RGB32);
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
