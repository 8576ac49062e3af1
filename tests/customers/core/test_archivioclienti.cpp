/*
 * Tests customer cards at two levels: a single card turned into a fixed-length record and back,
 * and the archive file that holds these records one after another, numbered from 1. Besides
 * reading cards through the archive functions, the tests compare the raw bytes of the file, which
 * shows whether a refused or failed operation left it untouched. Faults in the storage steps are
 * switched on just before a call and cleared before the result is examined.
 */
#include "customers/core/ArchivioClienti.h"
#include "customers/core/RecordCliente.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace customers;

namespace {

// The surname serves as the card's mark, by which the tests later recognise which cards are left
// and in what order.
ValoriCliente scheda(const QString &cognome, const QString &codice = QString())
{
    ValoriCliente v = valoriVuoti();
    v[campo::Cognome - 1] = cognome;
    v[campo::CodiceCliente - 1] = codice;
    return v;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contenuto()
{
    QFile f(percorsoArchivio());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Opening with WriteOnly alone empties the file first, so the bytes given replace the whole
// archive.
void scrivi(const QByteArray &bytes)
{
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists the surnames in file order, going through the count and read functions, so a wrong count
// shows up here as well as a wrong card.
QStringList cognomi()
{
    QStringList out;
    for (qint64 n = 1; n <= contaSchede(); ++n) {
        ValoriCliente v;
        EXPECT_TRUE(leggiScheda(n, &v));
        out.append(v.at(campo::Cognome - 1));
    }
    return out;
}

} // namespace

TEST(RecordCliente, FieldsAreByteExact)
{
    struct Case {
        int campo;
        QString value;
        QByteArray stored; // the field's first bytes; the rest are blanks
    };
    // Text is stored one byte per character in Windows-1252: the euro sign becomes 80 and "à"
    // becomes E0 in hexadecimal, and a character the code page lacks becomes "?". Blanks around a
    // value are dropped, line breaks inside it are kept, and a value that is too long is cut, as
    // 45 letters are to the surname's 30.
    const Case cases[] = {
        {campo::CodiceCliente, QStringLiteral("  C01  "), "C01"},
        {campo::Citta, QStringLiteral("Città"), "Citt\xe0"},
        {campo::Banca, QStringLiteral("Conto € 5"), "Conto \x80 5"},
        {campo::Cognome, QString(45, QLatin1Char('R')), QByteArray(30, 'R')},
        {campo::Annotazioni, QStringLiteral("riga uno\r\nriga due"), "riga uno\r\nriga due"},
        {campo::Provincia, QStringLiteral("MIX"), "MI"},
        {campo::Nome, QStringLiteral("Žofia"), "\x8e" "ofia"},
        {campo::Fax, QStringLiteral("☎ 02"), "? 02"},
    };
    for (const Case &c : cases) {
        ValoriCliente v = valoriVuoti();
        v[c.campo - 1] = c.value;
        const QByteArray rec = componiRecord(v);
        ASSERT_EQ(rec.size(), kRecordClienteLength);
        const storage::FieldDef &f = kLayoutCliente.field(c.campo);
        QByteArray expected = c.stored;
        expected.append(QByteArray(f.width - expected.size(), ' '));
        EXPECT_EQ(rec.mid(f.offset, f.width), expected) << f.name;
        // Everything else stays blank.
        QByteArray rest = rec;
        rest.remove(f.offset, f.width);
        EXPECT_EQ(rest, QByteArray(kRecordClienteLength - f.width, ' ')) << f.name;
    }
}

TEST(RecordCliente, ReadsBackTrimmedAndWhole)
{
    ValoriCliente v = valoriVuoti();
    // A different value in each field makes a swap of two fields visible.
    for (int i = 0; i < kRecordClienteFields; ++i)
        v[i] = QStringLiteral("v%1").arg(i + 1);
    // This field holds two characters, so a longer numbered value would come back cut and the
    // comparison would fail.
    v[campo::Provincia - 1] = QStringLiteral("MI");
    QString note = QStringLiteral("a\r\nb");
    note += QString(600 - note.size(), QLatin1Char('x'));
    v[campo::Annotazioni - 1] = note;
    const ValoriCliente back = leggiRecord(componiRecord(v));
    EXPECT_EQ(back, v);
    EXPECT_TRUE(storage::tableIsContiguous(kCampiCliente, kRecordClienteLength));
}

class ArchivioClientiTest : public testenv::AppTest {};

TEST_F(ArchivioClientiTest, CountCreatesTheFileAndSaveAppends)
{
    EXPECT_FALSE(QFile::exists(percorsoArchivio()));
    EXPECT_EQ(contaSchede(), 0);
    EXPECT_TRUE(QFile::exists(percorsoArchivio()));
    EXPECT_EQ(scriviScheda(1, scheda(QStringLiteral("Rossi"))), Esito::Fatto);
    EXPECT_EQ(contenuto().size(), kRecordClienteLength);
    // With one card stored, number 3 would leave a gap and is refused. Number 2, one past the
    // last, appends, and number 1 replaces the card already there.
    EXPECT_EQ(scriviScheda(3, scheda(QStringLiteral("Bianchi"))), Esito::FuoriIntervallo);
    EXPECT_EQ(scriviScheda(2, scheda(QStringLiteral("Bianchi"))), Esito::Fatto);
    EXPECT_EQ(scriviScheda(1, scheda(QStringLiteral("Verdi"))), Esito::Fatto);
    EXPECT_EQ(cognomi(), (QStringList{QStringLiteral("Verdi"), QStringLiteral("Bianchi")}));
}

TEST_F(ArchivioClientiTest, DeleteCompactsTheFile)
{
    struct Case {
        int count;
        qint64 k;
        Esito esito;
        QStringList left;
    };
    // Covers a card in the middle, the first, the last and the only one, then numbers outside the
    // range. Deleting card 2 of 5 closes the gap, so C3 moves to place 2 and the file shrinks to
    // four records.
    const Case cases[] = {
        {5, 2, Esito::Fatto, {"C1", "C3", "C4", "C5"}},
        {5, 1, Esito::Fatto, {"C2", "C3", "C4", "C5"}},
        {5, 5, Esito::Fatto, {"C1", "C2", "C3", "C4"}},
        {1, 1, Esito::Fatto, {}},
        {3, 0, Esito::FuoriIntervallo, {"C1", "C2", "C3"}},
        {3, 4, Esito::FuoriIntervallo, {"C1", "C2", "C3"}},
        {0, 1, Esito::FuoriIntervallo, {}},
    };
    for (const Case &c : cases) {
        QFile::remove(percorsoArchivio());
        // Counting creates the empty archive, which the row without cards needs because nothing is
        // saved in it.
        contaSchede();
        for (int i = 1; i <= c.count; ++i)
            ASSERT_EQ(scriviScheda(i, scheda(QStringLiteral("C%1").arg(i))), Esito::Fatto);
        EXPECT_EQ(eliminaScheda(c.k), c.esito) << c.count << " " << c.k;
        EXPECT_EQ(cognomi(), c.left) << c.count << " " << c.k;
        EXPECT_EQ(contenuto().size(), c.left.size() * kRecordClienteLength);
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Clienti.tmp"))));
    }
}

TEST_F(ArchivioClientiTest, LeftoverTemporaryFileBringsNothingBack)
{
    for (int i = 1; i <= 3; ++i)
        scriviScheda(i, scheda(QStringLiteral("C%1").arg(i)));
    QFile tmp(folder.file(QStringLiteral("Clienti.tmp")));
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    // Ten records' worth of bytes is far more than the two cards that remain, so a delete that
    // wrote over the old temporary file without emptying it would leave a tail of "Z" in the
    // archive.
    tmp.write(QByteArray(10 * kRecordClienteLength, 'Z'));
    tmp.close();
    EXPECT_EQ(eliminaScheda(3), Esito::Fatto);
    EXPECT_EQ(cognomi(), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
}

TEST_F(ArchivioClientiTest, FailedDeleteLeavesTheFileAsItWas)
{
    for (int i = 1; i <= 3; ++i)
        scriviScheda(i, scheda(QStringLiteral("C%1").arg(i)));
    const QByteArray before = contenuto();
    // The temporary file cannot be created: a folder holds its name.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.tmp")));
    EXPECT_EQ(eliminaScheda(2), Esito::Errore);
    EXPECT_EQ(contenuto(), before);
}

TEST_F(ArchivioClientiTest, PartOfACardIsNeverWrittenInto)
{
    scriviScheda(1, scheda(QStringLiteral("Rossi")));
    // Three stray bytes after a whole card make the file length no multiple of the record length.
    scrivi(contenuto() + QByteArray("XYZ"));
    const QByteArray before = contenuto();
    EXPECT_EQ(contaSchede(), 1);
    EXPECT_EQ(scriviScheda(2, scheda(QStringLiteral("Bianchi"))), Esito::NonIntero);
    // Even card 1, which is whole, may not be replaced while the file ends in part of a card.
    // Reading it still works, and the count takes in whole cards only.
    EXPECT_EQ(scriviScheda(1, scheda(QStringLiteral("Bianchi"))), Esito::NonIntero);
    EXPECT_EQ(eliminaScheda(1), Esito::NonIntero);
    EXPECT_EQ(contenuto(), before);
    ValoriCliente v;
    EXPECT_TRUE(leggiScheda(1, &v));
    EXPECT_FALSE(leggiScheda(2, &v));
}

TEST_F(ArchivioClientiTest, FailureAtEachStepOfADeleteLeavesTheFile)
{
    for (int i = 1; i <= 3; ++i)
        scriviScheda(i, scheda(QStringLiteral("C%1").arg(i)));
    const QByteArray before = contenuto();
    for (storage::IoStep step :
         {storage::IoStep::Write, storage::IoStep::Flush, storage::IoStep::Sync, storage::IoStep::Rename}) {
        storage::failNth(step, 1, true);
        EXPECT_EQ(eliminaScheda(2), Esito::Errore) << int(step);
        // Cleared before the checks, so that the fault cannot disturb them or carry over into the
        // next step.
        storage::clearFault();
        EXPECT_EQ(contenuto(), before) << int(step);
        // The archive must be the only file left: a failed delete also removes its temporary file.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Clienti.edb")})
            << int(step);
    }
    // A failed save neither writes nor leaves a part of a card behind.
    for (qint64 n : {2, 4}) {
        storage::failNth(storage::IoStep::Write, 1, true);
        EXPECT_EQ(scriviScheda(n, scheda(QStringLiteral("X"))), Esito::Errore);
        storage::clearFault();
        EXPECT_EQ(contenuto(), before);
    }
}
