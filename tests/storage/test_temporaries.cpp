// The temporary files of the writes (compaction files, safe-write
// temporaries, journals): never created through a link, a clean-up never
// hangs on a pipe or touches anything that is not a regular file, and a
// reader never removes a writer's journal before its writer locks it.
#include "articles/core/RecordArticolo.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "shared/core/Schede.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/RecordFile.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

QByteArray cards(const RecordLayout &l, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray(l.length, char('a' + i));
    return b;
}

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

class TemporariesTest : public testenv::AppTest {
protected:
    QTemporaryDir elsewhere;
    void TearDown() override { clearFault(); }

    // Three cards at path, and at its journal's name a link to a file
    // elsewhere, whose path is returned.
    QString linkAtTheJournal(const QString &path, const RecordLayout &l)
    {
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("altro.txt"));
        put(path, cards(l, 3));
        put(victim, "non toccare");
        EXPECT_TRUE(QFile::link(victim, journalPath(path)));
        return victim;
    }
};

// A link put at a compaction file's fixed name: the deletion never writes
// through it, and the record file stays a file of its own.
TEST_F(TemporariesTest, ADeletionNeverFollowsALinkAtItsCompactionName)
{
    for (const RecordLayout *l : {&customers::kLayoutCliente, &articles::kLayoutArticolo, &invoices::kLayoutFattura}) {
        SCOPED_TRACE(l->tempName);
        const QString path = folder.file(l->fileName ? QString::fromLatin1(l->fileName) : QStringLiteral("2025.iva"));
        const QString temp = folder.file(QString::fromLatin1(l->tempName));
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("altro.txt"));
        put(path, cards(*l, 3));
        put(victim, "non toccare");
        ASSERT_TRUE(QFile::link(victim, temp));

        EXPECT_TRUE(deleteRecord(path, l->length, 2, QString::fromLatin1(l->tempName)));
        EXPECT_EQ(contentOf(victim), "non toccare");
        EXPECT_FALSE(isLink(path));
        EXPECT_EQ(contentOf(path), cards(*l, 3).remove(l->length, l->length));
        EXPECT_FALSE(QFileInfo::exists(temp) || isLink(temp));
        QFile::remove(path);
    }
}

// A link at a journal's name: the save never writes its journal through it.
TEST_F(TemporariesTest, ASaveNeverWritesItsJournalThroughALink)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QString victim = linkAtTheJournal(path, l);

    EXPECT_EQ(shared::scriviScheda(l, 2, l.blankValues()), shared::Esito::Fatto);
    EXPECT_EQ(contentOf(victim), "non toccare");
    EXPECT_EQ(contentOf(path).mid(l.length, l.length), l.encode(l.blankValues()));
}

// A link at a journal's name stays a link after a write killed while its
// journal was being written, and nothing was written through it.
TEST_F(TemporariesTest, AKilledJournalWriteLeavesALinkAlone)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QString victim = linkAtTheJournal(path, l);
    crashAfter(CrashPoint::JournalWritten);
    EXPECT_NE(shared::scriviScheda(l, 2, l.blankValues()), shared::Esito::Fatto);
    clearFault();
    EXPECT_EQ(contentOf(victim), "non toccare");
    cleanUpFolder(folder.path());
    EXPECT_EQ(contentOf(victim), "non toccare");
    EXPECT_EQ(contentOf(path), cards(l, 3));
}

// A pipe (or any other non-regular file) at a journal's, a temporary file's or
// a compaction file's name: the start-up's clean-up neither hangs nor removes
// it, and the files are then saved and compacted as usual. Run in a child
// process that an alarm ends, so that a hang fails the test.
TEST_F(TemporariesTest, APipeAtATemporaryNameNeverHangsTheStartUp)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    put(path, cards(l, 3));
    put(folder.file("2025.iva"), cards(invoices::kLayoutFattura, 2));
    const QStringList pipes = {journalPath(path), journalPath(folder.file("2025.iva")),
                               folder.file(".Clienti.edb.0a1b2c3d.bolmeris-tmp"), folder.file("Clienti.tmp"),
                               folder.file(".Impostazioni.ini.0a1b2c3d.bolmeris-tmp")};
    for (const QString &p : pipes)
        ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0) << qPrintable(p);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);
        cleanUpFolder(folder.path(), {QStringLiteral("Clienti.tmp")});
        removeLeftoverTemps(folder.path(), QStringLiteral(".ini"));
        for (const QString &p : pipes)
            if (!QFileInfo(p).exists())
                _exit(2);
        if (shared::scriviScheda(l, 2, l.blankValues()) != shared::Esito::Fatto)
            _exit(3);
        if (!deleteRecord(path, l.length, 1, QStringLiteral("Clienti.tmp")))
            _exit(4);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the start-up hung (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentOf(path).size(), 2 * l.length);
}

// A reader that opens the file between the creation of a writer's journal
// and its lock (the start-up clean-up of another copy, a scan) never removes
// it: when the write is then killed with its record half written, the next
// open rolls it back.
TEST_F(TemporariesTest, AReaderNeverRemovesAWritersFreshJournal)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QByteArray before = cards(l, 4);
    put(path, before);
    const std::pair<const char *, std::function<void()>> readers[] = {
        {"start-up clean-up", [&] { cleanUpFolder(folder.path()); }},
        {"read-only open",
         [&] {
             RecordArchive a(path, l);
             a.openReadOnly();
         }},
    };
    for (const auto &[name, reader] : readers) {
        SCOPED_TRACE(name);
        put(path, before);
        failNth(IoStep::Write, 2, true); // the record, torn
        crashAfter(CrashPoint::RecordWritten);
        onReaching(CrashPoint::TempCreated, reader);
        EXPECT_NE(shared::scriviScheda(l, 3, l.blankValues()), shared::Esito::Fatto);
        clearFault();
        ASSERT_NE(contentOf(path), before);
        EXPECT_TRUE(QFile::exists(journalPath(path)));
        RecordArchive a(path, l);
        ASSERT_TRUE(a.openReadOnly());
        EXPECT_EQ(contentOf(path), before);
    }
}

} // namespace
