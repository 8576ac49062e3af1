/*
 * Feeds a list view with the lines of a search and keeps its selection, find-as-you-type and
 * tooltip behaviour in one place. ModelloRighe holds the lines and makes one into text when asked.
 * The free functions reach the selection through the view's selection model, so the view must have
 * its model before allaScelta, rigaSelezionata or selezionaRiga is called. Typed text goes through
 * trovaMentreScrivi to selezionaRiga, and the selection change that follows runs the action given
 * to allaScelta.
 */
#include "shared/ListaRicerca.h"

#include "shared/core/Ricerca.h"

#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <utility>

namespace shared {

int ModelloRighe::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_righe.size());
}

QVariant ModelloRighe::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_righe.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return m_righe.riga(index.row());
}

RigheRicerca ModelloRighe::setRighe(RigheRicerca righe)
{
    // The swap must lie between the two reset calls, so that the view drops its old indexes and
    // selection along with the old lines.
    beginResetModel();
    std::swap(m_righe, righe);
    endResetModel();
    righe.svuota();
    return righe;
}

void preparaLista(QListView *lista, const QString &nome, const QString &nomeAccessibile,
                  const QFont &font, const QColor &fondo, QObject *filtro)
{
    lista->setObjectName(nome);
    lista->setAccessibleName(nomeAccessibile);
    lista->setFont(font);
    lista->setUniformItemSizes(true);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setAutoFillBackground(true);
    QPalette p = lista->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, Qt::black);
    lista->setPalette(p);
    // Without tracking, moves would arrive only while a button is held, the very case
    // suggerimentoRiga passes over.
    lista->viewport()->setMouseTracking(true);
    lista->viewport()->installEventFilter(filtro);
}

void allaScelta(QListView *lista, QObject *contesto, std::function<void()> azione)
{
    QObject::connect(lista->selectionModel(), &QItemSelectionModel::selectionChanged, contesto,
                     [lista, azione = std::move(azione)] {
                         if (rigaSelezionata(lista) >= 0)
                             azione();
                     });
}

int rigaSelezionata(const QListView *lista)
{
    const QModelIndexList sel = lista->selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void selezionaRiga(QListView *lista, int index)
{
    if (index < 0) {
        // Clearing the selection does not touch the current line, so that is unset separately;
        // NoUpdate keeps this second step from selecting anything.
        lista->selectionModel()->clearSelection();
        lista->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex i = lista->model()->index(index, 0);
    lista->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    lista->scrollTo(i);
}

int trovaMentreScrivi(QListView *lista, const QStringList &righe, const QString &testo)
{
    const int i = primaRigaCheIniziaCon(righe, testo);
    selezionaRiga(lista, i);
    return i;
}

int trovaMentreScrivi(QListView *lista, const RigheRicerca &righe, const QString &testo)
{
    const int i = primaRigaCheIniziaCon(righe, testo);
    selezionaRiga(lista, i);
    return i;
}

void suggerimentoRiga(QListView *lista, const QMouseEvent *evento)
{
    if (evento->buttons() != Qt::NoButton)
        return;
    const QModelIndex i = lista->indexAt(evento->position().toPoint());
    lista->setToolTip(i.isValid() ? QStringLiteral(" ") + i.data().toString() + QStringLiteral(" ")
                                  : QString());
}

} // namespace shared
