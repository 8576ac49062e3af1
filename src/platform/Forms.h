#pragma once
// Small helpers for windows laid out in twips, with the program's habits:
// boxes painted light yellow while they hold the focus, picture buttons that
// look pressed while a mouse button is down.
#include <QColor>
#include <QList>
#include <QLabel>
#include <QPoint>
#include <QString>

class QWidget;
class QLineEdit;
class QKeyEvent;

namespace platform {

inline constexpr int kTwipsPerPixel = 15;
inline int px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double twips(int pixels) { return pixels * double(kTwipsPerPixel); }

// Places a widget at left, top with width, height, all in twips.
void place(QWidget *w, double left, double top, double width = -1, double height = -1);

// A colour written as &HBBGGRR.
inline QColor bgr(unsigned int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline const QColor kLightYellow = bgr(0xC0FFFF);
inline const QColor kNavy = bgr(0x800000);
inline const QColor kDarkRed = bgr(0x0000C0);

void setBackground(QWidget *w, const QColor &c);
void setForeground(QWidget *w, const QColor &c);

// Whether a key is held with Ctrl, Alt or Meta, as a shortcut or a menu key
// is: it types nothing. Ctrl and Alt together are AltGr on some systems,
// which does type.
bool heldAsShortcut(const QKeyEvent *k);

// The character a key types, as the key handlers see it: 13 for Enter, 8 for
// Backspace, the character's code otherwise; -1 for keys that type nothing
// (arrows, Delete, function keys, keys held as a shortcut).
int keyAscii(const QKeyEvent *k);

// Paints the box light yellow while it has the focus and `left` when it loses it.
void paintOnFocus(QWidget *box, const QColor &left = Qt::white);

// Every single-line box of window (editable lists included) turns line breaks
// that the user pastes into blanks: a box holds one line.
void keepBoxesSingleLine(QWidget *window);

// Chains the controls for Tab in the order given, each after the one before.
void setTabChain(const QList<QWidget *> &order);

// The controls in the order a reader meets them in their window: row by row
// from the top, each row from left to right. Controls whose tops lie within
// half the height of the row's first control share its row.
QList<QWidget *> readingOrder(QList<QWidget *> controls);

// A borderless picture used as a button: it moves 20 twips right and down while
// a mouse button is down and goes back to its design place on release, where
// `released` fires (whichever button, wherever the pointer is).
// The keyboard reaches it too: Tab gives it the focus (a click does not, so the
// box being edited keeps it), a dotted rectangle shows the focus, Space presses
// it as the mouse does (down on the key, `released` on letting go) and Enter
// presses and releases it at once. A key held down presses it once.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString &name, const QString &tooltip, QWidget *parent);
    void setDesignPlace(double leftTwips, double topTwips);
    // Only the mouse presses it: Tab passes it over, and Enter and Space do
    // nothing even where it has the focus. For a button whose action the
    // keyboard must not start (deleting a card).
    void setMouseOnly();
    // A picture whose press shows elsewhere, or nowhere, stays in its place
    // while pressed; `pressed` and `released` come as before.
    void setMovesWhenPressed(bool moves) { m_moves = moves; }

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void pressDown();
    void letGo();

    QPoint m_design;
    bool m_moves = true;
    bool m_spaceDown = false;
    bool m_mouseOnly = false;
};

// A label used as a link: underlined, navy, hand pointer; dark red while pressed.
// Tab reaches it, a dotted rectangle shows the focus, and Enter or Space
// follows it (`pressed`, then `released`), as a click does.
// A pointer moving over the link stays the link's: the move does not reach the
// container behind it, whose own handler would paint the link back.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &name, const QString &text, QWidget *parent);
signals:
    void pressed();
    void released();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};

} // namespace platform
