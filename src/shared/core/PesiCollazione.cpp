#include "shared/core/PesiCollazione.h"

#include "platform/core/Ansi.h"

#include <QLocale>
#include <algorithm>
#include <utility>
#include <vector>

namespace shared::ordine {

QCollator collazioneItaliana()
{
    QCollator coll{QLocale(QLocale::Italian, QLocale::Italy)};
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    coll.setNumericMode(false);
    return coll;
}

namespace {

// True when the ranks order a set of telling texts (signs inside words,
// figures, capitals, accents) exactly as the collation does.
bool ranghiFedeli(const Pesi &t, const QCollator &coll)
{
    static const char *const prove[] = {
        "D'Ugo", "Dante",  "dugo", "a-b",  "ab",   "a b",       "a.b",      "a,b",     "a/b",
        "a1",    "a",      "A",    "a_",   "_a",   "(Rec. 10)", "(Rec. 9)", "Rossi a", "rossi",
        "x-y z", "xy",     "#1",   "1#",   "&b",   "b&",        "0",        "9",       "z",
        "Z",     "o'",     "o",    "a+b",  "a=b",  "a@b",       "a;b",      "a:b",     "a\"b"};
    std::vector<QString> testi;
    for (const char *p : prove)
        testi.push_back(QString::fromLatin1(p));
    for (const QString &a : testi)
        for (const QString &b : testi) {
            std::string ra, rb;
            if (aggiungiRanghi(a, t, ra) == 2 || aggiungiRanghi(b, t, rb) == 2)
                return false;
            const int veloce = ra.compare(rb), vero = coll.compare(a, b);
            if ((veloce < 0) != (vero < 0) || (veloce > 0) != (vero > 0))
                return false;
        }
    return true;
}

} // namespace

const Pesi &pesi()
{
    static const Pesi p = [] {
        Pesi t;
        const QCollator coll = collazioneItaliana();
        std::vector<char16_t> ascii;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii.push_back(c);
        std::stable_sort(ascii.begin(), ascii.end(), [&](char16_t a, char16_t b) {
            return coll.compare(QString(QChar(a)), QString(QChar(b))) < 0;
        });
        quint8 rango = 0;
        for (size_t i = 0; i < ascii.size(); ++i) {
            if (i == 0 || coll.compare(QString(QChar(ascii[i - 1])), QString(QChar(ascii[i]))) != 0)
                ++rango;
            t.rango[ascii[i]] = rango;
        }
        // An accented letter weighs as its ASCII letter first; its accent
        // counts only between texts whose letters are all alike.
        // A letter that expands into two (a ligature, the sharp s) fails
        // the pairs below and takes the slow road.
        auto comeLaBase = [&](char16_t c, char16_t base) {
            const std::pair<char16_t, char16_t> coppie[] = {{u'a', u'b'}, {u'b', u'a'}, {u'y', u'z'}, {u'z', u'y'}};
            for (const auto &[x, y] : coppie)
                if ((coll.compare(QString(QChar(c)) + QChar(x), QString(QChar(base)) + QChar(y)) < 0) != (x < y))
                    return false;
            return coll.compare(QString(QChar(c)), QString(QChar(base))) > 0;
        };
        for (char16_t c = 0xC0; c <= 0xFF; ++c)
            for (char16_t base = u'a'; base <= u'z'; ++base)
                if (comeLaBase(c, base)) {
                    t.rango[c] = t.rango[base];
                    t.accento[c] = true;
                    break;
                }
        // The ranks hold only for a collation that weighs every sign where it
        // stands. One that passes over apostrophes or hyphens would order
        // "D'Ugo" and "Dante" otherwise: then every line takes the slow road.
        if (!ranghiFedeli(t, coll))
            t = Pesi();
        return t;
    }();
    return p;
}

const Pesi &pesiAnsi()
{
    static const Pesi p = [] {
        const Pesi &t = pesi();
        Pesi a;
        for (int b = 0; b < 256; ++b) {
            const char16_t c = platform::ansiChar(b).unicode();
            a.rango[b] = rangoDi(c, t);
            a.accento[b] = a.rango[b] != 0 && accentoDi(c, t);
        }
        return a;
    }();
    return p;
}

} // namespace shared::ordine
