#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "storage/Fields.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

void aggiungiCampo(QString &riga, const storage::RecordView &record, int n)
{
    const QByteArrayView b = storage::trimBlanks(record.fieldBytes(n));
    const qsizetype at = riga.size();
    riga.resize(at + b.size());
    platform::fromAnsi(b, reinterpret_cast<char16_t *>(riga.data() + at));
}

void aggiungiNumero(QString &riga, qint64 n)
{
    riga += QLatin1String("  (Rec. ");
    char digits[24];
    int len = 0;
    do {
        digits[len++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (len > 0)
        riga += QLatin1Char(digits[--len]);
    riga += u')';
}

QString didascaliaCriterio(const QString &parola, const QString &testoCasella)
{
    const QString k = testoCasella.trimmed();
    if (k.size() <= 18)
        return parola + k;
    // The first 18 characters as typed, then trimmed.
    return parola + testoCasella.left(18).trimmed() + QStringLiteral("...");
}

QString testoLetturaFallita()
{
    return QStringLiteral("Impossibile leggere il file di archivio.\r\n\r\n"
                          "Accertarsi che il file esista e non sia protetto dalla lettura.");
}

QString testoConteggio(qsizetype n) { return QString::number(n) + QStringLiteral("  RECORD TROVATI"); }

namespace {

QCollator collazioneItaliana()
{
    QCollator coll{QLocale(QLocale::Italian, QLocale::Italy)};
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    coll.setNumericMode(false);
    return coll;
}

// What the collation makes of each character of the first 256, learnt from
// the collation itself: the rank of its primary weight among the printable
// ASCII characters (capitals and small letters share one), whether it also
// carries an accent, or 0 when the character takes the slow road (controls,
// ligatures, signs with no ASCII letter beneath them).
struct Pesi {
    quint8 rango[256] = {};
    bool accento[256] = {};
};

// Appends each character's rank to `out`. 0 for a text of plain ranks, 1 when
// it has accents, 2 when a character takes the slow road (`out` unchanged).
quint8 aggiungiRanghi(const QString &testo, const Pesi &t, std::string &out)
{
    const size_t da = out.size();
    quint8 tipo = 0;
    for (const QChar ch : testo) {
        const char16_t c = ch.unicode();
        if (c > 0xFF || t.rango[c] == 0) {
            out.resize(da);
            return 2;
        }
        out.push_back(char(t.rango[c]));
        if (t.accento[c])
            tipo = 1;
    }
    return tipo;
}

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

} // namespace

void ordinaRighe(QStringList &righe)
{
    // Most lines are written with ASCII letters, figures, signs and the
    // accented vowels: for those the order is decided by their letters'
    // ranks, byte by byte, and the collation itself is asked only between
    // lines whose letters are alike but for accents, or that hold other
    // characters. The outcome is the collation's order, only cheaper.
    const Pesi &t = pesi();
    const size_t n = size_t(righe.size());
    std::string ranghi;
    std::vector<size_t> inizio(n + 1);
    std::vector<quint8> tipo(n); // 0 plain, 1 with accents, 2 slow road
    for (size_t i = 0; i < n; ++i) {
        inizio[i] = ranghi.size();
        tipo[i] = aggiungiRanghi(righe.at(qsizetype(i)), t, ranghi);
    }
    inizio[n] = ranghi.size();

    std::optional<QCollator> coll;
    std::vector<std::optional<QCollatorSortKey>> chiavi(n);
    auto chiave = [&](size_t i) -> const QCollatorSortKey & {
        if (!chiavi[i]) {
            if (!coll)
                coll = collazioneItaliana();
            chiavi[i] = coll->sortKey(righe.at(qsizetype(i)));
        }
        return *chiavi[i];
    };
    auto vista = [&](size_t i) {
        return std::string_view(ranghi).substr(inizio[i], tipo[i] == 2 ? 0 : inizio[i + 1] - inizio[i]);
    };
    auto prima = [&](int a, int b) {
        const size_t x = size_t(a), y = size_t(b);
        if (tipo[x] != 2 && tipo[y] != 2) {
            if (const int c = vista(x).compare(vista(y)))
                return c < 0;
            if (tipo[x] == 0 && tipo[y] == 0)
                return false;
        }
        return chiave(x).compare(chiave(y)) < 0;
    };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), prima);
    QStringList sorted;
    sorted.reserve(righe.size());
    for (int i : order)
        sorted.append(righe.at(i));
    righe = std::move(sorted);
}

int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio)
{
    if (inizio.isEmpty())
        return -1;
    for (int i = 0; i < righe.size(); ++i)
        if (righe.at(i).startsWith(inizio, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace shared
