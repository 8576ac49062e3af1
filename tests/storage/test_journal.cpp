// The rollback journal: every write of a record in place (or at the end) is
// stopped after each of its steps, as a kill or a power loss would stop it,
// then the file is opened in each way the program opens it: every record is
// its old or its new version, never a mix, and no journal is left.
#include "app/AvvisoDiari.h"
#include "app/core/Avvio.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/Giacenza.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "shared/core/Schede.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <csignal>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

QByteArray cards(const RecordLayout &layout, int n, char first = 'a')
{
    return testenv::numberedCards(layout, n, first);
}

// Every record of the file as the program sees it, through each way it opens one.
struct Opener {
    const char *name;
    std::function<QByteArray(const QString &path, const RecordLayout &layout)> view;
};

QByteArray byRecords(RecordArchive &a)
{
    QByteArray all;
    for (qint64 n = 1; n <= a.count(); ++n)
        all += a.readBytes(n);
    return all + QByteArray(a.size() % a.layout().length, '?');
}

const Opener kOpeners[] = {
    {"card window (read and write)",
     [](const QString &path, const RecordLayout &layout) {
         RecordArchive a(path, layout);
         return a.open() ? byRecords(a) : QByteArray("<not opened>");
     }},
    {"browse (read only)",
     [](const QString &path, const RecordLayout &layout) {
         RecordArchive a(path, layout);
         return a.openReadOnly() ? byRecords(a) : QByteArray("<not opened>");
     }},
    {"search (scan)",
     [](const QString &path, const RecordLayout &layout) {
         QByteArray all;
         const bool ok = scanRecords(path, layout, [&](const RecordView &r) {
             all += r.bytes().toByteArray();
             return true;
         });
         return ok ? all : QByteArray("<not scanned>");
     }},
    {"search in runs (scan in parts)",
     [](const QString &path, const RecordLayout &layout) {
         std::vector<QByteArray> runs(3);
         const bool ok = scanBlocksInParts(path, layout, 3, [&](const ScanPart &p, QByteArrayView block, qint64) {
             runs[size_t(p.index)] += block.toByteArray();
         });
         QByteArray all;
         for (const QByteArray &run : runs)
             all += run;
         return ok ? all : QByteArray("<not scanned>");
     }},
    {"backup",
     [](const QString &path, const RecordLayout &) {
         const QString copy = QFileInfo(path).dir().filePath("copia.bak");
         QFile::remove(copy);
         return copyFile(path, copy) ? contentOf(copy) : QByteArray("<not copied>");
     }},
};

// Where a write stops: after a step, and torn inside a write (half of its
// bytes stored) before the kill.
struct Stop {
    CrashPoint point;
    int tornWrite; // 0, or the write (1: the journal, 2: the record) cut in half
    bool done;     // the stop came after the write was complete
};

std::ostream &operator<<(std::ostream &os, const Stop &s)
{
    return os << "after step " << int(s.point) << (s.tornWrite ? " torn write " : "")
              << (s.tornWrite ? std::to_string(s.tornWrite) : "");
}

const Stop kStops[] = {
    {CrashPoint::JournalWritten, 0, false}, {CrashPoint::JournalWritten, 1, false},
    {CrashPoint::JournalSynced, 0, false},  {CrashPoint::RecordWritten, 0, false},
    {CrashPoint::RecordWritten, 2, false},  {CrashPoint::FileSynced, 0, false},
    {CrashPoint::JournalRemoved, 0, true},
};

struct Writer {
    const char *name;
    const RecordLayout *layout;
    QString file;
    QByteArray before;
    std::function<bool()> write;
};

class JournalTest : public testenv::AppTest {
protected:
    std::vector<Writer> writers()
    {
        const QString clienti = programFilePath(customers::kLayoutCliente);
        const QString magazzino = programFilePath(articles::kLayoutArticolo);
        const QString anno = folder.file("2025.iva");
        auto card = [](const RecordLayout &l) {
            QStringList v = l.blankValues();
            v[0] = QStringLiteral("NUOVO");
            v[1] = QStringLiteral("nuovo");
            return v;
        };
        return {
            // Card 3 of the customer file spans a 4096-byte page.
            {"customer card rewrite", &customers::kLayoutCliente, clienti, cards(customers::kLayoutCliente, 4),
             [=] {
                 return shared::scriviScheda(customers::kLayoutCliente, 3, card(customers::kLayoutCliente)) ==
                        shared::Esito::Fatto;
             }},
            {"customer card append", &customers::kLayoutCliente, clienti, cards(customers::kLayoutCliente, 4),
             [=] {
                 return shared::scriviScheda(customers::kLayoutCliente, 5, card(customers::kLayoutCliente)) ==
                        shared::Esito::Fatto;
             }},
            {"article card rewrite", &articles::kLayoutArticolo, magazzino, cards(articles::kLayoutArticolo, 3),
             [=] {
                 return articles::scriviScheda(2, card(articles::kLayoutArticolo)) == shared::Esito::Fatto;
             }},
            {"article card append", &articles::kLayoutArticolo, magazzino, cards(articles::kLayoutArticolo, 3),
             [=] {
                 return articles::scriviScheda(4, card(articles::kLayoutArticolo)) == shared::Esito::Fatto;
             }},
            {"stock decrease", &articles::kLayoutArticolo, magazzino, cards(articles::kLayoutArticolo, 3),
             [=] {
                 const QByteArray letta = cards(articles::kLayoutArticolo, 3).mid(articles::kLayoutArticolo.length,
                                                                                  articles::kLayoutArticolo.length);
                 return articles::scriviGiacenza(2, letta, {"1", "2,00", "2,00"}) ==
                        articles::EsitoScrittura::Fatto;
             }},
            {"invoice saved over", &invoices::kLayoutFattura, anno, cards(invoices::kLayoutFattura, 3),
             [=] {
                 invoices::ArchivioAnnuale a(anno);
                 return a.open() && a.scrivi(2, invoices::valoriVuoti());
             }},
            {"invoice appended", &invoices::kLayoutFattura, anno, cards(invoices::kLayoutFattura, 3),
             [=] {
                 invoices::ArchivioAnnuale a(anno);
                 return a.open() && a.scrivi(4, invoices::valoriVuoti());
             }},
        };
    }

    // Makes the write w on its file's old bytes, stopped at stop.
    static void stoppedWrite(const Writer &w, const Stop &stop)
    {
        put(w.file, w.before);
        if (stop.tornWrite)
            failNth(IoStep::Write, stop.tornWrite, true);
        crashAfter(stop.point);
        EXPECT_FALSE(w.write());
        clearFault();
    }

    bool journalLeft() const
    {
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            if (isJournalName(name))
                return true;
        return false;
    }
};

TEST_F(JournalTest, AWriteStoppedAfterAnyStepLeavesTheOldOrTheNewRecord)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        // A save reported done is the new version, and leaves no journal.
        put(w.file, w.before);
        clearFault();
        ASSERT_TRUE(w.write());
        const QByteArray after = contentOf(w.file);
        ASSERT_NE(after, w.before);
        EXPECT_FALSE(journalLeft());

        for (const Stop &stop : kStops) {
            for (const Opener &o : kOpeners) {
                SCOPED_TRACE(testing::Message() << stop << ", opened by " << o.name);
                stoppedWrite(w, stop);
                // A torn record is on disk until an open rolls it back.
                if (stop.tornWrite == 2) {
                    EXPECT_NE(contentOf(w.file), w.before);
                }
                EXPECT_EQ(o.view(w.file, *w.layout), stop.done ? after : w.before);
                EXPECT_EQ(contentOf(w.file), stop.done ? after : w.before);
                EXPECT_FALSE(journalLeft());
            }
        }
    }
}

// The start-up rolls back the journal that a killed write of every layout
// left, in place and at the end: the checks that refuse a journal's lies
// never refuse a real one, and nobody is told.
TEST_F(JournalTest, TheStartUpRollsBackTheJournalOfEveryRealWrite)
{
    app::avvisaDiariNonApplicati();
    const auto quiet = qScopeGuard([] { setUnappliedJournalHandler({}); });
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        put(w.file, w.before);
        ASSERT_TRUE(w.write());
        const QByteArray after = contentOf(w.file);
        for (const Stop &stop : kStops) {
            SCOPED_TRACE(testing::Message() << stop);
            stoppedWrite(w, stop);
            const bool journaled = QFile::exists(journalPath(w.file));
            app::pulisciCartellaProgramma();
            QCoreApplication::processEvents();
            EXPECT_EQ(contentOf(w.file), stop.done ? after : w.before);
            EXPECT_FALSE(journalLeft());
            EXPECT_FALSE(QFile::exists(unappliedJournalPath(w.file)));
            EXPECT_TRUE(hooks.messages.empty());
            // Each stop from the journal's rename to its removal leaves one.
            EXPECT_EQ(journaled, stop.point != CrashPoint::JournalWritten && !stop.done);
        }
    }
}

// Every failure of the write path, journal included: the write is reported
// failed, the file keeps its bytes, and no journal stays.
TEST_F(JournalTest, AFailedWriteLeavesNoJournal)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        put(w.file, w.before);
        for (const testenv::WriteFault &f : testenv::faultsOf(w.write)) {
            SCOPED_TRACE(testing::Message() << f);
            put(w.file, w.before);
            {
                testenv::ArmedFault fault(f);
                EXPECT_FALSE(w.write());
            }
            EXPECT_EQ(contentOf(w.file), w.before);
            EXPECT_FALSE(journalLeft());
        }
    }
}

// The journal that a killed write left is rolled back by the start-up
// clean-up too, and a torn one is removed; other files stay.
TEST_F(JournalTest, TheStartUpCleanUpRollsBackEveryJournal)
{
    const QString clienti = programFilePath(customers::kLayoutCliente);
    const QString anno = folder.file("2025.iva");
    const QByteArray clientiPrima = cards(customers::kLayoutCliente, 4);
    const QByteArray annoPrima = cards(invoices::kLayoutFattura, 2);
    put(clienti, clientiPrima);
    put(anno, annoPrima);
    failNth(IoStep::Write, 2, true);
    crashAfter(CrashPoint::RecordWritten);
    EXPECT_NE(shared::scriviScheda(customers::kLayoutCliente, 3, customers::kLayoutCliente.blankValues()),
              shared::Esito::Fatto);
    failNth(IoStep::Write, 1, true);
    crashAfter(CrashPoint::JournalWritten);
    invoices::ArchivioAnnuale a(anno);
    ASSERT_TRUE(a.open());
    EXPECT_FALSE(a.scrivi(3, invoices::valoriVuoti()));
    a.close();
    clearFault();
    ASSERT_TRUE(QFile::exists(journalPath(clienti)));
    // The torn journal never took its name: its temporary file is left.
    ASSERT_FALSE(QFile::exists(journalPath(anno)));
    // One torn under its name (cut by a failing disk) is no journal either.
    put(journalPath(anno), QByteArray("BMJRNL02").append(40, 'x'));
    EXPECT_NE(contentOf(clienti), clientiPrima);

    cleanUpFolder(folder.path());
    EXPECT_EQ(contentOf(clienti), clientiPrima);
    EXPECT_EQ(contentOf(anno), annoPrima);
    EXPECT_FALSE(journalLeft());
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(isOwnTempName(name)) << qPrintable(name);
}

// A folder that cannot be written: the journal cannot be rolled back, so
// readers read through it and see the old record; nothing opens it for
// writing. Once the folder can be written again, the next open rolls back.
TEST_F(JournalTest, AReadOnlyFolderIsReadThroughTheJournal)
{
    testenv::SmallFilesystem fs;
    if (!fs.mount("1m"))
        GTEST_SKIP() << "mounting a filesystem needs root";
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = fs.file("Clienti.edb");
    const QByteArray before = cards(l, 4);
    const QByteArray other = cards(l, 1, 'K');
    for (qint64 n : {3, 5}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(::mount("tmpfs", QFile::encodeName(fs.path()).constData(), "tmpfs", MS_REMOUNT, nullptr) == 0);
        put(path, before);
        {
            RecordArchive a(path, l);
            ASSERT_TRUE(a.open());
            failNth(IoStep::Write, 2, true);
            crashAfter(CrashPoint::RecordWritten);
            EXPECT_NE(a.writeBytes(n, other), Outcome::Done);
            clearFault();
        }
        const QByteArray torn = contentOf(path);
        ASSERT_NE(torn, before);
        ASSERT_TRUE(fs.remountReadOnly());

        for (const Opener &o : kOpeners) {
            SCOPED_TRACE(o.name);
            if (QByteArrayView(o.name).startsWith("card window")) {
                EXPECT_EQ(o.view(path, l), "<not opened>");
            } else if (QByteArrayView(o.name) != "backup") { // the copy goes into the same read-only folder
                EXPECT_EQ(o.view(path, l), before);
            }
        }
        const QString copy = folder.file("copia.bak");
        EXPECT_TRUE(copyFile(path, copy));
        EXPECT_EQ(contentOf(copy), before);
        EXPECT_EQ(contentOf(path), torn);
        EXPECT_TRUE(QFile::exists(journalPath(path)));

        ASSERT_TRUE(::mount("tmpfs", QFile::encodeName(fs.path()).constData(), "tmpfs", MS_REMOUNT, nullptr) == 0);
        RecordArchive a(path, l);
        ASSERT_TRUE(a.openReadOnly());
        EXPECT_EQ(contentOf(path), before);
        EXPECT_FALSE(QFile::exists(journalPath(path)));
    }
}

// The same through the write seam: with every open for writing refused, as on
// a read-only disk, the readers read through the journal.
TEST_F(JournalTest, RefusedWriteOpensReadThroughTheJournal)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QByteArray before = cards(l, 4);
    put(path, before);
    failNth(IoStep::Write, 2, true);
    crashAfter(CrashPoint::RecordWritten);
    EXPECT_NE(shared::scriviScheda(l, 3, l.blankValues()), shared::Esito::Fatto);
    const QByteArray torn = contentOf(path);
    ASSERT_NE(torn, before);

    refuseWriteOpens();
    for (const Opener &o : kOpeners) {
        SCOPED_TRACE(o.name);
        if (QByteArrayView(o.name).startsWith("card window")) {
            EXPECT_EQ(o.view(path, l), "<not opened>");
        } else if (QByteArrayView(o.name) != "backup") {
            EXPECT_EQ(o.view(path, l), before);
        }
    }
    cleanUpFolder(folder.path());
    EXPECT_EQ(contentOf(path), torn);
    EXPECT_TRUE(QFile::exists(journalPath(path)));

    clearFault();
    EXPECT_EQ(kOpeners[1].view(path, l), before);
    EXPECT_EQ(contentOf(path), before);
    EXPECT_FALSE(journalLeft());
}

// A journal that another live process holds belongs to a write in
// progress: readers see the old record, nobody rolls it back or removes it,
// and no second write starts.
TEST_F(JournalTest, AJournalInUseIsReadThroughAndLeftAlone)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QByteArray before = cards(l, 4);
    put(path, before);
    {
        RecordArchive a(path, l);
        ASSERT_TRUE(a.open());
        crashAfter(CrashPoint::RecordWritten);
        EXPECT_NE(a.writeBytes(3, cards(l, 1, 'K')), Outcome::Done);
        clearFault();
    }
    const QByteArray written = contentOf(path);
    const QByteArray journal = contentOf(journalPath(path));
    QFile holder(journalPath(path));
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    for (const Opener &o : kOpeners) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(o.view(path, l), QByteArrayView(o.name).startsWith("card window") ? "<not opened>" : before);
    }
    cleanUpFolder(folder.path());
    EXPECT_EQ(contentOf(path), written);
    EXPECT_EQ(contentOf(journalPath(path)), journal);
    EXPECT_EQ(shared::scriviScheda(l, 2, l.blankValues()), shared::Esito::Errore);
    EXPECT_EQ(contentOf(path), written);

    holder.close();
    EXPECT_EQ(kOpeners[1].view(path, l), before);
    EXPECT_EQ(contentOf(path), before);
    EXPECT_FALSE(QFile::exists(journalPath(path)));
}

// A process saving customer card 3 over and over, killed at random moments:
// at the next start every card is whole, and card 3 is the last save reported
// done or the one that was under way.
TEST_F(JournalTest, KilledCardSavesLeaveWholeCardsAndTheLastSaveDone)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    put(path, cards(l, 4));
    auto card = [&](int version) {
        QStringList v = l.blankValues();
        for (QString &f : v)
            f = QStringLiteral("V%1").arg(version);
        return v;
    };
    ASSERT_EQ(shared::scriviScheda(l, 3, card(0)), shared::Esito::Fatto);
    QRandomGenerator rng(20261212);
    int done = 0;
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            for (int version = done + 1;; ++version) {
                if (shared::scriviScheda(l, 3, card(version)) != shared::Esito::Fatto)
                    _exit(3);
                // Reported done only now.
                if (::write(pipeFds[1], &version, sizeof version) != sizeof version)
                    _exit(4);
            }
        }
        ::close(pipeFds[1]);
        // The kill lands among saves under way, however slow the disk: the
        // child has reported one save done before the clock starts.
        int version = 0;
        ASSERT_EQ(::read(pipeFds[0], &version, sizeof version), ssize_t(sizeof version));
        done = version;
        ::usleep(rng.bounded(80000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << WEXITSTATUS(status);
        while (::read(pipeFds[0], &version, sizeof version) == sizeof version)
            done = version;
        ::close(pipeFds[0]);

        // The next start.
        cleanUpFolder(folder.path());
        EXPECT_FALSE(journalLeft());
        RecordArchive a(path, l);
        ASSERT_TRUE(a.openReadOnly());
        ASSERT_TRUE(a.isWhole());
        ASSERT_EQ(a.count(), 4);
        for (qint64 n : {1, 2, 4})
            EXPECT_EQ(a.readBytes(n), cards(l, 4).mid((n - 1) * l.length, l.length));
        const QByteArray found = a.readBytes(3);
        if (found == l.encode(card(done + 1)))
            ++done;
        else
            EXPECT_EQ(found, l.encode(card(done))) << "card 3 is neither save " << done << " nor the next";
    }
    EXPECT_GE(done, 12);
}

} // namespace
