/*
 * Creates Qt widgets already named, placed and labelled, and carries text between them and stored
 * values. Most builders go through placed(), while makePictureButton() sizes its button itself.
 * Text comes in through setControlText(), which cuts it to the stored width, adjusts the typing
 * limit, writes it and then lines up a combo box's list; controlText() is the way back. The stored
 * width and the original typing limit travel with the widget as dynamic properties, so no table is
 * kept here. A multi-line box guards its limit through a textChanged connection instead.
 */
#include "platform/Controls.h"

#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/core/StoredText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVariant>

namespace platform {

namespace {

// Returns the pointer with the type it came in, so a builder can create, place and go on
// configuring a widget without a cast.
template <class W>
W *placed(W *w, const QString &name, Twips at, const std::optional<QFont> &font)
{
    w->setObjectName(name);
    if (font)
        w->setFont(*font);
    place(w, at.left, at.top, at.width, at.height);
    return w;
}

void nameFor(QWidget *w, const QString &accessibleName)
{
    // An empty name leaves the accessible name unset, for setBuddy() to supply from the caption.
    if (!accessibleName.isEmpty())
        w->setAccessibleName(accessibleName);
}

// The property that holds a control's stored width (setStoredWidth).
constexpr const char *kStoredWidth = "storedWidth";

// The text as a box with a stored width keeps it.
QString withinStoredWidth(const QWidget *box, const QString &text)
{
    // A property that was never set reads as an invalid QVariant, which means no cut. With a width
    // of 8, "123456789" becomes "12345678".
    const QVariant width = box->property(kStoredWidth);
    return width.isValid() ? text.left(width.toInt()) : text;
}

// A text box's limit is kept aside the first time a longer text comes in, and
// given back as soon as a text fits it again.
void fitLimit(QLineEdit *box, const QString &text)
{
    static const char *const kDesign = "maxLengthDesign";
    QVariant design = box->property(kDesign);
    // The limit is recorded once, before it is first changed. Reading it again later would take a
    // raised limit for the original one, and the box would never return to it.
    if (!design.isValid()) {
        design = box->maxLength();
        box->setProperty(kDesign, design);
    }
    // Must run before the text is written, because QLineEdit cuts a text to its maxLength. With an
    // original limit of 5, a text of 8 raises the limit to 8, and a following text of 3 brings it
    // back to 5.
    box->setMaxLength(qMax(design.toInt(), int(text.size())));
}

// Cuts a multi-line box's text to the longest beginning that fits `limit` as
// stored, keeping the cursor where it was (or at the end of what is kept).
void keepWithin(QPlainTextEdit *box, int limit)
{
    // The plain text has one character per line break while the stored length counts two, so the
    // two lengths differ. With a limit of 5, "ab\ncd" counts 6 and is cut to its first 4
    // characters, "ab\nc", which count 5.
    const QString plain = box->toPlainText();
    if (storedLength(plain) <= limit)
        return;
    const qsizetype keep = fittingLength(plain, limit);
    QTextCursor c = box->textCursor();
    const int pos = c.position();
    // This runs from textChanged, and setPlainText() would emit that signal again and re-enter
    // here.
    const QSignalBlocker block(box);
    box->setPlainText(plain.left(keep));
    c = box->textCursor();
    // setPlainText() resets the cursor, hence the position saved above. It is capped at the kept
    // length, since a position past the end of the document is not valid: cursor 5 with 4
    // characters kept goes to 4.
    c.setPosition(qMin<int>(pos, int(keep)));
    box->setTextCursor(c);
}

} // namespace

QFont makeFont(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont verdana(double points, bool bold) { return makeFont(QStringLiteral("Verdana"), points, bold); }

QFont arial(double points, bool bold) { return makeFont(QStringLiteral("Arial"), points, bold); }

QWidget *makePanel(QWidget *parent, const QString &name, Twips at, const QColor &colour)
{
    auto *w = placed(new QWidget(parent), name, at, std::nullopt);
    setBackground(w, colour);
    return w;
}

QWidget *makePanel(QWidget *parent, const QString &name, Twips at)
{
    return placed(new QWidget(parent), name, at, std::nullopt);
}

QFrame *makeColouredFrame(QWidget *parent, const QString &name, Twips at, const QColor &colour,
                          bool sunken)
{
    auto *f = placed(new QFrame(parent), name, at, std::nullopt);
    f->setAutoFillBackground(true);
    setBackground(f, colour);
    if (sunken) {
        f->setFrameShape(QFrame::Panel);
        f->setFrameShadow(QFrame::Sunken);
    }
    return f;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Twips at,
                  const std::optional<QFont> &font)
{
    return placed(new QLabel(text, parent), name, at, font);
}

QLabel *makePictureLabel(QWidget *parent, const QString &name, const QString &picture,
                         int pictureSize, Twips at, const QString &tooltip)
{
    QLabel *l = makeLabel(parent, name, QString(), at);
    setPicture(l, picture, pictureSize);
    l->setAlignment(Qt::AlignCenter);
    // The tooltip is shown as given, but its outer blanks are dropped from the accessible name.
    if (!tooltip.isEmpty()) {
        l->setToolTip(tooltip);
        l->setAccessibleName(tooltip.trimmed());
    }
    return l;
}

QLabel *makeParagraph(QWidget *parent, const QString &name, const QString &text, Twips at,
                      const std::optional<QFont> &font)
{
    QLabel *l = makeLabel(parent, name, text, at, font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &name, int maxLength, Twips at,
                        const QString &accessibleName, const std::optional<QFont> &font)
{
    auto *e = new QLineEdit(parent);
    // This is the limit fitLimit() records as the original one when setControlText() first writes
    // to the box.
    e->setMaxLength(maxLength);
    nameFor(e, accessibleName);
    return placed(e, name, at, font);
}

QComboBox *makeComboBox(QWidget *parent, const QString &name, const QStringList &items, Twips at,
                        const QString &accessibleName, const std::optional<QFont> &font)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Has to follow setEditable(true), which creates the editing line together with a default
    // completer; without an editing line there is no completer to remove.
    c->setCompleter(nullptr);
    c->addItems(items);
    // Adding items to an empty combo box selects the first of them, so the selection and the text
    // are cleared afterwards.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    nameFor(c, accessibleName);
    return placed(c, name, at, font);
}

QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name, int maxLength, Twips at,
                             const QString &accessibleName, const std::optional<QFont> &font)
{
    auto *p = new QPlainTextEdit(parent);
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->setTabChangesFocus(true);
    nameFor(p, accessibleName);
    // Connected as the box is built, so slots connected to the same signal later run after the cut
    // and read the shortened text.
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [p, maxLength] { keepWithin(p, maxLength); });
    return placed(p, name, at, font);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, Twips at,
                        const std::optional<QFont> &font)
{
    auto *b = new QPushButton(caption, parent);
    b->setAccessibleName(caption);
    // Inside a dialog Qt makes such a button the default one as soon as the
    // dialog shows, and presses it for every Enter that a list, a check box or
    // an option button leaves alone. Enter presses a button that has the
    // focus (platform/EnterOnButtons.h); a window that wants a default button
    // names it with setDefault().
    b->setAutoDefault(false);
    return placed(b, name, at, font);
}

QPushButton *makeIconButton(QWidget *parent, const QString &name, const QString &caption,
                            const QString &tooltip, const QString &picture, int pictureSize, Twips at,
                            const std::optional<QFont> &font)
{
    QPushButton *b = makeButton(parent, name, caption, at, font);
    // The automatic size relies on makeButton() having placed the button already: one of 40 by 28
    // pixels gets a picture of 28 - 8 = 20.
    if (!picture.isEmpty())
        setPicture(b, picture, pictureSize > 0 ? pictureSize : qMin(b->width(), b->height()) - 8);
    b->setToolTip(tooltip);
    // Replaces the name makeButton() took from the caption, which is empty on a button showing
    // just a picture.
    b->setAccessibleName(caption.isEmpty() ? tooltip.trimmed() : caption.trimmed());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QToolButton *makeToolButton(QWidget *parent, const QString &name, const QString &caption,
                            const QString &picture, int pictureSize, Qt::ToolButtonStyle style,
                            Twips at, const QFont &font)
{
    auto *b = placed(new QToolButton(parent), name, at, font);
    b->setText(caption);
    b->setAccessibleName(caption.trimmed());
    setPicture(b, picture, pictureSize);
    b->setToolButtonStyle(style);
    b->setCursor(Qt::PointingHandCursor);
    // A QToolButton takes the focus by Tab alone by default; with this a click also moves it here,
    // away from the box being edited.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QRadioButton *makeOptionButton(QWidget *parent, const QString &name, const QString &caption, Twips at,
                               const std::optional<QFont> &font)
{
    auto *o = new QRadioButton(caption, parent);
    o->setAccessibleName(caption.trimmed());
    return placed(o, name, at, font);
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption, Twips at,
                        const std::optional<QFont> &font)
{
    auto *c = new QCheckBox(caption, parent);
    c->setAccessibleName(caption.trimmed());
    return placed(c, name, at, font);
}

QFrame *makeOutline(QWidget *parent, const QString &name, Twips at, int style)
{
    auto *f = placed(new QFrame(parent), name, at, std::nullopt);
    f->setFrameStyle(style);
    return f;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    return placed(new QGroupBox(caption, parent), name, at, std::nullopt);
}

PictureButton *makePictureButton(QWidget *parent, const QString &name, const QString &tooltip,
                                 const QString &picture, int pictureSize, Twips at)
{
    auto *b = new PictureButton(name, tooltip, parent);
    setPicture(b, picture, pictureSize);
    b->setAlignment(Qt::AlignCenter);
    // Both sizes have to be given. If either is negative the button becomes a square 4 pixels
    // larger than its picture, so a picture of 32 gives 36.
    if (at.width >= 0 && at.height >= 0)
        b->resize(px(at.width), px(at.height));
    else
        b->resize(pictureSize + 4, pictureSize + 4);
    b->setDesignPlace(at.left, at.top);
    return b;
}

void setBuddy(QLabel *label, QWidget *box)
{
    label->setBuddy(box);
    QString name = label->text();
    // Removes every colon, not just a final one: "CAP:" gives "CAP". The result replaces an
    // accessible name the builder may have set.
    name.remove(QLatin1Char(':'));
    box->setAccessibleName(name.trimmed());
}

void paintFocus(QWidget *box, bool focused, const QColor &left)
{
    if (!box)
        return;
    const QColor c = focused ? kLightYellow : left;
    // Starts from the widget's current palette so that its other colours survive; just the Base
    // colour changes.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
    // An editable combo box shows its text in an inner QLineEdit with a palette of its own, so
    // that one needs the same colour.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit()) {
        QPalette q = combo->lineEdit()->palette();
        q.setColor(QPalette::Base, c);
        combo->lineEdit()->setPalette(q);
    }
}

QLineEdit *textBoxOf(QWidget *box)
{
    // A combo box that is not editable has no editing line and gives nullptr, so callers must
    // check the result.
    if (auto *c = qobject_cast<QComboBox *>(box))
        return c->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

int entryNamedBy(const QComboBox *box)
{
    // When the list holds duplicates, the first equal entry is the one returned.
    return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void alignComboList(QComboBox *box)
{
    const int i = entryNamedBy(box);
    // With no equal entry the current index stays as it was. If the text is "MI" and that is entry
    // 3 while the index is -1, the index becomes 3.
    if (i >= 0 && i != box->currentIndex()) {
        const QSignalBlocker quiet(box); // the text stays the same
        box->setCurrentIndex(i);
    }
}

QString controlText(const QWidget *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    // toPlainText() ends lines with a bare LF, so the replacement cannot double a CR. "a\nb" comes
    // back as 4 characters, matching the two that a line break counts for in the stored length.
    if (auto *p = qobject_cast<const QPlainTextEdit *>(control))
        return p->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QString();
}

// Just records the width: a text already in the control stays uncut until the next
// setControlText().
void setStoredWidth(QWidget *control, int width) { control->setProperty(kStoredWidth, width); }

void setControlText(QWidget *control, const QString &text)
{
    // Qt leaves the caret after the last character, which scrolls a long
    // text to its end; the box the user types in keeps it there.
    const auto fromStart = [](QLineEdit *e) {
        if (!e->hasFocus())
            e->setCursorPosition(0);
    };
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        // The cut comes first so that the limit is raised no further than needed. With a typing
        // limit of 5 and a stored width of 8, a text of 10 is cut to 8, the limit becomes 8 and
        // all 8 characters show.
        const QString kept = withinStoredWidth(e, text);
        fitLimit(e, kept);
        e->setText(kept);
        fromStart(e);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        const QString kept = withinStoredWidth(c, text);
        if (QLineEdit *edit = c->lineEdit())
            fitLimit(edit, kept);
        c->setEditText(kept);
        // Needs the new text in place, because the entry is looked up by what the box now shows,
        // after any cut.
        alignComboList(c);
        if (QLineEdit *edit = c->lineEdit())
            fromStart(edit);
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(control)) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Emits textChanged, through which a box from makeTextArea() cuts the text to its own
        // limit.
        p->setPlainText(plain);
    }
}

QStringList controlTexts(const QList<QWidget *> &controls)
{
    QStringList out;
    out.reserve(controls.size());
    // A control of another kind, or a null one, still adds an empty string, so positions in the
    // result match those in the list.
    for (const QWidget *c : controls)
        out.append(controlText(c));
    return out;
}

void setControlTexts(const QList<QWidget *> &controls, const QStringList &texts)
{
    // The controls set the count: texts beyond the last control are ignored, and value() yields an
    // empty string past the end of the list.
    for (qsizetype i = 0; i < controls.size(); ++i)
        setControlText(controls.at(i), texts.value(i));
}

} // namespace platform
