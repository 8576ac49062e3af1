// Every kind of temporary file the program writes beside a file it replaces:
// a failed write leaves none, and one that a killed write left is removed by
// the next start-up (in the program folder) and by the next write of the same
// kind into the same folder. No user ever sees a half-written file.
#include "app/core/Avvio.h"
#include "app/core/PasswordStore.h"
#include "articles/core/ArchivioMagazzino.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "platform/core/SettingsKeys.h"
#include "shared/core/Schede.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "tools/core/Eliminazione.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

struct Kind {
    const char *name;
    bool inProgramFolder; // start-up cleans its folder
    // The write, into folder (the program folder or the user's backup folder);
    // each run writes something new.
    std::function<bool(const QString &folder, int run)> write;
};

QByteArray cards(const RecordLayout &l, int n) { return QByteArray(qsizetype(l.length) * n, 'c'); }

class TemporaryFilesTest : public testenv::AppTest {
protected:
    QTemporaryDir backups;

    void SetUp() override
    {
        put(programFilePath(customers::kLayoutCliente), cards(customers::kLayoutCliente, 40));
        put(programFilePath(articles::kLayoutArticolo), cards(articles::kLayoutArticolo, 40));
        put(folder.file("2025.iva"), cards(invoices::kLayoutFattura, 40));
        put(folder.file("vecchio.bkc"), cards(customers::kLayoutCliente, 3));
    }

    std::vector<Kind> kinds()
    {
        const QString anno = folder.file("2025.iva");
        return {
            {"settings file", true,
             [](const QString &, int run) {
                 return static_cast<bool>(platform::writeSetting(platform::settings::kDenominazione, QString::number(run)));
             }},
            {"password store", true,
             [](const QString &, int run) { return static_cast<bool>(app::writePasswordStore(QString::number(run))); }},
            {"customer deletion (Clienti.tmp)", true,
             [](const QString &, int) { return shared::eliminaScheda(customers::kLayoutCliente, 1) == shared::Esito::Fatto; }},
            {"article deletion (Articoli.tmp)", true,
             [](const QString &, int) { return articles::eliminaScheda(1) == shared::Esito::Fatto; }},
            {"invoice deletion (Fattura.tmp)", true,
             [=](const QString &, int) { return invoices::ArchivioAnnuale(anno).remove(1) == Outcome::Done; }},
            {"restore", true,
             [this](const QString &, int) {
                 return static_cast<bool>(
                     storage::copyFile(folder.file("vecchio.bkc"), programFilePath(customers::kLayoutCliente)));
             }},
            {"backup into the user's folder", false,
             [](const QString &to, int run) {
                 return static_cast<bool>(storage::copyFile(
                     programFilePath(customers::kLayoutCliente),
                     QDir(to).filePath(QStringLiteral("Clienti_%1.bkc").arg(run))));
             }},
        };
    }

    // The files of a folder, hidden ones included.
    static QStringList filesIn(const QString &dir)
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The temporary files and journals among them.
    static QStringList strays(const QString &dir)
    {
        QStringList s;
        for (const QString &name : filesIn(dir))
            if (isOwnTempName(name) || isJournalName(name) || app::fileDiCompattazione().contains(name))
                s.append(name);
        return s;
    }
};

TEST_F(TemporaryFilesTest, NoTemporaryFileOutlivesAFailedOrAKilledWrite)
{
    int run = 0;
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        const QString where = k.inProgramFolder ? folder.path() : backups.path();
        ASSERT_TRUE(k.write(where, ++run));

        // A failed write leaves nothing behind.
        for (const testenv::WriteFault &f : testenv::faultsOf([&] { return k.write(where, ++run); })) {
            SCOPED_TRACE(testing::Message() << f);
            testenv::ArmedFault fault(f);
            EXPECT_FALSE(k.write(where, ++run));
            EXPECT_EQ(strays(where), QStringList());
        }

        // A killed write leaves its temporary file...
        const QStringList before = filesIn(where);
        crashAfter(CrashPoint::TempWritten);
        EXPECT_FALSE(k.write(where, ++run));
        clearFault();
        const QStringList left = filesIn(where);
        ASSERT_EQ(left.size(), before.size() + 1);
        QString stray;
        for (const QString &name : left)
            if (!before.contains(name))
                stray = name;
        EXPECT_EQ(strays(where), QStringList{stray});

        // ...that the next write of the same kind into the folder removes,
        EXPECT_TRUE(k.write(where, ++run));
        EXPECT_FALSE(QFile::exists(QDir(where).filePath(stray))) << stray.toStdString();

        // and so does the next start-up, in the program folder.
        if (k.inProgramFolder) {
            crashAfter(CrashPoint::TempWritten);
            EXPECT_FALSE(k.write(where, ++run));
            clearFault();
            ASSERT_EQ(strays(where).size(), 1);
            app::pulisciCartellaProgramma();
            EXPECT_EQ(strays(where), QStringList());
        }
    }
}

// A clean-up leaves alone a temporary file that a live process is writing,
// and every file that is not one of the program's temporary files.
TEST_F(TemporaryFilesTest, TheCleanUpLeavesLiveAndForeignFilesAlone)
{
    const QStringList foreign = {"Clienti.edb", "Magazzino.edb", "2025.iva", "Appunti.tmp", "x.bolmeris-tmp",
                                 ".nascosto", "Clienti.tmp.bak"};
    for (const QString &n : foreign)
        if (!QFile::exists(folder.file(n)))
            put(folder.file(n), "x");
    const QString live = folder.file(".Soluzione.ini.0a1b2c3d.bolmeris-tmp");
    const QString liveFixed = folder.file("Clienti.tmp");
    put(live, "in corso");
    put(liveFixed, "in corso");
    QFile a(live), b(liveFixed);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(a.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(b.handle(), LOCK_EX | LOCK_NB), 0);
    put(folder.file(".Clienti.edb.12345678.bolmeris-tmp"), "lasciato");
    put(folder.file("Fattura.tmp"), "lasciato");

    app::pulisciCartellaProgramma();
    for (const QString &n : foreign)
        EXPECT_TRUE(QFile::exists(folder.file(n))) << n.toStdString();
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_TRUE(QFile::exists(liveFixed));
    EXPECT_FALSE(QFile::exists(folder.file(".Clienti.edb.12345678.bolmeris-tmp")));
    EXPECT_FALSE(QFile::exists(folder.file("Fattura.tmp")));

    // A deletion does not take over a compaction file another process writes.
    EXPECT_EQ(shared::eliminaScheda(customers::kLayoutCliente, 1), shared::Esito::Errore);
    EXPECT_EQ(contentOf(liveFixed), "in corso");
    a.close();
    b.close();
    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(live));
    EXPECT_FALSE(QFile::exists(liveFixed));
}

// The bar-code label export saves its picture "Barcode.bmp" in the program
// folder while it writes the document; a run killed then leaves it, and the
// next start-up removes it.
TEST_F(TemporaryFilesTest, TheStartUpRemovesTheLabelPictureOfAKilledExport)
{
    put(folder.file("Barcode.bmp"), "BM mezza immagine");
    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(folder.file("Barcode.bmp")));
    EXPECT_TRUE(app::fileLasciatiDaUnaChiusura().contains(QStringLiteral("Barcode.bmp")));
}

// The record files kept elsewhere through links in the program folder: each
// is written beside its target, under another name in another folder, with
// its journal and their temporary files.
class LinkedRecordFilesTest : public testenv::AppTest {
protected:
    QTemporaryDir elsewhere;
    struct Linked {
        QString link;   // in the program folder
        QString target; // elsewhere
        const RecordLayout *layout;
    };
    std::vector<Linked> linked;

    void SetUp() override
    {
        const std::pair<QString, const RecordLayout *> files[] = {
            {programFilePath(customers::kLayoutCliente), &customers::kLayoutCliente},
            {programFilePath(articles::kLayoutArticolo), &articles::kLayoutArticolo},
            {folder.file("2025.iva"), &invoices::kLayoutFattura},
        };
        for (const auto &[link, layout] : files) {
            const QString target =
                QDir(elsewhere.path()).filePath(QStringLiteral("registro-") + QFileInfo(link).fileName());
            put(target, cards(*layout, 4));
            ASSERT_TRUE(QFile::link(target, link));
            linked.push_back({link, target, layout});
        }
    }
    void TearDown() override { clearFault(); }

    // The temporary files and journals beside the targets.
    QStringList strays() const
    {
        QStringList s;
        for (const QString &name : QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isOwnTempName(name) || isJournalName(name))
                s.append(name);
        return s;
    }

    // A save of card 2 through the link, in a child process stopped with its
    // journal written under its temporary name (and locked): the returned
    // child waits there to be killed.
    static pid_t saveStoppedInItsJournal(const Linked &f)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            onReaching(CrashPoint::JournalWritten, [&] {
                const char c = 1;
                if (::write(ready[1], &c, 1) == 1)
                    for (;;)
                        ::pause();
            });
            RecordArchive a(f.link, *f.layout);
            const bool ok = a.open() && a.writeBytes(2, QByteArray(f.layout->length, 'n')) == Outcome::Done;
            _exit(ok ? 2 : 3); // the save never reached its journal
        }
        ::close(ready[1]);
        char c = 0;
        const bool reached = child > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        if (!reached && child > 0)
            ::waitpid(child, nullptr, 0);
        return reached ? child : -1;
    }
};

// Saves killed while their journals were being written leave temporary
// journals beside the linked files; the start-up leaves the one a live save
// still writes, and removes those of killed saves: they never pile up.
TEST_F(LinkedRecordFilesTest, TheStartUpRemovesTheTemporaryJournalsOfKilledSavesBesideALinkedFile)
{
    for (const Linked &f : linked) {
        SCOPED_TRACE(f.link.toStdString());
        const QString journalTemp = QLatin1Char('.') + QFileInfo(journalPath(f.target)).fileName() + QLatin1Char('.');
        for (int kill = 0; kill < 3; ++kill) {
            const QStringList before = strays();
            const pid_t child = saveStoppedInItsJournal(f);
            ASSERT_GT(child, 0);
            QStringList made = strays();
            for (const QString &s : before)
                made.removeAll(s);
            ASSERT_EQ(made.size(), 1);
            EXPECT_TRUE(made[0].startsWith(journalTemp)) << made[0].toStdString();
            app::pulisciCartellaProgramma();
            EXPECT_TRUE(strays().contains(made[0])) << "a live save's journal was removed";
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        ASSERT_FALSE(strays().isEmpty());

        app::pulisciCartellaProgramma();
        EXPECT_EQ(strays(), QStringList());
        EXPECT_EQ(contentOf(f.target), cards(*f.layout, 4));
        EXPECT_TRUE(QFileInfo(f.link).isSymLink());
        RecordArchive a(f.link, *f.layout);
        ASSERT_TRUE(a.open());
        EXPECT_EQ(a.writeBytes(2, QByteArray(f.layout->length, 'n')), Outcome::Done);
    }
}

// Beside a linked file the start-up takes the same care as in the program
// folder: it removes only the temporary files of that file and of its
// journal, only regular files that no live process holds, never follows a
// link nor waits on a pipe; and it rolls back the journal of a save killed
// there, as an open would.
TEST_F(LinkedRecordFilesTest, TheStartUpTouchesOnlyTheLinkedFilesOwnLeftovers)
{
    const Linked &f = linked[0];
    const QDir there(elsewhere.path());
    const QString name = QFileInfo(f.target).fileName();
    const QString own = there.filePath(QStringLiteral(".%1.12345678.bolmeris-tmp").arg(name));
    const QString live = there.filePath(QStringLiteral(".%1.0badcafe.bolmeris-tmp").arg(name));
    const QString linkAtTemp = there.filePath(QStringLiteral("..%1.bolmeris-journal.0a1b2c3d.bolmeris-tmp").arg(name));
    const QString pipeAtTemp = there.filePath(QStringLiteral(".%1.0f0f0f0f.bolmeris-tmp").arg(name));
    const QString othersTemp = there.filePath(QStringLiteral(".Altro.edb.12345678.bolmeris-tmp"));
    const QString victim = there.filePath(QStringLiteral("altro.txt"));
    put(own, "lasciato");
    put(live, "in corso");
    put(othersTemp, "di un altro");
    put(victim, "non toccare");
    ASSERT_TRUE(QFile::link(victim, linkAtTemp));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeAtTemp).constData(), 0600), 0);
    QFile held(live);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    // A save through the link killed with its card written.
    crashAfter(CrashPoint::RecordWritten);
    {
        RecordArchive a(f.link, *f.layout);
        ASSERT_TRUE(a.open());
        EXPECT_NE(a.writeBytes(2, QByteArray(f.layout->length, 'n')), Outcome::Done);
    }
    clearFault();
    ASSERT_TRUE(QFile::exists(journalPath(f.target)));

    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_FALSE(QFile::exists(journalPath(f.target)));
    EXPECT_EQ(contentOf(f.target), cards(*f.layout, 4));
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_TRUE(QFileInfo(linkAtTemp).isSymLink());
    EXPECT_EQ(contentOf(victim), "non toccare");
    EXPECT_TRUE(QFileInfo(pipeAtTemp).exists());
    EXPECT_EQ(contentOf(othersTemp), "di un altro");
    held.close();
    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(live));
}

// The folder the linked files are kept in is shared: other people keep files
// there under the compaction files' names, files of the same extensions, and
// their temporary files and journals. Every write through a link, and every
// clean-up after one, leaves each of them as it was, byte for byte.
class SharedFolderTest : public LinkedRecordFilesTest {
protected:
    std::map<QString, QByteArray> others; // name in the shared folder: content

    void SetUp() override
    {
        LinkedRecordFilesTest::SetUp();
        const QDir there(elsewhere.path());
        const QStringList names = {
            "Clienti.tmp", "Articoli.tmp", "Fattura.tmp", "Altro.edb", "2024.iva", "Altro.tmp",
            ".Altro.edb.12345678.bolmeris-tmp", ".2024.iva.0a1b2c3d.bolmeris-tmp",
            QFileInfo(journalPath(there.filePath("Altro.edb"))).fileName(),
            QLatin1Char('.') + QFileInfo(journalPath(there.filePath("2024.iva"))).fileName() + ".12345678.bolmeris-tmp",
        };
        for (const QString &n : names) {
            others[n] = "di un altro: " + n.toUtf8();
            put(there.filePath(n), others[n]);
        }
    }

    // The deletion of card k through the link, as the windows run it.
    static bool deletes(const Linked &f, qint64 k)
    {
        if (f.layout == &invoices::kLayoutFattura)
            return tools::eliminaRecord(f.link, k) == tools::EsitoEliminazione::Fatto;
        return shared::eliminaScheda(*f.layout, k) == shared::Esito::Fatto;
    }

    // The shared folder holds the linked files and the others' files as they
    // were, and nothing else; the program folder no file of a write.
    void expectOnlyTheirsAndTheTargets()
    {
        QStringList expected;
        for (const Linked &f : linked)
            expected.append(QFileInfo(f.target).fileName());
        for (const auto &[name, content] : others) {
            expected.append(name);
            EXPECT_EQ(contentOf(QDir(elsewhere.path()).filePath(name)).toStdString(), content.toStdString());
        }
        expected.sort();
        const QStringList there = QDir(elsewhere.path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        EXPECT_EQ(there.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            EXPECT_FALSE(isOwnTempName(name) || isJournalName(name) || app::fileDiCompattazione().contains(name))
                << name.toStdString();
    }
};

// A deletion, a restore and the start-up through each link write beside its
// target under the program's own names only, and remove none of the others'
// files: not another person's "Clienti.tmp", nor the temporary files of
// other files with the same extension.
TEST_F(SharedFolderTest, WritesThroughALinkLeaveTheOthersFilesAlone)
{
    for (const Linked &f : linked) {
        SCOPED_TRACE(f.link.toStdString());
        ASSERT_TRUE(deletes(f, 2));
        EXPECT_EQ(contentOf(f.target), cards(*f.layout, 3));
        EXPECT_TRUE(QFileInfo(f.link).isSymLink());
        expectOnlyTheirsAndTheTargets();

        put(folder.file("copia.bkc"), cards(*f.layout, 5));
        ASSERT_TRUE(copyFile(folder.file("copia.bkc"), f.link));
        EXPECT_EQ(contentOf(f.target), cards(*f.layout, 5));
        EXPECT_TRUE(QFileInfo(f.link).isSymLink());
        expectOnlyTheirsAndTheTargets();
    }
    QFile::remove(folder.file("copia.bkc"));
    app::pulisciCartellaProgramma();
    expectOnlyTheirsAndTheTargets();
}

// A deletion through a link killed at each of its steps (in a child process
// that stops there and is killed): the linked file is whole, and after the
// next start-up nothing of the deletion is left beside it, nor was anything
// of the others' touched. A deletion then runs as usual.
TEST_F(SharedFolderTest, ADeletionKilledAtEachStepLeavesNothingBesideTheLinkedFile)
{
    const std::pair<const char *, std::function<void(std::function<void()>)>> stops[] = {
        {"temporary file made", [](auto halt) { onReaching(CrashPoint::TempCreated, halt); }},
        {"before its first write", [](auto halt) { beforeStep(IoStep::Write, 1, halt); }},
        {"between its writes", [](auto halt) { beforeStep(IoStep::Write, 2, halt); }},
        {"before its flush", [](auto halt) { beforeStep(IoStep::Flush, 1, halt); }},
        {"before its sync", [](auto halt) { beforeStep(IoStep::Sync, 1, halt); }},
        {"written and synced", [](auto halt) { onReaching(CrashPoint::TempWritten, halt); }},
        {"before its rename", [](auto halt) { beforeStep(IoStep::Rename, 1, halt); }},
    };
    for (const Linked &f : linked) {
        for (const auto &[name, arm] : stops) {
            SCOPED_TRACE(testing::Message() << f.link.toStdString() << ", killed " << name);
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                clearFault();
                arm([&] {
                    const char c = 1;
                    if (::write(ready[1], &c, 1) == 1)
                        for (;;)
                            ::pause();
                });
                deletes(f, 2);
                _exit(3); // the deletion never reached the stop
            }
            ::close(ready[1]);
            char c = 0;
            const bool reached = ::read(ready[0], &c, 1) == 1;
            ::close(ready[0]);
            if (reached) {
                ASSERT_EQ(::kill(child, SIGKILL), 0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(reached) << "the deletion never reached this step";

            EXPECT_EQ(contentOf(f.target), cards(*f.layout, 4));
            app::pulisciCartellaProgramma();
            EXPECT_EQ(contentOf(f.target), cards(*f.layout, 4));
            EXPECT_TRUE(QFileInfo(f.link).isSymLink());
            expectOnlyTheirsAndTheTargets();
        }
        ASSERT_TRUE(deletes(f, 2));
        EXPECT_EQ(contentOf(f.target), cards(*f.layout, 3));
        expectOnlyTheirsAndTheTargets();
    }
}

} // namespace
