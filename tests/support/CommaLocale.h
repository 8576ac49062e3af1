#pragma once
// Switches the process's LC_NUMERIC to a locale with a decimal comma (as an
// Italian desktop does) for as long as it lives, and back afterwards.
#include <clocale>
#include <string>

namespace testenv {

class CommaLocale {
public:
    CommaLocale() : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char *name : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                m_active = true;
                return;
            }
    }
    ~CommaLocale() { restore(); }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // False when the machine has no such locale.
    bool active() const { return m_active; }
    void restore()
    {
        if (m_active)
            std::setlocale(LC_NUMERIC, m_before.c_str());
        m_active = false;
    }

private:
    std::string m_before;
    bool m_active = false;
};

} // namespace testenv
