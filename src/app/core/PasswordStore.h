#pragma once
// The access password exists on disk only in the password store, scrambled
// with itself as the key: a keyed shift of each character whose shifts come
// from the program's pseudo-random generator.
#include "storage/IoResult.h"

#include <QString>
#include <cstdint>

namespace app {

inline constexpr const char *kPasswordStoreFile = "unins000.dll";
// The first-access password in force after every installation.
inline constexpr const char *kFirstAccessPassword = "pralinoverdeba";

// The longest password a user can set.
inline constexpr int kLongestPassword = 255;

QString passwordStorePath();
// The stored (scrambled) value; empty when the file, section or key is
// missing, when the store is longer than any settings file (never read:
// platform::longest::kSettingsFile), which a store edited by hand never is,
// or when its text is none the program reads (saved in Unicode: see
// platform/core/Profile.h).
QString readPasswordStore();
// Writes the scrambled value: done, or the system's error of the step that
// failed (see platform::writeSetting()).
storage::IoResult writePasswordStore(const QString &scrambled);

std::int32_t CalcolaSeme(const QString &key);
QString CodificaPassword(const QString &key, const QString &text);
QString DecodificaPassword(const QString &key, const QString &text);

// The form a typed password takes before it is checked or stored: trimmed of
// blanks at both ends, upper case.
QString preparePassword(const QString &typed);

// Checks a new password as typed. Returns an empty text when it can be stored,
// otherwise the message that refuses it.
QString newPasswordProblem(const QString &typed);

// The installation step: writes the store holding the first-access password
// into a program folder that has none, or whose store holds no password (an
// empty file, or no key). A store that holds a password is never touched,
// nor one that cannot be read, is longer than any settings file, or whose
// text the program cannot read (platform::profileUnusable() says why).
// Failed, with the system's error, when the store could not be read (EFBIG:
// that long) or written; as told already (IoResult::toldAlready()) when its
// text is none the program reads.
storage::IoResult installFirstAccessStore(const QString &folder);

} // namespace app
