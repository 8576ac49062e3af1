// The summaries' print buttons and the per-customer summary, connected at
// start-up.
#include "summaries/RiepilogoPeriodico.h"
#include "summaries/Servizi.h"
#include "summaries/StampaRiepilogo.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"

#include <QLabel>

namespace summaries {

namespace {

// Builds the closing sentence around the count of issued invoices in p.emesse, so the page must
// already be filled by paginaDi(). With periodo "mese" and emesse "12" it reads "In questo mese
// sono state emesse n. 12 fatture."
QString chiusura(const QString &periodo, const PaginaRiepilogo &p)
{
    return QStringLiteral("In questo ") + periodo + QStringLiteral(" sono state emesse n. ") + p.emesse +
           QStringLiteral(" fatture.");
}

void stampaAnnuale(frmRiepAnnFatt &w)
{
    // The page is filled first because chiusura() reads its count; the title and closing line are
    // then set on that copy.
    PaginaRiepilogo p = paginaDi(w);
    p.titolo = QStringLiteral("Riepilogo fatture ") + w.lblAnno->text().toLower();
    p.chiusura = chiusura(QStringLiteral("anno solare"), p);
    stampaPaginaRiepilogo(&w, p.titolo, p);
}

void stampaTrimestrale(frmRiepTrimFatt &w)
{
    PaginaRiepilogo p = paginaDi(w);
    p.titolo = w.windowTitle().trimmed() + QLatin1Char(' ') + w.lblAnno->text().toLower();
    p.chiusura = chiusura(QStringLiteral("trimestre IVA"), p);
    stampaPaginaRiepilogo(&w, QStringLiteral("Riepilogo fatture per trimestre IVA"), p);
}

void stampaMensile(frmRiepMensFatt &w)
{
    PaginaRiepilogo p = paginaDi(w);
    p.titolo = w.windowTitle().trimmed();
    p.chiusura = chiusura(QStringLiteral("mese"), p);
    // Set for the monthly page alone; the yearly and quarterly ones leave the value paginaDi()
    // gave them.
    p.singolaPrecisione = true;
    stampaPaginaRiepilogo(&w, QStringLiteral("Riepilogo fatture mensile"), p);
}

} // namespace

AzioniRiepiloghi azioniStampa()
{
    AzioniRiepiloghi a;
    a.stampaAnnuale = stampaAnnuale;
    a.stampaTrimestrale = stampaTrimestrale;
    a.stampaMensile = stampaMensile;
    // The cast makes the lambda return a plain QWidget pointer rather than the form's own type.
    a.apriRiepilogoCliente = [] { return static_cast<QWidget *>(frmRiepClienteDif::apri()); };
    return a;
}

namespace {
// The comma expression exists for its side effect: the assignment runs during static
// initialisation and replaces the whole set of actions at once, while the constant just ends up
// true.
const bool registrate = (azioni() = azioniStampa(), true);
} // namespace

} // namespace summaries
