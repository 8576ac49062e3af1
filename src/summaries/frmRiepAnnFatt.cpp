/*
 * Lays out the annual form on top of RiepilogoPeriodico and connects its two buttons. Choosing an
 * archive computes the whole year's totals in the same click and shows them, while printing hands
 * the form to the annual action from azioni().
 */
#include "summaries/frmRiepAnnFatt.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "summaries/Immagini.h"
#include "summaries/SceltaArchivio.h"
#include "summaries/Servizi.h"

#include <QLabel>
#include <QPushButton>

using platform::place;

namespace summaries {

frmRiepAnnFatt::frmRiepAnnFatt()
    : RiepilogoPeriodico(QStringLiteral("frmRiepAnnFatt"), QStringLiteral(" Riepilogo annuale fatture"),
                         kAnnuale)
{
    place(imgCalender, 180, 45, 1680, 1110);
    // The picture is made at the label's own size, so place() has to come first.
    imgCalender->setPixmap(immagini::banconotaMonete(imgCalender->width(), imgCalender->height()));
    lblAnno->setFont(platform::verdana(9.75));
    place(lblAnno, 2790, 180, 3120, 240);
    place(cmdSeleziona, 2520, 585, 3660, 510);
    place(lblFile, 6270, 90, 165, 195);

    connect(cmdSeleziona, &QPushButton::clicked, this, &frmRiepAnnFatt::cmdSeleziona_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmRiepAnnFatt::cmdStampa_Click);
}

void frmRiepAnnFatt::cmdSeleziona_Click()
{
    const QString percorso = scegliArchivio(this);
    if (percorso.isEmpty())
        return;
    // The year's labels change only once its totals are read.
    const Riepilogo r = calcolaRiepilogo(percorso, Periodo::anno());
    // An unreadable archive stops here, with the previous year's labels and totals still on
    // screen.
    if (r.esito == Esito::ArchivioIlleggibile) {
        segnalaArchivioNonValido(this);
        return;
    }
    impostaAnno(percorso);
    mostraRiepilogo(r);
}

void frmRiepAnnFatt::cmdStampa_Click() { esegui(azioni().stampaAnnuale, *this); }

} // namespace summaries
