#include "support/Clic.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testenv {

namespace {
QString chi(const QWidget *c)
{
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// Where a user clicks a control: an option or a check box on its mark (only
// its mark and its caption take a click), anything else in its middle.
QPoint dove(const QWidget *control)
{
    const bool opzione = qobject_cast<const QRadioButton *>(control);
    if (opzione || qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton opt;
        opt.initFrom(control);
        return control->style()
            ->subElementRect(opzione ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, control)
            .center();
    }
    return control->rect().center();
}
} // namespace

bool clicca(QWidget *window, const QString &name)
{
    if (!window) {
        ADD_FAILURE() << "no window to click " << name.toStdString() << " in";
        return false;
    }
    const QList<QWidget *> trovati = window->findChildren<QWidget *>(name);
    if (trovati.size() != 1) {
        ADD_FAILURE() << trovati.size() << " controls named " << name.toStdString() << " in "
                      << chi(window).toStdString();
        return false;
    }
    return clicca(trovati.front());
}

bool clicca(QWidget *control)
{
    if (!control) {
        ADD_FAILURE() << "no control to click";
        return false;
    }
    QWidget *window = control->window();
    if (!window->isVisible())
        window->show();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            ADD_FAILURE() << "the window of " << chi(control).toStdString() << " never became active";
            return false;
        }
    }
    const std::string nome = chi(control).toStdString();
    if (!control->isVisible()) {
        ADD_FAILURE() << nome << " is hidden: a user cannot click it";
        return false;
    }
    if (!control->isEnabled()) {
        ADD_FAILURE() << nome << " is disabled: a user cannot click it";
        return false;
    }
    const QPoint centro = dove(control);
    QWidget *sotto = window->childAt(control->mapTo(window, centro));
    if (sotto != control && !control->isAncestorOf(sotto)) {
        ADD_FAILURE() << nome << " is covered where a user clicks it by "
                      << (sotto ? chi(sotto).toStdString() : std::string("nothing"));
        return false;
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, centro);
    return true;
}

} // namespace testenv
