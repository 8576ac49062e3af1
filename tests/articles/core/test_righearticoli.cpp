// The article searches' lines, built from a card's bytes: the criterion's
// fields trimmed and joined by two blanks, the price, the card's number.
#include "articles/core/RigheArticoli.h"

#include <gtest/gtest.h>

using namespace articles;
namespace c = articles::campo;

// Criterion 0 begins with the code, 1 with the bar code, 2 with the type and 3 with the supplier;
// code and description follow without being repeated.
TEST(RigheArticoli, LineOfEachCriterion)
{
    QStringList v = kLayoutArticolo.blankValues();
    // The blanks around some values must not reach the line, where they would look like wider
    // separators.
    v[c::CodiceArticolo - 1] = QStringLiteral(" A12");
    v[c::CodiceBarre - 1] = QStringLiteral("8001");
    v[c::Tipologia - 1] = QStringLiteral("Viti ");
    v[c::Descrizione - 1] = QStringLiteral("Vite però € ");
    v[c::Fornitore - 1] = QStringLiteral("Rossi Srl");
    v[c::Prezzo - 1] = QStringLiteral("1,50");
    const QByteArray piena = kLayoutArticolo.encode(v);
    const QByteArray vuota = kLayoutArticolo.encode(kLayoutArticolo.blankValues());
    // The number comes from the view, not from the card's bytes: the same card is shown as 7 and
    // as 12345.
    struct Caso {
        const QByteArray *scheda;
        int criterio;
        qint64 n;
        const char *riga;
    };
    // With all fields blank, criterion 0 starts with four blanks, two for each of its two fields,
    // and criterion 3 with six for its three.
    const Caso casi[] = {
        {&piena, 0, 7, "A12  Vite però €  Prezzo: 1,50  (Rec. 7)"},
        {&piena, 1, 7, "8001  Vite però €  A12  Prezzo: 1,50  (Rec. 7)"},
        {&piena, 2, 7, "Viti  A12  Vite però €  Prezzo: 1,50  (Rec. 7)"},
        {&piena, 3, 12345, "Rossi Srl  A12  Vite però €  Prezzo: 1,50  (Rec. 12345)"},
        // A blank card keeps every separator.
        {&vuota, 0, 1, "    Prezzo:   (Rec. 1)"},
        {&vuota, 3, 1, "      Prezzo:   (Rec. 1)"},
    };
    for (const Caso &k : casi)
        EXPECT_EQ(rigaArticolo(k.criterio, storage::RecordView(*k.scheda, kLayoutArticolo, k.n)),
                  QString::fromUtf8(k.riga))
            << k.criterio << " " << k.riga;
}
