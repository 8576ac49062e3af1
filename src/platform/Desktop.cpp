#include "platform/Desktop.h"

#include "platform/EnterOnButtons.h"
#include "platform/MenuKeys.h"
#include "platform/core/Locale.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {
namespace {

// A dotted rectangle in the control's text colour.
void markFocus(QPainter *painter, const QRect &r, const QColor &colour)
{
    painter->save();
    painter->setPen(QPen(colour, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->restore();
}

// The desktop's style, with a dotted rectangle inside the button or list box
// that has the focus (some styles mark a button only by a faint outline, a
// list box and a picture button not at all).
class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        markFocus(painter, option->rect.adjusted(4, 4, -5, -5), option->palette.color(QPalette::ButtonText));
    }
    // A list box the user cannot type into: the mark around its text.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !combo || combo->editable || !(option->state & State_HasFocus))
            return;
        const QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        markFocus(painter, field.adjusted(-2, 2, -2, -3), option->palette.color(QPalette::ButtonText));
    }
};

} // namespace

void prepareDesktop(const QIcon &programIcon)
{
    QGuiApplication::setApplicationName(QLatin1String(kWindowClass));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
    QApplication::setWindowIcon(programIcon);
    installItalianTranslation();
    // Qt's own dialogs show dates and numbers the Italian way too (the file
    // chooser's modification dates). The program's amounts never go through
    // the locale: they have their own Italian conversions.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    if (!dynamic_cast<FocusMarkStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
    pressFocusedButtonsOnEnter();
    keepMenuKeysFromTyping();
}

} // namespace platform
