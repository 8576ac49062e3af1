/*
 * Pins down the invoice record as stored bytes, then the yearly file that strings such records
 * together. Values go through componiRecord into 3708 bytes of fixed-width fields and come back
 * through leggiRecord; the archive tests write whole records by position and read the file
 * directly to see where the bytes landed. Field numbers and record positions both count from 1,
 * while lists and byte offsets count from 0. A changed width or offset would make existing
 * archives unreadable, which is why literal numbers are expected here.
 */
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/core/RecordFattura.h"
#include "support/TestEnv.h"

#include <QFile>

using namespace invoices;

namespace {

// Cuts the raw bytes of field f out of a record, padding included, so that what was written can be
// checked without going through leggiRecord.
QByteArray field(const QByteArray &rec, int f)
{
    const auto &d = kCampiFattura[f - 1];
    return rec.mid(d.offset, d.width);
}

TEST(RecordFattura, LayoutIsByteExact)
{
    EXPECT_EQ(kCampiFattura.size(), 185u);
    EXPECT_TRUE(storage::tableIsContiguous(kCampiFattura, kRecordFatturaLength));
    struct Expect {
        int field;
        const char *name;
        int width, offset;
    };
    const Expect cases[] = {
        {1, "NomeDitta", 50, 0},          {7, "CodiceFiscaleDitta", 80, 230},
        {9, "EtichettaIvaDitta", 14, 350}, {11, "CognomeCliente", 30, 444},
        {20, "EtichettaIvaCliente", 14, 704}, {22, "NumeroFattura", 12, 768},
        {25, "Anno", 4, 784},             {29, "Banca", 80, 1038},
        {30, "Quantita", 14, 1118},       {49, "Quantita", 14, 1118 + 14 * 19},
        {50, "CodiceArticolo", 16, 1398}, {70, "Descrizione", 40, 1718},
        {90, "PrezzoUnitario", 14, 2518}, {110, "Sconto", 14, 2798},
        {130, "ImportoRiga", 14, 3078},   {150, "AliquotaIva", 2, 3358},
        {169, "AliquotaIva", 2, 3396},    {170, "Iva02", 20, 3398},
        {178, "IvaEsente", 20, 3558},     {182, "TotaleFattura", 20, 3638},
        {183, "PercentualeRitenuta", 10, 3658}, {185, "TotalePagato", 20, 3688},
    };
    for (const Expect &e : cases) {
        const auto &d = kCampiFattura[e.field - 1];
        EXPECT_STREQ(d.name, e.name) << e.field;
        EXPECT_EQ(d.width, e.width) << e.field;
        EXPECT_EQ(d.offset, e.offset) << e.field;
    }
}

TEST(RecordFattura, RoundTripTrimsCutsPadsAndKeepsSingleByteAccents)
{
    // Each value below meets a different storage rule: outer blanks, a text too long, an exact
    // fit, a label that is dropped, and characters outside ASCII.
    ValoriFattura v = valoriVuoti();
    v[campo::NomeDitta - 1] = QStringLiteral("  Società Più S.r.l.  ");
    v[campo::CognomeCliente - 1] = QString(31, QLatin1Char('R')) + QStringLiteral("xyz"); // 34 > 30
    v[campo::ProvinciaDitta - 1] = QStringLiteral("MI");                                 // exact width
    v[campo::Anno - 1] = QStringLiteral("20145");                                         // one too many
    v[campo::EtichettaIvaDitta - 1] = QStringLiteral("Partita IVA"); // never stored
    v[campo::riga(campo::Descrizione, 20) - 1] = QStringLiteral("Canone € mensile");
    v[campo::riga(campo::AliquotaIva, 20) - 1] = QStringLiteral("22");
    v[campo::TotalePagato - 1] = QStringLiteral("1234,50");

    const QByteArray rec = componiRecord(v);
    ASSERT_EQ(rec.size(), kRecordFatturaLength);
    // The trimmed name has 18 characters and takes 18 bytes, since each accented letter is one
    // byte; in UTF-8 the two accents would take 20 and shift the padding.
    EXPECT_EQ(field(rec, campo::NomeDitta),
              QByteArray("Societ\xE0 Pi\xF9 S.r.l.") + QByteArray(50 - 18, ' '));
    EXPECT_EQ(field(rec, campo::CognomeCliente), QByteArray(30, 'R'));
    EXPECT_EQ(field(rec, campo::ProvinciaDitta), QByteArray("MI"));
    EXPECT_EQ(field(rec, campo::Anno), QByteArray("2014"));
    EXPECT_EQ(field(rec, campo::EtichettaIvaDitta), QByteArray(14, ' '));
    EXPECT_EQ(field(rec, campo::EtichettaIvaCliente), QByteArray(14, ' '));
    EXPECT_EQ(field(rec, campo::riga(campo::Descrizione, 20)),
              QByteArray("Canone \x80 mensile") + QByteArray(40 - 16, ' '));
    EXPECT_EQ(field(rec, campo::Iva02), QByteArray(20, ' ')); // never calculated
    EXPECT_EQ(rec.mid(3688), QByteArray("1234,50") + QByteArray(13, ' '));

    // Reading strips the padding, so an all-blank field comes back empty, but whatever was cut on
    // writing stays lost: 30 letters return, not 34.
    const ValoriFattura back = leggiRecord(rec);
    ASSERT_EQ(back.size(), kRecordFatturaFields);
    EXPECT_EQ(back[campo::NomeDitta - 1], QStringLiteral("Società Più S.r.l."));
    EXPECT_EQ(back[campo::CognomeCliente - 1], QString(30, QLatin1Char('R')));
    EXPECT_EQ(back[campo::riga(campo::Descrizione, 20) - 1], QStringLiteral("Canone € mensile"));
    EXPECT_EQ(back[campo::Iva02 - 1], QString());
    EXPECT_EQ(back[campo::EtichettaIvaDitta - 1], QString());
}

TEST(RecordFattura, ShortRecordReadsMissingBytesAsBlanks)
{
    ValoriFattura v = valoriVuoti();
    v[0] = QStringLiteral("Rossi");
    v[campo::TotalePagato - 1] = QStringLiteral("10,00");
    // The cut at byte 1000 keeps the first field whole and drops TotalePagato, which starts at
    // 3688.
    const QByteArray rec = componiRecord(v).left(1000);
    const ValoriFattura back = leggiRecord(rec);
    EXPECT_EQ(back[0], QStringLiteral("Rossi"));
    EXPECT_EQ(back[campo::TotalePagato - 1], QString());
}

// The tests below take their paths from folder, which the base fixture provides.
class ArchivioTest : public testenv::AppTest {};

TEST_F(ArchivioTest, PathCountsAndPositions)
{
    EXPECT_EQ(percorsoArchivio(QStringLiteral("/dati"), QStringLiteral(" 2014 ")),
              QStringLiteral("/dati/2014.iva"));
    // A folder that already ends in a slash must not get a second one.
    EXPECT_EQ(percorsoArchivio(QStringLiteral("/"), QStringLiteral("2014")), QStringLiteral("/2014.iva"));

    const QString path = folder.file(QStringLiteral("2014.iva"));
    ArchivioAnnuale a(path);
    // Opening a file that does not exist yet creates it, empty.
    ASSERT_TRUE(a.open());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(a.count(), 0);
    // Writing at position count + 1 appends; writing at an existing position, as with record 2
    // below, replaces it and leaves the size alone.
    for (int n = 1; n <= 3; ++n) {
        ValoriFattura v = valoriVuoti();
        v[campo::NumeroFattura - 1] = QString::number(n);
        ASSERT_TRUE(a.scrivi(n, v));
    }
    EXPECT_EQ(a.size(), 3 * 3708);
    ValoriFattura two = valoriVuoti();
    two[campo::NumeroFattura - 1] = QStringLiteral("2bis");
    ASSERT_TRUE(a.scrivi(2, two));
    EXPECT_FALSE(a.scrivi(5, two)); // no gaps
    a.close();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    EXPECT_EQ(all.size(), 3 * 3708);
    // Record 2 starts at byte 3708 and NumeroFattura sits 768 bytes into a record. The next line
    // shows that record 3 was not disturbed by the rewrite.
    EXPECT_EQ(all.mid(3708 + 768, 12), QByteArray("2bis        "));
    EXPECT_EQ(all.mid(2 * 3708 + 768, 12), QByteArray("3           "));

    ASSERT_TRUE(a.open());
    ValoriFattura out;
    // Valid positions run from 1 to count(), here 3, so both neighbours of that range are refused.
    EXPECT_FALSE(a.read(0, &out));
    EXPECT_FALSE(a.read(4, &out));
    ASSERT_TRUE(a.read(3, &out));
    EXPECT_EQ(out[campo::NumeroFattura - 1], QStringLiteral("3"));
}

TEST_F(ArchivioTest, DamagedLengthCountsWholeRecordsAndRoundsForNumbering)
{
    struct Case {
        int bytes;
        qint64 whole;
        bool intact;
    };
    // Only complete records count: 5562 bytes are one record and a tail of 1854, 9270 are two and
    // the same tail. An empty file is intact, because nothing is left over.
    const Case cases[] = {{0, 0, true},    {1854, 0, false}, {1855, 0, false}, {3708, 1, true},
                          {5562, 1, false}, {9270, 2, false}, {3 * 3708, 3, true}};
    const QString path = folder.file(QStringLiteral("2015.iva"));
    for (const Case &c : cases) {
        QFile f(path);
        // The same path serves every case, so it is truncated first; otherwise bytes from a longer
        // case could remain.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(c.bytes, ' '));
        f.close();
        ArchivioAnnuale a(path);
        ASSERT_TRUE(a.open());
        EXPECT_EQ(a.count(), c.whole) << c.bytes;
        EXPECT_EQ(a.partialTail(), c.bytes % 3708) << c.bytes;
        EXPECT_EQ(a.isWhole(), c.intact) << c.bytes;
    }
}

TEST_F(ArchivioTest, BlankPathOrMissingFolderCreatesNothing)
{
    EXPECT_FALSE(ArchivioAnnuale(QStringLiteral("  ")).open());
    // The parent folder does not exist, and open() must fail rather than create it.
    const QString path = folder.file(QStringLiteral("manca/2014.iva"));
    EXPECT_FALSE(ArchivioAnnuale(path).open());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
