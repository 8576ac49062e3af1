// The invoice search's data part without its window: each mode lists the
// invoices whose key is not blank, in the list's order, and every line it
// lists leads back to its own invoice.
#include "queries/FattureFixture.h"
#include "queries/core/ElencoFatture.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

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
