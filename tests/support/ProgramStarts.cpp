// The watch over the programs started in the test program.
//
// Every program start ends in the C library's exec family or posix_spawn:
// QProcess (start, startDetached, execute) forks and calls execv or execve
// in the child; system() and popen() spawn a shell. The test program defines
// those functions itself. The dynamic linker binds every caller to the
// executable's definition, Qt's libraries included, and each one hands an
// allowed start on to the C library's own (found with dlsym(RTLD_NEXT) once,
// at the start of the watch, since the child of a fork must not call into
// the dynamic linker). A start is allowed when the test makes it itself
// (testenv::AvviiDelTest, on the thread that starts) or when the platform
// layer makes it (platform::startingProgram: the desktop's answer about a
// type, the opener, a program of the desktop on the real path a test
// exercises on purpose). Any other start went past the platform's seam, where
// a hook answers every start in a test.
//
// A start refused does not run: the call fails with EACCES, as an exec the
// system refused, so the caller's own failure path runs (QProcess reports
// that it failed to start) and a process that meant to replace itself goes on.
// The exec runs in the forked child, whose memory is a copy of the test
// program's (the thread's marks included, as they were at the fork), so the
// child writes the refused program down in a page shared with every process
// forked from the test program, mapped when the watch starts: a count, then
// each program's path and arguments, cut to a fixed length. The test
// program reads the page after every event it delivers, when a test's hooks
// end and when a test ends, and fails the running test naming the program.
//
// Why a list of allowed starts rather than the depth of event delivery (as
// the window watch tells the test's windows from the program's): a test also
// calls a window's handler directly, outside any event, and a start there
// must fail it just as one inside a click does.
#include "support/AvviiDelTest.h"
#include "support/TestEnv.h"
#include "platform/Shell.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <new>
#include <spawn.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr unsigned kStrays = 32; // programs written down with their names
constexpr int kText = 480;       // bytes of a program's path and arguments

struct Stray {
    std::atomic<int> written; // set once text is whole
    char text[kText];
};
struct Page {
    std::atomic<unsigned> count; // every refused start, also those past kStrays
    Stray strays[kStrays];
};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

Page *g_page = nullptr;
unsigned g_reported = 0; // this process's reports, from the page's start
std::thread::id g_testThread;

using Execve = int (*)(const char *, char *const[], char *const[]);
using Execv = int (*)(const char *, char *const[]);
using Spawn = int (*)(pid_t *, const char *, const posix_spawn_file_actions_t *, const posix_spawnattr_t *,
                      char *const[], char *const[]);
using System = int (*)(const char *);
using Popen = FILE *(*)(const char *, const char *);

struct Real {
    Execve execve = nullptr, execvpe = nullptr;
    Execv execv = nullptr, execvp = nullptr;
    Spawn posix_spawn = nullptr, posix_spawnp = nullptr;
    System system = nullptr;
    Popen popen = nullptr;
} g_real;

// The C library's own function; looked up here only before the watch starts.
template <typename F> F real(F &slot, const char *name)
{
    if (!slot)
        slot = reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
    return slot;
}

void resolveAll()
{
    real(g_real.execve, "execve");
    real(g_real.execvpe, "execvpe");
    real(g_real.execv, "execv");
    real(g_real.execvp, "execvp");
    real(g_real.posix_spawn, "posix_spawn");
    real(g_real.posix_spawnp, "posix_spawnp");
    real(g_real.system, "system");
    real(g_real.popen, "popen");
}

// Writes a refused start down. Safe in the child of a fork: no allocation, no lock.
void record(const char *program, const char *const argv[])
{
    const unsigned n = g_page->count.fetch_add(1);
    if (n >= kStrays)
        return;
    Stray &s = g_page->strays[n];
    int at = 0;
    auto put = [&](const char *t) {
        for (; t && *t && at < kText - 1; ++t)
            s.text[at++] = *t;
    };
    put(program);
    for (int i = 1; argv && argv[i]; ++i) {
        put(" ");
        put(argv[i]);
    }
    s.text[at] = '\0';
    s.written.store(1, std::memory_order_release);
}

// Whether a start of `program` may run; a refused one is written down.
bool allowed(const char *program, const char *const argv[])
{
    if (!g_page || testenv::AvviiDelTest::attivo() || platform::startingProgram())
        return true;
    record(program, argv);
    return false;
}

bool allowedShell(const char *command)
{
    const char *const argv[] = {"sh", "-c", command, nullptr};
    return allowed("/bin/sh", argv);
}

// An exec of `program`: handed on to the C library's `exec` when allowed,
// else failed with EACCES, as an exec the system refused.
template <typename Exec, typename... Rest>
int execChecked(Exec exec, const char *program, char *const argv[], Rest... rest)
{
    if (!allowed(program, argv)) {
        errno = EACCES;
        return -1;
    }
    return exec(program, argv, rest...);
}

// Gives `exec` the arguments of execl and its kin (`first`, then `ap` up to
// its null pointer) as an array and, with `environment`, the environment that
// follows them (execle's).
template <typename Exec> int execList(const char *first, va_list ap, bool environment, Exec exec)
{
    constexpr int kListArgs = 1024;
    const char *argv[kListArgs];
    int n = 0;
    argv[n++] = first;
    while (argv[n - 1]) {
        if (n == kListArgs) {
            errno = E2BIG;
            return -1;
        }
        argv[n++] = va_arg(ap, const char *);
    }
    char *const *envp = environment ? va_arg(ap, char *const *) : nullptr;
    return exec(const_cast<char *const *>(argv), envp);
}

class AtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { testenv::reportStrayStarts(); }
};

} // namespace

// The test program's own definitions: see above.
extern "C" {

int execve(const char *path, char *const argv[], char *const envp[]) noexcept
{
    return execChecked(real(g_real.execve, "execve"), path, argv, envp);
}

int execvpe(const char *file, char *const argv[], char *const envp[]) noexcept
{
    return execChecked(real(g_real.execvpe, "execvpe"), file, argv, envp);
}

int execv(const char *path, char *const argv[]) noexcept
{
    return execChecked(real(g_real.execv, "execv"), path, argv);
}

int execvp(const char *file, char *const argv[]) noexcept
{
    return execChecked(real(g_real.execvp, "execvp"), file, argv);
}

int execl(const char *path, const char *arg, ...) noexcept
{
    va_list ap;
    va_start(ap, arg);
    const int r = execList(arg, ap, false, [&](char *const *argv, char *const *) { return execv(path, argv); });
    va_end(ap);
    return r;
}

int execlp(const char *file, const char *arg, ...) noexcept
{
    va_list ap;
    va_start(ap, arg);
    const int r = execList(arg, ap, false, [&](char *const *argv, char *const *) { return execvp(file, argv); });
    va_end(ap);
    return r;
}

int execle(const char *path, const char *arg, ...) noexcept
{
    va_list ap;
    va_start(ap, arg);
    const int r =
        execList(arg, ap, true, [&](char *const *argv, char *const *envp) { return execve(path, argv, envp); });
    va_end(ap);
    return r;
}

int posix_spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                const posix_spawnattr_t *attributes, char *const argv[], char *const envp[])
{
    if (!allowed(path, argv))
        return EACCES;
    return real(g_real.posix_spawn, "posix_spawn")(pid, path, actions, attributes, argv, envp);
}

int posix_spawnp(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                 const posix_spawnattr_t *attributes, char *const argv[], char *const envp[])
{
    if (!allowed(file, argv))
        return EACCES;
    return real(g_real.posix_spawnp, "posix_spawnp")(pid, file, actions, attributes, argv, envp);
}

int system(const char *command)
{
    if (command && !allowedShell(command)) {
        errno = EACCES;
        return -1;
    }
    return real(g_real.system, "system")(command);
}

FILE *popen(const char *command, const char *mode)
{
    if (command && !allowedShell(command)) {
        errno = EACCES;
        return nullptr;
    }
    return real(g_real.popen, "popen")(command, mode);
}

} // extern "C"

namespace testenv {

void watchProgramStarts()
{
    if (g_page)
        return;
    resolveAll();
    void *shared = ::mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("the watch over the programs started");
        std::abort();
    }
    g_page = new (shared) Page{};
    g_testThread = std::this_thread::get_id();
    ::testing::UnitTest::GetInstance()->listeners().Append(new AtTestEnd);
}

void reportStrayStarts()
{
    if (!g_page || g_page->count.load(std::memory_order_acquire) == g_reported ||
        std::this_thread::get_id() != g_testThread)
        return;
    const unsigned count = g_page->count.load(std::memory_order_acquire);
    for (; g_reported < count && g_reported < kStrays; ++g_reported) {
        const Stray &s = g_page->strays[g_reported];
        // A child that has just taken its place is writing it: a few
        // microseconds, unless it was killed in between.
        for (int i = 0; i < 1000 && !s.written.load(std::memory_order_acquire); ++i)
            ::usleep(1000);
        if (s.written.load(std::memory_order_acquire))
            ADD_FAILURE() << "program started past the platform layer (it was not run): " << s.text;
        else
            ADD_FAILURE() << "program started past the platform layer (it was not run; its name was never written)";
    }
    if (g_reported < count) {
        ADD_FAILURE() << count - g_reported << " more programs started past the platform layer (not run)";
        g_reported = count;
    }
}

} // namespace testenv
