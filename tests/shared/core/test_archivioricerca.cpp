// The data part of every search list over a small record file: which records
// a key finds, in the list's order and each beside its record, what an
// unread file gives, and the recall of a chosen line.
#include "platform/core/PlainWidth.h"
#include "shared/core/ArchivioRicerca.h"
#include "platform/core/Processori.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

// Key (8 bytes) and name (10 bytes).
constexpr storage::FieldDef kCampi[] = {{"Chiave", 8, 0}, {"Nome", 10, 8}};
constexpr storage::RecordLayout kLayout{18, kCampi, "Prova.tmp", "Prova.dat"};
static_assert(storage::isSound(kLayout));

// "key  name  (Rec. n)", as the search windows build their lines.
void rigaInByte(const storage::RecordView &r, QByteArray &riga)
{
    shared::ScritturaRiga w(riga);
    w.campo(r, 1);
    w.testo("  ");
    w.campo(r, 2);
    w.numero(r.number());
}

shared::ChiaveRicerca criterio(bool tutti = false)
{
    shared::ChiaveRicerca c;
    c.campoChiave = 1;
    c.tutti = tutti;
    c.riga = [](const storage::RecordView &r) {
        return shared::testoRiga([&](QByteArray &riga) { rigaInByte(r, riga); });
    };
    return c;
}

// The same lines written in the code page's bytes: its lists keep the bytes.
shared::ChiaveRicerca criterioInByte(bool tutti = false)
{
    shared::ChiaveRicerca c = criterio(tutti);
    shared::rigaDaByte(c, rigaInByte);
    return c;
}

// The lines as texts of the records `c` finds for `testo`, in file order,
// each beside its record: what the list must hold, built apart from it.
std::vector<std::pair<qint64, QString>> righeDiTesto(const QString &path, const shared::ChiaveRicerca &c,
                                                     const QString &testo)
{
    std::vector<std::pair<qint64, QString>> out;
    const storage::KeyMatch chiave(testo);
    storage::scanRecords(path, kLayout, [&](const storage::RecordView &r) {
        if (c.tutti ? !r.isBlank(c.campoChiave) : chiave.matches(r.fieldBytes(c.campoChiave)))
            out.emplace_back(r.number(), c.riga(r));
        return true;
    });
    return out;
}

// The lines of a list put back in file order by the records beside them.
std::vector<std::pair<qint64, QString>> inOrdineFile(const shared::RigheRicerca &righe)
{
    std::vector<std::pair<qint64, QString>> out;
    for (qsizetype i = 0; i < righe.size(); ++i)
        out.emplace_back(righe.record(i), righe.riga(i));
    std::sort(out.begin(), out.end());
    return out;
}

class ArchivioRicerca : public ::testing::Test {
protected:
    testenv::ProgramFolder folder;
    QString path = folder.file(QStringLiteral("Prova.dat"));

    // Whole records from (key, name) pairs, then `coda` (an incomplete record).
    void scrivi(std::initializer_list<std::pair<const char *, const char *>> schede,
                const QByteArray &coda = {})
    {
        QByteArray b;
        for (const auto &[k, n] : schede)
            b += kLayout.encode({QString::fromUtf8(k), QString::fromUtf8(n)});
        b += coda;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    }
    // `schede` records whose keys (an R, then up to 7 characters) and names
    // (up to 10) are drawn from `alfabeto`, the same ones for the same seed.
    void scriviACaso(const QString &alfabeto, int schede, quint32 seme)
    {
        QByteArray b;
        QRandomGenerator gen(seme);
        for (int n = 0; n < schede; ++n) {
            QString chiave = QStringLiteral("R"), nome;
            for (int k = gen.bounded(0, 8); k > 0; --k)
                chiave += alfabeto.at(gen.bounded(qsizetype(alfabeto.size())));
            for (int k = gen.bounded(0, 11); k > 0; --k)
                nome += alfabeto.at(gen.bounded(qsizetype(alfabeto.size())));
            b += kLayout.encode({chiave, nome});
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    }
};

TEST_F(ArchivioRicerca, WhatAKeyFindsInFileAndListOrder)
{
    scrivi({{"Rossi", "Mario"}, {"rossa", "Anna"}, {"ROSSINI", "Ugo"}, {"", "Senza"},
            {"bianchi", "Ada"}, {"Rò", "Lia"}},
           QByteArray("Rossetti  "));
    struct Caso {
        const char *testo;
        bool tutti;
        QStringList inOrdineFile, inOrdineLista;
    };
    const Caso casi[] = {
        // Without regard to case; the incomplete record at the end is never read.
        {"ro", false,
         {"Rossi  Mario  (Rec. 1)", "rossa  Anna  (Rec. 2)", "ROSSINI  Ugo  (Rec. 3)"},
         {"rossa  Anna  (Rec. 2)", "Rossi  Mario  (Rec. 1)", "ROSSINI  Ugo  (Rec. 3)"}},
        // The typed text without the blanks at its ends.
        {" rossi ", false,
         {"Rossi  Mario  (Rec. 1)", "ROSSINI  Ugo  (Rec. 3)"},
         {"Rossi  Mario  (Rec. 1)", "ROSSINI  Ugo  (Rec. 3)"}},
        {"RÒ", false, {"Rò  Lia  (Rec. 6)"}, {"Rò  Lia  (Rec. 6)"}},
        {"x", false, {}, {}},
        // Every record whose key is not blank, whatever the box holds.
        {"x", true,
         {"Rossi  Mario  (Rec. 1)", "rossa  Anna  (Rec. 2)", "ROSSINI  Ugo  (Rec. 3)",
          "bianchi  Ada  (Rec. 5)", "Rò  Lia  (Rec. 6)"},
         {"bianchi  Ada  (Rec. 5)", "Rò  Lia  (Rec. 6)", "rossa  Anna  (Rec. 2)",
          "Rossi  Mario  (Rec. 1)", "ROSSINI  Ugo  (Rec. 3)"}},
    };
    for (const Caso &c : casi) {
        const QString testo = QString::fromUtf8(c.testo);
        const shared::ElencoRighe e = shared::righeRicerca(path, kLayout, criterioInByte(c.tutti), testo);
        EXPECT_TRUE(e.letto) << c.testo;
        EXPECT_EQ(e.righe.testi(), c.inOrdineLista) << c.testo;
        ASSERT_EQ(e.righe.size(), c.inOrdineLista.size()) << c.testo;
        for (qsizetype i = 0; i < e.righe.size(); ++i)
            EXPECT_EQ(e.righe.riga(i), c.inOrdineLista.at(i)) << c.testo;
        // Each line beside its record: in the records' order, the file's lines.
        QStringList file;
        for (const auto &[n, riga] : inOrdineFile(e.righe))
            file.append(riga);
        EXPECT_EQ(file, c.inOrdineFile) << c.testo;
    }
}

// Lists kept as bytes against the lines as texts, line for line and each
// beside its record, on files of many records: letters with and without
// accents, capitals, figures, blanks, the code page's signs above 127, many
// keys alike; the file read whole or in runs at once.
TEST_F(ArchivioRicerca, ListsOfBytesAreTheListsOfTexts)
{
    struct Caso {
        const char *nome;
        QString alfabeto;
        int schede;
    };
    const Caso casi[] = {
        {"plain letters and figures", QStringLiteral("aAbB019 -'.,"), 3000},
        {"accents", QStringLiteral("eEèÈéàaA "), 2000},
        {"signs of the code page", QStringLiteral("aA€Šœ°ßæ¿ 0"), 500},
    };
    QRandomGenerator gen(13122026);
    for (const Caso &c : casi) {
        QByteArray b;
        for (int n = 0; n < c.schede; ++n) {
            QString chiave = QStringLiteral("R"), nome;
            for (int k = gen.bounded(0, 8); k > 0; --k)
                chiave += c.alfabeto.at(gen.bounded(qsizetype(c.alfabeto.size())));
            for (int k = gen.bounded(0, 11); k > 0; --k)
                nome += c.alfabeto.at(gen.bounded(qsizetype(c.alfabeto.size())));
            b += kLayout.encode({chiave, nome});
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
        f.close();
        for (const char *testo : {"r", "R0", "Ra"}) {
            const QString t = QString::fromLatin1(testo);
            const auto file = righeDiTesto(path, criterio(), t);
            QStringList attese;
            for (const auto &[n, riga] : file)
                attese.append(riga);
            shared::ordinaRighe(attese);
            // The file scanned whole, or in runs at once whose lines are joined.
            for (int parti : {1, 2, 3, 4, 7}) {
                const shared::ElencoRighe e = shared::righeRicerca(path, kLayout, criterioInByte(), t, parti);
                EXPECT_EQ(e.righe.testi(), attese) << c.nome << " " << testo << " in " << parti << " runs";
                EXPECT_EQ(inOrdineFile(e.righe), file) << c.nome << " " << testo << " in " << parti << " runs";
            }
        }
    }
}

// A list built in the memory of an earlier one (a window's last list,
// emptied) is the list built anew, whatever the earlier one held and in
// however many runs the file is scanned; as long as the memory has room,
// the list stays in the same block. The runs are read on the calling
// thread here: with helpers, a first run a helper took and the calling
// thread then read first is written in a second copy's memory, and the
// list lies there (a raced scan never waits for the helper).
TEST_F(ArchivioRicerca, AListBuiltInAnEarlierListsMemoryIsTheSameList)
{
    platform::setUsableProcessorsForTesting(1);
    struct Ripristino {
        ~Ripristino() { platform::setUsableProcessorsForTesting(0); }
    } ripristino;
    scriviACaso(QStringLiteral("aAbB019 -'.,èÈ€"), 3000, 20260613);
    for (int parti : {1, 2, 4, 7}) {
        shared::RigheRicerca spazio;
        const char *blocco = nullptr;
        for (const char *testo : {"r", "Ra", "x", "R0", "r", "r"}) {
            SCOPED_TRACE(std::string(testo) + " in " + std::to_string(parti) + " runs");
            const QString t = QString::fromLatin1(testo);
            shared::ElencoRighe e = shared::righeRicerca(path, kLayout, criterioInByte(), t, parti, std::move(spazio));
            ASSERT_TRUE(e.letto);
            EXPECT_EQ(e.righe.testi(), shared::righeRicerca(path, kLayout, criterioInByte(), t, parti).righe.testi())
                << "the list built afresh";
            if (t == QLatin1String("r")) {
                ASSERT_EQ(e.righe.size(), 3000);
                if (blocco) {
                    EXPECT_EQ(e.righe.inFileOrder(0).data(), blocco) << "a new block for a list no longer";
                }
                blocco = e.righe.inFileOrder(0).data();
            }
            spazio = std::move(e.righe);
            spazio.svuota();
            EXPECT_TRUE(spazio.isEmpty());
        }
    }
}

TEST_F(ArchivioRicerca, AMissingFileIsCreatedEmptyAndAnUnreadableOneGivesNoLine)
{
    QFile::remove(path);
    const shared::ElencoRighe vuoto = shared::righeRicerca(path, kLayout, criterioInByte(true), QString());
    EXPECT_TRUE(vuoto.letto);
    EXPECT_TRUE(vuoto.righe.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path)); // a folder cannot be read as the file
    const shared::ElencoRighe e = shared::righeRicerca(path, kLayout, criterioInByte(true), QString());
    EXPECT_FALSE(e.letto);
    EXPECT_TRUE(e.righe.isEmpty());
}

TEST_F(ArchivioRicerca, RecallReadsTheChosenLinesRecordAndChecksItsLine)
{
    scrivi({{"Rossi", "Mario"}, {"Verdi", "Ada"}, {"Rossi", "Mario"}});
    const QByteArray terza = kLayout.encode({QStringLiteral("Rossi"), QStringLiteral("Mario")});
    // A line builder without the record number: two records give one line.
    shared::ChiaveRicerca senzaNumero = criterio();
    senzaNumero.riga = [](const storage::RecordView &r) { return r.field(1) + QLatin1Char('/') + r.field(2); };
    struct Caso {
        const char *riga;
        bool numerata;
        qint64 record; // the record the chosen line stands for
        qint64 atteso;
    };
    const Caso casi[] = {
        {"Rossi  Mario  (Rec. 3)", true, 3, 3},
        {"Rossi  Mario  (Rec. 1)", true, 1, 1},
        {"Verdi  Ada  (Rec. 1)", true, 1, 0},   // record 1 no longer gives it
        {"Rossi  Mario  (Rec. 3)", true, 1, 0}, // the line of another record
        {"Rossi  Mario  (Rec. 9)", true, 9, 0}, // past the last record
        {"Rossi  Mario  (Rec. 1)", true, 0, 0}, // a line of no record
        {"Rossi/Mario", false, 3, 3},           // the chosen one of two alike
        {"Rossi/Mario", false, 1, 1},
        {"Verdi/Ada", false, 2, 2},
        {"Neri/Ugo", false, 2, 0},
    };
    for (const Caso &c : casi) {
        QByteArray record;
        const qint64 n = shared::recordDellaRiga(path, kLayout, c.numerata ? criterio() : senzaNumero, c.record,
                                                 QString::fromUtf8(c.riga), &record);
        EXPECT_EQ(n, c.atteso) << c.riga << " " << c.record;
        if (n > 0)
            EXPECT_EQ(record, n == 2 ? kLayout.encode({QStringLiteral("Verdi"), QStringLiteral("Ada")})
                                     : terza)
                << c.riga;
        else
            EXPECT_TRUE(record.isEmpty()) << c.riga;
    }
}

TEST_F(ArchivioRicerca, RecallOfAnUnreadableOrMissingFile)
{
    QByteArray record;
    const QString riga = QStringLiteral("Rossi  Mario  (Rec. 1)");
    // A missing file holds no record and is not created by the recall.
    EXPECT_EQ(shared::recordDellaRiga(path, kLayout, criterio(), 1, riga, &record), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(shared::recordDellaRiga(path, kLayout, criterio(), 1, riga, &record), -1);
    EXPECT_TRUE(record.isEmpty());
}

// A piece written at the end of a line is the piece, at every length, whether
// the line has room for it or must grow, and a copy of the line taken before
// stays as it was.
TEST(ScritturaRiga, PiecesOfEveryLengthAsTheyAre)
{
    QByteArray sorgente;
    for (int i = 0; i < 80; ++i)
        sorgente += char(0x21 + (i * 7) % 0xDE);
    for (int len = 0; len <= 70; ++len)
        for (const int spazio : {0, len, len + 1, 200}) {
            QByteArray riga("inizio");
            riga.reserve(riga.size() + spazio);
            const QByteArray prima = spazio == 200 ? riga : QByteArray();
            const QByteArrayView pezzo(sorgente.constData() + 3, len);
            shared::ScritturaRiga(riga).testo(pezzo);
            shared::ScritturaRiga(riga).testo("!");
            ASSERT_EQ(riga, QByteArray("inizio") + pezzo.toByteArray() + "!") << len << " " << spazio;
            ASSERT_EQ(riga.constData()[riga.size()], '\0') << len << " " << spazio;
            if (spazio == 200) {
                ASSERT_EQ(prima, QByteArray("inizio")) << len;
            }
        }
}

// The record number at the end of a line, for numbers of every count of
// figures.
TEST(ScritturaRiga, TheRecordNumberWithAllItsFigures)
{
    const qint64 numeri[] = {1,     9,      10,     11,      99,         100,        101,
                             909,   999,    1000,   12345,   50000,      99999,      100000,
                             500000, 2147483647LL, 4294967296LL, 1234567890123LL};
    for (const qint64 n : numeri) {
        QByteArray riga("x");
        shared::ScritturaRiga(riga).numero(n);
        EXPECT_EQ(riga, "x  (Rec. " + QByteArray::number(n) + ")") << n;
        const QString testo =
            QStringLiteral("x") + shared::testoRiga([&](QByteArray &r) { shared::ScritturaRiga(r).numero(n); });
        EXPECT_EQ(testo, QStringLiteral("x  (Rec. %1)").arg(n)) << n;
    }
}

// One writer writes many pieces into a line that must grow again and again,
// from an empty buffer and from one shared with a copy: the line is the
// pieces in order, closed by a zero, and the copy stays as it was.
TEST(ScritturaRiga, ManyPiecesThroughEveryGrowth)
{
    for (const bool condivisa : {false, true}) {
        QByteArray riga = condivisa ? QByteArray("inizio") : QByteArray();
        const QByteArray copia = riga;
        QByteArray attesa = riga;
        {
            shared::ScritturaRiga w(riga);
            for (int i = 0; i < 3000; ++i) {
                const QByteArray pezzo = QByteArray(i % 37, char('a' + i % 26));
                w.testo(pezzo);
                w.numero(i);
                attesa += pezzo + "  (Rec. " + QByteArray::number(i) + ")";
            }
        }
        ASSERT_EQ(riga, attesa) << condivisa;
        EXPECT_EQ(riga.constData()[riga.size()], '\0') << condivisa;
        EXPECT_EQ(copia, condivisa ? QByteArray("inizio") : QByteArray()) << condivisa;
    }
}

} // namespace

// A scan started ahead and dropped before its list is taken (a window gone
// while it was being built) reads every run to its end before the object is
// gone: after it, no thread visits a record.
TEST_F(ArchivioRicerca, AScanStartedAheadEndsBeforeItIsGone)
{
    QByteArray b;
    for (int n = 0; n < 2000; ++n)
        b += kLayout.encode({QStringLiteral("R%1").arg(n), QStringLiteral("N")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(b), b.size());
    f.close();
    // Each line written slowly, counted where the count outlives the scan.
    auto visite = std::make_shared<std::atomic<int>>(0);
    shared::ChiaveRicerca c = criterio(true);
    shared::rigaDaByte(c, [visite](const storage::RecordView &r, QByteArray &riga) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        rigaInByte(r, riga);
        visite->fetch_add(1);
    });
    for (bool nellOrdine : {true, false}) {
        SCOPED_TRACE(nellOrdine);
        c.nellOrdine = nellOrdine;
        visite->store(0);
        { shared::LetturaRicerca lettura(path, kLayout, c, QString(), 4); }
        EXPECT_EQ(visite->load(), 2000) << "a run left unread or still being read";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(visite->load(), 2000) << "a record visited after the scan was gone";
    }
}

// Lines left in file order (a criterion that is not nellOrdine): every run's
// lines, joined in file order, each beside its record; the runs' memory kept
// for the next list as a sorted list keeps it.
TEST_F(ArchivioRicerca, LinesLeftInFileOrder)
{
    QByteArray b;
    QRandomGenerator gen(31);
    for (int n = 0; n < 3000; ++n)
        b += kLayout.encode({n % 5 ? QStringLiteral("R%1").arg(gen.bounded(1000)) : QString(), QStringLiteral("N")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(b), b.size());
    f.close();
    shared::ChiaveRicerca c = criterioInByte(true);
    c.nellOrdine = false;
    const auto attese = righeDiTesto(path, c, QString());
    for (int parti : {1, 2, 4, 7}) {
        SCOPED_TRACE(parti);
        shared::ElencoRighe e = shared::LetturaRicerca(path, kLayout, c, QString(), parti).righe();
        ASSERT_TRUE(e.letto);
        std::vector<std::pair<qint64, QString>> lette;
        for (qsizetype i = 0; i < e.righe.size(); ++i)
            lette.emplace_back(e.righe.record(i), e.righe.riga(i));
        EXPECT_EQ(lette, attese);
        EXPECT_EQ(e.righe.prendiCorse().size(), size_t(parti - 1));
    }
}

// The widest lines a list keeps, measured by the runs as they write them:
// the same lines, numbered as the list keeps them, as measuring every line
// of the finished list, however many runs the file is read in, whether the
// runs are merged in order or left in file order, in a list built in an
// earlier list's memory too; a line with a character of no advance leaves
// them unknown.
TEST_F(ArchivioRicerca, TheWidestLinesMeasuredByTheRuns)
{
    // Plain letters, whose runs are merged line by line, and letters whose
    // order needs the whole text.
    for (const QString &alfabeto : {QStringLiteral("aAbBmMiI019 -'.,W"), QStringLiteral("aAbBmMiI019 -'.,èÈ€WŠ")}) {
        SCOPED_TRACE(alfabeto.toStdString());
        scriviACaso(alfabeto, 6000, 14122026);
        // Advances of every byte, the letters apart, as a font's are.
        platform::CodePageAdvances avanzamenti;
        for (int c = 0; c < 256; ++c)
            avanzamenti[size_t(c)] = 64 * (3 + c % 13) + c % 7;
        // The widest lines of a finished list, each line measured on its own.
        const auto piuLargheDi = [&](const shared::RigheRicerca &righe, const platform::CodePageAdvances &a) {
            platform::WidestRows w;
            for (qsizetype i = 0; i < righe.size(); ++i)
                w.add(platform::plainWidth(a, righe.inFileOrder(i)), i);
            return w;
        };
        const auto righe = [](const platform::WidestRows &w) {
            std::vector<std::pair<qint64, qsizetype>> out;
            for (const platform::WidestRows::Row &r : w.rows())
                out.emplace_back(r.width, r.row);
            return out;
        };
        for (bool nellOrdine : {true, false}) {
            for (int parti : {1, 2, 3, 4, 7}) {
                SCOPED_TRACE(std::to_string(parti) + " runs" + (nellOrdine ? ", merged" : ", in file order"));
                shared::ChiaveRicerca c = criterioInByte(true);
                c.nellOrdine = nellOrdine;
                shared::RigheRicerca spazio;
                for (int volta = 0; volta < 2; ++volta) {
                    shared::ElencoRighe e =
                        shared::righeRicerca(path, kLayout, c, QString(), parti, std::move(spazio), &avanzamenti);
                    ASSERT_TRUE(e.letto);
                    ASSERT_EQ(e.righe.size(), 6000);
                    const platform::WidestRows *misurate = e.righe.piuLarghe(&avanzamenti);
                    ASSERT_NE(misurate, nullptr);
                    EXPECT_EQ(righe(*misurate), righe(piuLargheDi(e.righe, avanzamenti)));
                    EXPECT_EQ(e.righe.piuLarghe(nullptr), nullptr);
                    platform::CodePageAdvances altri = avanzamenti;
                    EXPECT_EQ(e.righe.piuLarghe(&altri), nullptr) << "measured in another font";
                    spazio = std::move(e.righe);
                    spazio.svuota();
                }
                // A line with a character the table has no advance for.
                platform::CodePageAdvances senzaA = avanzamenti;
                senzaA[uchar('a')] = platform::kNoAdvance;
                const shared::ElencoRighe e = shared::righeRicerca(path, kLayout, c, QString(), parti, {}, &senzaA);
                EXPECT_EQ(e.righe.piuLarghe(&senzaA), nullptr);
                // Not measured at all.
                EXPECT_EQ(shared::righeRicerca(path, kLayout, c, QString(), parti).righe.piuLarghe(&avanzamenti), nullptr);
            }
        }
    }
}
