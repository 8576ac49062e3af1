#include "platform/Desktop.h"

#include "platform/DropDownKeys.h"
#include "platform/EnterOnButtons.h"
#include "platform/MenuKeys.h"
#include "platform/OptionArrows.h"
#include "platform/ProgramPalette.h"
#include "platform/core/Locale.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <dlfcn.h>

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
// that has the focus, round the slider of a scroll bar that has it and inside
// a list row's focus mark (some styles mark a button or a row only by a faint
// outline, a list box, a scroll bar and a picture button not at all).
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
    // A row of a list: the mark inside the style's own, in the row's text
    // colour (the style's alone, a tint of the selection colour, hardly
    // shows on a dark list).
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_FrameFocusRect || !(option->state & State_Item) || option->rect.width() < 4 ||
            option->rect.height() < 4)
            return;
        const QPalette::ColorGroup group = (option->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        markFocus(painter, option->rect.adjusted(1, 1, -2, -2),
                  option->palette.color(group, (option->state & State_Selected) ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    }
    // A scroll bar: the mark on its slider. A list box the user cannot type
    // into: the mark around its text.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const QRect slider = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
            if (slider.width() > 6 && slider.height() > 6)
                markFocus(painter, slider.adjusted(2, 2, -3, -3), option->palette.color(QPalette::ButtonText));
            return;
        }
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
    // After the style, which may bring its own palette.
    holdProgramPalette();
    pressFocusedButtonsOnEnter();
    keepMenuKeysFromTyping();
    firstDownTakesFirstEntry();
    arrowsChooseOptions();
}

StartAhead::StartAhead()
{
    // Qt finds the desktop's fonts through fontconfig, already loaded with
    // it; fontconfig's set-up may run on any thread, and Qt's own call to it,
    // at the first text, then finds it done.
    if (auto setUpFonts = reinterpret_cast<int (*)()>(::dlsym(RTLD_DEFAULT, "FcInit")))
        m_fonts = std::thread(setUpFonts);
    QAccessible::isActive();
}

StartAhead::~StartAhead() { finish(); }

void StartAhead::finish()
{
    if (m_fonts.joinable())
        m_fonts.join();
}

} // namespace platform
