#include "platform/Resolution.h"

#include "platform/Forms.h"
#include "platform/Pictures.h"

#include <QAbstractButton>
#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QTextDocument>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <vector>

namespace platform {
namespace {
QSize g_screen;

// The program's own controls: named widgets that are not the inner parts of a
// composite widget (the edit field of a combo box, the viewport of a list).
bool isControl(const QWidget *w, const QWidget *form)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || p->objectName().isEmpty())
            return false;
    return w->isWindow() == false;
}

// A difference of twips, rounded half to even, halved toward zero, kept in 16 bits.
int halfOffset(double difference)
{
    const double rounded = std::nearbyint(difference);
    const long long half = static_cast<long long>(rounded) / 2;
    if (half < -32768 || half > 32767)
        return 0;
    return int(half);
}
} // namespace

QSize screenPixels()
{
    if (g_screen.isValid())
        return g_screen;
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(800, 600);
}

void setScreenPixelsForTesting(QSize size) { g_screen = size; }

double fontFactor(double widthRatio, double heightRatio)
{
    return std::min(widthRatio, heightRatio);
}

namespace {
// A control's picture grows with the control.
void scalePicture(QWidget *w, double factor)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->icon().isNull())
            b->setIconSize(b->iconSize() * factor);
        return;
    }
    auto *l = qobject_cast<QLabel *>(w);
    if (!l || l->hasScaledContents())
        return;
    const QPixmap pm = l->pixmap();
    if (pm.isNull())
        return;
    // Sizes in logical pixels: the picture keeps its device pixel ratio.
    const QSize size = (pm.deviceIndependentSize() * factor).toSize().expandedTo(QSize(1, 1));
    const QString meaning = pictureMeaning(l);
    if (!meaning.isEmpty() && size.width() == size.height()) {
        l->setPixmap(picture(meaning, size.width()));
        return;
    }
    QPixmap scaled = pm.scaled((QSizeF(size) * pm.devicePixelRatio()).toSize(), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pm.devicePixelRatio());
    l->setPixmap(scaled);
}
// A caption whose scaled font came out a pixel wider than its scaled box (font
// sizes do not grow exactly in proportion) loses a little size until it fits.
void fitText(QWidget *w)
{
    QString text;
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap() && l->pixmap().isNull())
        text = l->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        text = b->text();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || Qt::mightBeRichText(text))
        return;
    text.remove(QLatin1Char('&'));
    const QRect room = w->contentsRect();
    QFont f = w->font();
    const double smallest = f.pointSizeF() * 0.85;
    auto fits = [&] {
        const QFontMetrics fm(f);
        return fm.tightBoundingRect(text).right() < room.width() && fm.height() <= room.height();
    };
    while (f.pointSizeF() > smallest && !fits())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    w->setFont(f);
}
} // namespace

void rescaleWindow(QWidget *form, int designWidth, int designHeight, QSize screen)
{
    if (!form || designWidth <= 0 || designHeight <= 0)
        return;
    const double w0 = std::nearbyint(twips(form->width()));
    const double h0 = std::nearbyint(twips(form->height()));
    if (w0 <= 0 || h0 <= 0)
        return;
    const float newW = float(screen.width() * w0 / designWidth);
    const float newH = float(screen.height() * h0 / designHeight);
    form->resize(px(newW), px(newH));
    const double rw = twips(form->width()) / w0;
    const double rh = twips(form->height()) / h0;

    struct Item {
        QWidget *w;
        QRect g;
        QFont f;
    };
    std::vector<Item> items;
    const auto all = form->findChildren<QWidget *>();
    for (QWidget *w : all)
        if (isControl(w, form))
            items.push_back({w, w->geometry(), w->font()});
    for (const Item &it : items) {
        const QRect &g = it.g;
        it.w->setGeometry(int(std::lround(g.x() * rw)), int(std::lround(g.y() * rh)),
                          int(std::lround(g.width() * rw)), int(std::lround(g.height() * rh)));
        if (auto *b = qobject_cast<PictureButton *>(it.w))
            b->setDesignPlace(twips(b->x()), twips(b->y()));
        QFont f = it.f;
        if (f.pointSizeF() > 0) {
            f.setPointSizeF(f.pointSizeF() * fontFactor(rw, rh));
            it.w->setFont(f);
        }
        scalePicture(it.w, fontFactor(rw, rh));
        if (f.pointSizeF() > 0)
            fitText(it.w);
    }
}

void centrePanel(QWidget *form, QWidget *panel)
{
    if (!form || !panel)
        return;
    const int top = halfOffset(twips(form->height()) - twips(panel->height()));
    const int left = halfOffset(twips(form->width()) - twips(panel->width()));
    panel->move(px(left), px(top));
}

} // namespace platform
