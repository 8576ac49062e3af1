#include "queries/core/RigheFatture.h"

#include "invoices/core/RecordFattura.h"
#include "queries/core/CampiTesto.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"

#include <cmath>
#include <limits>
#include <random>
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

bool modoDellaParola(const QString &parola, Modo *modo)
{
    for (Modo m : {Modo::Numero, Modo::Cognome, Modo::Codice, Modo::Nome, Modo::Ditta})
        if (parola == parolaModo(m)) {
            *modo = m;
            return true;
        }
    return false;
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

bool chiavePresente(Modo modo, QByteArrayView record)
{
    return campoPresente(record, campoChiave(modo));
}

QString rigaFattura(Modo modo, QByteArrayView r, qint64 n)
{
    using namespace campo;
    return testoEsatto(r, [&](auto &out) {
        auto testo = [&](const char *s) { out.testo(QLatin1StringView(s)); };
        auto data = [&] {
            out.campo(Giorno);
            testo("/");
            out.campo(Mese);
            testo("/");
            out.campo(Anno);
        };
        auto nomi = [&](int primo, int secondo) {
            out.campo(primo);
            testo(" ");
            out.campo(secondo);
        };
        switch (modo) {
        case Modo::Cognome: nomi(CognomeCliente, NomeCliente); break;
        case Modo::Nome: nomi(NomeCliente, CognomeCliente); break;
        case Modo::Ditta:
        case Modo::Codice:
            out.campo(modo == Modo::Ditta ? AziendaCliente : CodiceFiscaleCliente);
            testo("  -  ");
            nomi(NomeCliente, CognomeCliente);
            break;
        case Modo::Numero:
            out.campo(NumeroFattura);
            testo("   -   Fatt. del ");
            data();
            testo("   -   ");
            nomi(CognomeCliente, NomeCliente);
            break;
        }
        if (modo != Modo::Numero) {
            testo("   -   Fatt. n. ");
            out.campo(NumeroFattura);
            testo(" del ");
            data();
        }
        testo("   -   Tot. ");
        out.campo(TotaleFattura);
        testo("  [ ");
        out.numero(n);
        testo(" ]");
    });
}

// ---------------------------------------------------------------- number order

namespace {

constexpr double kMinInt = double(std::numeric_limits<qint32>::min());
constexpr double kMaxInt = double(std::numeric_limits<qint32>::max());

// To the nearest whole number, a half to the even neighbour.
double arrotondato(double x) { return std::nearbyint(x); }

double valoreDa(const QString &line, int j) { return platform::leadingValue(line.mid(j - 1)); }

// The same value, reading only as far as a number can reach: the first
// character that is none of blank, digit, sign, point or exponent letter ends
// any number, so the text after it is never looked at.
double valoreBreve(const QString &line, int j)
{
    qsizetype end = j - 1;
    while (end < line.size()) {
        const char16_t c = line.at(end).unicode();
        if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' ||
              c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E' || c == u'd' || c == u'D'))
            break;
        ++end;
    }
    return platform::leadingValue(QStringView(line).mid(j - 1, end - (j - 1)));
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

bool blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// `presto`: skip the positions from which no number can be read (the first
// character that is not a blank is no sign, point or digit): they read 0.
NumeroRiga numeroDellaRiga(const QString &line, bool presto)
{
    NumeroRiga out;
    for (int p = 1; p <= line.size(); ++p) {
        if (presto) {
            int q = p - 1;
            while (q < line.size() && blank(line.at(q)))
                ++q;
            if (q >= line.size())
                break;
            const QChar c = line.at(q);
            if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('+') &&
                c != QLatin1Char('-') && c != QLatin1Char('.'))
                continue;
        }
        const double v = presto ? valoreBreve(line, p) : valoreDa(line, p);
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

} // namespace

bool ordinaListaNumeriPassoPasso(QStringList &righe)
{
    const qsizetype count = righe.size();
    qsizetype i = 0, spostamenti = 0;
    while (i < count) {
        const QString line = righe.at(i);
        const NumeroRiga num = numeroDellaRiga(line, false);
        if (num.stato == NumeroRiga::Fuori)
            return false;
        if (num.stato == NumeroRiga::Nessuno) {
            ++i;
            spostamenti = 0;
            continue;
        }
        const QString prefisso = line.left(num.j - 1);
        qsizetype dopo = -1;
        for (qsizetype q = i + 1; q < count; ++q) {
            const QString &m = righe.at(q);
            const bool nelGruppo =
                prefisso.isEmpty() ? platform::leadingValue(m) > 0 : m.startsWith(prefisso);
            if (!nelGruppo)
                break;
            if (arrotondato(valoreDa(m, num.j)) < num.a)
                dopo = q;
        }
        // Every line moves at most once past the others: a position that keeps
        // moving lines for longer than the list is long is left as it is.
        if (dopo < 0 || spostamenti >= count) {
            ++i;
            spostamenti = 0;
            continue;
        }
        righe.move(i, dopo);
        ++spostamenti;
    }
    return true;
}

namespace {

// A sequence of keys with: take the first, find the last key below a value,
// insert after a position; each in log n (an implicit treap).
class Sequenza {
public:
    explicit Sequenza(const std::vector<double> &chiavi) : m_rng(12345)
    {
        m_n.reserve(chiavi.size());
        for (size_t i = 0; i < chiavi.size(); ++i)
            m_root = unisci(m_root, nuovo(chiavi[i], int(i)));
    }
    bool vuota() const { return m_root < 0; }
    // Removes and returns the first element (its original index).
    int togliPrimo(int *nodo)
    {
        int primo, resto;
        dividi(m_root, 1, &primo, &resto);
        m_root = resto;
        *nodo = primo;
        return m_n[size_t(primo)].id;
    }
    double chiave(int nodo) const { return m_n[size_t(nodo)].key; }
    // Index of the last element whose key is below x; -1 for none.
    int ultimoSotto(double x) const { return ultimo(m_root, x); }
    // Puts a lone node back as the first element.
    void rimettiPrimo(int nodo) { m_root = unisci(nodo, m_root); }
    // Inserts a lone node after position k.
    void inserisciDopo(int k, int nodo)
    {
        int a, b;
        dividi(m_root, k + 1, &a, &b);
        m_root = unisci(unisci(a, nodo), b);
    }

private:
    struct Nodo {
        double key;
        int id;
        unsigned pri;
        int l = -1, r = -1, size = 1;
        double min;
    };
    int nuovo(double key, int id)
    {
        m_n.push_back(Nodo{key, id, unsigned(m_rng()), -1, -1, 1, key});
        return int(m_n.size() - 1);
    }
    int size(int t) const { return t < 0 ? 0 : m_n[size_t(t)].size; }
    double minimo(int t) const
    {
        return t < 0 ? std::numeric_limits<double>::infinity() : m_n[size_t(t)].min;
    }
    void aggiorna(int t)
    {
        Nodo &n = m_n[size_t(t)];
        n.size = 1 + size(n.l) + size(n.r);
        n.min = std::min({n.key, minimo(n.l), minimo(n.r)});
    }
    int unisci(int a, int b)
    {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        if (m_n[size_t(a)].pri > m_n[size_t(b)].pri) {
            m_n[size_t(a)].r = unisci(m_n[size_t(a)].r, b);
            aggiorna(a);
            return a;
        }
        m_n[size_t(b)].l = unisci(a, m_n[size_t(b)].l);
        aggiorna(b);
        return b;
    }
    // The first k elements into *a, the rest into *b.
    void dividi(int t, int k, int *a, int *b)
    {
        if (t < 0) {
            *a = *b = -1;
            return;
        }
        if (size(m_n[size_t(t)].l) < k) {
            int ra, rb;
            dividi(m_n[size_t(t)].r, k - size(m_n[size_t(t)].l) - 1, &ra, &rb);
            m_n[size_t(t)].r = ra;
            aggiorna(t);
            *a = t;
            *b = rb;
        } else {
            int la, lb;
            dividi(m_n[size_t(t)].l, k, &la, &lb);
            m_n[size_t(t)].l = lb;
            aggiorna(t);
            *a = la;
            *b = t;
        }
    }
    int ultimo(int t, double x) const
    {
        while (t >= 0 && minimo(t) < x) {
            const Nodo &n = m_n[size_t(t)];
            if (minimo(n.r) < x) {
                const int dentro = ultimo(n.r, x);
                return size(n.l) + 1 + dentro;
            }
            if (n.key < x)
                return size(n.l);
            t = n.l;
        }
        return -1;
    }

    std::vector<Nodo> m_n;
    int m_root = -1;
    std::mt19937 m_rng;
};

// The steps over a run whose lines all read their whole number from the same
// position after the same prefix: the top line goes after the last smaller
// one below it, or stays for good when there is none.
std::vector<int> ordinaTratto(const std::vector<double> &chiavi)
{
    Sequenza s(chiavi);
    std::vector<int> out;
    out.reserve(chiavi.size());
    while (!s.vuota()) {
        int nodo;
        const int id = s.togliPrimo(&nodo);
        const int k = s.ultimoSotto(s.chiave(nodo));
        if (k < 0)
            out.push_back(id);
        else
            s.inserisciDopo(k, nodo);
    }
    return out;
}

} // namespace

bool ordinaListaNumeri(QStringList &righe)
{
    const qsizetype count = righe.size();
    struct Info {
        NumeroRiga num;
        double v1 = 0; // the leading number from the first character
        int jCache = 0;
        double vCache = 0;
    };
    std::vector<Info> info(static_cast<size_t>(count));
    for (qsizetype q = 0; q < count; ++q) {
        info[size_t(q)].num = numeroDellaRiga(righe.at(q), true);
        const NumeroRiga &n = info[size_t(q)].num;
        info[size_t(q)].v1 = n.stato == NumeroRiga::Trovato && n.j == 1
                                 ? n.valore
                                 : valoreBreve(righe.at(q), 1);
    }
    // The lines and their facts move together.
    std::vector<int> ord(static_cast<size_t>(count));
    for (qsizetype q = 0; q < count; ++q)
        ord[size_t(q)] = int(q);
    auto riga = [&](qsizetype pos) -> const QString & { return righe.at(ord[size_t(pos)]); };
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

    bool finito = true;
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
        const QString prefisso = riga(i).left(num.j - 1);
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
                       (prefisso.isEmpty() || riga(q).left(num.j - 1) == prefisso);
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
    QStringList out;
    out.reserve(count);
    for (int k : ord)
        out.append(righe.at(k));
    righe = std::move(out);
    return finito;
}

} // namespace queries
