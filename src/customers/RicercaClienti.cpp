/*
 * Sets up the shared search window for two uses over the customer file: recalling a card into the
 * card window and copying a card into an invoice. Both start from parametriBase, which gives them
 * the same layout, criteria and guide, and differ in window name, title and the richiama callback.
 * That callback receives the chosen raw record, decodes it with leggiRecord and passes the values
 * on to the card window or to importaInFattura.
 */
#include "customers/RicercaClienti.h"

#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"
#include "invoices/core/DatiFattura.h"
#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace customers {

namespace c = campo;

QList<shared::CriterioRicerca> criteriClienti()
{
    static const shared::DefinizioneCriterio defs[] = {
        {"fraMittente", " Codice cliente: ", "imgNome", "txtFindQual", 200, "cmdMittente",
         campo::CodiceCliente,
         "Inserire le prime lettere del codice cliente prima di premere il pulsante Trova.",
         "Codice cliente: ", "Inserire le prime lettere del codice cliente:"},
        {"fraDestina", " Cognome: ", "imgCog", "txtFindCog", 200, "cmdDestina", campo::Cognome,
         "Inserire le prime lettere del cognome prima di premere il pulsante Trova.", "Cognome: ",
         "Inserire le prime lettere del cognome:"},
        {"fraData", " Azienda: ", "imgAzi", "txtFindAzi", 200, "cmdData", campo::Azienda,
         "Inserire le prime lettere dell'azienda prima di premere il pulsante Trova.", "Azienda: ",
         "Inserire le prime lettere dell'azienda:"},
        {"fraOggetto", " Città: ", "imgCit", "txtFindCit", 240, "cmdOggetto", campo::Citta,
         "Inserire le prime lettere della città prima di premere il pulsante Trova.", "Città: ",
         "Inserire le prime lettere della città:"},
    };
    QList<shared::CriterioRicerca> out;
    // The index does two jobs: it picks the definition and, captured by value, tells rigaCliente
    // which criterion's list row to build. Reordering defs therefore means reordering the cases of
    // rigaCliente too, and a fifth entry needs a higher loop limit.
    for (int i = 0; i < 4; ++i) {
        shared::CriterioRicerca c = shared::criterioDa(
            defs[i], [i](const storage::RecordView &r, QByteArray &riga) { rigaCliente(i, r, riga); });
        out.append(c);
    }
    return out;
}

namespace {

QStringList guidaRicerca()
{
    return {
        QStringLiteral("Bolmeris offre una ricerca avanzata, raggiungibile con il pulsante Trova "
                       "delle varie finestre di lavoro: si apre una nuova finestra che propone "
                       "quattro criteri di ricerca propri della parte del programma in uso."),
        QStringLiteral("Scelto un criterio, le schede che lo soddisfano vengono elencate in ordine "
                       "alfabetico."),
        QStringLiteral("Con l'elenco sullo schermo, digitare le prime lettere di una voce "
                       "nell'apposita casella ne velocizza la selezione; un doppio clic sulla voce "
                       "evidenziata ne mostra i dati completi nella finestra di lavoro principale."),
        QStringLiteral("Importante: l'elenco può risultare troppo stretto per i dati più lunghi; "
                       "lasciando il puntatore del mouse su una voce per qualche secondo, la voce "
                       "viene mostrata per intero."),
        QStringLiteral("Un altro modo per richiamare una scheda nella finestra di lavoro "
                       "principale sono i pulsanti a freccia, che passano alla scheda precedente o "
                       "successiva, oppure alla prima o all'ultima scheda dell'archivio."),
    };
}

// Holds what the two windows share; the callers still have to add nomeFinestra, titolo and
// richiama before the parameters are complete.
shared::ParametriRicerca parametriBase()
{
    shared::ParametriRicerca p;
    p.layout = &kLayoutCliente;
    p.criteri = criteriClienti();
    p.lunghezzaPrefisso = 4;
    p.titoloGuida = QStringLiteral("Ricerca di una scheda in archivio");
    p.guida = guidaRicerca();
    return p;
}

} // namespace

shared::ParametriRicerca parametriTrovaCliente(frmScheda *scheda)
{
    shared::ParametriRicerca p = parametriBase();
    p.nomeFinestra = QStringLiteral("frmFindInviata");
    p.titolo = QStringLiteral("Trova cliente");
    // The lambda runs later, when a card is chosen, and uses scheda without a null test, so the
    // card window must exist for as long as the search does. The record's number goes along with
    // the values, so that the card window is told which card it is showing.
    p.richiama = [scheda](QByteArrayView record, qint64 n) {
        scheda->mostraScheda(leggiRecord(record), n);
        return true;
    };
    return p;
}

shared::ParametriRicerca parametriImportaCliente(frmFattura *fattura)
{
    shared::ParametriRicerca p = parametriBase();
    p.nomeFinestra = QStringLiteral("frmImpClienti02");
    p.titolo = QStringLiteral("Importa dati cliente");
    // The record number is ignored here: the invoice takes a copy of the values and gets no
    // reference to the card.
    p.richiama = [fattura](QByteArrayView record, qint64) {
        importaInFattura(leggiRecord(record), fattura);
        return true;
    };
    return p;
}

// Field constants count from 1 and the list from 0, hence the -1 in valore. It reads with at(),
// which has no fallback for a missing index, so the list must reach the highest field used here.
// Name, address and tax data go over in one call to scriviCliente, empty values included.
void importaInFattura(const ValoriCliente &v, frmFattura *f)
{
    // The editor cuts each value to its invoice field's width (the city, the
    // street number and the bank are wider on the card).
    const auto valore = [&](int campoCliente) { return v.at(campoCliente - 1); };
    invoices::DatiCliente d;
    d.cognome = valore(c::Cognome);
    d.nome = valore(c::Nome);
    d.ditta = valore(c::Azienda);
    d.indirizzo = valore(c::Indirizzo);
    d.civico = valore(c::Civico);
    d.cap = valore(c::Cap);
    d.citta = valore(c::Citta);
    d.provincia = valore(c::Provincia);
    d.partitaIva = valore(c::PartitaIva);
    d.codiceFiscale = valore(c::CodiceFiscale);
    f->scriviCliente(d);
    // Payment terms and bank only when the card has them.
    if (!valore(c::ModalitaPagamento).isEmpty())
        frmFattura::impostaTesto(f->txtPaga, valore(c::ModalitaPagamento));
    // An empty value on the card leaves the text already in the editor as it is, instead of
    // blanking it.
    if (!valore(c::Banca).isEmpty())
        frmFattura::impostaTesto(f->txtBanca, valore(c::Banca));
}

void apriImportaCliente(frmFattura *fattura)
{
    // The window lives on the stack for the length of the modal call, so the editor pointer held
    // by its callback is used only while this function runs.
    shared::FinestraRicerca w(parametriImportaCliente(fattura), fattura);
    platform::execModal(&w);
}

} // namespace customers
