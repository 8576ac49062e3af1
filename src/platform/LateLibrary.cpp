#include "platform/LateLibrary.h"

namespace platform {

// QLibrary never unloads on destruction: the functions stay valid.
LateLibrary::LateLibrary(const QString &file) : m_library(file) { m_complete = m_library.load(); }

} // namespace platform
