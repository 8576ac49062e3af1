#include "platform/Forms.h"

#include "platform/Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace platform {

void place(QWidget *w, double left, double top, double width, double height)
{
    w->move(px(left), px(top));
    if (width >= 0 && height >= 0)
        w->resize(px(width), px(height));
}

int keyAscii(const QKeyEvent *k)
{
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return 13;
    if (k->key() == Qt::Key_Backspace)
        return 8;
    if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return -1;
    const QString t = k->text();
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
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
            if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
                return;
            QString one = text;
            one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const int at = box->cursorPosition();
            box->setText(one);
            box->setCursorPosition(at);
        });
    }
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
}

void PictureButton::setDesignPlace(double leftTwips, double topTwips)
{
    m_design = QPoint(px(leftTwips), px(topTwips));
    move(m_design);
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    move(pos() + QPoint(px(20), px(20)));
    emit pressed();
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    move(m_design);
    e->accept();
    emit released();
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
    e->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    setForeground(this, kNavy);
    e->accept();
    emit released();
}

} // namespace platform
