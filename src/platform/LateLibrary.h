#pragma once
// A shared library loaded the first time the program needs it rather than
// linked, so that the program starts without it and the libraries it brings.
// Its functions are resolved by name into pointers of the types its header
// declares (decltype(&::function)). The library stays loaded.
//
//     struct Foo { decltype(&::foo_open) foo_open; };
//     const Foo *foo()
//     {
//         return platform::lateFunctions<Foo>(QStringLiteral("libfoo.so.1"),
//             [](platform::LateLibrary &l, Foo &f) { l.resolve(f.foo_open, "foo_open"); });
//     }
#include <QLibrary>
#include <QString>

namespace platform {

class LateLibrary {
public:
    explicit LateLibrary(const QString &file);
    // `function` becomes the library's function of that name, or null (and
    // the library incomplete) when it is missing or the library is not loaded.
    template <class Function> void resolve(Function &function, const char *name)
    {
        function = m_complete ? reinterpret_cast<Function>(m_library.resolve(name)) : nullptr;
        m_complete = m_complete && function;
    }
    // Loaded, and every function asked for found.
    bool complete() const { return m_complete; }

private:
    QLibrary m_library;
    bool m_complete = false;
};

// The functions of `file` that `resolveAll(library, functions)` resolves:
// loaded on the first call, whichever thread makes it, and kept; null when the
// library cannot be loaded or lacks one of them.
template <class Functions, class ResolveAll>
const Functions *lateFunctions(const QString &file, ResolveAll resolveAll)
{
    static Functions functions{};
    static const bool complete = [&] {
        LateLibrary library(file);
        resolveAll(library, functions);
        return library.complete();
    }();
    return complete ? &functions : nullptr;
}

} // namespace platform
