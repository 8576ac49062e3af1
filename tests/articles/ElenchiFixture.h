#pragma once
// A small "Magazzino.edb" for the inventory and price lists: one type written
// three ways (vini, "  Vini", "VINI  "), a type that only begins like it, one
// with an accent, a card without type, negative stock, a blank value, a value
// that is no number, and two values that add up to 1,005.
#include "ArticoliFixture.h"

namespace articoli_test {

namespace c = articles::campo;

struct CartaElenco {
    const char *codice, *tipo, *descrizione, *costo, *giacenza, *valore, *prezzo, *sconto;
};

inline const CartaElenco kCarteElenco[] = {
    {"A01", "vini", "Barolo", "10,5", "2", "21", "15,00", "5"},
    {"A02", "  Vini", "Chianti", "4,25", "-3", "-12,75", "8,00", ""},
    {"A03", "VINI  ", "Lambrusco", "3", "10", "30", "5,50", "10"},
    {"A04", "Vini rossi", "Merlot", "5", "1", "5", "7,00", ""},
    {"A05", "", "Cavatappi", "2", "3", "", "4,00", ""},
    {"A06", "Liquori", "Grappa", "12", "1", "12,x", "20,00", "2"},
    {"A07", "Vìni", "Vino con l'accento", "1", "1", "1", "2,00", ""},
    {"A08", "Birre", "Pils", "0,25", "2", "0,5", "1,50", ""},
    {"A09", "birre", "Weizen", "0,505", "1", "0,505", "1,80", "3"},
};

// The cards' bytes; the types exactly as given, blanks at their ends kept
// (a card saved by the program never starts a field with a blank, an older
// or foreign file may).
inline QByteArray byteMagazzinoElenchi()
{
    QByteArray tutto;
    for (const CartaElenco &k : kCarteElenco) {
        QByteArray r = articles::kLayoutArticolo.encode(
            scheda({{c::CodiceArticolo, QString::fromUtf8(k.codice)},
                    {c::Descrizione, QString::fromUtf8(k.descrizione)},
                    {c::CostoUnitario, QString::fromUtf8(k.costo)},
                    {c::Giacenza, QString::fromUtf8(k.giacenza)},
                    {c::Valore, QString::fromUtf8(k.valore)},
                    {c::Prezzo, QString::fromUtf8(k.prezzo)},
                    {c::Sconto, QString::fromUtf8(k.sconto)},
                    {c::Fornitore, QStringLiteral("Fornitore")}}));
        const QByteArray tipo = QString::fromUtf8(k.tipo).toLatin1().leftJustified(50, ' ');
        r.replace(articles::kLayoutArticolo.field(c::Tipologia).offset, 50, tipo);
        tutto += r;
    }
    return tutto;
}

inline void scriviMagazzinoElenchi()
{
    QFile f(articles::percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(byteMagazzinoElenchi()), qint64(std::size(kCarteElenco)) * 1488);
}

} // namespace articoli_test
