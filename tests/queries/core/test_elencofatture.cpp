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
        EXPECT_EQ(e.righe, attese) << parolaModo(c.modo).toStdString();
        for (qsizetype i = 0; i < e.righe.size(); ++i)
            EXPECT_EQ(trovaFattura(archive, c.modo, e.righe.at(i)), c.numeri.at(i));
        // The line of another mode is no line of this one.
        const Modo altro = c.modo == Modo::Numero ? Modo::Cognome : Modo::Numero;
        EXPECT_EQ(trovaFattura(archive, c.modo, rigaFattura(altro, records.at(3), 4)), 0);
    }
}

TEST_F(ElencoFattureCore, MissingArchiveIsCreatedAndAnUnreadableOneListsNothing)
{
    const ElencoFatture vuoto = elencoFatture(archive, Modo::Cognome);
    EXPECT_TRUE(vuoto.letto);
    EXPECT_TRUE(vuoto.righe.isEmpty());
    EXPECT_TRUE(QFileInfo(archive).isFile());
    QFile::remove(archive);
    EXPECT_EQ(trovaFattura(archive, Modo::Numero, QStringLiteral("1")), 0);
    EXPECT_TRUE(QFileInfo(archive).isFile()); // the recall opens the archive as the list does

    QFile::remove(archive);
    ASSERT_TRUE(QDir().mkdir(archive)); // a folder cannot be read as the archive
    for (Modo m : {Modo::Cognome, Modo::Numero}) {
        const ElencoFatture e = elencoFatture(archive, m);
        EXPECT_FALSE(e.letto);
        EXPECT_TRUE(e.righe.isEmpty());
        EXPECT_EQ(trovaFattura(archive, m, QStringLiteral("x")), -1);
    }
}
