#pragma once
// The list of a search window (the search windows of the shared design and
// the invoice search): the selected line, a line selected by code (the find
// box), a line becoming selected, find as you type, and the whole line under
// the pointer as tooltip. The windows keep their own hints; these keep the
// list's part alike.
#include "platform/WidestRow.h"
#include "shared/core/Ricerca.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <functional>

class QColor;
class QFont;
class QListView;
class QMouseEvent;
class QObject;

namespace shared {

// The model of a search list: its lines, each made text only when the view
// (or a reader) asks for it; the list takes its widest lines as the search
// measured them (RigheRicerca::piuLarghe), or else finds them in the lines'
// bytes, in the order the search found them.
class ModelloRighe : public QAbstractListModel, public platform::CodePageRows {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    qsizetype storedRows() const override { return m_righe.size(); }
    QByteArrayView storedRow(qsizetype i) const override { return m_righe.inFileOrder(i); }
    const platform::WidestRows *widestRows(const platform::CodePageAdvances &advances) const override
    {
        return m_righe.piuLarghe(&advances);
    }
    // Replaces every line in one go, and gives back the lines it held,
    // emptied with their memory kept (RigheRicerca::svuota), for the next
    // list to be built in.
    RigheRicerca setRighe(RigheRicerca righe);
    const RigheRicerca &righe() const { return m_righe; }

private:
    RigheRicerca m_righe;
};

// Sets up a search list as both kinds of search window show it: its name
// and accessible name, its font, one line a row, read-only, one line picked
// at a time, black on `fondo`, and the pointer's moves over its lines sent to
// `filtro` (for the tooltip of the line under it).
void preparaLista(QListView *lista, const QString &nome, const QString &nomeAccessibile,
                  const QFont &font, const QColor &fondo, QObject *filtro);

// Runs `azione` whenever a line of `lista` becomes selected, whether by the
// mouse, by the keys or by the find box (a selection cleared runs nothing):
// what a window does for a chosen line, its hint shown, is done alike for
// each. The list has its model already.
void allaScelta(QListView *lista, QObject *contesto, std::function<void()> azione);

// The selected line's index, -1 for none.
int rigaSelezionata(const QListView *lista);
// Selects line `index` and scrolls to it; -1 selects nothing and leaves no
// current line.
void selezionaRiga(QListView *lista, int index);
// Find as you type: selects the first line of `righe` (the list's lines, top
// to bottom) that begins with `testo` without regard to case, or nothing;
// returns its index, -1 for none.
int trovaMentreScrivi(QListView *lista, const QStringList &righe, const QString &testo);
int trovaMentreScrivi(QListView *lista, const RigheRicerca &righe, const QString &testo);
// A move of the pointer over the list's viewport with no button pressed sets
// the tooltip to the line under it between two blanks, or to none below the
// last line; with a button pressed the tooltip keeps its text.
void suggerimentoRiga(QListView *lista, const QMouseEvent *evento);

} // namespace shared
