/*
 * Deletes one invoice from a year archive through eliminaRecord and compares the file left on disk
 * with one built from the expected invoices. Positions count from 1. The archive is compacted by
 * way of Fattura.tmp beside it, so the cases look at both files: after a failure the archive must
 * hold its old bytes, and after a success or an injected fault the temp must be gone. Faults come
 * from storage::failNth, armed once the files are set up and cleared before they are read back.
 */
#include "storage/SafeWrite.h"
#include "tools/ArchivioFixture.h"
#include "tools/core/Eliminazione.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tools;
using namespace tools_test;

namespace {
// dir must stay the first member: the two paths are initialised from it, in declaration order.
struct Cartella {
    QTemporaryDir dir;
    QString archivio = dir.filePath(QStringLiteral("2024.iva"));
    QString temp = dir.filePath(QStringLiteral("Fattura.tmp"));
};
} // namespace

TEST(Eliminazione, CompactionTable)
{
    struct Case {
        const char *name;
        int records;
        qint64 b;
        QByteArray stale; // a "Fattura.tmp" left behind before the deletion
        EsitoEliminazione esito;
        QList<int> rest; // the invoices the archive holds afterwards
    };
    const Case cases[] = {
        {"first", 5, 1, {}, EsitoEliminazione::Fatto, {2, 3, 4, 5}},
        {"middle", 5, 3, {}, EsitoEliminazione::Fatto, {1, 2, 4, 5}},
        {"last", 5, 5, {}, EsitoEliminazione::Fatto, {1, 2, 3, 4}},
        {"only", 1, 1, {}, EsitoEliminazione::Fatto, {}},
        {"zero", 3, 0, {}, EsitoEliminazione::FuoriIntervallo, {1, 2, 3}},
        {"past the end", 3, 4, {}, EsitoEliminazione::FuoriIntervallo, {1, 2, 3}},
        {"stale longer temp", 3, 2, archivioDi(9), EsitoEliminazione::Fatto, {1, 3}},
    };
    for (const Case &c : cases) {
        Cartella d;
        scrivi(d.archivio, archivioDi(c.records));
        if (!c.stale.isEmpty())
            scrivi(d.temp, c.stale);
        EXPECT_EQ(eliminaRecord(d.archivio, c.b), c.esito) << c.name;
        QByteArray expected;
        for (int k : c.rest)
            expected += fattura(k);
        EXPECT_EQ(contenuto(d.archivio), expected) << c.name;
        // contenuto gives an empty array for a missing file too, so for "only" this check tells an
        // archive emptied to 0 bytes from one that was deleted.
        EXPECT_TRUE(QFile::exists(d.archivio)) << c.name;
        if (c.esito == EsitoEliminazione::Fatto) {
            EXPECT_FALSE(QFile::exists(d.temp)) << c.name;
        }
    }
}

TEST(Eliminazione, ArchiveEndingInPartOfARecordIsNotTouched)
{
    Cartella d;
    const QByteArray tail(1000, 'x');
    scrivi(d.archivio, archivioDi(2) + tail);
    // Positions 1 and 2 are whole invoices, 3 would be the tail: the odd length is refused
    // whichever is asked for.
    for (qint64 b : {1, 2, 3})
        EXPECT_EQ(eliminaRecord(d.archivio, b), EsitoEliminazione::Incompleto) << b;
    EXPECT_EQ(contenuto(d.archivio), archivioDi(2) + tail);
}

TEST(Eliminazione, MissingArchiveIsAnError)
{
    Cartella d;
    EXPECT_EQ(eliminaRecord(d.archivio, 1), EsitoEliminazione::Errore);
    EXPECT_FALSE(QFile::exists(d.archivio));
}

TEST(Eliminazione, FailureAtEveryStepLeavesTheArchiveByteIdentical)
{
    using storage::IoStep;
    struct Case {
        IoStep step;
        int n;
        bool shortWrite;
    };
    // Deleting invoice 2 of 5 has to write at least twice, or the fault on write 2 would not be
    // reached and the result would not be Errore.
    const Case cases[] = {
        {IoStep::Write, 1, false}, {IoStep::Write, 1, true}, {IoStep::Write, 2, false},
        {IoStep::Write, 2, true},
        {IoStep::Flush, 1, false}, {IoStep::Sync, 1, false}, {IoStep::Rename, 1, false},
    };
    for (const Case &c : cases) {
        Cartella d;
        scrivi(d.archivio, archivioDi(5));
        scrivi(d.temp, archivioDi(7)); // stale: removed on failure as well
        storage::failNth(c.step, c.n, c.shortWrite);
        EXPECT_EQ(eliminaRecord(d.archivio, 2), EsitoEliminazione::Errore) << int(c.step) << c.n;
        storage::clearFault();
        EXPECT_EQ(contenuto(d.archivio), archivioDi(5)) << int(c.step) << c.n;
        EXPECT_FALSE(QFile::exists(d.temp)) << int(c.step) << c.n;
    }
}

TEST(Eliminazione, RecordToShow)
{
    struct Case {
        qint64 b, rimasti, n;
    };
    // One before the deleted position, held between 1 and the count left: 5 with 7 left gives 4, 1
    // gives 1 instead of 0, 3 with 1 left gives 1. With none left it is 0.
    for (const Case &c : {Case{5, 7, 4}, Case{1, 7, 1}, Case{8, 7, 7}, Case{1, 0, 0}, Case{3, 1, 1}})
        EXPECT_EQ(recordDaMostrare(c.b, c.rimasti), c.n) << c.b << " " << c.rimasti;
}
