/*
 * Supplies the title and the paragraphs of the help topic for either article list. Sentences
 * common to both lists are kept once, as constants or as small functions that fit a list's name
 * into a fixed sentence, and the rest is written out per list. Both public functions test for
 * Inventario and treat any other value as the price list, so a new kind of list would need a
 * branch in each.
 */
#include "articles/core/GuideElenchi.h"

namespace articles {

namespace {

// Speaks of "elenco" without naming the list, which lets both topics use the same text.
const QString kImportante = QStringLiteral(
    "Importante: la cancellazione degli articoli dall'elenco non elimina i dati dall'archivio vero e "
    "proprio ma ha la sola funzione di permettere la stampa di elenchi personalizzati.");

// Begins with "Infine", so it has to remain the last paragraph of each topic.
const QString kConteggio = QStringLiteral(
    "Infine, una scritta in fondo alla schermata indica il numero totale delle voci in elenco.");

// The argument ends the sentence and brings its own article, as in "un inventario parziale"; the
// full stop is added here.
QString tipologia(const QString &elencoParziale)
{
    return QStringLiteral("La tipologia di un prodotto è il testo digitato nel campo Tipologia della sua "
                          "scheda: questo campo va quindi compilato con cura, perché è il suo contenuto a "
                          "stabilire se un prodotto compare in ") +
           elencoParziale + u'.';
}

// The argument opens the sentence, so it needs a capital letter and the preposition joined to its
// article, as in "Dal listino prezzi completo". It takes no trailing blank, because the fixed part
// starts with one.
QString righeTolte(const QString &dalCompleto)
{
    return dalCompleto + QStringLiteral(" è possibile stampare anche elenchi parziali, togliendo le righe che non "
                          "interessano con il pulsante \"Elimina articolo dalla lista\" oppure con un "
                          "doppio clic sulla riga.");
}

} // namespace

QString titoloGuidaElenco(Elenco elenco)
{
    return elenco == Elenco::Inventario ? QStringLiteral("Inventario degli articoli")
                                        : QStringLiteral("Listino prezzi");
}

QStringList paragrafiGuidaElenco(Elenco elenco)
{
    // The paragraphs run from the menu to the partial list, then the complete list, then the
    // notes. The inventory has one more than the price list, about the button for the total value,
    // and it stands before the closing count.
    if (elenco == Elenco::Inventario)
        return {
            QStringLiteral(
                "Il pulsante Inventario presente nell'applicativo Magazzino dà accesso ad una finestra di "
                "menu in cui è possibile scegliere se visualizzare l'inventario di tutti i prodotti in "
                "giacenza oppure soltanto dei prodotti appartenenti ad una stessa tipologia."),
            tipologia(QStringLiteral("un inventario parziale")),
            QStringLiteral("L'inventario parziale serve a controllare la giacenza e il valore complessivo "
                           "dei prodotti di una sola tipologia."),
            QStringLiteral("L'inventario completo elenca tutti i prodotti con codice articolo, descrizione, "
                           "costo unitario, giacenza e valore: serve a stampare un riepilogo aggiornato "
                           "del magazzino o a conoscere il valore totale di tutta la merce."),
            righeTolte(QStringLiteral("Dall'inventario completo")),
            kImportante,
            QStringLiteral("Il valore totale della merce elencata si ottiene con il pulsante \"Calcola "
                           "valore totale\"."),
            kConteggio,
        };
    // Follows the same order as the inventory, so a change to the shared structure has to be made
    // in both lists.
    return {
        QStringLiteral(
            "Il pulsante Listino prezzi presente nell'applicativo Magazzino dà accesso ad una finestra di "
            "menu in cui è possibile scegliere se visualizzare l'elenco di tutti i prodotti in giacenza "
            "oppure soltanto dei prodotti appartenenti ad una stessa tipologia."),
        tipologia(QStringLiteral("un listino prezzi parziale")),
        QStringLiteral("Il listino prezzi parziale serve a mostrare a un cliente quanto è disponibile di "
                       "una sola tipologia, con la giacenza, il prezzo al pubblico e gli eventuali "
                       "sconti."),
        QStringLiteral("Il listino prezzi completo riporta codice articolo, descrizione, prezzo al "
                       "pubblico, giacenza ed eventuale percentuale di sconto: serve a stampare un "
                       "elenco completo e aggiornato di tutta la merce in vendita."),
        righeTolte(QStringLiteral("Dal listino prezzi completo")),
        kImportante,
        kConteggio,
    };
}

} // namespace articles
