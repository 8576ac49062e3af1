#pragma once
// The line-entry rules bound to the 20 lines of the invoice editor.
#include "invoices/core/RigheFattura.h"

#include <QObject>
#include <QString>
#include <array>

class frmFattura;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace invoices {
// Shows a rule's message over `finestra`, with its title and icon and an OK
// button; an empty message shows nothing.
void mostra(QWidget *finestra, const Messaggio &m);
} // namespace invoices

// Binds the rules above to the 20 lines of a `frmFattura`: key filters, focus
// colours, Enter navigation, leave checks, limits and the emptying of stale
// totals on every change the user makes.
struct RigheFattura : public QObject {
    explicit RigheFattura(frmFattura *w);

    bool eventFilter(QObject *o, QEvent *e) override;

    // The box of a column and line (a QLineEdit, or the combo for the rate).
    QWidget *casella(invoices::Colonna c, int riga) const;

private:
    struct Posto {
        invoices::Colonna colonna;
        int riga;
    };
    bool trova(QObject *o, Posto *p) const;
    QString testo(invoices::Colonna c, int riga) const;
    void scriviTesto(invoices::Colonna c, int riga, const QString &t);

    bool tasto(const Posto &p, QKeyEvent *e);
    void focusIn(const Posto &p);
    void focusOut(const Posto &p);
    void modificaUtente(const Posto &p);
    void cambio(const Posto &p);
    void svuota(invoices::Svuota s, int riga);
    void mostra(const invoices::Messaggio &m);
    void vaiA(const invoices::Casella &c, Qt::FocusReason perche = Qt::OtherFocusReason);

    frmFattura *m_w;
    // The text of each box after its last change, to see what a user's edit
    // added. Index [column][line].
    std::array<std::array<QString, 21>, 7> m_ultimo;
    bool m_inUscita = false;   // a leave handler is running
};
