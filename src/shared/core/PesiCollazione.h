#pragma once
// The ranks that order the search lists cheaply: what the Italian collation
// makes of each of the first 256 characters, learnt from the collation
// itself, so that most lines are compared on their ranks and the collation
// is asked only where the ranks cannot tell. For the sort's files only.
#include <QCollator>
#include <QString>
#include <string>
#include <string_view>

namespace shared::ordine {

// The program's one collation: Italian, without regard to case, numbers as
// text.
QCollator collazioneItaliana();

// What the collation makes of each character of the first 256, learnt from
// the collation itself: the rank of its primary weight among the printable
// ASCII characters (capitals and small letters share one), whether it also
// carries an accent, or 0 when the character takes the slow road (controls,
// ligatures, signs with no ASCII letter beneath them).
struct Pesi {
    quint8 rango[256] = {};
    bool accento[256] = {};
};

// A character's rank and accent in the table (0 for the slow road): a text's
// characters, or a code page's bytes in a table made for them (pesiAnsi).
inline quint8 rangoDi(char16_t c, const Pesi &t) { return c > 0xFF ? 0 : t.rango[c]; }
inline quint8 rangoDi(unsigned char c, const Pesi &t) { return t.rango[c]; }
inline bool accentoDi(char16_t c, const Pesi &t) { return c <= 0xFF && t.accento[c]; }
inline bool accentoDi(unsigned char c, const Pesi &t) { return t.accento[c]; }

// Appends the rank of each character of `testo` to `out`. 0 for a text of
// plain ranks, 1 when it has accents, 2 when a character takes the slow road
// (`out` unchanged).
template <class C>
quint8 aggiungiRanghi(std::basic_string_view<C> testo, const Pesi &t, std::string &out)
{
    const size_t da = out.size();
    quint8 tipo = 0;
    for (const C c : testo) {
        const quint8 r = rangoDi(c, t);
        if (r == 0) {
            out.resize(da);
            return 2;
        }
        out.push_back(char(r));
        if (accentoDi(c, t))
            tipo = 1;
    }
    return tipo;
}

inline std::u16string_view vistaDi(const QString &testo)
{
    return std::u16string_view(reinterpret_cast<const char16_t *>(testo.constData()), size_t(testo.size()));
}

inline quint8 aggiungiRanghi(const QString &testo, const Pesi &t, std::string &out)
{
    return aggiungiRanghi(vistaDi(testo), t, out);
}

// The table of the characters, and the same for the code page's bytes: each
// byte weighs as the character it stands for. Both are made once; every
// rank is 0 when the collation weighs signs otherwise than the ranks would
// (then every line takes the slow road).
const Pesi &pesi();
const Pesi &pesiAnsi();

} // namespace shared::ordine
