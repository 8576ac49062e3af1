/*
 * Holds the help texts and the one table of actions through which the windows reach the printouts
 * and the customer summary.
 */
#include "summaries/Servizi.h"

namespace summaries {

QString titoloGuida() { return QStringLiteral("Riepiloghi delle fatture emesse"); }

QStringList paragrafiGuida()
{
    return {
        QStringLiteral("La funzione Riepiloghi dà accesso a tabelle riassuntive delle fatture "
                       "emesse che visualizzano l'IVA versata relativamente ad ogni aliquota, "
                       "l'imponibile e l'imposta totale, il totale lordo, il totale delle ritenute "
                       "d'acconto e il totale pagato."),
        QStringLiteral("Sono disponibili riepiloghi annuali, per trimestre IVA, mensili e per "
                       "singolo cliente. Tutte le tabelle possono essere mandate in stampa."),
        QStringLiteral("Gli importi visualizzati sono tutti arrotondati ai due centesimi di euro "
                       "dopo la virgola."),
    };
}

AzioniRiepiloghi &azioni()
{
    // Built on the first call and shared by all callers, so an action assigned through the
    // returned reference stays connected until the program ends.
    static AzioniRiepiloghi a;
    return a;
}

} // namespace summaries
