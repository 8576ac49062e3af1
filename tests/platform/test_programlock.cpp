#include "app/core/Avvio.h"
#include "platform/ProgramLock.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/OtherCopy.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

using platform::FolderLock;
using testenv::letterOf;
using testenv::OtherCopy;

namespace {

const QString kGiaAperto = QStringLiteral(
    "Il programma è già aperto su questa cartella:\r\n%1\r\n\r\nUsare la copia già aperta: due "
    "copie del programma non possono lavorare sugli stessi archivi. Il programma verrà ora "
    "terminato.");

} // namespace

TEST(ProgramLockHolder, HoldsTheFolderUntilKilled)
{
    const QString folder = qEnvironmentVariable(testenv::kHolderFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "the other copy of the ProgramLock tests";
    FolderLock lock(folder);
    std::printf("LOCK-%c\n", letterOf(lock.outcome()));
    std::fflush(stdout);
    if (lock.outcome() == FolderLock::Outcome::Held)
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
// same, so that the user can read, even over a lock a killed copy left, and
// so does a second copy.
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
        // Two copies there can only read: a second one starts beside it.
        EXPECT_EQ(OtherCopy().take(disk.path()), 'U') << staleLock;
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

namespace {

// What a disk full to its last byte holds at the lock's name, and whether
// it is out of names too (no new file, however small, fits).
struct DiscoPieno {
    const char *nome;
    enum class Lock { None, Killed, Empty } lock;
    bool names;
};

const DiscoPieno kDischiPieni[] = {
    {"no lock file", DiscoPieno::Lock::None, false},
    {"no lock file, no name left", DiscoPieno::Lock::None, true},
    {"a killed copy's lock file", DiscoPieno::Lock::Killed, false},
    {"a killed copy's lock file, no name left", DiscoPieno::Lock::Killed, true},
    {"an empty lock file, no name left", DiscoPieno::Lock::Empty, true},
};

} // namespace

// A really full disk starts as a read-only folder does, with no word, and
// holds the folder all the same: a second copy started beside the first is
// refused, also once room is made while the first runs; once the first has
// closed, the next start holds it. A killed copy's file takes the owner in
// its own room.
TEST_F(ProgramLock, AFullDiskStartsAndHoldsTheFolder)
{
    for (const DiscoPieno &d : kDischiPieni) {
        SCOPED_TRACE(d.nome);
        testenv::SmallFilesystem disk;
        if (!disk.mount("64k", 16))
            GTEST_SKIP() << "no tmpfs without root";
        const QString file = disk.file(QString::fromLatin1(storage::kLockFileName));
        if (d.lock == DiscoPieno::Lock::Killed) {
            OtherCopy killed;
            ASSERT_TRUE(killed.start(disk.path()));
            killed.kill();
        } else if (d.lock == DiscoPieno::Lock::Empty) {
            testenv::put(file, QByteArray());
        }
        disk.fill();
        if (d.names)
            disk.fillNames();

        platform::setProgramFolder(disk.path());
        auto lock = platform::lockProgramFolder();
        platform::setProgramFolder(folder.path());
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        if (d.lock == DiscoPieno::Lock::Killed) {
            QLockFile older(file);
            qint64 pid = 0;
            ASSERT_TRUE(older.getLockInfo(&pid, nullptr, nullptr));
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
        }

        EXPECT_EQ(OtherCopy().take(disk.path()), 'I');
        disk.unfill();
        EXPECT_EQ(OtherCopy().take(disk.path()), 'I');
        disk.fill();
        if (d.names)
            disk.fillNames();
        lock.reset();
        EXPECT_EQ(OtherCopy().take(disk.path()), 'H');
        EXPECT_TRUE(hooks.messages.empty());
    }
}

// An owner that the disk has no room for (a write that fails for lack of
// space, wholly or part-way) leaves the lock file empty, never part one
// owner and part another, and the folder held.
TEST_F(ProgramLock, AnOwnerTheDiskHasNoRoomForLeavesTheFileEmptyAndTheFolderHeld)
{
    for (const bool shortWrite : {false, true}) {
        SCOPED_TRACE(shortWrite);
        testenv::put(lockFile(), "4242\nBolmeris\naltro-computer\n");
        storage::failNth(storage::IoStep::Write, 1, shortWrite, ENOSPC);
        auto lock = std::make_unique<FolderLock>(folder.path());
        EXPECT_EQ(storage::ioCount(storage::IoStep::Write), 1);
        storage::clearFault();
        EXPECT_EQ(lock->outcome(), FolderLock::Outcome::Held);
        EXPECT_EQ(testenv::contentOf(lockFile()), QByteArray());
        EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::InUse);
        lock.reset();
        EXPECT_FALSE(QFile::exists(lockFile()));
    }
}

// The lock's owner is written through the write seam: a write that fails
// (a failing disk) stops the start, says so, and leaves no lock file behind;
// the next start holds the folder.
TEST_F(ProgramLock, AFailedWriteOfTheLockStopsTheStartAndLeavesNothing)
{
    for (const bool shortWrite : {false, true}) {
        SCOPED_TRACE(shortWrite);
        storage::failNth(storage::IoStep::Write, 1, shortWrite);
        hooks.answer(platform::Answer::Ok);
        EXPECT_EQ(platform::lockProgramFolder(), nullptr);
        EXPECT_EQ(storage::ioCount(storage::IoStep::Write), 1);
        storage::clearFault();
        EXPECT_EQ(hooks.lastText(),
                  rifiuto(folder.path(), QStringLiteral("il disco ha dato un errore di scrittura"),
                          QStringLiteral("Verificare il disco, poi avviare di nuovo il programma.")));
        EXPECT_FALSE(QFile::exists(lockFile()));
        const FolderLock lock(folder.path());
        EXPECT_EQ(lock.outcome(), FolderLock::Outcome::Held);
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

namespace {

// Memory that forked copies of this process share, holding one T.
template <typename T>
class Shared {
public:
    Shared()
    {
        void *m = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        m_t = m == MAP_FAILED ? nullptr : new (m) T();
    }
    ~Shared()
    {
        if (m_t) {
            m_t->~T();
            ::munmap(m_t, sizeof(T));
        }
    }
    Shared(const Shared &) = delete;
    Shared &operator=(const Shared &) = delete;
    T *operator->() const { return m_t; }
    explicit operator bool() const { return m_t != nullptr; }

private:
    T *m_t = nullptr;
};

// A barrier for forked copies: each waits until all of them have come, then
// all go on at the same instant.
class Barrier {
public:
    explicit Barrier(unsigned copies)
    {
        pthread_barrierattr_t a;
        pthread_barrierattr_init(&a);
        pthread_barrierattr_setpshared(&a, PTHREAD_PROCESS_SHARED);
        pthread_barrier_init(&m_barrier, &a, copies);
        pthread_barrierattr_destroy(&a);
    }
    ~Barrier() { pthread_barrier_destroy(&m_barrier); }
    void wait() { pthread_barrier_wait(&m_barrier); }

private:
    pthread_barrier_t m_barrier;
};

// Runs `copies` copies of this process, forked, each running part(copy) and
// ending; waits for every one to end, within a hang limit far above any real
// run. True when each ended of itself with status 0.
bool runCopies(int copies, const std::function<void(int copy)> &part)
{
    // Each copy holds the write end of `running` until it ends, however it
    // ends: the read end reads the end of file once all have ended.
    int running[2];
    if (::pipe2(running, O_CLOEXEC) != 0)
        return false;
    std::vector<pid_t> children;
    for (int i = 0; i < copies; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(running[0]);
            part(i);
            ::_exit(0);
        }
        if (pid > 0)
            children.push_back(pid);
    }
    ::close(running[1]);
    bool ended = false;
    for (;;) {
        pollfd p{running[0], POLLIN, 0};
        const int r = ::poll(&p, 1, 60000);
        if (r < 0 && errno == EINTR)
            continue;
        char c;
        ended = r > 0 && ::read(running[0], &c, 1) == 0;
        break;
    }
    ::close(running[0]);
    bool ok = ended && int(children.size()) == copies;
    for (const pid_t pid : children) {
        if (!ended)
            ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

constexpr int kRounds = 600;

// Copies started at the same instant on each of folders in turn (at most
// kRounds), each keeping what it took until all have tried: exactly one holds
// each folder, the others are told another copy runs.
void oneHoldsEach(const QList<QString> &folders)
{
    constexpr int kCopies = 3;
    struct Rounds {
        Barrier barrier{kCopies};
        char outcome[kRounds][kCopies] = {};
    };
    Shared<Rounds> shared;
    ASSERT_TRUE(shared);
    ASSERT_LE(folders.size(), kRounds);
    ASSERT_TRUE(runCopies(kCopies, [&](int copy) {
        for (int round = 0; round < folders.size(); ++round) {
            shared->barrier.wait(); // all start at once
            const FolderLock lock(folders[round]);
            shared->outcome[round][copy] = letterOf(lock.outcome());
            shared->barrier.wait(); // each keeps what it took until all have tried
        }
    }));
    for (int round = 0; round < folders.size(); ++round) {
        const QByteArray got(shared->outcome[round], kCopies);
        ASSERT_EQ(got.count('H'), 1) << "round " << round << ": " << got.constData();
        ASSERT_EQ(got.count('I'), kCopies - 1) << "round " << round << ": " << got.constData();
    }
}

// kRounds new folders in where.
QList<QString> roundFolders(const QString &where)
{
    QList<QString> folders;
    for (int round = 0; round < kRounds; ++round) {
        folders.append(QDir(where).filePath(QStringLiteral("giro%1").arg(round)));
        if (!QDir().mkpath(folders.last()))
            return {};
    }
    return folders;
}

// Copies that start and close over and over on folder: at most one holds it
// at any time, and some do.
void oneAtATime(const QString &where)
{
    constexpr int kCopies = 4, kStarts = 1000;
    struct Count {
        Barrier barrier{kCopies};
        std::atomic<int> holding{0}, most{0}, taken{0};
    };
    static_assert(std::atomic<int>::is_always_lock_free);
    Shared<Count> shared;
    ASSERT_TRUE(shared);
    ASSERT_TRUE(runCopies(kCopies, [&](int) {
        shared->barrier.wait();
        for (int i = 0; i < kStarts; ++i) {
            const FolderLock lock(where);
            if (lock.outcome() != FolderLock::Outcome::Held)
                continue;
            const int now = ++shared->holding;
            int most = shared->most.load();
            while (now > most && !shared->most.compare_exchange_weak(most, now)) {
            }
            ++shared->taken;
            sched_yield();
            --shared->holding;
        }
    }));
    EXPECT_EQ(shared->most.load(), 1);
    EXPECT_GT(shared->taken.load(), 0);
}

} // namespace

// Copies started at the same instant on one folder, round after round on a
// new folder: exactly one holds it, the others are told another copy runs,
// whatever the timing; a lock file that one has just made is never taken for
// abandoned.
TEST_F(ProgramLock, CopiesStartedAtTheSameInstantNeverBothHoldTheFolder)
{
    const QList<QString> folders = roundFolders(folder.path());
    ASSERT_EQ(folders.size(), kRounds);
    oneHoldsEach(folders);
}

// The same on a disk full to its last byte: with no lock file yet, with one
// that a copy now gone left, with an empty one, and with no name left for a
// new file.
TEST_F(ProgramLock, CopiesStartedAtTheSameInstantOnAFullDiskNeverBothHoldTheFolder)
{
    for (const DiscoPieno &d : kDischiPieni) {
        SCOPED_TRACE(d.nome);
        testenv::SmallFilesystem disk;
        // A page for each folder's lock file, and a name for it and its folder.
        if (!disk.mount("3m", 2 * kRounds + 16))
            GTEST_SKIP() << "no tmpfs without root";
        const QList<QString> folders = roundFolders(disk.path());
        ASSERT_EQ(folders.size(), kRounds);
        for (const QString &f : folders) {
            const QString file = QDir(f).filePath(QString::fromLatin1(storage::kLockFileName));
            if (d.lock == DiscoPieno::Lock::Killed)
                testenv::put(file, "4242\nBolmeris\naltro-computer\n");
            else if (d.lock == DiscoPieno::Lock::Empty)
                testenv::put(file, QByteArray());
        }
        disk.fill();
        if (d.names)
            disk.fillNames();
        oneHoldsEach(folders);
    }
}

// Copies that start and close over and over on one folder: a copy that
// opened the lock file just as the holder closed, and removed it, never holds
// that removed file beside the next copy's new one.
TEST_F(ProgramLock, CopiesThatStartAndCloseOverAndOverHoldTheFolderOneAtATime)
{
    oneAtATime(folder.path());
    EXPECT_FALSE(QFile::exists(lockFile())) << "the last copy to close removes it";
}

// The same on a disk full to its last byte, where a lock file that the last
// holder removed may find no room again.
TEST_F(ProgramLock, CopiesThatStartAndCloseOverAndOverOnAFullDiskHoldItOneAtATime)
{
    for (const bool names : {false, true}) {
        SCOPED_TRACE(names);
        testenv::SmallFilesystem disk;
        if (!disk.mount("64k", 16))
            GTEST_SKIP() << "no tmpfs without root";
        disk.fill();
        if (names)
            disk.fillNames();
        oneAtATime(disk.path());
    }
}

// A version of the program that takes the folder through QLockFile reads the
// lock file's owner: while a copy holds the folder it sees a running owner
// and leaves the file alone; a file that a killed copy left it takes over.
TEST_F(ProgramLock, AnOlderVersionSeesTheOwnerWhileItRuns)
{
    {
        const FolderLock lock(folder.path());
        ASSERT_EQ(lock.outcome(), FolderLock::Outcome::Held);
        QLockFile older(lockFile());
        older.setStaleLockTime(0);
        EXPECT_FALSE(older.tryLock(0));
        EXPECT_EQ(older.error(), QLockFile::LockFailedError);
        qint64 pid = 0;
        QString host, name;
        ASSERT_TRUE(older.getLockInfo(&pid, &host, &name));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
        EXPECT_EQ(name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        EXPECT_TRUE(QFile::exists(lockFile()));
    }
    OtherCopy killed;
    ASSERT_TRUE(killed.start(folder.path()));
    killed.kill();
    QLockFile older(lockFile());
    older.setStaleLockTime(0);
    EXPECT_TRUE(older.tryLock(0));
}
