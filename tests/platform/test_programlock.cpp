#include "app/core/Avvio.h"
#include "platform/ProgramLock.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"
#include "support/LimiteBlocco.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <sys/stat.h>
#include <gtest/gtest.h>

using platform::FolderLock;

namespace {

const char kHolderFolder[] = "BOLMERIS_LOCK_HOLDER";

// Another copy of the program on a folder: this test program run again, in
// the one test below that holds the folder's lock until it is killed.
class OtherCopy {
public:
    bool start(const QString &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHolderFolder), folder);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=ProgramLockHolder.*")});
        QByteArray out;
        while (!out.contains("LOCK-HELD") && m_process.waitForReadyRead(testenv::kLimiteBlocco))
            out += m_process.readAllStandardOutput();
        return out.contains("LOCK-HELD");
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    ~OtherCopy() { kill(); }

private:
    QProcess m_process;
};

const QString kGiaAperto = QStringLiteral(
    "Il programma è già aperto su questa cartella:\r\n%1\r\n\r\nUsare la copia già aperta: due "
    "copie del programma non possono lavorare sugli stessi archivi. Il programma verrà ora "
    "terminato.");

} // namespace

TEST(ProgramLockHolder, HoldsTheFolderUntilKilled)
{
    const QString folder = qEnvironmentVariable(kHolderFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "the other copy of the ProgramLock tests";
    FolderLock lock(folder);
    ASSERT_EQ(lock.outcome(), FolderLock::Outcome::Held);
    std::printf("LOCK-HELD\n");
    std::fflush(stdout);
    QThread::sleep(60);
}

class ProgramLock : public testenv::AppTest {
protected:
    QString lockFile() const { return folder.file(QString::fromLatin1(storage::kLockFileName)); }
};

TEST_F(ProgramLock, ASecondStartIsRefusedWhileTheFirstRuns)
{
    OtherCopy first;
    ASSERT_TRUE(first.start(folder.path()));
    hooks.answer(platform::Answer::Ok);
    EXPECT_EQ(platform::lockProgramFolder(), nullptr);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Programma già aperto"));
    EXPECT_EQ(hooks.lastText(), kGiaAperto.arg(QDir::toNativeSeparators(folder.path())));

    // Killed, the first copy leaves its lock file behind; it stops nobody.
    first.kill();
    ASSERT_TRUE(QFile::exists(lockFile()));
    const auto second = platform::lockProgramFolder();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->outcome(), FolderLock::Outcome::Held);
    EXPECT_EQ(hooks.messages.size(), 1u);

    // The start-up clean-up keeps the lock of the copy that runs it.
    app::pulisciCartellaProgramma();
    EXPECT_TRUE(QFile::exists(lockFile()));
    EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::InUse);
}

// A lock that a computer which lost power left on a shared or portable folder:
// nothing holds it any more.
TEST_F(ProgramLock, ALockFromAnotherComputerThatNobodyHoldsStopsNobody)
{
    testenv::put(lockFile(), "4242\nBolmeris\naltro-computer\n");
    const auto lock = platform::lockProgramFolder();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ProgramLock, AClosedCopyLeavesNoLock)
{
    {
        const auto lock = platform::lockProgramFolder();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
        EXPECT_TRUE(QFile::exists(lockFile()));
    }
    EXPECT_FALSE(QFile::exists(lockFile()));
    EXPECT_TRUE(hooks.messages.empty());
}

// A read-only program folder takes no lock; the program starts there all the
// same, so that the user can read, even over a lock a killed copy left.
TEST_F(ProgramLock, AReadOnlyFolderStartsWithoutALock)
{
    for (const bool staleLock : {false, true}) {
        testenv::SmallFilesystem disk;
        if (!disk.mount("256k"))
            GTEST_SKIP() << "no tmpfs without root";
        if (staleLock) {
            OtherCopy killed;
            ASSERT_TRUE(killed.start(disk.path()));
            killed.kill();
        }
        ASSERT_EQ(QFile::exists(disk.file(QString::fromLatin1(storage::kLockFileName))), staleLock);
        ASSERT_TRUE(disk.remountReadOnly());
        platform::setProgramFolder(disk.path());
        const auto lock = platform::lockProgramFolder();
        platform::setProgramFolder(folder.path());
        ASSERT_NE(lock, nullptr) << staleLock;
        EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Unlocked) << staleLock;
        EXPECT_TRUE(hooks.messages.empty()) << staleLock;
    }
}

namespace {

QString rifiuto(const QString &cartella, const QString &causa, const QString &rimedio)
{
    return QStringLiteral("Il programma non può lavorare su questa cartella:\r\n%1\r\n\r\nNon è stato "
                          "possibile creare il file \".bolmeris.lock\", che impedisce a due copie del "
                          "programma di lavorare sugli stessi archivi: %2.\r\n\r\n%3 Il programma "
                          "verrà ora terminato.")
        .arg(QDir::toNativeSeparators(cartella), causa, rimedio);
}

} // namespace

// A writable folder whose lock cannot be made does not start: a second copy
// could not be stopped. Here a folder has taken the lock file's name.
TEST_F(ProgramLock, AFolderInTheLockFilesPlaceStopsTheStart)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(storage::kLockFileName)));
    EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::Refused);
    hooks.answer(platform::Answer::Ok);
    EXPECT_EQ(platform::lockProgramFolder(), nullptr);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Avvio non possibile"));
    EXPECT_EQ(hooks.lastText(),
              rifiuto(folder.path(),
                      QStringLiteral("al suo posto, nella cartella del programma, c'è una cartella con "
                                     "lo stesso nome"),
                      QStringLiteral("Rimuovere o rinominare \".bolmeris.lock\" nella cartella del "
                                     "programma, poi avviare di nuovo il programma.")));
    // Nothing was left behind by the look for the cause.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QString::fromLatin1(storage::kLockFileName)});

    // Once the folder is gone, the program starts and holds the lock.
    ASSERT_TRUE(QDir(lockFile()).removeRecursively());
    const auto lock = platform::lockProgramFolder();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
}

// A really full disk: the start is refused and says so; once space is freed
// the next start holds the folder, and a second copy is refused as ever. A
// lock that a killed copy left is replaced in its own room.
TEST_F(ProgramLock, AFullDiskStopsTheStartUntilSpaceIsFreed)
{
    for (const bool staleLock : {true, false}) {
        SCOPED_TRACE(staleLock);
        testenv::SmallFilesystem disk;
        if (!disk.mount("64k"))
            GTEST_SKIP() << "no tmpfs without root";
        if (staleLock) {
            OtherCopy killed;
            ASSERT_TRUE(killed.start(disk.path()));
            killed.kill();
        }
        disk.fill();
        if (staleLock) {
            // The lock that a killed copy left makes room for this copy's own.
            EXPECT_EQ(FolderLock(disk.path()).outcome(), FolderLock::Outcome::Held);
            continue;
        }
        platform::setProgramFolder(disk.path());
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        EXPECT_EQ(platform::lockProgramFolder(), nullptr);
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastText(),
                  rifiuto(disk.path(), QStringLiteral("il disco è pieno"),
                          QStringLiteral("Liberare spazio sul disco, poi avviare di nuovo il "
                                         "programma.")));

        disk.unfill();
        const auto lock = platform::lockProgramFolder();
        platform::setProgramFolder(folder.path());
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
        EXPECT_EQ(FolderLock(disk.path()).outcome(), FolderLock::Outcome::InUse);
        EXPECT_EQ(hooks.messages.size(), 1u);
    }
}

// Something else that is not a file under the lock's name is never opened
// (a FIFO would hang the start for good): the start is refused and says so.
TEST_F(ProgramLock, AFifoInTheLockFilesPlaceNeverHangsTheStart)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile()).constData(), 0600), 0);
    hooks.answer(platform::Answer::Ok);
    EXPECT_EQ(platform::lockProgramFolder(), nullptr);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(),
              rifiuto(folder.path(),
                      QStringLiteral("al suo posto, nella cartella del programma, c'è un oggetto con "
                                     "lo stesso nome che non è un file"),
                      QStringLiteral("Rimuovere o rinominare \".bolmeris.lock\" nella cartella del "
                                     "programma, poi avviare di nuovo il programma.")));
}
