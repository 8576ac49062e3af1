#pragma once
// The stock decrease of an article taken into an invoice line: the card's
// new stock, unit cost and stock value worked out from its texts, and the
// card rewritten with those three fields changed and every other byte as it
// was. Texts in, texts out; no widgets here.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace articles {

// Stock, unit cost and stock value of a card, as texts.
struct Giacenza {
    QString giacenza, costo, valore;
    bool operator==(const Giacenza &) const = default;
};

enum class EsitoDecurtazione {
    Fatto,
    QuantitaNonValida, // the quantity is no number
    GiacenzaNonValida, // the card's stock is no number
    CostoNonValido,    // the card's cost is neither blank nor a number
    Superiore,         // the quantity is above the stock
    NonEntra,          // a result's integer part is wider than its field
};

struct Decurtazione {
    EsitoDecurtazione esito = EsitoDecurtazione::Fatto;
    Giacenza nuova; // Fatto only
};

// The stock less `quantita`, rounded to 4 decimals; with a cost, the cost
// rounded to 4 decimals and the value (new stock x cost as read, rounded to
// 4 decimals), both with at least two decimals; with a blank cost, cost and
// value stay as they were.
Decurtazione decurta(const Giacenza &attuale, const QString &quantita);
// The message of a refused decrease (empty for Fatto).
QString messaggioDecurtazione(EsitoDecurtazione esito);

// A card's stock fields, each trimmed.
Giacenza giacenzaDi(QByteArrayView scheda);
// The card with stock, cost and value replaced, each left-aligned, padded and
// cut to its field; every other byte unchanged.
QByteArray conGiacenza(QByteArrayView scheda, const Giacenza &g);

enum class EsitoScrittura { Fatto, Cambiata, Errore };
// Writes card n of "Magazzino.edb" with the new stock, provided the card
// still holds `letta` byte for byte (Cambiata otherwise). Errore when the
// file cannot be opened, read or written, or ends with part of a card: the
// file then keeps every byte it had, and *errore (when given) holds the
// system's error of the failed step (errno, 0 when none was given).
EsitoScrittura scriviGiacenza(qint64 n, const QByteArray &letta, const Giacenza &g, int *errore = nullptr);

} // namespace articles
