// The export's workbook is made in memory: the spreadsheet library writes
// nothing into the chosen folder, and the workbook reaches it only through
// the one replace routine, whose every step the write seam can fail.
#include "queries/EsportaFatture.h"
#include "queries/FattureFixture.h"
#include "storage/SafeWrite.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace queries;

namespace {

struct Voce {
    QString nome;
    qint64 byte;
    bool operator==(const Voce &) const = default;
};

void PrintTo(const Voce &v, std::ostream *os) { *os << v.nome.toStdString() << " (" << v.byte << " bytes)"; }

std::vector<Voce> voci(const QString &cartella)
{
    std::vector<Voce> v;
    for (const QFileInfo &f : QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        v.push_back({f.fileName(), f.size()});
    return v;
}

class CartellaInMemoria : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    QString target = cartella.filePath(QStringLiteral("Fatture_2014.xlsx"));
    RigheEsportate righe;

    void SetUp() override
    {
        righe.aggiungi(fatture::fattura("Rossi", "Mario", "", "1"));
        righe.aggiungi(fatture::fattura("Bianchi", "Anna", "Beta", "2"));
    }
    void TearDown() override { storage::clearFault(); }
};

} // namespace

// When the replace writes its first bytes, the folder holds its temporary
// file alone, still empty; at the end, the workbook alone.
TEST_F(CartellaInMemoria, TheWorkbookReachesItsFolderOnlyThroughTheReplace)
{
    std::vector<Voce> allaPrimaScrittura;
    storage::beforeStep(storage::IoStep::Write, 1, [&] { allaPrimaScrittura = voci(cartella.path()); });
    ASSERT_TRUE(scriviCartella(target, righe));
    storage::clearFault();
    ASSERT_EQ(allaPrimaScrittura.size(), 1u);
    EXPECT_TRUE(storage::isOwnTempName(allaPrimaScrittura[0].nome)) << allaPrimaScrittura[0].nome.toStdString();
    EXPECT_EQ(allaPrimaScrittura[0].byte, 0);
    const QByteArray cartellaScritta = testenv::contentOf(target);
    EXPECT_TRUE(cartellaScritta.startsWith("PK\x03\x04"));
    EXPECT_EQ(voci(cartella.path()), (std::vector<Voce>{{QStringLiteral("Fatture_2014.xlsx"), cartellaScritta.size()}}));
}

// Every step of that write failing in turn (each write whole or cut short,
// flush, sync, rename): false, the old workbook as it was and nothing else
// in the folder; a write that reports success leaves no rename unsynced.
TEST_F(CartellaInMemoria, EveryFailedStepOfTheWriteGivesFalseAndKeepsTheOldWorkbook)
{
    const std::vector<testenv::WriteFault> guasti = testenv::faultsOf([&] { return scriviCartella(target, righe); });
    EXPECT_TRUE(storage::renamesNotSynced().isEmpty());
    ASSERT_FALSE(guasti.empty());
    for (const testenv::WriteFault &g : guasti) {
        SCOPED_TRACE(g);
        testenv::put(target, "vecchio");
        bool scritta = false;
        {
            const testenv::ArmedFault guasto(g);
            scritta = scriviCartella(target, righe);
        }
        EXPECT_FALSE(scritta);
        EXPECT_EQ(testenv::contentOf(target), QByteArray("vecchio"));
        EXPECT_EQ(voci(cartella.path()), (std::vector<Voce>{{QStringLiteral("Fatture_2014.xlsx"), 7}}));
    }
}
