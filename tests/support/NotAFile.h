#pragma once
// Things that stand at a file's name and are no file: a pipe (a plain open
// waits on it for ever), a folder, a link to a device (a read never ends)
// and a link to nothing; and two ways for a test to catch an open that waits.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

enum class NotAFileKind { Pipe, Folder, Device, DanglingLink };

struct NotAFileCase {
    const char *name;
    NotAFileKind kind;
};
inline constexpr NotAFileCase kNotAFiles[] = {
    {"pipe", NotAFileKind::Pipe},
    {"folder", NotAFileKind::Folder},
    {"link to a device", NotAFileKind::Device},
    {"link to nothing", NotAFileKind::DanglingLink},
};

// Puts kind at path; a link to nothing points at `nowhere`, which must not
// exist. False when it could not be made.
inline bool makeNotAFile(NotAFileKind kind, const QString &path, const QString &nowhere)
{
    const QByteArray p = QFile::encodeName(path);
    switch (kind) {
    case NotAFileKind::Pipe:
        return ::mkfifo(p.constData(), 0600) == 0;
    case NotAFileKind::Folder:
        return QDir().mkdir(path);
    case NotAFileKind::Device:
        return ::symlink("/dev/zero", p.constData()) == 0;
    case NotAFileKind::DanglingLink:
        return ::symlink(QFile::encodeName(nowhere).constData(), p.constData()) == 0;
    }
    return false;
}

// True when kind still stands at path as it was made.
inline bool stillThere(NotAFileKind kind, const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case NotAFileKind::Pipe:
        return S_ISFIFO(st.st_mode);
    case NotAFileKind::Folder:
        return S_ISDIR(st.st_mode);
    case NotAFileKind::Device:
    case NotAFileKind::DanglingLink:
        return S_ISLNK(st.st_mode);
    }
    return false;
}

// Runs step in a child process that an alarm ends after `limit` seconds (far
// above any real run: the opens under test never wait), so that an open that
// waits fails the test instead of blocking the suite. The child's exit code
// is step's result (0: as expected); -1 when it hung or crashed.
inline int inChildWithAlarm(const std::function<int()> &step, unsigned limit = 60)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -2;
    if (child == 0) {
        ::alarm(limit);
        ::_exit(step());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Watches a pipe while it lives: a thread of this process that waits in an
// open of it for a reader's end is let go (the watch opens the writer's end,
// then closes it, so the reader finds the pipe empty), and the watch
// remembers it. A waiting thread is seen by the kernel's word for where it
// sleeps; where the kernel does not say, a reader still there after half a
// minute is let go and remembered. An open that never waits is never seen.
class PipeWatch {
public:
    explicit PipeWatch(const QString &pipe) : m_pipe(QFile::encodeName(pipe))
    {
        m_thread = std::thread([this] {
            auto last = std::chrono::steady_clock::now();
            std::unique_lock<std::mutex> lock(m_lock);
            while (!m_stop) {
                const auto now = std::chrono::steady_clock::now();
                if (aThreadWaitsInAnOpen() || now - last > std::chrono::seconds(30)) {
                    last = now;
                    // A writer's end opens without waiting only while a reader is there.
                    const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        m_waited = true;
                        ::close(fd);
                    }
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;
    // True when something opened the pipe to read and waited there.
    bool waitedOn() const { return m_waited; }

private:
    static bool aThreadWaitsInAnOpen()
    {
        const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &t : threads) {
            QFile f(QStringLiteral("/proc/self/task/%1/wchan").arg(t));
            if (f.open(QIODevice::ReadOnly) && f.readAll().startsWith("wait_for_partner"))
                return true;
        }
        return false;
    }

    QByteArray m_pipe;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_waited{false};
    std::thread m_thread;
};

} // namespace testenv
