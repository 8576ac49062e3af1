#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "storage/Fields.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared {

QString testoRiga(const std::function<void(QByteArray &)> &costruisci)
{
    thread_local QByteArray riga;
    riga.resize(0);
    costruisci(riga);
    return platform::fromAnsi(riga);
}

namespace {

constexpr char kTagNumero[] = "  (Rec. "; // then the figures and ")"
constexpr qsizetype kLungoTag = sizeof kTagNumero - 1;

// The count of figures of x.
int cifreDi(quint64 x)
{
    int cifre = 1;
    for (; x >= 100; x /= 100)
        cifre += 2;
    return cifre + (x >= 10);
}

// The figures of x, `cifre` of them (cifreDi), written from p on, two at a
// time from the last.
void scriviCifre(char *p, quint64 x, int cifre)
{
    static constexpr char kCoppie[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                      "8081828384858687888990919293949596979899";
    p += cifre;
    while (x >= 100) {
        p -= 2;
        std::memcpy(p, kCoppie + 2 * (x % 100), 2);
        x /= 100;
    }
    if (x >= 10)
        std::memcpy(p - 2, kCoppie + 2 * x, 2);
    else
        p[-1] = char('0' + x);
}

} // namespace

void ScritturaRiga::numero(qint64 n)
{
    // Written where the line goes: a copy from a buffer just written would
    // wait for the processor to pass the bytes from its stores to its loads.
    const quint64 x = quint64(std::max<qint64>(n, 0));
    const int cifre = cifreDi(x);
    const qsizetype lungo = kLungoTag + cifre + 1;
    if (lungo > m_fine - m_at)
        cresci(lungo);
    std::memcpy(m_at, kTagNumero, kLungoTag);
    scriviCifre(m_at + kLungoTag, x, cifre);
    m_at[kLungoTag + cifre] = ')';
    m_at += lungo;
}

void ScritturaRiga::cifre(qint64 n)
{
    const quint64 x = quint64(std::max<qint64>(n, 0));
    const int quante = cifreDi(x);
    if (quante > m_fine - m_at)
        cresci(quante);
    scriviCifre(m_at, x, quante);
    m_at += quante;
}

void ScritturaRiga::prendiSpazio(qsizetype almeno)
{
    QByteArray::DataPointer &d = m_riga.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= almeno) {
        // Twice the room, as the buffer's own growth would make it.
        m_riga.reserve(std::max(2 * m_riga.capacity(), m_riga.size() + almeno + 64));
        if (d.freeSpaceAtEnd() <= almeno) {
            // Room kept before the bytes does not count: a new buffer.
            QByteArray nuovo;
            nuovo.reserve(m_riga.size() + almeno + 64);
            nuovo.append(m_riga);
            m_riga.swap(nuovo);
        }
    }
    m_at = d.data() + d.size;
    m_fine = m_at + d.freeSpaceAtEnd() - 1;
}

void ScritturaRiga::cresci(qsizetype almeno)
{
    chiudi();
    prendiSpazio(almeno);
}

void ScritturaRiga::chiudi()
{
    QByteArray::DataPointer &d = m_riga.data_ptr();
    d.size = m_at - d.data();
    *m_at = '\0';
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

std::u16string_view vistaDi(const QString &testo)
{
    return std::u16string_view(reinterpret_cast<const char16_t *>(testo.constData()), size_t(testo.size()));
}

quint8 aggiungiRanghi(const QString &testo, const Pesi &t, std::string &out)
{
    return aggiungiRanghi(vistaDi(testo), t, out);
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

// The same table for the code page's bytes: each byte weighs as the
// character it stands for.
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

} // namespace

namespace {

// The lines a sort orders, as texts: line i's characters, the table of
// their ranks, and line i as text.
struct LineeTesto {
    const QStringList &righe;
    const Pesi &pesi = shared::pesi();
    qsizetype size() const { return righe.size(); }
    std::u16string_view linea(int i) const { return vistaDi(righe.at(i)); }
    QString testo(int i) const { return righe.at(i); }
};

// The lines a sort orders, as the code page's bytes of one block.
struct LineeAnsi {
    const RigheRicerca &righe;
    const Pesi &pesi = pesiAnsi();
    qsizetype size() const { return righe.size(); }
    std::basic_string_view<unsigned char> linea(int i) const
    {
        const QByteArrayView b = righe.inFileOrder(i);
        return {reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size())};
    }
    QString testo(int i) const { return platform::fromAnsi(righe.inFileOrder(i)); }
};

// What a character adds to its line's kind: 0 plain, 1 an accent, 2 the
// slow road.
template <class C>
inline unsigned segnoDi(C c, const Pesi &t)
{
    return rangoDi(c, t) == 0 ? 2u : unsigned(accentoDi(c, t));
}

// 0 for a line of plain ranks, 1 when it has accents, 2 when a character
// takes the slow road.
quint8 tipoLinea(const LineeTesto &righe, int i)
{
    const auto l = righe.linea(i);
    // Printable ASCII has ranks and no accents: look closer only at a line
    // with another character.
    bool altri = false;
    for (const auto c : l)
        altri |= unsigned(c) - 0x20u > 0x5Eu;
    if (!altri)
        return 0;
    unsigned segni = 0;
    for (const auto c : l)
        segni |= segnoDi(c, righe.pesi);
    return (segni & 2) ? 2 : quint8(segni);
}

// True when one of the eight bytes lies outside printable ASCII (32 to
// 126): each test below tells exactly whether some byte fails it, though
// not which one.
inline bool fuoriAscii(quint64 w)
{
    constexpr quint64 k01 = 0x0101010101010101ULL, k80 = 0x8080808080808080ULL;
    const quint64 sotto = (w - 0x20 * k01) & ~w & k80; // some byte below 32
    const quint64 sopra = ((w + k01) | w) & k80;       // some byte above 126
    return (sotto | sopra) != 0;
}

// What the characters of n bytes of the code page add up to (segnoDi's
// bits), eight at a time: only the words with a byte outside printable
// ASCII are looked at a byte at a time.
unsigned segniAnsi(const unsigned char *p, size_t n, const Pesi &t)
{
    unsigned segni = 0;
    size_t k = 0;
#if defined(__SSE2__)
    // Sixteen at a time where the processor compares bytes in one step;
    // compared as signed, the bytes above 127 are below 32. Only the bytes
    // found outside are looked up, one bit of the mask each.
    const __m128i primo = _mm_set1_epi8(0x20), ultimo = _mm_set1_epi8(0x7E);
    const auto fuori = [&](const unsigned char *at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(v, primo), _mm_cmpgt_epi8(v, ultimo))));
    };
    for (; k + 16 <= n; k += 16)
        for (unsigned f = fuori(p + k); f != 0; f &= f - 1)
            segni |= segnoDi(p[k + size_t(std::countr_zero(f))], t);
    // The rest of at least 16 bytes: their last 16, less the bytes already
    // looked at.
    if (k < n && n >= 16) {
        const unsigned gia = 16u - unsigned(n - k);
        for (unsigned f = fuori(p + n - 16) >> gia; f != 0; f &= f - 1)
            segni |= segnoDi(p[k + size_t(std::countr_zero(f))], t);
        k = n;
    }
#endif
    for (; k + 8 <= n; k += 8) {
        quint64 w;
        std::memcpy(&w, p + k, 8);
        if (fuoriAscii(w))
            for (size_t j = k; j < k + 8; ++j)
                segni |= segnoDi(p[j], t);
    }
    for (; k < n; ++k)
        segni |= segnoDi(p[k], t);
    return segni;
}

quint8 tipoLinea(const LineeAnsi &righe, int i)
{
    const auto l = righe.linea(i);
    const unsigned segni = segniAnsi(l.data(), l.size(), righe.pesi);
    return (segni & 2) ? 2 : quint8(segni);
}

// Whether a line holds a character that takes the slow road: the lines of
// the code page's bytes lie one after another in one block, looked at in
// one go.
bool stradaLenta(const LineeTesto &righe)
{
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (tipoLinea(righe, int(i)) == 2)
            return true;
    return false;
}

bool stradaLenta(const LineeAnsi &righe)
{
    if (righe.size() == 0)
        return false;
    const unsigned char *inizio = righe.linea(0).data();
    const auto ultima = righe.linea(int(righe.size() - 1));
    return (segniAnsi(inizio, size_t(ultima.data() + ultima.size() - inizio), righe.pesi) & 2) != 0;
}

// The collation's sort key of line i, made the first time it is asked for.
template <class Linee>
class ChiaviCollazione {
public:
    explicit ChiaviCollazione(const Linee &righe) : m_righe(righe), m_chiavi(size_t(righe.size())) {}
    const QCollatorSortKey &operator()(int i)
    {
        if (!m_chiavi[size_t(i)]) {
            if (!m_coll)
                m_coll = collazioneItaliana();
            m_chiavi[size_t(i)] = m_coll->sortKey(m_righe.testo(i));
        }
        return *m_chiavi[size_t(i)];
    }

private:
    const Linee &m_righe;
    std::optional<QCollator> m_coll;
    std::vector<std::optional<QCollatorSortKey>> m_chiavi;
};

// Orders the lines da[0..a-da) as the collation does, keeping the order of
// lines it holds equal. Lines of plain ranks are compared on their ranks;
// the collation is asked only between lines whose ranks are alike but that
// carry accents, or that hold characters off the ranks.
template <class Linee>
void ordinaIndici(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a)
{
    const size_t n = size_t(a - da);
    std::string ranghi;
    std::vector<size_t> inizio(n + 1);
    std::vector<quint8> tipo(n); // 0 plain, 1 with accents, 2 slow road
    for (size_t k = 0; k < n; ++k) {
        inizio[k] = ranghi.size();
        tipo[k] = aggiungiRanghi(righe.linea(da[k]), t, ranghi);
    }
    inizio[n] = ranghi.size();
    auto vista = [&](size_t k) {
        return std::string_view(ranghi).substr(inizio[k], tipo[k] == 2 ? 0 : inizio[k + 1] - inizio[k]);
    };
    // Sorted are the places in [da, a); their lines are da[place].
    std::vector<int> posti(n);
    std::iota(posti.begin(), posti.end(), 0);
    std::stable_sort(posti.begin(), posti.end(), [&](int pa, int pb) {
        const size_t x = size_t(pa), y = size_t(pb);
        if (tipo[x] != 2 && tipo[y] != 2) {
            if (const int c = vista(x).compare(vista(y)))
                return c < 0;
            if (tipo[x] == 0 && tipo[y] == 0)
                return false;
        }
        return chiave(da[x]).compare(chiave(da[y])) < 0;
    });
    std::vector<int> righeOrdinate(n);
    for (size_t k = 0; k < n; ++k)
        righeOrdinate[k] = da[posti[k]];
    std::copy(righeOrdinate.begin(), righeOrdinate.end(), da);
}

// Sixteen of a line's ranks, big-endian in two words (0 past its end), so
// that comparing the words compares those ranks; and its line.
struct Prefisso {
    quint64 alto = 0, basso = 0;
    int riga = 0;
    quint32 lunghezza = 0; // the line's, in characters
    quint8 byte(int k) const { return quint8((k < 8 ? alto : basso) >> (56 - 8 * (k % 8))); }
    bool operator==(const Prefisso &o) const { return alto == o.alto && basso == o.basso; }
};

constexpr qsizetype kRanghiPrefisso = 16;

// The ranks of line i's characters from `da` on, 16 of them at most.
template <class Linee>
inline Prefisso prefisso(const Linee &righe, int i, qsizetype da, const Pesi &t)
{
    Prefisso p;
    p.riga = i;
    const auto l = righe.linea(i);
    p.lunghezza = quint32(l.size());
    const qsizetype quanti = std::clamp(qsizetype(l.size()) - da, qsizetype(0), kRanghiPrefisso);
    const auto *c = l.data() + da;
    const qsizetype primi = std::min<qsizetype>(quanti, 8);
    for (qsizetype k = 0; k < primi; ++k)
        p.alto |= quint64(rangoDi(c[k], t)) << (56 - 8 * k);
    for (qsizetype k = 8; k < quanti; ++k)
        p.basso |= quint64(rangoDi(c[k], t)) << (56 - 8 * (k - 8));
    return p;
}

// The least and the greatest rank each of the 16 places of the prefixes
// takes: a place where they differ is one where the lines differ.
struct Ampiezza {
    quint8 minimo[kRanghiPrefisso], massimo[kRanghiPrefisso];
    bool varia(int k) const { return minimo[k] != massimo[k]; }
};

Ampiezza ampiezza(const std::vector<Prefisso> &v)
{
    Ampiezza a;
#if defined(__SSE2__)
    // The two words of a prefix side by side in one register, each of its
    // bytes one place (in the words' byte order): the processor takes the
    // least and the greatest of sixteen bytes in one step each.
    __m128i minimo = _mm_set1_epi8(char(0xFF)), massimo = _mm_setzero_si128();
    for (const Prefisso &p : v) {
        const __m128i x = _mm_set_epi64x(qint64(p.basso), qint64(p.alto));
        minimo = _mm_min_epu8(minimo, x);
        massimo = _mm_max_epu8(massimo, x);
    }
    quint64 m[2], M[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(m), minimo);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(M), massimo);
    for (int k = 0; k < kRanghiPrefisso; ++k) {
        a.minimo[k] = quint8(m[k / 8] >> (56 - 8 * (k % 8)));
        a.massimo[k] = quint8(M[k / 8] >> (56 - 8 * (k % 8)));
    }
#else
    std::fill(std::begin(a.minimo), std::end(a.minimo), quint8(0xFF));
    std::fill(std::begin(a.massimo), std::end(a.massimo), quint8(0));
    for (const Prefisso &p : v)
        for (int k = 0; k < kRanghiPrefisso; ++k) {
            a.minimo[k] = std::min(a.minimo[k], p.byte(k));
            a.massimo[k] = std::max(a.massimo[k], p.byte(k));
        }
#endif
    return a;
}

// Sorts the prefixes on a number of `bit` bits each gives (numero),
// keeping the order of equal ones.
template <class Numero>
void ordinaSulNumero(std::vector<Prefisso> &v, std::vector<Prefisso> &altro, const Numero &numero, int bit)
{
    const size_t n = v.size();
    constexpr int kBitUnPasso = 16;
    constexpr int kBit = 11;
    // A few prefixes (a group of one company's invoices, a few dozen lines)
    // are sorted on their numbers, each with its place: counting would go
    // over every value a number can take, many more than there are lines.
    const size_t valori = bit <= kBitUnPasso ? size_t(1) << bit : size_t((bit + kBit - 1) / kBit) << kBit;
    if (2 * n * size_t(std::bit_width(n)) < valori) {
        std::unique_ptr<quint64[]> voci(new quint64[n]);
        for (size_t k = 0; k < n; ++k)
            voci[k] = quint64(numero(v[k])) << 32 | k;
        std::sort(voci.get(), voci.get() + n);
        altro.resize(n);
        for (size_t k = 0; k < n; ++k)
            altro[k] = v[size_t(quint32(voci[k]))];
        v.swap(altro);
        return;
    }
    // Up to 16 bits, one counting pass on the whole number moves the
    // prefixes straight to their places.
    if (bit <= kBitUnPasso) {
        std::vector<quint32> conta(size_t(1) << bit, 0);
        std::unique_ptr<quint32[]> numeri(new quint32[n]);
        for (size_t k = 0; k < n; ++k)
            ++conta[numeri[k] = numero(v[k])];
        quint32 somma = 0;
        for (quint32 &x : conta)
            somma += std::exchange(x, somma);
        altro.resize(n);
        for (size_t k = 0; k < n; ++k)
            altro[conta[numeri[k]]++] = v[k];
        v.swap(altro);
        return;
    }
    constexpr quint32 kCesti = 1u << kBit;
    const int passi = (bit + kBit - 1) / kBit;
    struct Voce {
        quint32 numero, posto;
    };
    // Filled before they are read: no zeroes written first.
    std::unique_ptr<Voce[]> voci(new Voce[n]), altre(new Voce[n]);
    std::array<quint32, kCesti> conta[3];
    for (int d = 0; d < passi; ++d)
        conta[d].fill(0);
    for (size_t k = 0; k < n; ++k) {
        const quint32 x = numero(v[k]);
        voci[k] = {x, quint32(k)};
        for (int d = 0; d < passi; ++d)
            ++conta[d][(x >> (kBit * d)) & (kCesti - 1)];
    }
    for (int d = 0; d < passi; ++d) {
        quint32 somma = 0;
        for (quint32 &x : conta[d])
            somma += std::exchange(x, somma);
        for (size_t k = 0; k < n; ++k) {
            const Voce &x = voci[k];
            altre[conta[d][(x.numero >> (kBit * d)) & (kCesti - 1)]++] = x;
        }
        voci.swap(altre);
    }
    altro.resize(n);
    for (size_t k = 0; k < n; ++k)
        altro[k] = v[voci[k].posto];
    v.swap(altro);
}

void ordinaPrefissi(std::vector<Prefisso> &v, std::vector<Prefisso> &altro);

// Sorts the prefixes on one number a line made of the first differing
// places `diversi` whose ranks, each less the least it takes, fit in 32 bits
// (each the figure of a base as wide as its ranks' span). When more places
// differ than the number holds, the prefixes alike in the number's places
// are then ordered on the places left.
void ordinaPerNumero(std::vector<Prefisso> &v, std::vector<Prefisso> &altro, const Ampiezza &a,
                     const int *diversi, int quanti)
{
    const size_t n = v.size();
    int usati = 0;
    quint64 totale = 1;
    for (; usati < quanti; ++usati) {
        const quint64 ampio = quint64(a.massimo[diversi[usati]] - a.minimo[diversi[usati]]) + 1;
        if (totale * ampio > (quint64(1) << 32))
            break;
        totale *= ampio;
    }
    quint32 peso[kRanghiPrefisso];
    quint64 prodotto = 1;
    for (int j = usati - 1; j >= 0; --j) {
        peso[j] = quint32(prodotto);
        prodotto *= quint64(a.massimo[diversi[j]] - a.minimo[diversi[j]]) + 1;
    }
    const auto numero = [&](const Prefisso &p) {
        quint32 x = 0;
        for (int j = 0; j < usati; ++j)
            x += quint32(p.byte(diversi[j]) - a.minimo[diversi[j]]) * peso[j];
        return x;
    };
    ordinaSulNumero(v, altro, numero, std::bit_width(totale - 1));
    if (usati == quanti)
        return;
    // The places the number holds, as a mask of the prefix's two words.
    quint64 mascheraAlto = 0, mascheraBasso = 0;
    for (int j = 0; j < usati; ++j) {
        const int k = diversi[j];
        (k < 8 ? mascheraAlto : mascheraBasso) |= quint64(0xFF) << (56 - 8 * (k % 8));
    }
    const auto minore = [](const Prefisso &x, const Prefisso &y) {
        return x.alto != y.alto ? x.alto < y.alto : x.basso < y.basso;
    };
    // A few alike are put in place one by one; more (a common surname's
    // lines, a thousand in a list of 100,000) are sorted again on the places
    // in which they still differ, each within its own narrower span, so the
    // cost a line stays the same however long the list.
    constexpr size_t kPochi = 32;
    std::vector<Prefisso> gruppo, altroGruppo;
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && ((v[j].alto ^ v[i].alto) & mascheraAlto) == 0 &&
               ((v[j].basso ^ v[i].basso) & mascheraBasso) == 0)
            ++j;
        if (j - i >= kPochi) {
            gruppo.assign(v.begin() + qsizetype(i), v.begin() + qsizetype(j));
            ordinaPrefissi(gruppo, altroGruppo);
            std::copy(gruppo.begin(), gruppo.end(), v.begin() + qsizetype(i));
        } else {
            for (size_t k = i + 1; k < j; ++k) {
                const Prefisso p = v[k];
                size_t at = k;
                for (; at > i && minore(p, v[at - 1]); --at)
                    v[at] = v[at - 1];
                v[at] = p;
            }
        }
        i = j;
    }
}

// Sorts by the prefixes, keeping the order of equal ones: on the places in
// which the lines differ (ordinaPerNumero).
void ordinaPrefissi(std::vector<Prefisso> &v, std::vector<Prefisso> &altro)
{
    if (v.empty())
        return;
    const Ampiezza a = ampiezza(v);
    int diversi[kRanghiPrefisso];
    int quanti = 0;
    for (int k = 0; k < kRanghiPrefisso; ++k)
        if (a.varia(k))
            diversi[quanti++] = k;
    if (quanti > 0)
        ordinaPerNumero(v, altro, a, diversi, quanti);
}

// How many of the places after `da` two lines have alike, byte for byte
// (or character for character), `fino` at most; both hold that many.
inline qsizetype uguali(const unsigned char *x, const unsigned char *y, qsizetype fino)
{
    qsizetype k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= fino; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(x + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(y + k));
        const unsigned diversi = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFu;
        if (diversi != 0)
            return k + std::countr_zero(diversi);
    }
#endif
    while (k < fino && x[k] == y[k])
        ++k;
    return k;
}

inline qsizetype uguali(const char16_t *x, const char16_t *y, qsizetype fino)
{
    qsizetype k = 0;
    while (k < fino && x[k] == y[k])
        ++k;
    return k;
}

// The order of two lines of plain ranks or accents on their ranks alone,
// alike in their first `fatti`: below 0 when x comes first, 0 when their
// ranks are alike to their ends. Where their bytes differ their ranks are
// compared, so the places they hold alike (a repeat customer's "Surname
// Name - Fatt. n. ") are passed over sixteen at a time, and no rank is
// written anywhere.
template <class C>
int confrontaRanghi(std::basic_string_view<C> x, std::basic_string_view<C> y, qsizetype fatti, const Pesi &t)
{
    const qsizetype fine = qsizetype(std::min(x.size(), y.size()));
    for (qsizetype k = std::min(fatti, fine);; ++k) {
        k += uguali(x.data() + k, y.data() + k, fine - k);
        if (k == fine)
            return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
        const quint8 rx = rangoDi(x[size_t(k)], t), ry = rangoDi(y[size_t(k)], t);
        if (rx != ry)
            return rx < ry ? -1 : 1;
    }
}

// Orders a small group of lines da[0..a-da) of plain ranks or accents, alike
// in their first `fatti` ranks, as ordinaIndici does, by inserting each in
// its place: no memory asked for, and each pair compared from the first
// place where their bytes differ. Lines alike in their ranks to their ends
// are ordered by the collation when one carries an accent, else kept in
// their order.
template <class Linee>
void ordinaGruppoPiccolo(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                         qsizetype fatti)
{
    const auto prima = [&](int x, int y) {
        if (const int c = confrontaRanghi(righe.linea(x), righe.linea(y), fatti, t))
            return c < 0;
        if (tipoLinea(righe, x) == 0 && tipoLinea(righe, y) == 0)
            return false;
        return chiave(x).compare(chiave(y)) < 0;
    };
    for (int *i = da + 1; i < a; ++i) {
        const int riga = *i;
        int *j = i;
        for (; j > da && prima(riga, j[-1]); --j)
            *j = j[-1];
        *j = riga;
    }
}

// How many places from `fatti` on every line of da[0..a-da) holds alike,
// byte for byte: those places weigh alike in every line, and a sort on the
// ranks may begin after them (a list by supplier: the suppliers' common
// beginning, 16 places of a prefix and more, is passed over at once).
template <class Linee>
qsizetype parteComune(const Linee &righe, const int *da, const int *a, qsizetype fatti)
{
    const auto primo = righe.linea(*da);
    qsizetype comune = qsizetype(primo.size()) - fatti;
    for (const int *i = da + 1; i < a && comune > 0; ++i) {
        const auto l = righe.linea(*i);
        comune = uguali(primo.data() + fatti, l.data() + fatti,
                        std::min(comune, qsizetype(l.size()) - fatti));
    }
    return std::max<qsizetype>(comune, 0);
}

template <class Linee>
void ordinaPerRanghi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                     qsizetype fatti);

// Orders each group of lines alike in their prefixes: v[k] is the prefix of
// line da[k], of the 16 ranks after the first `fatti`, and v is in order.
template <class Linee>
void ordinaGruppi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave,
                  const std::vector<Prefisso> &v, int *da, qsizetype fatti)
{
    const size_t n = v.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        bool oltre = qsizetype(v[i].lunghezza) > fatti + kRanghiPrefisso;
        for (; j < n && v[j] == v[i]; ++j)
            oltre |= qsizetype(v[j].lunghezza) > fatti + kRanghiPrefisso;
        // Lines alike to their ends in their ranks are ordered by the
        // collation only when one of them carries an accent.
        const auto accenti = [&] {
            return std::any_of(da + i, da + j, [&](int r) { return tipoLinea(righe, r) != 0; });
        };
        if (j - i > 1 && oltre)
            ordinaPerRanghi(righe, t, chiave, da + i, da + j, fatti + kRanghiPrefisso);
        else if (j - i > 1 && accenti())
            ordinaIndici(righe, t, chiave, da + i, da + j);
        i = j;
    }
}

// Orders the lines da[0..a-da), all of plain ranks or accents, alike in
// their first `fatti` ranks: past the places they all hold alike, on the
// next 16 (a counting sort), then each
// group alike that far on the ranks after them, the same way; a group of
// lines alike to their ends in their ranks, or a small one, is ordered by
// comparing (ordinaGruppoPiccolo, ordinaIndici).
template <class Linee>
void ordinaPerRanghi(const Linee &righe, const Pesi &t, ChiaviCollazione<Linee> &chiave, int *da, int *a,
                     qsizetype fatti)
{
    // Below this many lines, comparing whole lines costs less than a round
    // on the next 16 ranks (a group of the invoices of one company, alike
    // for 30 places and more, is 40 to 60 lines).
    constexpr size_t kGruppoPiccolo = 16;
    const size_t n = size_t(a - da);
    if (n < kGruppoPiccolo) {
        ordinaGruppoPiccolo(righe, t, chiave, da, a, fatti);
        return;
    }
    fatti += parteComune(righe, da, a, fatti);
    std::vector<Prefisso> v, altro;
    v.reserve(n);
    for (size_t k = 0; k < n; ++k)
        v.push_back(prefisso(righe, da[k], fatti, t));
    ordinaPrefissi(v, altro);
    for (size_t k = 0; k < n; ++k)
        da[k] = v[k].riga;
    ordinaGruppi(righe, t, chiave, v, da, fatti);
}

// The list order of the lines: their indexes, first line first.
template <class Linee>
std::vector<int> ordineLista(const Linee &righe)
{
    // Most lines are written with ASCII letters, figures, signs and the
    // accented vowels: for those the order is decided by their letters'
    // ranks, 16 at a time by a counting sort (as long as the list), and the
    // collation itself is asked only between lines whose letters are alike
    // but for accents. When a line holds other characters, every line takes
    // the comparing sort, the collation asked for that line's pairs. The
    // outcome is the collation's order, only cheaper.
    const Pesi &t = righe.pesi;
    const size_t n = size_t(righe.size());
    const bool lenta = stradaLenta(righe);
    std::vector<int> ordine(n);
    std::iota(ordine.begin(), ordine.end(), 0);
    ChiaviCollazione<Linee> chiave(righe);
    if (lenta)
        ordinaIndici(righe, t, chiave, ordine.data(), ordine.data() + n);
    else
        ordinaPerRanghi(righe, t, chiave, ordine.data(), ordine.data() + n, 0);
    return ordine;
}

} // namespace

void ordinaRighe(QStringList &righe)
{
    const std::vector<int> ordine = ordineLista(LineeTesto{righe});
    QStringList sorted;
    sorted.reserve(righe.size());
    for (int i : ordine)
        sorted.append(righe.at(i));
    righe = std::move(sorted);
}

// ------------------------------------------------------------ RigheRicerca

RigheRicerca RigheRicerca::daTesti(QStringList righe)
{
    RigheRicerca r;
    r.m_testi = std::move(righe);
    r.m_inTesti = true;
    return r;
}

qsizetype RigheRicerca::size() const { return m_inTesti ? m_testi.size() : qsizetype(m_fini.size()); }

QByteArrayView RigheRicerca::inFileOrder(qsizetype i) const
{
    const quint32 da = i == 0 ? 0 : m_fini[size_t(i - 1)];
    return QByteArrayView(m_byte.constData() + da, m_fini[size_t(i)] - da);
}

QString RigheRicerca::riga(qsizetype i) const
{
    if (m_inTesti)
        return m_testi.at(i);
    return platform::fromAnsi(inFileOrder(m_ordine.empty() ? i : m_ordine[size_t(i)]));
}

QStringList RigheRicerca::testi() const
{
    if (m_inTesti)
        return m_testi;
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(riga(i));
    return out;
}

void RigheRicerca::chiudiRiga() { m_fini.push_back(quint32(m_byte.size())); }

void RigheRicerca::accoda(const RigheRicerca &altre)
{
    const quint32 da = quint32(m_byte.size());
    m_byte.append(altre.m_byte);
    m_fini.reserve(m_fini.size() + altre.m_fini.size());
    for (quint32 fine : altre.m_fini)
        m_fini.push_back(da + fine);
}

qint64 previsti(qint64 finora, qint64 lette, qint64 totali)
{
    if (lette <= 0 || totali <= lette)
        return finora;
    return finora + finora * (totali - lette) / lette * 9 / 8;
}

void RigheRicerca::prevedi(qint64 lette, qint64 totali)
{
    if (lette <= 0 || totali <= lette)
        return;
    m_byte.reserve(qsizetype(previsti(m_byte.size(), lette, totali)));
    m_fini.reserve(size_t(previsti(qint64(m_fini.size()), lette, totali)));
}

void RigheRicerca::ordina()
{
    if (m_inTesti) {
        ordinaRighe(m_testi);
        return;
    }
    m_ordine = ordineLista(LineeAnsi{*this});
}

void RigheRicerca::riordina(const std::vector<int> &nuovo)
{
    std::vector<int> ordine(nuovo.size());
    for (size_t k = 0; k < nuovo.size(); ++k)
        ordine[k] = m_ordine.empty() ? nuovo[k] : m_ordine[size_t(nuovo[k])];
    m_ordine = std::move(ordine);
}

void RigheRicerca::svuota() { *this = RigheRicerca(); }

bool iniziaCon(const QString &riga, const QString &inizio)
{
    return riga.startsWith(inizio, Qt::CaseInsensitive);
}

int primaRigaCheIniziaCon(const RigheRicerca &righe, const QString &inizio)
{
    if (inizio.isEmpty())
        return -1;
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (iniziaCon(righe.riga(i), inizio))
            return int(i);
    return -1;
}

int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio)
{
    if (inizio.isEmpty())
        return -1;
    for (int i = 0; i < righe.size(); ++i)
        if (iniziaCon(righe.at(i), inizio))
            return i;
    return -1;
}

} // namespace shared
