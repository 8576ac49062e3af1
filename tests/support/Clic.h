#pragma once
// Clicking a window's controls as a user does, so a test goes through the
// wiring (the connection, the enabled state, the focus leaving the box being
// edited) and not only through the handler.
#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace testenv {

// Shows and activates `window` when it is not yet, finds its one control named
// `name`, and clicks it with the left button where a user would: in its middle
// (an option or a check box on its mark).
// A control that is missing (or found twice), hidden, disabled, or covered there
// by another control is not clicked: the test fails and false comes back.
bool clicca(QWidget *window, const QString &name);
inline bool clicca(QWidget *window, const char *name) { return clicca(window, QString::fromLatin1(name)); }
// The same for a control already in hand.
bool clicca(QWidget *control);

// Double-clicks the line `riga` of a list as a user does (press, release,
// double click, release in the middle of the line); false, and the test fails,
// when the list cannot be reached or the line is not in view.
bool doppioClicca(QAbstractItemView *lista, const QModelIndex &riga);

} // namespace testenv
