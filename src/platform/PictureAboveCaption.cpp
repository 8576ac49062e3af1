/*
 * An event filter takes over a push button's paint event: the style draws the bare face, then the
 * icon and the caption go one under the other in the style's contents area. Other events pass
 * through untouched.
 */
#include "platform/PictureAboveCaption.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {
namespace {

class PictureAboveCaption : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        // The cast is unchecked; it holds because putPictureAboveCaption() installs the filter on
        // push buttons only.
        auto *b = static_cast<QPushButton *>(o);
        QStylePainter p(b);
        // The button's face and focus mark without its picture and caption.
        QStyleOptionButton face;
        face.initFrom(b);
        face.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        face.state |= b->isDown() || b->isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
        p.drawControl(QStyle::CE_PushButton, face);
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &face, b);
        const QSize picture = b->iconSize().boundedTo(room.size());
        const QFontMetrics fm(b->font());
        const int gap = qMax(2, fm.height() / 5);
        const int height = picture.height() + gap + fm.height();
        // In a room 60 high, an icon of 32 and a font of 15 give gap 3, height 50 and a top margin
        // of 5.
        const int top = room.top() + qMax(0, (room.height() - height) / 2);
        b->icon().paint(&p, QRect(room.left(), top, room.width(), picture.height()), Qt::AlignCenter,
                        b->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawItemText(QRect(room.left(), top + picture.height() + gap, room.width(), fm.height()),
                       Qt::AlignCenter | Qt::TextShowMnemonic, b->palette(), b->isEnabled(), b->text(),
                       QPalette::ButtonText);
        // True ends the event here; otherwise the button would paint its usual face over this one.
        return true;
    }
};

} // namespace

void putPictureAboveCaption(QPushButton *button)
{
    // The button, as parent, deletes the filter.
    button->installEventFilter(new PictureAboveCaption(button));
}

} // namespace platform
