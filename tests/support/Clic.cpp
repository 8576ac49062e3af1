/*
 * Turns a request to click into mouse events at the point a user would press, once that point has
 * proved reachable. The lookup by name ends in the overload for a control in hand; that one and
 * the double click both pass through the same reachability check before they send an event. A
 * refusal records a test failure and returns false but does not stop the test, so a caller that
 * depends on the click has to look at the result.
 */
#include "support/Clic.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testenv {

namespace {
// Names a control in the failure messages, by its class when it has no object name.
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
        // The style needs the control's own size and state to place the mark; the point comes back
        // in the control's coordinates.
        opt.initFrom(control);
        return control->style()
            ->subElementRect(opzione ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, control)
            .center();
    }
    return control->rect().center();
}

// Shows and activates the window of `control`, and says whether a user can
// reach the control at `punto`; the test fails when not.
bool raggiungibile(QWidget *control, QPoint punto)
{
    // The window is shown before the control is tested, since a child of a hidden window always
    // counts as hidden.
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
    // childAt gives the innermost child at that point, so a hit on a part inside the control
    // counts as the control itself.
    QWidget *sotto = window->childAt(control->mapTo(window, punto));
    if (sotto != control && !control->isAncestorOf(sotto)) {
        ADD_FAILURE() << nome << " is covered where a user clicks it by "
                      << (sotto ? chi(sotto).toStdString() : std::string("nothing"));
        return false;
    }
    return true;
}
} // namespace

bool clicca(QWidget *window, const QString &name)
{
    if (!window) {
        ADD_FAILURE() << "no window to click " << name.toStdString() << " in";
        return false;
    }
    // The search covers all levels, and a name found twice is refused because either control might
    // be the wrong one.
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
    const QPoint punto = dove(control);
    if (!raggiungibile(control, punto))
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, punto);
    return true;
}

bool doppioClicca(QAbstractItemView *lista, const QModelIndex &riga)
{
    if (!lista || !riga.isValid()) {
        ADD_FAILURE() << "no list line to double-click";
        return false;
    }
    // A list takes its mouse events on the viewport, and visualRect is in the viewport's
    // coordinates.
    QWidget *vista = lista->viewport();
    const QRect r = lista->visualRect(riga);
    if (!r.intersects(vista->rect())) {
        ADD_FAILURE() << "line " << riga.row() << " of " << chi(lista).toStdString() << " is out of view";
        return false;
    }
    // Only the visible part counts: a line from 90 to 119 in a viewport ending at 99 is clicked at
    // 94, while its full middle, 104, would lie outside.
    const QPoint punto = r.intersected(vista->rect()).center();
    if (!raggiungibile(vista, punto))
        return false;
    // The single click comes first, so the list has already dealt with it when the double click
    // arrives.
    QTest::mousePress(vista, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(vista, Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(vista, Qt::LeftButton, {}, punto);
    return true;
}

} // namespace testenv
