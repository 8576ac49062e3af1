/*
 * Checks how one invoice record becomes a row of twenty exported cells, and how each cell's text
 * becomes a spreadsheet value. The row comes out as strings, some opening with an apostrophe that
 * marks them as text; cellaDa then takes a column index and such a string, drops the mark and
 * chooses number or text. Cells and headings are matched by position alone, so their order has to
 * agree.
 */
#include "queries/FattureFixture.h"
#include "queries/core/CelleFatture.h"

#include <gtest/gtest.h>

using namespace queries;
using namespace invoices::campo;

TEST(CelleFatture, RowOfARecord)
{
    // The amounts all differ, so two swapped columns cannot pass unnoticed. IvaEsente is filled in
    // although no exported cell carries its 9,99.
    const QByteArray r = fatture::record(
        {{NumeroFattura, "12"}, {Giorno, "5"}, {Mese, "03"}, {Anno, "2024"}, {CognomeCliente, " Rossi"},
         {NomeCliente, "Mario"}, {AziendaCliente, "Alfa"}, {CittaCliente, "Milano"},
         {ProvinciaCliente, "MI"}, {PartitaIvaCliente, "01234567890"},
         {CodiceFiscaleCliente, "RSSMRA80A01F205X"}, {Imponibile22, "1000,00"}, {Iva22, "220,00"},
         {Imponibile10, "10"}, {Iva10, "1"}, {Imponibile04, "4"}, {Iva04, "0,16"}, {Imponibile02, "2"},
         {Iva02, "0,04"}, {IvaEsente, "9,99"}, {ImponibileEsente, "50"}, {TotaleNetto, "1066,00"},
         {TotaleIva, "221,20"}, {TotaleFattura, "1287,20"}, {PercentualeRitenuta, "20"},
         {ImportoRitenuta, "213,20"}});
    // Values are copied as stored: the day stays 5, not 05, and 10 gains no decimals. The closing
    // "Euro " is an amount the record leaves blank.
    const QStringList attese{"12", "'5/03/2024", "'Rossi Mario Alfa - Milano MI", "'01234567890",
                             "'RSSMRA80A01F205X", "Euro 1000,00", "Euro 220,00", "Euro 10", "Euro 1",
                             "Euro 4", "Euro 0,16", "Euro 2", "Euro 0,04", "Euro 50", "Euro 1066,00",
                             "Euro 221,20", "Euro 1287,20", "'20%", "Euro 213,20", "Euro "};
    EXPECT_EQ(fatture::celle(r), attese);
    EXPECT_EQ(intestazioniEsportazione().size(), kColonneEsportate);
    EXPECT_EQ(intestazioniEsportazione().at(2), QStringLiteral("Generalità del cliente"));

    // No names, town or province: the separators stay.
    const QStringList vuota = fatture::celle(fatture::record({{AziendaCliente, "Beta"}}));
    EXPECT_EQ(vuota.at(0), QString());
    // Two blanks come from the missing surname and name, the last one from between town and
    // province.
    EXPECT_EQ(vuota.at(2), QStringLiteral("'  Beta -  "));
    EXPECT_EQ(vuota.at(17), QStringLiteral("'%"));
}

TEST(CelleFatture, ColumnAIsANumberOnlyForAPlainWholeNumber)
{
    struct Case {
        const char *testo;
        bool numero;
        const char *cella;
    };
    // Fifteen digits pass and sixteen do not, as a double keeps only 15 decimal digits for
    // certain. As a number, 007 would lose its zeros. In '7 the mark forces text although a plain
    // 7 remains.
    const Case cases[] = {
        {"12", true, "12"},          {"0", true, "0"},           {"123456789012345", true, "123456789012345"},
        {"1234567890123456", false, "1234567890123456"},        {"007", false, "007"},
        {"1/2024", false, "1/2024"}, {"1E3", false, "1E3"},     {"=A1+1", false, "=A1+1"},
        {"-5", false, "-5"},         {"1,5", false, "1,5"},     {"", false, ""},
        {"12 ", false, "12 "},       {"'7", false, "7"},
    };
    for (const Case &c : cases) {
        const Cella cella = cellaDa(0, QString::fromUtf8(c.testo));
        EXPECT_EQ(cella.tipo == Cella::Numero, c.numero) << c.testo;
        EXPECT_EQ(cella.testo, QString::fromUtf8(c.cella)) << c.testo;
        if (c.numero) {
            // Exact equality holds because whole numbers this short fit a double without rounding.
            EXPECT_EQ(cella.numero, QString::fromUtf8(c.testo).toDouble());
        }
    }
    // Other columns are text, their mark taken off; a number there stays text.
    EXPECT_EQ(cellaDa(1, QStringLiteral("'5/03/2024")).testo, QStringLiteral("5/03/2024"));
    EXPECT_EQ(cellaDa(1, QStringLiteral("12")).tipo, Cella::Testo);
    EXPECT_EQ(cellaDa(5, QStringLiteral("Euro 12,00")).testo, QStringLiteral("Euro 12,00"));
}

TEST(CelleFatture, HeadingsOfTheExportedColumns)
{
    // Index 17, "Perc. R.A.", heads the cell that reads '20% in the first test.
    const QStringList attese{
        "Fattura n.",        "Data di emissione", "Generalità del cliente", "Partita IVA cliente",
        "Codice fiscale cliente", "Imponibile 22%", "IVA 22%", "Imponibile 10%", "IVA 10%",
        "Imponibile 4%",     "IVA 4%",            "Imponibile 2%",  "IVA 2%",
        "Non imponibile o esente da IVA", "Totale imponibile", "Totale IVA", "Totale fattura",
        "Perc. R.A.",        "Totale R.A.",       "Totale pagato"};
    EXPECT_EQ(intestazioniEsportazione(), attese);
}
