#pragma once
// What an area registers for a key (an editor button, a main-menu button):
// one function per key, set by static registrars of the areas' own files
// before main() and looked up when the button is pressed.
#include <map>
#include <utility>

namespace platform {

template <class Key, class Function>
class Registry {
public:
    // Sets the function of a key, replacing an earlier one; an empty function
    // takes it away.
    void set(Key key, Function f)
    {
        if (f)
            m_functions[key] = std::move(f);
        else
            m_functions.erase(key);
    }
    // The function of a key (an empty one when none); a copy, so that running
    // it may register another.
    Function get(Key key) const
    {
        const auto it = m_functions.find(key);
        return it == m_functions.end() ? Function() : it->second;
    }

private:
    std::map<Key, Function> m_functions;
};

} // namespace platform
