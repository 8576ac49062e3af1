#include "platform/Pictures.h"

#include <QAbstractButton>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <functional>

namespace platform {
namespace {

const char *const kMeaningProperty = "immagine";

using Draw = std::function<void(QPainter &, int)>;

// A rounded tile with a short sign: the drawn picture of most meanings.
Draw sign(const QString &text, QColor colour)
{
    return [text, colour](QPainter &p, int s) {
        p.setPen(colour.darker(150));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s / 6.0, s / 6.0);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(qMax(6, text.size() > 2 ? s * 3 / 10 : text.size() > 1 ? s * 2 / 5 : s * 3 / 5));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, s, s), Qt::AlignCenter, text);
    };
}

void globe(QPainter &p, int s)
{
    const QRectF r(2, 2, s - 4, s - 4);
    QRadialGradient g(r.center() - QPointF(s / 6.0, s / 6.0), s / 1.6);
    g.setColorAt(0, QColor(150, 200, 255));
    g.setColorAt(1, QColor(20, 80, 170));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 50, 120), 1.2));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255), 1));
    p.drawEllipse(QRectF(r.center().x() - r.width() / 4, r.top(), r.width() / 2, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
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
    p.drawText(QRect(0, s / 4 + 2, s, s * 3 / 4), Qt::AlignCenter,
               QString::number(QDate::currentDate().day()));
}

// A sheet with a folded corner and a word: documents of a kind.
Draw page(const QString &word, QColor colour)
{
    return [word, colour](QPainter &p, int s) {
        const double w = s * 0.75, l = (s - w) / 2, fold = s / 4.0;
        QPolygonF sheet{{l, 1}, {l + w - fold, 1}, {l + w, 1 + fold}, {l + w, s - 1.0}, {l, s - 1.0}};
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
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
    p.drawArc(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.5), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.28, s * 0.33), QPointF(s * 0.28, s * 0.45));
    p.drawLine(QPointF(s * 0.72, s * 0.33), QPointF(s * 0.72, s * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 165, 32));
    p.drawRoundedRect(QRectF(s * 0.18, s * 0.42, s * 0.64, s * 0.5), 3, 3);
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.06, s * 0.06);
}

void key(QPainter &p, int s)
{
    p.setPen(QPen(QColor(184, 134, 11), s / 8.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.1, s * 0.3, s * 0.35, s * 0.35));
    p.drawLine(QPointF(s * 0.45, s * 0.48), QPointF(s * 0.9, s * 0.48));
    p.drawLine(QPointF(s * 0.8, s * 0.48), QPointF(s * 0.8, s * 0.65));
    p.drawLine(QPointF(s * 0.68, s * 0.48), QPointF(s * 0.68, s * 0.6));
}

struct Entry {
    const char *theme; // freedesktop icon name, or nullptr: drawn only
    Draw draw;
};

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
        return h;
    }();
    return t;
}

QPixmap drawn(const Draw &draw, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, size);
    return pm;
}

QIcon themeIcon(const char *name)
{
    if (!name)
        return QIcon();
    // The desktop's own theme first, then Adwaita, which the set-up installs.
    static const bool fallback = [] {
        // Without a desktop theme (a bare X session, tests) Adwaita is the theme.
        const QString desktop = QIcon::themeName();
        if (desktop.isEmpty() || desktop == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        else
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(fallback);
    const QIcon found = QIcon::fromTheme(QString::fromLatin1(name));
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
    if (result.isNull()) {
        const Draw draw = e != t.constEnd()
                              ? e->draw
                              : sign(meaning.left(1).toUpper(), QColor(128, 128, 128));
        for (int s : {16, 24, 32, 48, 64, 96, 128})
            result.addPixmap(drawn(draw, s));
    }
    cache.insert(meaning, result);
    return result;
}

QPixmap picture(const QString &meaning, int size)
{
    size = qMax(1, size);
    // Draw at the asked size where the picture is ours, so no picture is blurred.
    const auto &t = table();
    auto e = t.constFind(meaning);
    const QIcon i = icon(meaning);
    QPixmap pm = i.pixmap(size, size);
    if (pm.width() != size && e != t.constEnd() && !e->theme)
        return drawn(e->draw, size);
    if (pm.width() != size || pm.height() != size)
        pm = pm.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pm;
}

QStringList pictureMeanings()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

void setPicture(QLabel *label, const QString &meaning, int size)
{
    label->setProperty(kMeaningProperty, meaning);
    label->setPixmap(picture(meaning, size));
}

void setPicture(QAbstractButton *button, const QString &meaning, int size)
{
    button->setProperty(kMeaningProperty, meaning);
    button->setIcon(icon(meaning));
    button->setIconSize(QSize(size, size));
}

QString pictureMeaning(const QWidget *w) { return w->property(kMeaningProperty).toString(); }

QPixmap buttonFace(int width, int height, const QString &word, const QString &meaning)
{
    QPixmap pm(width, height);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    const int side = height * 7 / 10;
    p.drawPixmap(6 + (height - side) / 2, (height - side) / 2, picture(meaning, side));
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, int(height * 0.4)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(height + 8, 0, width - height - 12, height), Qt::AlignVCenter | Qt::AlignLeft,
               word);
    return pm;
}

} // namespace platform
