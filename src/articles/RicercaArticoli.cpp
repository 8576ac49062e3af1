/*
 * Prepares the settings of the article search in three steps, without running it. A fixed table
 * becomes the list of criteria, the common part joins that list to the article record layout, and
 * the last function adds the window's texts and the action that sends a found record to the card
 * window. Another search can reuse the first two steps with its own texts and recall.
 */
#include "articles/RicercaArticoli.h"

#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"

namespace articles {

QList<shared::CriterioRicerca> criteriArticoli()
{
    // The order of the rows matters: a row's index is handed to rigaArticolo and also picks the
    // title below. Moving or adding a row means checking both, as well as the loop's bound of 4.
    static const shared::DefinizioneCriterio defs[] = {
        {"fraMittente", " Codice articolo: ", "imgCodice", "txtFindQual", 200, "cmdMittente",
         campo::CodiceArticolo,
         "Inserire le prime lettere del codice articolo prima di premere il pulsante Trova.",
         "Codice articolo: ",
         "Inserire le prime lettere del codice articolo nel riquadro sottostante:"},
        {"fraDestina", " Codice a barre: ", "imgBarre", "txtFindCog", 200, "cmdDestina",
         campo::CodiceBarre,
         "Inserire le prime cifre del codice a barre prima di premere il pulsante Trova.",
         "Codice a barre: ", "Inserire le prime lettere del codice a barre nel riquadro sottostante:"},
        {"fraData", " Tipologia: ", "imgTipo", "txtFindAzi", 200, "cmdData", campo::Tipologia,
         "Inserire le prime lettere della tipologia prima di premere il pulsante Trova.",
         "Tipologia: ", "Inserire le prime lettere della tipologia nel riquadro sottostante:"},
        {"fraOggetto", " Fornitore: ", "imgFornitore", "txtFindCit", 240, "cmdOggetto",
         campo::Fornitore,
         "Inserire le prime lettere del fornitore prima di premere il pulsante Trova.",
         "Fornitore: ", "Inserire le prime lettere del fornitore nel riquadro sottostante:"},
    };
    QList<shared::CriterioRicerca> out;
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the function is kept in the criterion and can run
        // after the loop has ended, when a reference to i would dangle.
        shared::CriterioRicerca c = shared::criterioDa(
            defs[i], [i](const storage::RecordView &r, QByteArray &riga) { rigaArticolo(i, r, riga); });
        // Index 3, the supplier, is the one criterion whose title has no colon.
        c.titoloVuoto = i == 3 ? QStringLiteral("Attenzione") : QStringLiteral("Attenzione:");
        out.append(c);
    }
    return out;
}

shared::ParametriRicerca parametriArticoli(QList<shared::CriterioRicerca> criteri)
{
    shared::ParametriRicerca p;
    // Only the address is stored, so the layout must outlive the parameters.
    p.layout = &kLayoutArticolo;
    p.criteri = std::move(criteri);
    // "Codice articolo" and "Codice a barre" differ at their ninth character.
    p.lunghezzaPrefisso = 9;
    return p;
}

shared::ParametriRicerca parametriTrovaArticolo(frmMag *scheda)
{
    shared::ParametriRicerca p = parametriArticoli(criteriArticoli());
    p.nomeFinestra = QStringLiteral("frmFindArticolo");
    p.titolo = QStringLiteral("Trova articolo");
    // The card is captured as a bare pointer, so it must still exist whenever a record is
    // recalled. The raw bytes are decoded here, and the record's number n goes along with the
    // values. The result is true in every case.
    p.richiama = [scheda](QByteArrayView record, qint64 n) {
        scheda->mostraScheda(kLayoutArticolo.decode(record), n);
        return true;
    };
    p.titoloGuida = QStringLiteral("Ricerca di una scheda in archivio");
    // Each QStringLiteral is one entry of the help. The pieces inside it are joined as they stand,
    // so the space at the end of a piece must be kept.
    p.guida = {
        QStringLiteral("Il pulsante Trova delle finestre di lavoro apre una finestra di ricerca "
                       "con quattro criteri propri della parte del programma in uso."),
        QStringLiteral("Scelto un criterio, le schede che lo soddisfano vengono elencate in ordine "
                       "alfabetico."),
        QStringLiteral("Digitando le prime lettere di una voce nella casella sopra l'elenco, la "
                       "voce viene selezionata; un doppio clic mostra la scheda completa nella "
                       "finestra di lavoro principale."),
        QStringLiteral("Se l'elenco è troppo stretto per una voce, basta lasciare il puntatore "
                       "del mouse sulla voce per vederla per intero."),
        QStringLiteral("Un altro modo per raggiungere una scheda sono le frecce di navigazione "
                       "della finestra di lavoro."),
    };
    return p;
}

} // namespace articles
