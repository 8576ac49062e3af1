#pragma once
// What a routine that reads or writes a file came to: done, or failed with
// the system's error of the step that failed (an errno value: ENOSPC for a
// full disk, EROFS for a read-only one...). The error is taken from the
// failing call itself and handed up as a value, so that nothing done after
// the failure (a clean-up, a look at the folder) can change the cause a
// message names.
//
//   const storage::IoResult written = storage::replaceFile(path, bytes);
//   if (!written)
//       return tell(written.error());
//
// A result is never dropped unseen: the build refuses a call whose result
// nobody reads. A caller that has nothing to do with a failure says so, and
// why, through ignoreFailure().
//
// A failure that no failed step of the system's gave names no cause
// (error() 0) and says which of three it is: the system failed without
// saying why (noCause()), the user was already told of it (toldAlready()),
// or the routine was asked for what it cannot do (misused()): a caller need
// not tell one told already again.
#include <cerrno>

namespace storage {

class [[nodiscard]] IoResult {
public:
    // How it came out.
    enum class Kind {
        Done,
        SystemError, // a failed step of the system's, whose error error() gives
        NoCause,     // the system said nothing of why (a read that failed, errno 0)
        ToldAlready, // told where it was met (a pipe at a file's name), or told before
        Misused,     // asked for what it cannot do (no file named, a file not open)
    };

    // Done.
    IoResult() = default;
    // Failed with the system's error `error`; 0 (the system said nothing of
    // why) is noCause().
    static IoResult failed(int error) { return error != 0 ? IoResult(Kind::SystemError, error) : noCause(); }
    // Failed with the error that the system call which has just failed left.
    static IoResult failedNow() { return failed(errno); }
    static IoResult noCause() { return IoResult(Kind::NoCause, 0); }
    static IoResult toldAlready() { return IoResult(Kind::ToldAlready, 0); }
    static IoResult misused() { return IoResult(Kind::Misused, 0); }

    // True when done.
    explicit operator bool() const { return m_kind == Kind::Done; }
    Kind kind() const { return m_kind; }
    // The system's error of the failed step; 0 when done or when no failed
    // step of the system's gave one (the failure texts then keep their advice).
    int error() const { return m_error; }

private:
    IoResult(Kind kind, int error) : m_kind(kind), m_error(error) {}

    Kind m_kind = Kind::Done;
    int m_error = 0;
};

// Drops a result on purpose: for a write whose failure the caller can do
// nothing about and that loses nothing (the removal of a scratch file that a
// later clean-up takes again). Say beside each call why.
inline void ignoreFailure(const IoResult &) {}

} // namespace storage
