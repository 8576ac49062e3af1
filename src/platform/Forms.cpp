/*
 * Places widgets given in twips, reads typed keys, colours widgets through their palettes, orders
 * controls for Tab and runs the two clickable labels. In PictureButton the mouse, Space and Enter
 * meet in pressDown() and letGo(), which emit `pressed` and `released`, while m_spaceDown keeps a
 * held Space to one press and one release. LinkLabel emits the same pair itself and changes colour
 * under the mouse instead of moving. Both labels let QLabel paint first and draw the focus
 * rectangle over it.
 */
#include "platform/Forms.h"

#include "platform/Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace platform {

void place(QWidget *w, double left, double top, double width, double height)
{
    w->move(px(left), px(top));
    // A negative width or height, as the defaults are, leaves both sizes alone.
    if (width >= 0 && height >= 0)
        w->resize(px(width), px(height));
}

bool heldAsShortcut(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers m = k->modifiers();
    const bool altGr = (m & Qt::ControlModifier) && (m & Qt::AltModifier);
    // Ctrl alone gives true; Ctrl with Alt gives false, even with Meta held too.
    return (m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !altGr;
}

int keyAscii(const QKeyEvent *k)
{
    // Enter and Backspace are answered before the shortcut test, so Ctrl+Enter still gives 13.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return 13;
    if (k->key() == Qt::Key_Backspace)
        return 8;
    if (heldAsShortcut(k))
        return -1;
    const QString t = k->text();
    // Control characters count as typing nothing: Tab (9) and Esc (27) both give -1.
    if (t.isEmpty() || t.at(0).unicode() < 32)
        return -1;
    return t.at(0).unicode();
}

void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // Without this a plain widget would not fill itself with the new colour.
    w->setAutoFillBackground(true);
}

void setForeground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

namespace {
// Belongs to the box it watches and is destroyed with it. The filter returns false, so the box
// still handles its own focus events.
class FocusPainter : public QObject {
public:
    FocusPainter(QWidget *box, QColor left) : QObject(box), m_left(left) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            paintFocus(w, e->type() == QEvent::FocusIn, m_left);
        return false;
    }

private:
    QColor m_left;
};
} // namespace

void keepBoxesSingleLine(QWidget *window)
{
    const auto boxes = window->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        // textEdited comes from the user's edits and not from setText(), so the correction below
        // does not call this again.
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
            if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
                return;
            QString one = text;
            one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            // setText() moves the cursor to the end. Each break becomes one blank, so the text
            // keeps its length and the old position still fits.
            const int at = box->cursorPosition();
            box->setText(one);
            box->setCursorPosition(at);
        });
    }
}

void setTabChain(const QList<QWidget *> &order)
{
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

QList<QWidget *> readingOrder(QList<QWidget *> controls)
{
    // Window coordinates, so that controls inside different containers can be compared.
    auto topLeft = [](const QWidget *w) { return w->mapTo(w->window(), QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget *a, const QWidget *b) {
        return topLeft(a).y() < topLeft(b).y();
    });
    for (qsizetype first = 0; first < controls.size();) {
        const int top = topLeft(controls[first]).y();
        // With a first control at 100 and 20 high, reach is 110: a top at 108 joins the row, one
        // at 115 starts the next. The minimum of 1 keeps equal tops together even when the height
        // is 0.
        const int reach = top + std::max(1, controls[first]->height() / 2);
        qsizetype end = first + 1;
        while (end < controls.size() && topLeft(controls[end]).y() < reach)
            ++end;
        std::stable_sort(controls.begin() + first, controls.begin() + end,
                         [&](const QWidget *a, const QWidget *b) { return topLeft(a).x() < topLeft(b).x(); });
        first = end;
    }
    return controls;
}

void paintOnFocus(QWidget *box, const QColor &left)
{
    box->installEventFilter(new FocusPainter(box, left));
}

PictureButton::PictureButton(const QString &name, const QString &tooltip, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setToolTip(tooltip);
    setAccessibleName(tooltip.trimmed());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setDesignPlace(double leftTwips, double topTwips)
{
    // Kept for letGo(), which moves the button back here. It starts as 0, 0, so a button that
    // moves needs its design place set before it is pressed.
    m_design = QPoint(px(leftTwips), px(topTwips));
    move(m_design);
}

void PictureButton::setMouseOnly()
{
    m_mouseOnly = true;
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::pressDown()
{
    // px(20) is 1, so the picture shifts by one pixel each way.
    if (m_moves)
        move(pos() + QPoint(px(20), px(20)));
    emit pressed();
}

void PictureButton::letGo()
{
    if (m_moves)
        move(m_design);
    emit released();
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    pressDown();
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    letGo();
}

namespace {
bool isEnter(const QKeyEvent *e)
{
    // The keypad's own Enter carries KeypadModifier and is let through; Shift+Enter is not.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & ~Qt::KeypadModifier);
}
bool isSpace(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Space && !(e->modifiers() & ~Qt::KeypadModifier);
}
} // namespace

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    if (m_mouseOnly) {
        QLabel::keyPressEvent(e);
        return;
    }
    if (isSpace(e)) {
        e->accept();
        // Repeats are accepted but do nothing, so holding Space neither shifts the picture again
        // nor emits `pressed` twice.
        if (!e->isAutoRepeat() && !m_spaceDown) {
            m_spaceDown = true;
            pressDown();
        }
        return;
    }
    if (isEnter(e)) {
        e->accept();
        // Enter is swallowed while Space is down; otherwise letGo() would emit `released` in the
        // middle of the hold.
        if (!e->isAutoRepeat() && !m_spaceDown) {
            pressDown();
            letGo();
        }
        return;
    }
    QLabel::keyPressEvent(e);
}

void PictureButton::keyReleaseEvent(QKeyEvent *e)
{
    if (isSpace(e) && !m_mouseOnly) {
        e->accept();
        // A release counts only after a press taken here: once focusOutEvent() has cleared
        // m_spaceDown, letting go of Space emits nothing.
        if (!e->isAutoRepeat() && m_spaceDown) {
            m_spaceDown = false;
            letGo();
        }
        return;
    }
    QLabel::keyReleaseEvent(e);
}

// The focus leaving while Space is held lets the button go without pressing it.
void PictureButton::focusOutEvent(QFocusEvent *e)
{
    if (m_spaceDown) {
        m_spaceDown = false;
        if (m_moves)
            move(m_design);
    }
    QLabel::focusOutEvent(e);
}

namespace {
// Dotted and inverting, as a focus rectangle is drawn: seen on any picture.
void paintFocusRectangle(QWidget *w)
{
    if (!w->hasFocus())
        return;
    QPainter painter(w);
    // Difference with white turns each channel c into 255 - c: navy (0, 0, 128) shows as (255,
    // 255, 127).
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
    // by one to stay inside the widget.
    painter.drawRect(w->rect().adjusted(0, 0, -1, -1));
}
} // namespace

void PictureButton::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    paintFocusRectangle(this);
}

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setObjectName(name);
    setAccessibleName(text);
    QFont f = platform::makeFont(QStringLiteral("Verdana"), 8.25);
    f.setUnderline(true);
    setFont(f);
    setForeground(this, kNavy);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent *e)
{
    if (!isEnter(e) && !isSpace(e)) {
        QLabel::keyPressEvent(e);
        return;
    }
    e->accept();
    // A key held down follows the link once.
    if (e->isAutoRepeat())
        return;
    // Both signals come on the key's press, so no state has to wait for its release.
    emit pressed();
    emit released();
}

void LinkLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    paintFocusRectangle(this);
}

void LinkLabel::mousePressEvent(QMouseEvent *e)
{
    setForeground(this, kDarkRed);
    emit pressed();
    e->accept();
}

void LinkLabel::mouseMoveEvent(QMouseEvent *e)
{
    QLabel::mouseMoveEvent(e);
    // QLabel may leave the move ignored, and an ignored move goes on to the parent; hence
    // accepting it after the base call.
    e->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // The colour goes back before `released` is emitted, so the link is already navy when its
    // handlers run.
    setForeground(this, kNavy);
    e->accept();
    emit released();
}

} // namespace platform
