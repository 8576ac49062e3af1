#pragma once
// Building a window's controls in one call each, and the few things every
// window does with them: paint the box with the focus, read and write a
// control's text.
//
//     using namespace platform;
//     QLabel *l = makeLabel(frame, "lblCapDitta", "CAP", {120, 1150, 1170, 210});
//     QLineEdit *cap = makeLineEdit(frame, "txtCapDitta", 8, {1320, 1110, 580, 285});
//     setBuddy(l, cap);                       // accessible name "CAP"
//     QComboBox *prov = makeComboBox(frame, "txtProvDitta", province, {3700, 1095, 680, 315});
//     setStoredWidth(cap, 8);                 // its record field's width
//     setControlText(cap, valueFromSettings); // cut to those 8, as the save keeps it
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace platform {

class PictureButton;

// A place in twips: left, top, width and height (a negative size keeps the
// control's own).
struct Twips {
    double left = 0, top = 0, width = -1, height = -1;
};

// A font of the design: family, size in points, bold or not; and the two
// faces the windows use.
QFont makeFont(const QString &family, double points = 8.25, bool bold = false);
QFont verdana(double points, bool bold = false);
QFont arial(double points = 9.75, bool bold = false);

// A plain panel (a picture box without a picture) filled with `colour`, or
// showing its window's colour through it.
QWidget *makePanel(QWidget *parent, const QString &name, Twips at, const QColor &colour);
QWidget *makePanel(QWidget *parent, const QString &name, Twips at);
// A frame filled with `colour`, with a sunken border unless `sunken` is false.
QFrame *makeColouredFrame(QWidget *parent, const QString &name, Twips at, const QColor &colour,
                          bool sunken = true);

// Every builder sets the object name, places the control in twips and, when
// given, sets its font; the accessible name is the caption, the tooltip or
// the one given (a text box without one gets it from setBuddy()).
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Twips at,
                  const std::optional<QFont> &font = std::nullopt);
// A label showing the registry's picture of that meaning (platform/Pictures.h)
// at pictureSize pixels, centred in its place; a tooltip, when given, is also
// its accessible name. A picture the user clicks is a makePictureButton().
QLabel *makePictureLabel(QWidget *parent, const QString &name, const QString &picture,
                         int pictureSize, Twips at, const QString &tooltip = QString());
// A word-wrapped caption aligned to its top left (a paragraph of text).
QLabel *makeParagraph(QWidget *parent, const QString &name, const QString &text, Twips at,
                      const std::optional<QFont> &font = std::nullopt);
// A text box of at most maxLength characters typed by the user.
QLineEdit *makeLineEdit(QWidget *parent, const QString &name, int maxLength, Twips at,
                        const QString &accessibleName = QString(),
                        const std::optional<QFont> &font = std::nullopt);
// An editable combo box that neither completes nor inserts typed text, with
// `items` and an empty text.
QComboBox *makeComboBox(QWidget *parent, const QString &name, const QStringList &items, Twips at,
                        const QString &accessibleName = QString(),
                        const std::optional<QFont> &font = std::nullopt);
// A multi-line text box whose stored text (platform/core/StoredText.h: a line
// break counts two) holds at most maxLength characters: a change that passes
// it, typed or written, keeps the longest beginning that fits and the cursor
// where it was. Its vertical scroll bar is always shown; Tab moves the focus
// on.
QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name, int maxLength, Twips at,
                             const QString &accessibleName = QString(),
                             const std::optional<QFont> &font = std::nullopt);
// A push button with its caption as accessible name. Enter presses it only
// while it has the focus: it never becomes a dialog's default button by
// itself (a window that has one names it with setDefault()), so an Enter
// that a list, a check box or an option button leaves alone presses nothing.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, Twips at,
                        const std::optional<QFont> &font = std::nullopt);
// A push button with the registry's picture of that meaning (platform/Pictures.h;
// none when `picture` is empty) at pictureSize pixels (0: the button's smaller
// side less 8), its caption (may be empty) and tooltip. Its accessible name is
// the caption trimmed, or the tooltip trimmed when it has no caption. The
// pointer turns into a hand over it, and Enter presses it only while it has
// the focus, as every button of makeButton().
QPushButton *makeIconButton(QWidget *parent, const QString &name, const QString &caption,
                            const QString &tooltip, const QString &picture, int pictureSize, Twips at,
                            const std::optional<QFont> &font = std::nullopt);
// A tool button: the registry's picture of that meaning at pictureSize
// pixels beside or under its caption (`style`), the caption as its accessible
// name, a hand pointer over it; it takes the focus by Tab and by a click.
QToolButton *makeToolButton(QWidget *parent, const QString &name, const QString &caption,
                            const QString &picture, int pictureSize, Qt::ToolButtonStyle style,
                            Twips at, const QFont &font);
// An option button and a check box with their caption; the accessible name
// is the caption without its blanks.
QRadioButton *makeOptionButton(QWidget *parent, const QString &name, const QString &caption, Twips at,
                               const std::optional<QFont> &font = std::nullopt);
QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption, Twips at,
                        const std::optional<QFont> &font = std::nullopt);
// A line or a bordered frame with nothing painted inside (the design's lines
// and boxes): `style` is the frame's shape and shadow, QFrame::Box |
// QFrame::Sunken say.
QFrame *makeOutline(QWidget *parent, const QString &name, Twips at, int style);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Twips at);
// A picture button showing the registry's picture of that meaning
// (platform/Pictures.h) at pictureSize pixels, sized to it (plus a 2-pixel
// margin) unless `at` gives a size; its design place is at.left, at.top.
PictureButton *makePictureButton(QWidget *parent, const QString &name, const QString &tooltip,
                                 const QString &picture, int pictureSize, Twips at);

// Makes `label` the caption of `box`: Alt+letter and the accessible name
// (the caption without its colon, trimmed).
void setBuddy(QLabel *label, QWidget *box);

// Paints a text or combo box as it looks with the focus (light yellow) or
// without it (`colour`).
void paintFocus(QWidget *box, bool focused, const QColor &left = Qt::white);

// The editing line of a text box or of an editable combo box; nullptr for
// anything else.
QLineEdit *textBoxOf(QWidget *box);

// The list entry that equals the combo box's text (case and all), or -1.
int entryNamedBy(const QComboBox *box);
// Makes the list entry that equals the combo box's text its current entry,
// silently: the text stays, and leaving the box is not taken for a pick.
void alignComboList(QComboBox *box);

// The text a control shows: a text box's text, a combo box's text, a label's
// caption, a multi-line box's text with its lines ended by CR LF as stored;
// empty for anything else.
QString controlText(const QWidget *control);
// Writes a control's text: a text or combo box given a stored width
// (setStoredWidth) takes the text's first that many characters, as its
// record field keeps them; any other control takes it whole (a multi-line
// box keeps its own limit). A text box's typing limit is raised for
// a longer text (and given back once a text fits again); a combo box makes
// the list entry that equals the text its current one, silently, so that
// leaving the box is not taken for a pick; a label gets it as caption; a
// multi-line box shows CR LF as one line break. A box the user is not typing
// in shows the start of the text, as a stored value is read, not its end.
void setControlText(QWidget *control, const QString &text);
// The width of the record field a text or combo box's text is saved into:
// every text setControlText writes into it afterwards is cut to that width,
// so the screen, the printout and the saved record show the same text. It
// may pass the box's typing limit (a field wider than what can be typed).
void setStoredWidth(QWidget *control, int width);
// The texts of several controls, in order, and their writing (a missing text
// writes an empty one).
QStringList controlTexts(const QList<QWidget *> &controls);
void setControlTexts(const QList<QWidget *> &controls, const QStringList &texts);

} // namespace platform
