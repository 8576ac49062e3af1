#pragma once
// The list of a search window (the search windows of the shared design and
// the invoice search): the selected line, a line selected by code (the find
// box), find as you type, and the whole line under the pointer as tooltip.
// The windows keep their own hints; these keep the list's part alike.
#include <QString>
#include <QStringList>

class QListView;
class QMouseEvent;

namespace shared {

// The selected line's index, -1 for none.
int rigaSelezionata(const QListView *lista);
// Selects line `index` and scrolls to it; -1 selects nothing and leaves no
// current line.
void selezionaRiga(QListView *lista, int index);
// Find as you type: selects the first line of `righe` (the list's lines, top
// to bottom) that begins with `testo` without regard to case, or nothing;
// returns its index, -1 for none.
int trovaMentreScrivi(QListView *lista, const QStringList &righe, const QString &testo);
// A move of the pointer over the list's viewport with no button pressed sets
// the tooltip to the line under it between two blanks, or to none below the
// last line; with a button pressed the tooltip keeps its text.
void suggerimentoRiga(QListView *lista, const QMouseEvent *evento);

} // namespace shared
