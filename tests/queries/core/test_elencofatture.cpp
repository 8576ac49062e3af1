// The invoice search's data part without its window: each mode lists the
// invoices whose key is not blank, in the list's order, and every line it
// lists leads back to its own invoice.
#include "queries/FattureFixture.h"
#include "queries/core/ElencoFatture.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

using namespace queries;

class ElencoFattureCore : public ::testing::Test {
protected:
    testenv::ProgramFolder folder;
    QString archive = folder.file(QStringLiteral("2024.iva"));
};

TEST_F(ElencoFattureCore, EachModeListsItsInvoicesAndRecallsThem)
{
    const QList<QByteArray> records = {
        fatture::fattura("Rossi", "Mario", "", "10"),
        fatture::fattura("", "", "Alfa S.p.A.", "2", "ALFCOD"),
        fatture::fattura("bianchi", "Anna", "", ""),
        fatture::fattura("Rossi", "Mario", "Beta", "1", "RSSMRA"),
    };
    ASSERT_TRUE(fatture::scriviArchivio(archive, records, QByteArray(10, 'x')));
    struct Caso {
        Modo modo;
        QList<int> numeri; // the listed invoices, top to bottom
    };
    const Caso casi[] = {
        {Modo::Cognome, {3, 4, 1}}, // blank surname left out, case does not count
        {Modo::Nome, {3, 4, 1}},
        {Modo::Ditta, {2, 4}},
        {Modo::Numero, {4, 2, 1}}, // numeric order, the invoice without number left out
        {Modo::Codice, {2, 4}},
    };
    for (const Caso &c : casi) {
        const ElencoFatture e = elencoFatture(archive, c.modo);
        EXPECT_TRUE(e.letto && e.ordinato);
        QStringList attese;
        for (int n : c.numeri)
            attese.append(rigaFattura(c.modo, records.at(n - 1), n));
        EXPECT_EQ(e.righe.testi(), attese) << parolaModo(c.modo).toStdString();
        for (qsizetype i = 0; i < e.righe.size(); ++i) {
            EXPECT_EQ(e.righe.record(i), c.numeri.at(i));
            EXPECT_EQ(fatturaDellaRiga(archive, c.modo, e.righe.record(i), e.righe.riga(i)), c.numeri.at(i));
        }
        // The line of another mode is no line of this one, nor a line of
        // another record.
        const Modo altro = c.modo == Modo::Numero ? Modo::Cognome : Modo::Numero;
        EXPECT_EQ(fatturaDellaRiga(archive, c.modo, 4, rigaFattura(altro, records.at(3), 4)), 0);
        EXPECT_EQ(fatturaDellaRiga(archive, c.modo, 3, rigaFattura(c.modo, records.at(3), 4)), 0);
        EXPECT_EQ(fatturaDellaRiga(archive, c.modo, 5, rigaFattura(c.modo, records.at(3), 4)), 0);
    }
}

// A company's invoice without names or fiscal code is in the lists whose key
// it holds: the company's and the numbers'.
TEST_F(ElencoFattureCore, AnInvoiceIsListedOnlyWhereItsKeyIsNotBlank)
{
    const QByteArray d = fatture::fattura("", "", "Alfa S.p.A.", "3");
    ASSERT_TRUE(fatture::scriviArchivio(archive, {d}));
    const std::pair<Modo, bool> casi[] = {{Modo::Cognome, false}, {Modo::Nome, false}, {Modo::Codice, false},
                                          {Modo::Ditta, true},    {Modo::Numero, true}};
    for (const auto &[modo, elencata] : casi) {
        const ElencoFatture e = elencoFatture(archive, modo);
        EXPECT_TRUE(e.letto);
        EXPECT_EQ(e.righe.testi(), elencata ? QStringList{rigaFattura(modo, d, 1)} : QStringList())
            << parolaModo(modo).toStdString();
    }
}

// The lists are built and sorted as the code page's bytes: on an archive of
// many invoices (names with accents and capitals, many alike, numbers with
// and without decimals, blank keys) each mode lists the lines that the lines
// as texts, sorted as texts, give.
TEST_F(ElencoFattureCore, ListsBuiltAsBytesAreTheListsBuiltAsTexts)
{
    const char *const cognomi[] = {"Rossi", "rossi", "Rossì", "ROSSO", "Bianchi", "Nicolò", "D'Amico", "", "Ñañez"};
    const char *const nomi[] = {"Mario", "Anna", "Élia", "luca", ""};
    const char *const ditte[] = {"Alfa S.p.A.", "alfa s.p.a.", "Beta & C.", "", "Città Srl"};
    const char *const numeri[] = {"1", "10", "2", "2,5", "", "100", "07", "3"};
    QList<QByteArray> records;
    for (int i = 0; i < 1500; ++i) {
        const QByteArray codice = QByteArray("RSS") + QByteArray::number(i % 37);
        records.append(fatture::fattura(cognomi[i % 9], nomi[(i / 9) % 5], ditte[(i / 7) % 5],
                                        numeri[(i * 5) % 8], i % 11 ? codice.constData() : ""));
    }
    ASSERT_TRUE(fatture::scriviArchivio(archive, records));
    for (Modo m : {Modo::Cognome, Modo::Nome, Modo::Ditta, Modo::Numero, Modo::Codice}) {
        SCOPED_TRACE(parolaModo(m).toStdString());
        // Each line as text, of every record whose key is not blank, sorted as texts.
        const shared::ChiaveRicerca c = criterioModo(m);
        QStringList attese;
        for (int n = 1; n <= records.size(); ++n) {
            const storage::RecordView r(records.at(n - 1), invoices::kLayoutFattura, n);
            if (!r.isBlank(c.campoChiave))
                attese.append(c.riga(r));
        }
        shared::ordinaRighe(attese);
        if (m == Modo::Numero)
            ordinaListaNumeri(attese);
        const ElencoFatture e = elencoFatture(archive, m);
        EXPECT_TRUE(e.letto);
        EXPECT_FALSE(e.righe.isEmpty());
        EXPECT_EQ(e.righe.testi(), attese);
    }
}

TEST_F(ElencoFattureCore, MissingArchiveIsCreatedAndAnUnreadableOneListsNothing)
{
    const ElencoFatture vuoto = elencoFatture(archive, Modo::Cognome);
    EXPECT_TRUE(vuoto.letto);
    EXPECT_TRUE(vuoto.righe.isEmpty());
    EXPECT_TRUE(QFileInfo(archive).isFile());
    QFile::remove(archive);
    EXPECT_EQ(fatturaDellaRiga(archive, Modo::Numero, 1, QStringLiteral("1")), 0);
    EXPECT_TRUE(QFileInfo(archive).isFile()); // the recall opens the archive as the list does

    QFile::remove(archive);
    ASSERT_TRUE(QDir().mkdir(archive)); // a folder cannot be read as the archive
    for (Modo m : {Modo::Cognome, Modo::Numero}) {
        const ElencoFatture e = elencoFatture(archive, m);
        EXPECT_FALSE(e.letto);
        EXPECT_TRUE(e.righe.isEmpty());
        EXPECT_EQ(fatturaDellaRiga(archive, m, 1, QStringLiteral("x")), -1);
    }
}

namespace {

// The number list as it was made before it could skip the sort as text: the
// lines sorted as text (the runs merged), then put in numeric order.
ElencoFatture numeriOrdinatiComeTesto(const QString &archive)
{
    shared::ChiaveRicerca c = criterioModo(Modo::Numero);
    c.nellOrdine = true;
    shared::ElencoRighe r = shared::righeRicerca(archive, invoices::kLayoutFattura, c, QString());
    ElencoFatture out;
    out.letto = r.letto;
    out.ordinato = ordinaListaNumeri(r.righe);
    out.righe = std::move(r.righe);
    return out;
}

void comeOrdinatiComeTesto(const QString &archive)
{
    const ElencoFatture e = elencoFatture(archive, Modo::Numero);
    const ElencoFatture atteso = numeriOrdinatiComeTesto(archive);
    ASSERT_TRUE(e.letto);
    EXPECT_EQ(e.ordinato, atteso.ordinato);
    ASSERT_EQ(e.righe.testi(), atteso.righe.testi());
    for (qsizetype i = 0; i < e.righe.size(); ++i)
        ASSERT_EQ(e.righe.record(i), atteso.righe.record(i)) << i;
}

} // namespace

// The number list is the one the lines sorted as text and then put in
// numeric order give, line for line, record for record, with the same
// outcome: whole numbers of their own (sorted by number alone), and every
// list whose order hangs on the text order (equal numbers, leading zeros,
// blanks, decimals, marks before the number, numbers too large).
TEST_F(ElencoFattureCore, NumberListIsTheOneSortedAsTextFirst)
{
    // Each invoice's surname and number; none has a company or a first name.
    struct Caso {
        const char *nome;
        std::vector<std::pair<const char *, const char *>> fatture;
    };
    const Caso casi[] = {
        {"distinct", {{"Verdi", "3"}, {"Bianchi", "10"}, {"", "1"}, {"Rossi", "2"}}},
        // Equal numbers that move end in reverse order of their names.
        {"equal", {{"Alfa", "10"}, {"Beta", "10"}, {"Gamma", "11"}, {"Delta", "2"}, {"Eco", "8"}}},
        {"equal, no names", {{"", "5"}, {"", "5"}, {"", "3"}, {"", "5"}}},
        {"leading zeros", {{"A", "007"}, {"B", "7"}, {"C", "10"}, {"D", "08"}}},
        {"leading zeros, distinct", {{"A", "007"}, {"B", "0010"}, {"C", "9"}}},
        {"blanks", {{"A", " 5"}, {"B", "5 "}, {"C", "  12"}, {"D", "1 2"}}},
        {"decimals", {{"A", "2,5"}, {"B", "2"}, {"C", "1.6"}, {"D", "1.8"}, {"E", "1"}}},
        {"marks", {{"A", "FT/12"}, {"B", "FT/3"}, {"C", "4"}, {"D", "#3"}, {"E", "A10"}, {"F", "12/2024"}}},
        {"signs", {{"A", "-3"}, {"B", "+2"}, {"C", "0"}, {"D", "1"}}},
        {"too large", {{"A", "5"}, {"B", "12345678901"}, {"C", "3"}}},
        {"one", {{"", "9"}}},
        {"none", {{"Rossi", ""}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<QByteArray> records;
        for (const auto &[cognome, numero] : c.fatture)
            records.append(fatture::fattura(cognome, "", "", numero));
        ASSERT_TRUE(fatture::scriviArchivio(archive, records));
        ASSERT_NO_FATAL_FAILURE(comeOrdinatiComeTesto(archive));
    }
}

// The same on a year large enough to be read in runs at once, its numbers
// in no order: all different, then with some alike.
TEST_F(ElencoFattureCore, NumberListOfALargeYearIsTheOneSortedAsTextFirst)
{
    constexpr int kFatture = 2500; // more than one run's bytes
    std::vector<int> numeri(kFatture);
    for (int i = 0; i < kFatture; ++i)
        numeri[size_t(i)] = i + 1;
    std::shuffle(numeri.begin(), numeri.end(), std::mt19937(5));
    const char *const cognomi[] = {"Rossi", "bianchi", "", "Nicolò", "VERDI"};
    for (bool alcuniUguali : {false, true}) {
        SCOPED_TRACE(alcuniUguali);
        QList<QByteArray> records;
        for (int i = 0; i < kFatture; ++i) {
            const int n = alcuniUguali && i % 97 == 0 ? numeri[size_t(i)] / 2 + 1 : numeri[size_t(i)];
            records.append(fatture::fattura(cognomi[i % 5], "", "", QByteArray::number(n).constData()));
        }
        ASSERT_TRUE(fatture::scriviArchivio(archive, records));
        ASSERT_NO_FATAL_FAILURE(comeOrdinatiComeTesto(archive));
    }
}

// A list started ahead gives the list made at once; dropped before it is
// taken, it is read to its end first (no crash, no thread left writing).
TEST_F(ElencoFattureCore, AListStartedAheadIsTheListMadeAtOnce)
{
    QList<QByteArray> records;
    for (int i = 0; i < 2500; ++i)
        records.append(fatture::fattura(i % 7 ? "Rossi" : "", i % 3 ? "Mario" : "Anna", "",
                                        QByteArray::number(2500 - i).constData()));
    ASSERT_TRUE(fatture::scriviArchivio(archive, records));
    for (Modo m : {Modo::Cognome, Modo::Numero}) {
        SCOPED_TRACE(parolaModo(m).toStdString());
        const ElencoFatture subito = elencoFatture(archive, m);
        for (int i = 0; i < 3; ++i)
            LetturaFatture(archive, m); // dropped unread
        LetturaFatture lettura(archive, m);
        const ElencoFatture e = lettura.elenco();
        EXPECT_TRUE(e.letto && e.ordinato);
        EXPECT_EQ(e.righe.testi(), subito.righe.testi());
        ASSERT_EQ(e.righe.size(), subito.righe.size());
        for (qsizetype i = 0; i < e.righe.size(); ++i)
            ASSERT_EQ(e.righe.record(i), subito.righe.record(i)) << i;
    }
}
