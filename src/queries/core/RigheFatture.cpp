#include "queries/core/RigheFatture.h"

#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "shared/core/Ricerca.h"
#include "storage/RecordScan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace queries {

using namespace invoices;

QString parolaModo(Modo modo)
{
    switch (modo) {
    case Modo::Cognome: return QStringLiteral("Cognome");
    case Modo::Nome: return QStringLiteral("Nome");
    case Modo::Ditta: return QStringLiteral("Ditta");
    case Modo::Numero: return QStringLiteral("Numero");
    case Modo::Codice: return QStringLiteral("Codice");
    }
    return QString();
}

int campoChiave(Modo modo)
{
    switch (modo) {
    case Modo::Cognome: return campo::CognomeCliente;
    case Modo::Nome: return campo::NomeCliente;
    case Modo::Ditta: return campo::AziendaCliente;
    case Modo::Numero: return campo::NumeroFattura;
    case Modo::Codice: return campo::CodiceFiscaleCliente;
    }
    return campo::CognomeCliente;
}

void rigaFattura(Modo modo, QByteArrayView r, qint64 n, QByteArray &riga)
{
    using namespace campo;
    shared::ScritturaRiga w(riga);
    const storage::RecordView record(r, kLayoutFattura, n);
    auto campo = [&](int f) { w.campo(record, f); };
    auto testo = [&](const char *s) { w.testo(QByteArrayView(s)); };
    auto data = [&] {
        campo(Giorno);
        testo("/");
        campo(Mese);
        testo("/");
        campo(Anno);
    };
    auto nomi = [&](int primo, int secondo) {
        campo(primo);
        testo(" ");
        campo(secondo);
    };
    switch (modo) {
    case Modo::Cognome: nomi(CognomeCliente, NomeCliente); break;
    case Modo::Nome: nomi(NomeCliente, CognomeCliente); break;
    case Modo::Ditta:
    case Modo::Codice:
        campo(modo == Modo::Ditta ? AziendaCliente : CodiceFiscaleCliente);
        testo("  -  ");
        nomi(NomeCliente, CognomeCliente);
        break;
    case Modo::Numero:
        campo(NumeroFattura);
        testo("   -   Fatt. del ");
        data();
        testo("   -   ");
        nomi(CognomeCliente, NomeCliente);
        break;
    }
    if (modo != Modo::Numero) {
        testo("   -   Fatt. n. ");
        campo(NumeroFattura);
        testo(" del ");
        data();
    }
    testo("   -   Tot. ");
    campo(TotaleFattura);
    testo("  [ ");
    w.cifre(n);
    testo(" ]");
}

QString rigaFattura(Modo modo, QByteArrayView r, qint64 n)
{
    return shared::testoRiga([&](QByteArray &riga) { rigaFattura(modo, r, n, riga); });
}

// ---------------------------------------------------------------- number order

namespace {

constexpr double kMinInt = double(std::numeric_limits<qint32>::min());
constexpr double kMaxInt = double(std::numeric_limits<qint32>::max());

// To the nearest whole number, a half to the even neighbour.
double arrotondato(double x) { return std::nearbyint(x); }

// A line to re-order is its text or the code page's bytes of its text: its
// character at i, and a piece of it.
inline char16_t carattere(const QString &line, qsizetype i) { return line.at(i).unicode(); }
inline char16_t carattere(QByteArrayView line, qsizetype i)
{
    const uchar c = uchar(line[i]);
    return c < 0x80 ? char16_t(c) : platform::ansiChar(c).unicode();
}
inline QStringView inizio(const QString &line, qsizetype n) { return QStringView(line).left(n); }
inline QByteArrayView inizio(QByteArrayView line, qsizetype n) { return n < 0 || n >= line.size() ? line : line.first(n); }
inline double valoreDelPezzo(const QString &line, qsizetype da, qsizetype n)
{
    return platform::leadingValue(QStringView(line).mid(da, n));
}
bool blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// leadingValue of bytes that hold a whole number of at most 15 digits
// (blanks between them skipped, as leadingValue skips them), ended by a
// character that can begin no fraction or exponent: that number, exact.
// False for anything else (a sign, a point, an exponent, no digit, more
// digits), which leadingValue itself reads.
bool valoreIntero(QByteArrayView pezzo, double *v)
{
    quint64 n = 0;
    int cifre = 0;
    for (const char c : pezzo) {
        if (blank(c))
            continue;
        if (c >= '0' && c <= '9') {
            if (++cifre > 15)
                return false;
            n = n * 10 + quint64(c - '0');
            continue;
        }
        if (cifre == 0 || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D')
            return false;
        break;
    }
    if (cifre == 0)
        return false;
    *v = double(n);
    return true;
}

// A character beyond ASCII ends any number, whatever the code page makes of
// it: the bytes are read as Latin-1.
inline double valoreDelPezzo(QByteArrayView line, qsizetype da, qsizetype n)
{
    const QByteArrayView pezzo = line.sliced(da, n);
    double v = 0;
    if (valoreIntero(pezzo, &v))
        return v;
    return platform::leadingValue(QString::fromLatin1(pezzo));
}

// leadingValue from position j (1-based), reading only as far as a number
// can reach: the first character that is none of blank, digit, sign, point
// or exponent letter ends any number, so the text after it is never looked at.
template <class Linea>
double valoreBreve(const Linea &line, int j)
{
    qsizetype end = j - 1;
    while (end < line.size()) {
        const char16_t c = carattere(line, end);
        if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' ||
              c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E' || c == u'd' || c == u'D'))
            break;
        ++end;
    }
    return valoreDelPezzo(line, j - 1, end - (j - 1));
}

// The number of a line: the first position j (1-based) from which the rounded
// leading number is above 0, and that number a. Fuori when a rounded number
// met on the way does not fit 32 bits.
struct NumeroRiga {
    enum Stato { Nessuno, Trovato, Fuori } stato = Nessuno;
    int j = 0;
    double a = 0;
    double valore = 0; // the unrounded number read from j
};

// The positions from which no number can be read (the first character that
// is not a blank is no sign, point or digit) read 0 and are skipped.
template <class Linea>
NumeroRiga numeroDellaRiga(const Linea &line)
{
    NumeroRiga out;
    for (int p = 1; p <= line.size(); ++p) {
        int q = p - 1;
        while (q < line.size() && blank(carattere(line, q)))
            ++q;
        if (q >= line.size())
            break;
        const char16_t c = carattere(line, q);
        if (!(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            continue;
        const double v = valoreBreve(line, p);
        const double r = arrotondato(v);
        if (r > kMaxInt || r < kMinInt) {
            out.stato = NumeroRiga::Fuori;
            return out;
        }
        if (r > 0) {
            out.stato = NumeroRiga::Trovato;
            out.j = p;
            out.a = r;
            out.valore = v;
            return out;
        }
    }
    return out;
}

// A set of the whole numbers below a bound, as bits in levels of 64 words:
// the largest member below a number is found in a word or two per level.
class InsiemeRanghi {
public:
    explicit InsiemeRanghi(size_t quanti)
    {
        size_t parole = quanti;
        do {
            parole = (parole + 63) / 64;
            m_livelli.emplace_back(std::max<size_t>(parole, 1), 0);
        } while (parole > 1);
    }
    bool contiene(size_t x) const { return (m_livelli[0][x / 64] >> (x % 64)) & 1U; }
    void metti(size_t x)
    {
        for (std::vector<quint64> &l : m_livelli) {
            const bool giaAltri = l[x / 64] != 0;
            l[x / 64] |= quint64(1) << (x % 64);
            if (giaAltri)
                break;
            x /= 64;
        }
    }
    void togli(size_t x)
    {
        for (std::vector<quint64> &l : m_livelli) {
            l[x / 64] &= ~(quint64(1) << (x % 64));
            if (l[x / 64] != 0)
                break;
            x /= 64;
        }
    }
    // The largest member below x; false when there is none.
    bool sotto(size_t x, size_t *trovato) const
    {
        size_t livello = 0;
        for (;; ++livello, x /= 64) {
            if (livello == m_livelli.size())
                return false;
            const quint64 prima = m_livelli[livello][x / 64] & ((quint64(1) << (x % 64)) - 1);
            if (prima != 0) {
                x = x / 64 * 64 + size_t(63 - std::countl_zero(prima));
                break;
            }
        }
        while (livello-- > 0)
            x = x * 64 + size_t(63 - std::countl_zero(m_livelli[livello][x]));
        *trovato = x;
        return true;
    }

private:
    std::vector<std::vector<quint64>> m_livelli; // the members first, then a bit for each word below
};

// The rank of each key among the distinct keys, smallest 0, and how many
// ranks there are. Whole keys close together are their own distance from the
// smallest; others are ranked by sorting.
std::vector<size_t> ranghi(const std::vector<double> &chiavi, size_t *quanti)
{
    std::vector<size_t> out(chiavi.size());
    if (chiavi.empty()) {
        *quanti = 0;
        return out;
    }
    const auto [minimo, massimo] = std::minmax_element(chiavi.begin(), chiavi.end());
    const bool interi = std::all_of(chiavi.begin(), chiavi.end(), [](double k) { return k == std::floor(k); });
    if (interi && *massimo - *minimo < 4.0 * double(chiavi.size()) + 64) {
        for (size_t i = 0; i < chiavi.size(); ++i)
            out[i] = size_t(chiavi[i] - *minimo);
        *quanti = size_t(*massimo - *minimo) + 1;
        return out;
    }
    std::vector<double> distinte = chiavi;
    std::sort(distinte.begin(), distinte.end());
    distinte.erase(std::unique(distinte.begin(), distinte.end()), distinte.end());
    for (size_t i = 0; i < chiavi.size(); ++i)
        out[i] = size_t(std::lower_bound(distinte.begin(), distinte.end(), chiavi[i]) - distinte.begin());
    *quanti = distinte.size();
    return out;
}

// The steps over a run whose lines all read their whole number from the same
// position after the same prefix: the top line goes after the last smaller
// one below it, or stays for good when there is none. A line that moved has
// no smaller line below it any more, so it moves at most once. The last line
// smaller than a key is the nearest, from the bottom, of the lines smaller
// than every line below them: their keys rise from the top down, so they are
// kept by the rank of their key, each with its line.
std::vector<int> ordinaTratto(const std::vector<double> &chiavi)
{
    const int n = int(chiavi.size());
    constexpr int kFine = -1;
    std::vector<int> seguente(size_t(n), kFine); // the lines as a chain, top first
    for (int i = 0; i + 1 < n; ++i)
        seguente[size_t(i)] = i + 1;
    int testa = n > 0 ? 0 : kFine;
    size_t quanti = 0;
    const std::vector<size_t> rango = ranghi(chiavi, &quanti);
    InsiemeRanghi scala(quanti);
    std::vector<int> rigaDelRango(quanti, kFine);
    std::vector<bool> inScala(size_t(n), false);
    auto sali = [&](int x) {
        scala.metti(rango[size_t(x)]);
        rigaDelRango[rango[size_t(x)]] = x;
        inScala[size_t(x)] = true;
    };
    double minimo = std::numeric_limits<double>::infinity();
    for (int i = n - 1; i >= 0; --i)
        if (chiavi[size_t(i)] < minimo) {
            minimo = chiavi[size_t(i)];
            sali(i);
        }
    std::vector<int> out;
    out.reserve(size_t(n));
    while (testa != kFine) {
        const int x = testa;
        const size_t r = rango[size_t(x)];
        testa = seguente[size_t(x)];
        if (inScala[size_t(x)]) {
            scala.togli(r);
            inScala[size_t(x)] = false;
        }
        size_t piuPiccolo = 0;
        if (!scala.sotto(r, &piuPiccolo)) {
            out.push_back(x);
            continue;
        }
        const int p = rigaDelRango[piuPiccolo];
        seguente[size_t(x)] = seguente[size_t(p)];
        seguente[size_t(p)] = x;
        // Below it every line is at least as large: smaller than all of them
        // unless one is equal.
        if (!scala.contiene(r))
            sali(x);
    }
    return out;
}

} // namespace

namespace {

// What the re-ordering reads of a line, line q's at info[q]; riga(q) is
// line q as its text or as its bytes.
struct Info {
    NumeroRiga num;
    double v1 = 0; // the leading number from the first character
    int jCache = 0;
    double vCache = 0;
};

template <class Riga>
std::vector<Info> fattiNumeri(qsizetype count, Riga &&linea)
{
    std::vector<Info> info(static_cast<size_t>(count));
    for (qsizetype q = 0; q < count; ++q) {
        info[size_t(q)].num = numeroDellaRiga(linea(q));
        const NumeroRiga &n = info[size_t(q)].num;
        info[size_t(q)].v1 = n.stato == NumeroRiga::Trovato && n.j == 1
                                 ? n.valore
                                 : valoreBreve(linea(q), 1);
    }
    return info;
}

// The list order of ordinaListaNumeri: the new place of each line, top
// first; `finito` false when the re-ordering stopped at a number too large.
// `info` is fattiNumeri's of the same lines.
template <class Riga>
std::vector<int> ordineNumeri(qsizetype count, Riga &&linea, std::vector<Info> &info, bool &finito)
{
    // The lines and their facts move together.
    std::vector<int> ord(static_cast<size_t>(count));
    for (qsizetype q = 0; q < count; ++q)
        ord[size_t(q)] = int(q);
    auto riga = [&](qsizetype pos) -> decltype(auto) { return linea(ord[size_t(pos)]); };
    auto fatti = [&](qsizetype pos) -> Info & { return info[size_t(ord[size_t(pos)])]; };
    auto valoreA = [&](qsizetype pos, int j) {
        Info &f = fatti(pos);
        if (j == 1)
            return f.v1;
        if (f.jCache != j) {
            f.jCache = j;
            f.vCache = valoreBreve(riga(pos), j);
        }
        return f.vCache;
    };

    finito = true;
    qsizetype i = 0, spostamenti = 0;
    while (i < count) {
        const NumeroRiga num = fatti(i).num;
        if (num.stato == NumeroRiga::Fuori) {
            finito = false;
            break;
        }
        if (num.stato == NumeroRiga::Nessuno) {
            ++i;
            spostamenti = 0;
            continue;
        }
        const auto prefisso = inizio(riga(i), num.j - 1);
        auto nelGruppo = [&](qsizetype q) {
            return prefisso.isEmpty() ? fatti(q).v1 > 0 : riga(q).startsWith(prefisso);
        };
        qsizetype fine = i + 1;
        while (fine < count && nelGruppo(fine))
            ++fine;
        // A run whose every line has its whole number at the same place after
        // the same prefix is ordered in one go.
        bool uniforme = spostamenti == 0;
        for (qsizetype q = i; uniforme && q < fine; ++q) {
            const NumeroRiga &m = fatti(q).num;
            uniforme = m.stato == NumeroRiga::Trovato && m.j == num.j && m.valore == m.a &&
                       (prefisso.isEmpty() || inizio(riga(q), num.j - 1) == prefisso);
        }
        if (uniforme) {
            std::vector<double> chiavi;
            chiavi.reserve(size_t(fine - i));
            for (qsizetype q = i; q < fine; ++q)
                chiavi.push_back(fatti(q).num.a);
            const std::vector<int> nuovo = ordinaTratto(chiavi);
            std::vector<int> tratto(ord.begin() + i, ord.begin() + fine);
            for (size_t k = 0; k < nuovo.size(); ++k)
                ord[size_t(i) + k] = tratto[size_t(nuovo[k])];
            i = fine;
            continue;
        }
        // Otherwise one step as written.
        qsizetype dopo = -1;
        for (qsizetype q = i + 1; q < fine; ++q)
            if (arrotondato(valoreA(q, num.j)) < num.a)
                dopo = q;
        if (dopo < 0 || spostamenti >= count) {
            ++i;
            spostamenti = 0;
            continue;
        }
        const int moved = ord[size_t(i)];
        ord.erase(ord.begin() + i);
        ord.insert(ord.begin() + dopo, moved);
        ++spostamenti;
    }
    return ord;
}

} // namespace

bool ordinaListaNumeri(QStringList &righe)
{
    bool finito = true;
    const auto linea = [&](qsizetype q) -> const QString & { return righe.at(q); };
    std::vector<Info> info = fattiNumeri(righe.size(), linea);
    const std::vector<int> ord = ordineNumeri(righe.size(), linea, info, finito);
    QStringList out;
    out.reserve(righe.size());
    for (int k : ord)
        out.append(righe.at(k));
    righe = std::move(out);
    return finito;
}

bool ordinaListaNumeri(shared::RigheRicerca &righe)
{
    bool finito = true;
    const auto linea = [&](qsizetype q) { return righe.inListOrder(q); };
    std::vector<Info> info = fattiNumeri(righe.size(), linea);
    righe.riordina(ordineNumeri(righe.size(), linea, info, finito));
    return finito;
}

namespace {

// Whether every line begins with its number, a whole one: the re-ordering
// then takes the lines as one run and ends with them in ascending order of
// their numbers. When no two numbers are equal too, that is one order only,
// whatever the order the lines came in. (Equal numbers end in an order that
// depends on the lines around them, and lines of other kinds stay or move
// by where the alphabetical order put them.)
bool numeriInteriInTesta(const std::vector<Info> &info)
{
    return std::all_of(info.begin(), info.end(), [](const Info &f) {
        return f.num.stato == NumeroRiga::Trovato && f.num.j == 1 && f.num.valore == f.num.a;
    });
}

} // namespace

bool ordinaNumeriDaFile(shared::RigheRicerca &righe)
{
    const auto linea = [&](qsizetype q) { return righe.inListOrder(q); };
    std::vector<Info> info = fattiNumeri(righe.size(), linea);
    if (numeriInteriInTesta(info)) {
        bool finito = true;
        const std::vector<int> ord = ordineNumeri(righe.size(), linea, info, finito);
        // In ascending order: two numbers alike are side by side.
        const auto uguali = std::adjacent_find(ord.begin(), ord.end(), [&](int x, int y) {
            return info[size_t(x)].num.a == info[size_t(y)].num.a;
        });
        if (uguali == ord.end()) {
            righe.riordina(ord);
            return finito;
        }
    }
    righe.ordina();
    return ordinaListaNumeri(righe);
}

} // namespace queries
