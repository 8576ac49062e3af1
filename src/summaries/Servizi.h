#pragma once
// The summaries area's help topic, and the actions that the summary printouts
// and the per-customer summary connect.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace summaries {

class frmRiepAnnFatt;
class frmRiepTrimFatt;
class frmRiepMensFatt;

// The area's help topic, the same in the menu and in the three windows.
QString titoloGuida();
QStringList paragrafiGuida();

// The actions that other parts of the program connect, once, at start-up.
// An action left empty does nothing: the print buttons keep their enabling,
// and "Riepilogo per cliente" stays disabled until its window is connected.
struct AzioniRiepiloghi {
    // The print buttons: each prints the summary on screen from the window's
    // labels (caption, lblAnno, the 20 value labels, lblEmesse).
    std::function<void(frmRiepAnnFatt &)> stampaAnnuale;
    std::function<void(frmRiepTrimFatt &)> stampaTrimestrale;
    std::function<void(frmRiepMensFatt &)> stampaMensile;
    // Builds the per-customer summary, shows it modeless and returns it; the
    // window shows the summaries menu again (mostraMenuRiepiloghi) when it
    // closes. nullptr: the menu stays open.
    std::function<QWidget *()> apriRiepilogoCliente;
};
AzioniRiepiloghi &azioni();

// Runs an action when one is connected.
template <class W> void esegui(const std::function<void(W &)> &azione, W &finestra)
{
    if (azione)
        azione(finestra);
}

} // namespace summaries

namespace summaries {
// The actions of the summary printouts and the per-customer summary, as
// start-up connects them (tests put them back with it).
AzioniRiepiloghi azioniStampa();
} // namespace summaries
