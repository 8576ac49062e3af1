#include "platform/Desktop.h"

#include "platform/EnterOnButtons.h"
#include "platform/core/Locale.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {
namespace {

// The desktop's style, with a dotted rectangle inside the button that has the
// focus (some styles mark it only by a faint outline, picture buttons not at all).
class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
        painter->restore();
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
}

} // namespace platform
