#pragma once
// What a routine that reads or writes a file came to: done, or failed with
// the system's error of the step that failed (an errno value: ENOSPC for a
// full disk, EROFS for a read-only one...; 0 when the system said nothing of
// why). The error is taken from the failing call itself and handed up as a
// value, so that nothing done after the failure (a clean-up, a look at the
// folder) can change the cause a message names.
//
//   const storage::IoResult written = storage::replaceFile(path, bytes);
//   if (!written)
//       return tell(written.error());
#include <cerrno>

namespace storage {

class IoResult {
public:
    // Done.
    IoResult() = default;
    // Failed with the system's error `error` (0: none said why).
    static IoResult failed(int error)
    {
        IoResult r;
        r.m_done = false;
        r.m_error = error;
        return r;
    }
    // Failed with the error that the system call which has just failed left.
    static IoResult failedNow() { return failed(errno); }

    // True when done: a caller that only asks whether it was done reads it
    // as a bool.
    operator bool() const { return m_done; }
    // The system's error of the failed step; 0 when done or when none said why.
    int error() const { return m_error; }

private:
    bool m_done = true;
    int m_error = 0;
};

} // namespace storage
