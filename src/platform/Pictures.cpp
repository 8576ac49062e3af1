/*
 * Turns a meaning, a plain word, into a picture: the desktop theme's icon where the table names
 * one and the theme has it, otherwise a drawing made with QPainter. The table pairs each word with
 * its drawing function; icon() wraps the choice in a cached QIcon, and the picture() overloads
 * make pixmaps of it at the screen's pixel ratio. Meanings drawn to a free width and height skip
 * the icon when a rectangle is asked for. The table and both caches are statics that live as long
 * as the program, and the caches have no lock, so calls belong on the GUI thread.
 */
#include "platform/Pictures.h"

#include "platform/Canvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace platform {
namespace {

// Both setPicture() overloads write this property and pictureMeaning() reads it, so a widget can
// tell later which meaning it was given.
const char *const kMeaningProperty = "immagine";

using Draw = std::function<void(QPainter &, int)>;

// A rounded tile with a short sign: the drawn picture of most meanings.
Draw sign(const QString &text, QColor colour)
{
    // Text and colour are captured by value, because the function is kept in the table long after
    // sign() has returned.
    return [text, colour](QPainter &p, int s) {
        p.setPen(colour.darker(150));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s / 6.0, s / 6.0);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The longer the text, the smaller the letters: on a tile of 32 pixels one character gets
        // 19, two get 12, and three or more get 9. Very small tiles stop at 6.
        f.setPixelSize(qMax(6, text.size() > 2 ? s * 3 / 10 : text.size() > 1 ? s * 2 / 5 : s * 3 / 5));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, s, s), Qt::AlignCenter, text);
    };
}

void globe(QPainter &p, int s)
{
    const QRectF r(2, 2, s - 4, s - 4);
    // The gradient's centre lies up and to the left of the disc's, which makes the flat circle
    // look like a lit ball.
    QRadialGradient g(r.center() - QPointF(s / 6.0, s / 6.0), s / 1.6);
    g.setColorAt(0, QColor(150, 200, 255));
    g.setColorAt(1, QColor(20, 80, 170));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 50, 120), 1.2));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255), 1));
    // An ellipse half as wide as the disc stands for two meridians; the straight lines after it
    // are the middle meridian, the equator and two parallels.
    p.drawEllipse(QRectF(r.center().x() - r.width() / 4, r.top(), r.width() / 2, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // The parallels lie at 28% and 72% of the height, where the circle is narrower than at the
    // equator, so they are drawn 3 pixels shorter at each end.
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.28),
               QPointF(r.right() - 3, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + 3, r.top() + r.height() * 0.72),
               QPointF(r.right() - 3, r.top() + r.height() * 0.72));
}

// A calendar page with today's day on it.
void calendar(QPainter &p, int s)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 4, s - 4, s - 6), 4, 4);
    p.setBrush(QColor(192, 0, 0));
    p.drawRect(QRectF(2, 4, s - 4, s / 4.0));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(6, s / 2));
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    // The red band covers the top quarter of the square, so the day is centred in the three
    // quarters below it. The date is read each time the function runs.
    p.drawText(QRect(0, s / 4 + 2, s, s * 3 / 4), Qt::AlignCenter,
               QString::number(QDate::currentDate().day()));
}

// A sheet with a folded corner and a word: documents of a kind.
Draw page(const QString &word, QColor colour)
{
    return [word, colour](QPainter &p, int s) {
        // On a square of 32 the sheet is 24 wide and starts at 4, with a fold of 8: the cut corner
        // runs from (20, 1) to (28, 9).
        const double w = s * 0.75, l = (s - w) / 2, fold = s / 4.0;
        QPolygonF sheet{{l, 1}, {l + w - fold, 1}, {l + w, 1 + fold}, {l + w, s - 1.0}, {l, s - 1.0}};
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        // The coloured band spans the whole square and so sticks out on both sides of the sheet,
        // which gives the word more room than the paper would.
        p.drawRect(QRectF(0, s * 0.5, s, s * 0.32));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(qMax(5, int(s * 0.28)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, s * 0.5, s, s * 0.32), Qt::AlignCenter, word);
    };
}

void padlock(QPainter &p, int s)
{
    p.setPen(QPen(QColor(120, 120, 120), s / 10.0));
    // Qt counts arc angles in sixteenths of a degree, from three o'clock anticlockwise, so this is
    // the upper half of the ellipse. It ends at 0.33 of the side, where the two straight legs take
    // over.
    p.drawArc(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.5), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.28, s * 0.33), QPointF(s * 0.28, s * 0.45));
    p.drawLine(QPointF(s * 0.72, s * 0.33), QPointF(s * 0.72, s * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 165, 32));
    // The body is painted after the shackle and starts at 0.42 of the side, so it hides the ends
    // of the legs, which run down to 0.45.
    p.drawRoundedRect(QRectF(s * 0.18, s * 0.42, s * 0.64, s * 0.5), 3, 3);
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.06, s * 0.06);
}

void key(QPainter &p, int s)
{
    // The key is made of strokes alone, so the pen's width, an eighth of the side, sets how thick
    // the ring, the shank and the two teeth look.
    p.setPen(QPen(QColor(184, 134, 11), s / 8.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.1, s * 0.3, s * 0.35, s * 0.35));
    p.drawLine(QPointF(s * 0.45, s * 0.48), QPointF(s * 0.9, s * 0.48));
    p.drawLine(QPointF(s * 0.8, s * 0.48), QPointF(s * 0.8, s * 0.65));
    p.drawLine(QPointF(s * 0.68, s * 0.48), QPointF(s * 0.68, s * 0.6));
}

using Area = std::function<void(QPainter &, QSizeF)>;

// Words in bold black letters with a grey shadow: one line on a wide box,
// one word a line on a box about square.
Area lettering(const QString &text)
{
    return [text](QPainter &p, QSizeF s) {
        // A box of 300 x 60 is five times as wide as high and keeps the text on one line; one of
        // 100 x 100 is under the 2.5 limit and puts each word on its own line.
        const QStringList lines =
            s.width() >= 2.5 * s.height() ? QStringList{text} : text.split(QLatin1Char(' '));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(100);
        // Starting from 1 keeps the division below valid when the text has no width.
        double widest = 1;
        for (const QString &l : lines)
            widest = qMax(widest, QFontMetricsF(f).horizontalAdvance(l));
        const double size = qMin(s.height() * 0.8 / (lines.size() * 1.1), 100 * s.width() * 0.94 / widest);
        f.setPixelSize(qMax(1, int(size)));
        p.setFont(f);
        // The shadow's offset grows with the letters but stays at least one unit. The text
        // rectangle below is smaller by the same offset, which leaves room for the shadow inside
        // the line's strip.
        const double off = qMax(1.0, size / 12), line = s.height() / lines.size();
        const Qt::Alignment align = Qt::AlignVCenter | (lines.size() > 1 ? Qt::AlignHCenter : Qt::AlignLeft);
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF r(0, i * line, s.width() - off, line - off);
            // The grey copy goes first, so that the black letters lie on top of it.
            p.setPen(QColor(128, 128, 128));
            p.drawText(r.translated(off, off), align, lines.at(i));
            p.setPen(Qt::black);
            p.drawText(r, align, lines.at(i));
        }
    };
}

// A cardboard box seen from the front, with its tape and a label.
void cardboardBox(QPainter &p, const QRectF &r, QColor cartone, bool etichetta)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, cartone.lighter(115));
    g.setColorAt(1, cartone.darker(120));
    p.setPen(QPen(cartone.darker(170), qMax(0.6, r.width() / 60)));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    // The tape is partly transparent and lets the cardboard's shading show through. It is a
    // seventh of the box's width, centred.
    p.setBrush(QColor(200, 170, 110, 200));
    p.drawRect(QRectF(r.center().x() - r.width() / 14, r.top(), r.width() / 7, r.height()));
    if (etichetta) {
        p.setBrush(QColor(245, 245, 240));
        p.drawRect(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55, r.width() * 0.3,
                          r.height() * 0.25));
    }
}

// The room behind the goods: a grey wall, a concrete floor and a lamp's light.
void shed(QPainter &p, QSizeF s)
{
    QLinearGradient muro(0, 0, 0, s.height());
    muro.setColorAt(0, QColor(205, 210, 215));
    muro.setColorAt(0.78, QColor(160, 166, 172));
    muro.setColorAt(0.78, QColor(150, 144, 132));
    muro.setColorAt(1, QColor(115, 110, 100));
    p.fillRect(QRectF(QPointF(0, 0), s), muro);
    // The light starts at the middle of the top edge and fades to nothing, so it only tints what
    // is already painted. The room must therefore be filled first.
    QRadialGradient luce(s.width() * 0.5, 0, s.width() * 0.6);
    luce.setColorAt(0, QColor(255, 250, 225, 120));
    luce.setColorAt(1, QColor(255, 250, 225, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), luce);
}

// A thin black edge round the picture.
void frameEdge(QPainter &p, QSizeF s)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    // A pen of width 1 is centred on its path; the inset of a half keeps the whole line inside the
    // picture instead of cutting off its outer half.
    p.drawRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
}

// A warehouse rack of three shelves with boxes of every size.
void shelves(QPainter &p, QSizeF s)
{
    shed(p, s);
    const double w = s.width(), h = s.height(), montante = qMax(1.0, w / 40);
    const QColor blu(30, 70, 150), arancio(230, 120, 20);
    const QColor cartoni[] = {QColor(190, 140, 80), QColor(170, 120, 65), QColor(205, 160, 95)};
    const double ripiani[] = {0.30, 0.55, 0.80};
    // The box counter runs on from shelf to shelf, so each shelf continues the sequence of sizes
    // and colours where the last one stopped.
    int k = 0;
    for (double y : ripiani) {
        double x = w * 0.08;
        while (x < w * 0.9) {
            // The remainders vary the boxes without random numbers, so the picture comes out the
            // same each time. Widths cycle through 12, 17 and 22% of the picture, heights through
            // 12, 20 and 16%.
            const double bw = w * (0.12 + 0.05 * ((k * 7) % 3)), bh = h * (0.12 + 0.04 * ((k * 5) % 3));
            // A box that would pass the right limit ends the shelf and is not counted. On the
            // first shelf four boxes fit; the fifth would run from 0.77 to 0.94 of the width,
            // beyond 0.92, so the next shelf starts with that same box.
            if (x + bw > w * 0.92)
                break;
            // The box's bottom edge is placed at the shelf's height, whatever the box's own
            // height, and every other box has a label.
            cardboardBox(p, QRectF(x, h * y - bh, bw, bh), cartoni[k % 3], k % 2 == 0);
            x += bw + w * 0.015;
            ++k;
        }
        p.fillRect(QRectF(w * 0.05, h * y, w * 0.9, qMax(1.0, h / 30)), arancio);
    }
    // The uprights come after boxes and boards, so they stand in front of them.
    for (double x : {0.05, 0.5, 0.95})
        p.fillRect(QRectF(w * x - montante / 2, h * 0.08, montante, h * 0.8), blu);
    frameEdge(p, s);
}

// A pallet stacked with boxes of one kind, all with the same label.
void palletOfBoxes(QPainter &p, QSizeF s)
{
    shed(p, s);
    const double w = s.width(), h = s.height();
    const QRectF pallet(w * 0.18, h * 0.8, w * 0.64, h * 0.07);
    p.fillRect(pallet, QColor(160, 120, 70));
    for (double x : {0.2, 0.47, 0.74})
        p.fillRect(QRectF(w * x, pallet.bottom(), w * 0.06, h * 0.05), QColor(120, 85, 45));
    // Three columns fill the pallet's width exactly, and three rows of a fifth of the height rise
    // from 0.8 to 0.2 of the picture, row 0 standing on the pallet.
    const double bw = pallet.width() / 3, bh = h * 0.2;
    for (int riga = 0; riga < 3; ++riga)
        for (int col = 0; col < 3; ++col)
            cardboardBox(p, QRectF(pallet.left() + col * bw, pallet.top() - (riga + 1) * bh, bw, bh),
                         QColor(195, 150, 90), true);
    frameEdge(p, s);
}

// A euro coin of one or two euro: a ring and a centre of the two metals.
Area coin(int euro)
{
    return [euro](QPainter &p, QSizeF s) {
        const QColor oro(214, 180, 70), argento(200, 202, 208);
        // The shorter side sets the radius, so the coin stays round in an oblong box, and one unit
        // is left free for the outline.
        const double r = qMin(s.width(), s.height()) / 2 - 1;
        const QPointF c(s.width() / 2, s.height() / 2);
        auto disco = [&](double raggio, QColor colore) {
            QRadialGradient g(c - QPointF(raggio / 3, raggio / 3), raggio * 1.6);
            g.setColorAt(0, colore.lighter(130));
            g.setColorAt(1, colore.darker(140));
            p.setPen(QPen(colore.darker(170), qMax(0.8, r / 30)));
            p.setBrush(g);
            p.drawEllipse(c, raggio, raggio);
        };
        // The full disc is painted first and the smaller one over it, which leaves a ring 0.3 of
        // the radius wide. Two euro has a silver ring and a gold centre; any other value gets the
        // reverse.
        disco(r, euro == 2 ? argento : oro);
        disco(r * 0.7, euro == 2 ? oro : argento);
        // The twelve stars on the ring.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90, 160));
        // The stars are small dots 30 degrees apart. At 0.85 of the radius they sit midway between
        // the centre's edge at 0.7 and the rim.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.85, r * 0.045, r * 0.045);
        }
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(qMax(1, int(r * 0.8)));
        p.setFont(f);
        p.setPen(QColor(70, 60, 30));
        // The digit's box is centred a little above the coin's middle, to leave space for the word
        // below it.
        p.drawText(QRectF(c.x() - r, c.y() - r * 0.62, 2 * r, r), Qt::AlignCenter, QString::number(euro));
        f.setPixelSize(qMax(1, int(r * 0.2)));
        p.setFont(f);
        p.drawText(QRectF(c.x() - r, c.y() + r * 0.2, 2 * r, r * 0.3), Qt::AlignCenter, QStringLiteral("EURO"));
    };
}

// One row of the table. The drawing function is set even where a theme name is given, because
// icon() falls back on it when the theme lacks that icon.
struct Entry {
    const char *theme; // freedesktop icon name, or nullptr: drawn only
    Draw draw;
    // The default lets most rows be written with two values; picture() takes an empty function
    // here as the sign that the meaning has only a square drawing.
    Area area = nullptr; // set for the pictures drawn to any width and height
};

// A picture drawn to a rectangle, also served square.
Entry wide(Area area)
{
    // The square version calls the same function with equal sides, so these meanings also work as
    // icons and with the picture() that takes a single size.
    return {nullptr, [area](QPainter &p, int s) { area(p, QSizeF(s, s)); }, area};
}

// The table is built at the first call and never changed afterwards, so references and iterators
// into it stay valid. Keys are matched exactly, capitals and spaces included. A meaning missing
// from it is no error: icon() draws a grey tile with its initial.
const QHash<QString, Entry> &table()
{
    static const QHash<QString, Entry> t = [] {
        const QColor blue(0, 90, 180), red(190, 20, 20), green(30, 120, 60), grey(110, 110, 110),
            navy(0, 0, 128);
        QHash<QString, Entry> h;
        h.insert(QStringLiteral("aiuto"), {"help-browser", sign(QStringLiteral("?"), blue)});
        h.insert(QStringLiteral("esci"), {"application-exit", sign(QStringLiteral("\u2192"), red)});
        h.insert(QStringLiteral("chiudi"), {"window-close", sign(QStringLiteral("\u2715"), red)});
        h.insert(QStringLiteral("stampa"), {"document-print", sign(QStringLiteral("\u2399"), grey)});
        h.insert(QStringLiteral("copia"), {"edit-copy", sign(QStringLiteral("\u29C9"), blue)});
        h.insert(QStringLiteral("email"), {"mail-message-new", sign(QStringLiteral("@"), navy)});
        h.insert(QStringLiteral("invia"), {"mail-send", sign(QStringLiteral("\u27A4"), navy)});
        h.insert(QStringLiteral("web"), {"web-browser", sign(QStringLiteral("www"), blue)});
        h.insert(QStringLiteral("nuovo"), {"document-new", sign(QStringLiteral("+"), green)});
        h.insert(QStringLiteral("cancella"), {"edit-clear", sign(QStringLiteral("\u232B"), grey)});
        h.insert(QStringLiteral("salva"), {"document-save", sign(QStringLiteral("\u2193"), navy)});
        h.insert(QStringLiteral("trova"), {"system-search", sign(QStringLiteral("\u2315"), blue)});
        h.insert(QStringLiteral("elimina"), {"edit-delete", sign(QStringLiteral("\u2212"), red)});
        h.insert(QStringLiteral("backup"), {"drive-harddisk", sign(QStringLiteral("B"), grey)});
        h.insert(QStringLiteral("foglio di calcolo"), {"x-office-spreadsheet", page(QStringLiteral("XLS"), green)});
        h.insert(QStringLiteral("calcolatrice"), {"accessories-calculator", sign(QStringLiteral("\u00B1"), grey)});
        h.insert(QStringLiteral("primo"), {"go-first", sign(QStringLiteral("|\u25C0"), blue)});
        h.insert(QStringLiteral("precedente"), {"go-previous", sign(QStringLiteral("\u25C0"), blue)});
        h.insert(QStringLiteral("successivo"), {"go-next", sign(QStringLiteral("\u25B6"), blue)});
        h.insert(QStringLiteral("ultimo"), {"go-last", sign(QStringLiteral("\u25B6|"), blue)});
        h.insert(QStringLiteral("controlla"), {"emblem-default", sign(QStringLiteral("\u2714"), green)});
        h.insert(QStringLiteral("logo"), {"image-x-generic", sign(QStringLiteral("L"), blue)});
        h.insert(QStringLiteral("importa"), {"document-open", sign(QStringLiteral("\u21E9"), green)});
        h.insert(QStringLiteral("aggiungi scheda"), {"contact-new", sign(QStringLiteral("+"), blue)});
        h.insert(QStringLiteral("note"), {"accessories-text-editor", page(QStringLiteral("TXT"), navy)});
        h.insert(QStringLiteral("informazioni"), {nullptr, sign(QStringLiteral("i"), green)});
        h.insert(QStringLiteral("diritti"), {nullptr, sign(QStringLiteral("\u00A9"), grey)});
        h.insert(QStringLiteral("pdf"), {nullptr, page(QStringLiteral("PDF"), red)});
        h.insert(QStringLiteral("regionale"), {nullptr, globe});
        h.insert(QStringLiteral("calendario"), {nullptr, calendar});
        h.insert(QStringLiteral("separatore decimale"), {nullptr, sign(QStringLiteral("1,5"), navy)});
        h.insert(QStringLiteral("numerazione"), {nullptr, sign(QStringLiteral("N\u00B0"), navy)});
        h.insert(QStringLiteral("password"), {nullptr, padlock});
        h.insert(QStringLiteral("chiave"), {nullptr, key});
        h.insert(QStringLiteral("attesa"), {nullptr, sign(QStringLiteral("\u2026"), grey)});
        h.insert(QStringLiteral("tabella"), {nullptr, page(QStringLiteral("A1"), green)});
        h.insert(QStringLiteral("foto"), {"image-x-generic", sign(QStringLiteral("\u25A3"), blue)});
        h.insert(QStringLiteral("codice a barre"), {nullptr, sign(QStringLiteral("\u2551\u2502\u2551"), grey)});
        h.insert(QStringLiteral("inventario"), {"x-office-document", page(QStringLiteral("INV"), navy)});
        h.insert(QStringLiteral("listino"), {nullptr, page(QStringLiteral("\u20AC"), green)});
        h.insert(QStringLiteral("scorporo"), {nullptr, sign(QStringLiteral("%"), green)});
        h.insert(QStringLiteral("articolo"), {"package-x-generic", sign(QStringLiteral("A"), navy)});
        h.insert(QStringLiteral("giacenza"), {nullptr, sign(QStringLiteral("\u2261"), navy)});
        h.insert(QStringLiteral("fornitore"), {nullptr, sign(QStringLiteral("F"), navy)});
        h.insert(QStringLiteral("vendita"), {nullptr, sign(QStringLiteral("\u20AC"), green)});
        h.insert(QStringLiteral("programma"), {"media-optical", sign(QStringLiteral("\u25C9"), grey)});
        h.insert(QStringLiteral("telefono"), {"call-start", sign(QStringLiteral("\u260E"), green)});
        h.insert(QStringLiteral("cartella"), {"folder", sign(QStringLiteral("\u25A4"), navy)});
        h.insert(QStringLiteral("ripristina"), {"document-revert", sign(QStringLiteral("\u21BA"), green)});
        h.insert(QStringLiteral("mano"), {nullptr, sign(QStringLiteral("\u261E"), navy)});
        h.insert(QStringLiteral("clienti"), {"x-office-address-book", sign(QStringLiteral("\u263A"), navy)});
        h.insert(QStringLiteral("attenzione"), {"dialog-warning", sign(QStringLiteral("!"), QColor(220, 150, 0))});
        h.insert(QStringLiteral("modifica"), {"applications-graphics", sign(QStringLiteral("\u270E"), blue)});
        h.insert(QStringLiteral("logo testuale"), {nullptr, sign(QStringLiteral("Aa"), QColor(150, 30, 30))});
        h.insert(QStringLiteral("euro"), {nullptr, sign(QStringLiteral("\u20AC"), QColor(0, 150, 120))});
        h.insert(QStringLiteral("gomma"), {nullptr, sign(QStringLiteral("\u232B"), QColor(200, 90, 120))});
        h.insert(QStringLiteral("normale"), {nullptr, sign(QStringLiteral("N"), grey)});
        h.insert(QStringLiteral("grassetto"), {nullptr, sign(QStringLiteral("G"), navy)});
        h.insert(QStringLiteral("corsivo"), {nullptr, sign(QStringLiteral("C"), navy)});
        h.insert(QStringLiteral("sottolineato"), {nullptr, sign(QStringLiteral("S"), navy)});
        h.insert(QStringLiteral("colore"), {nullptr, sign(QStringLiteral("\u25CF"), QColor(200, 40, 40))});
        h.insert(QStringLiteral("foto magazzino"), wide(shelves));
        h.insert(QStringLiteral("foto scatole"), wide(palletOfBoxes));
        h.insert(QStringLiteral("due euro"), wide(coin(2)));
        h.insert(QStringLiteral("un euro"), wide(coin(1)));
        // The key is the prefix plus the text in small letters, while the drawing keeps the
        // capitals: "Inventario completo" is found as "scritta inventario completo". Punctuation
        // stays in the key, as in the last text's colon.
        for (const char *words : {"Inventario completo", "Inventario parziale", "Listino prezzi completo",
                                  "Listino prezzi parziale", "Seleziona tipologia:"}) {
            const QString text = QString::fromUtf8(words);
            h.insert(QStringLiteral("scritta ") + text.toLower(), wide(lettering(text)));
        }
        return h;
    }();
    return t;
}

QPixmap drawnArea(const Area &area, QSize size)
{
    // The canvas carries the screen's pixel ratio, so the drawing function works in logical units
    // while its lines are painted at the full resolution.
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    area(p, QSizeF(size));
    return pm;
}

// The picture drawn at size x size device pixels.
QPixmap drawn(const Draw &draw, int size)
{
    // This pixmap keeps a ratio of 1, so the drawing works in device pixels; the caller sets the
    // ratio afterwards. The size must be at least 1, since nothing can be painted on an empty
    // pixmap.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, size);
    return pm;
}

// A drawn icon: drawn afresh at each size asked, so it is sharp at any size
// and device pixel ratio (QIcon asks for the size in device pixels).
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Draw draw) : m_draw(std::move(draw)) {}
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The drawings are square, so the shorter side decides: a request for 48 x 32 gives 32 x
        // 32. An empty size still gives one pixel.
        QPixmap pm = drawn(m_draw, qMax(1, qMin(size.width(), size.height())));
        // The greyed and the selected look come from the application's style, so drawn icons
        // change in the same way as the theme's.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio comes from the device being painted on, which may differ from the screen's, as
        // with an image; the application's ratio serves only when the painter has no device.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : pictureRatio();
        QPixmap pm = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        // Setting the ratio brings the pixmap back to logical size. For a rectangle of 32 x 20 at
        // ratio 2, 64 x 40 is asked for and 40 x 40 drawn; that is 20 x 20 logical, placed 6 from
        // the left edge.
        pm.setDevicePixelRatio(ratio);
        const QSizeF logical = pm.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - logical.width()) / 2,
                                    rect.y() + (rect.height() - logical.height()) / 2),
                            pm);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // These are nominal sizes for callers that ask what the icon offers; pixmap() is not bound
        // to them.
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}};
    }
    // The copy gets its own drawing function, and the caller owns the new engine.
    QIconEngine *clone() const override { return new DrawnIcon(m_draw); }

private:
    Draw m_draw;
};

QIcon themeIcon(const char *name)
{
    if (!name)
        return QIcon();
    // The desktop's own theme first, then Adwaita, which the set-up installs.
    static const bool fallback = [] {
        // Without a desktop theme (a bare X session, tests) Adwaita is the theme.
        const QString desktop = QIcon::themeName();
        // "hicolor" is the common base theme that applications add their own icons to, so it is
        // treated like having no theme. With a real desktop theme Adwaita only fills the gaps.
        if (desktop.isEmpty() || desktop == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        else
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(fallback);
    const QIcon found = QIcon::fromTheme(QString::fromLatin1(name));
    // An icon that offers no size counts as not found; the null icon returned tells icon() to use
    // the drawing.
    return found.availableSizes().isEmpty() ? QIcon() : found;
}

} // namespace

QIcon icon(const QString &meaning)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(meaning);
    if (it != cache.constEnd())
        return *it;
    const auto &t = table();
    auto e = t.constFind(meaning);
    QIcon result;
    if (e != t.constEnd())
        result = themeIcon(e->theme);
    // Two cases end here: a known meaning without a usable theme icon, which gets its own drawing,
    // and an unknown one, which gets its first letter in capitals on grey. An empty meaning gives
    // a tile without a letter. The QIcon takes ownership of the engine.
    if (result.isNull())
        result = QIcon(new DrawnIcon(e != t.constEnd() ? e->draw
                                                       : sign(meaning.left(1).toUpper(), QColor(128, 128, 128))));
    // Unknown meanings are cached as well, so the table and the theme are searched once for each
    // word.
    cache.insert(meaning, result);
    return result;
}

// With several screens Qt gives the highest ratio among them, so pictures made for it are sharp on
// each. Without an application object the ratio is 1.
qreal pictureRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QPixmap canvas(QSize size, const QColor &fill)
{
    const qreal ratio = pictureRatio();
    // A canvas of 20 x 10 at ratio 1.5 has 30 x 15 device pixels, yet a painter on it still counts
    // 20 x 10. Sizes below 1 are raised first, because a painter cannot start on an empty pixmap.
    QPixmap pm((QSizeF(size.expandedTo(QSize(1, 1))) * ratio).toSize());
    pm.setDevicePixelRatio(ratio);
    pm.fill(fill);
    return pm;
}

// The drawing function runs only when the key is new, so the key must name everything the result
// depends on. Pictures are kept until the program ends, with no limit on their number, so keys
// should come from a small set.
QPixmap keptPicture(const QString &key, const std::function<QPixmap()> &draw)
{
    static QHash<QString, QPixmap> kept;
    auto it = kept.find(key);
    // The drawing is finished before the insertion starts, so a drawing function may itself call
    // keptPicture() without upsetting the iterator.
    if (it == kept.end())
        it = kept.insert(key, draw());
    return *it;
}

// This limit applies to Qt's shared pixmap cache, which the styles use; the pictures in
// keptPicture() are held apart and are not affected.
void limitStyleCache() { QPixmapCache::setCacheLimit(kStyleCacheKb); }

QPixmap picture(const QString &meaning, int size)
{
    size = qMax(1, size);
    // The icon at the screen's ratio: a theme's picture as the theme has it
    // nearest (scaled to the size asked), a drawn one drawn at that size.
    const qreal ratio = pictureRatio();
    // The ratio is part of the key, so a change of screen scale makes a new picture instead of
    // reusing one of the wrong resolution.
    return keptPicture(QStringLiteral("bolmeris picture %1 %2 %3").arg(meaning).arg(size).arg(ratio), [&] {
        const QSize device = (QSizeF(size, size) * ratio).toSize();
        QPixmap pm = icon(meaning).pixmap(QSize(size, size), ratio);
        // A theme may have no picture of the exact size: for 48 at ratio 2, which needs 96 pixels,
        // one of 64 is enlarged. A picture that is not square keeps its proportions and stays
        // shorter on one side.
        if (pm.size() != device)
            pm = pm.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(ratio);
        return pm;
    });
}

QPixmap picture(const QString &meaning, QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    const auto &t = table();
    auto e = t.constFind(meaning);
    // A picture drawn to a rectangle fills the whole size and is drawn anew at each call, without
    // going through keptPicture().
    if (e != t.constEnd() && e->area)
        return drawnArea(e->area, size);
    // Other meanings are shown as the largest centred square: in 100 x 40 the picture is 40 wide
    // and starts at 30. That square comes from the overload above and so is kept.
    const int side = qMin(size.width(), size.height());
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.drawPixmap((size.width() - side) / 2, (size.height() - side) / 2, picture(meaning, side));
    return pm;
}

QStringList pictureMeanings()
{
    // A hash gives its keys in no fixed order; sorting makes the list the same each time.
    QStringList names = table().keys();
    names.sort();
    return names;
}

void setPicture(QLabel *label, const QString &meaning, int size)
{
    label->setProperty(kMeaningProperty, meaning);
    // A label receives a finished pixmap at the present screen ratio, whereas a button receives
    // the icon itself and can have it drawn again for its disabled state or another size.
    label->setPixmap(picture(meaning, size));
}

void setPicture(QAbstractButton *button, const QString &meaning, int size)
{
    button->setProperty(kMeaningProperty, meaning);
    button->setIcon(icon(meaning));
    button->setIconSize(QSize(size, size));
}

// A widget that was never given a picture yields an empty string.
QString pictureMeaning(const QWidget *w) { return w->property(kMeaningProperty).toString(); }

QPixmap buttonFace(int width, int height, const QString &word, const QString &meaning)
{
    QPixmap pm = canvas(QSize(width, height), QColor(192, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(0, 0, width - 1, height - 1));
    // The picture takes 70% of the height, centred in a square cell at the left. For a height of
    // 40 the side is 28, placed at 12 across and 6 down.
    const int side = height * 7 / 10;
    p.drawPixmap(6 + (height - side) / 2, (height - side) / 2, picture(meaning, side));
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, int(height * 0.4)));
    f.setBold(true);
    p.setFont(f);
    // The word starts 8 to the right of a width equal to the height and ends 4 before the right
    // edge, so the face must be wider than its height plus 12 to leave it any room.
    p.drawText(QRectF(height + 8, 0, width - height - 12, height), Qt::AlignVCenter | Qt::AlignLeft,
               word);
    return pm;
}

} // namespace platform
