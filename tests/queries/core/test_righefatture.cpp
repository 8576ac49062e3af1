#include "queries/FattureFixture.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "queries/core/RigheFatture.h"
#include "shared/core/Ricerca.h"

#include <QRandomGenerator>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace queries;
using namespace invoices::campo;

TEST(RigheFatture, LineOfEachMode)
{
    // Stored fields carry blanks around them; the lines hold them trimmed.
    const QByteArray r = fatture::record({{CognomeCliente, " Rossi "}, {NomeCliente, "Mario"},
                                          {AziendaCliente, "Rossi S.r.l."}, {NumeroFattura, " 12"},
                                          {CodiceFiscaleCliente, "RSSMRA80A01F205X"},
                                          {Giorno, "5"}, {Mese, "03"}, {Anno, "2024"},
                                          {TotaleFattura, "1220,00"}});
    struct Case {
        Modo modo;
        const char *riga;
    };
    const Case cases[] = {
        {Modo::Cognome, "Rossi Mario   -   Fatt. n. 12 del 5/03/2024   -   Tot. 1220,00  [ 7 ]"},
        {Modo::Nome, "Mario Rossi   -   Fatt. n. 12 del 5/03/2024   -   Tot. 1220,00  [ 7 ]"},
        {Modo::Ditta,
         "Rossi S.r.l.  -  Mario Rossi   -   Fatt. n. 12 del 5/03/2024   -   Tot. 1220,00  [ 7 ]"},
        {Modo::Codice, "RSSMRA80A01F205X  -  Mario Rossi   -   Fatt. n. 12 del 5/03/2024   -   Tot. "
                       "1220,00  [ 7 ]"},
        {Modo::Numero, "12   -   Fatt. del 5/03/2024   -   Rossi Mario   -   Tot. 1220,00  [ 7 ]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rigaFattura(c.modo, r, 7), QString::fromUtf8(c.riga)) << parolaModo(c.modo).toStdString();

    // A company without names keeps every separator.
    const QByteArray d = fatture::fattura("", "", "Alfa S.p.A.", "3");
    EXPECT_EQ(rigaFattura(Modo::Ditta, d, 1234),
              QStringLiteral("Alfa S.p.A.  -      -   Fatt. n. 3 del 5/03/2024   -   Tot. 100,00  [ 1234 ]"));
}

TEST(RigheFatture, ModeWords)
{
    const std::pair<Modo, const char *> parole[] = {{Modo::Cognome, "Cognome"}, {Modo::Nome, "Nome"},
                                                    {Modo::Ditta, "Ditta"},     {Modo::Numero, "Numero"},
                                                    {Modo::Codice, "Codice"}};
    for (const auto &[m, parola] : parole)
        EXPECT_EQ(parolaModo(m), QLatin1String(parola));
}

namespace {

// The number list's order taken one line at a time, as its steps are
// written: the reference the program's order is held against. A line's
// number is the rounded leading number (leadingValue) from the first place
// where it is above 0; a line with one, moved down past the lines of its
// group (the same text before the number, or numbers alike) whose number is
// smaller; a number that does not fit 32 bits ends the re-ordering.
bool ordinaPassoPasso(QStringList &righe)
{
    struct Numero {
        bool fuori = false;
        int j = 0; // 0: no number
        double a = 0;
    };
    const auto numero = [](const QString &line) {
        Numero out;
        for (int p = 1; p <= line.size(); ++p) {
            const double r = std::nearbyint(platform::leadingValue(QStringView(line).mid(p - 1)));
            if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min()) {
                out.fuori = true;
                return out;
            }
            if (r > 0) {
                out.j = p;
                out.a = r;
                return out;
            }
        }
        return out;
    };
    const qsizetype count = righe.size();
    qsizetype i = 0, spostamenti = 0;
    while (i < count) {
        const QString line = righe.at(i);
        const Numero num = numero(line);
        if (num.fuori)
            return false;
        qsizetype dopo = -1;
        const QString prefisso = line.left(num.j - 1);
        for (qsizetype q = i + 1; num.j > 0 && q < count; ++q) {
            const QString &m = righe.at(q);
            const bool nelGruppo = prefisso.isEmpty() ? platform::leadingValue(m) > 0 : m.startsWith(prefisso);
            if (!nelGruppo)
                break;
            if (std::nearbyint(platform::leadingValue(QStringView(m).mid(num.j - 1))) < num.a)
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

using Ordina = bool (*)(QStringList &);

struct CasoOrdine {
    QStringList prima, dopo;
    bool finito;
};

void verifica(Ordina ordina, const char *nome)
{
    const CasoOrdine cases[] = {
        {{"1", "10", "11", "2", "20"}, {"1", "2", "10", "11", "20"}, true},
        {{"A10", "A2"}, {"A2", "A10"}, true},
        // Equal numbers that move end in reverse order.
        {{"10 - a", "10 - b", "11", "2", "8"}, {"2", "8", "10 - b", "10 - a", "11"}, true},
        // Equal numbers with nothing smaller below keep their order.
        {{"5 - a", "5 - b", "7"}, {"5 - a", "5 - b", "7"}, true},
        // A mark before the number: the lines below go by their own numbers.
        {{"#3", "20", "4"}, {"#3", "4", "20"}, true},
        // Runs keep their alphabetical order among themselves; no number stays put.
        {{"3", "1", "Bianchi", "B7", "B10", "B2"}, {"1", "3", "Bianchi", "B2", "B7", "B10"}, true},
        {{"FT/12", "FT/3", "GT/1"}, {"FT/3", "FT/12", "GT/1"}, true},
        // Eleven digits stop the re-ordering at that line.
        {{"5", "12345678901 - x", "3"}, {"12345678901 - x", "3", "5"}, false},
        // Numbers that round to the same whole number do not chase each other.
        {{"1.6", "1.8"}, {"1.6", "1.8"}, true},
        {{"3", "1.6", "1.8", "1"}, {"1", "1.8", "1.6", "3"}, true},
        {{}, {}, true},
    };
    for (const CasoOrdine &c : cases) {
        QStringList r = c.prima;
        EXPECT_EQ(ordina(r), c.finito) << nome << ": " << c.prima.join('|').toStdString();
        EXPECT_EQ(r, c.dopo) << nome << ": " << c.prima.join('|').toStdString() << " -> "
                             << r.join('|').toStdString();
    }
}

// The re-ordering of the same lines kept as the code page's bytes.
QStringList inByte(const QStringList &righe, bool *finito)
{
    shared::RigheRicerca r;
    for (const QString &riga : righe) {
        r.testo().append(platform::toAnsi(riga));
        r.chiudiRiga();
    }
    *finito = ordinaListaNumeri(r);
    return r.testi();
}

bool ordinaInByte(QStringList &righe)
{
    bool finito = false;
    righe = inByte(righe, &finito);
    return finito;
}

} // namespace

TEST(OrdinaListaNumeri, CasesStepByStep) { verifica(&ordinaPassoPasso, "passo passo"); }
TEST(OrdinaListaNumeri, CasesFast) { verifica(&ordinaListaNumeri, "veloce"); }
TEST(OrdinaListaNumeri, CasesInBytes) { verifica(&ordinaInByte, "in byte"); }

TEST(OrdinaListaNumeri, FastEqualsStepByStepOnRandomLists)
{
    QRandomGenerator rng(20261212);
    const QStringList prefissi{"", "", "", "", "A", "AB", "#", "FT/", "a", "0"};
    auto numero = [&]() -> QString {
        switch (rng.bounded(18)) {
        case 0: return QStringLiteral("12345678901");
        case 1: return QString::number(rng.bounded(5)) + QLatin1Char('.') + QString::number(rng.bounded(10));
        case 2: return QStringLiteral("00") + QString::number(rng.bounded(9));
        case 3: return QString();
        // Blanks inside a number, exponents, signs, a point at the end, too
        // many digits.
        case 4: return QString::number(rng.bounded(1, 9)) + QStringLiteral(" ") + QString::number(rng.bounded(10));
        case 5: return QString::number(rng.bounded(1, 9)) + QStringLiteral("e1");
        case 6: return QString::number(rng.bounded(1, 9)) + QStringLiteral("D0");
        case 7: return QStringLiteral("+") + QString::number(rng.bounded(1, 40));
        case 8: return QString::number(rng.bounded(1, 40)) + QStringLiteral(".");
        case 9: return QStringLiteral("0000000000000012");
        default: return QString::number(rng.bounded(1, 40));
        }
    };
    for (int round = 0; round < 2000; ++round) {
        QStringList righe;
        const int n = rng.bounded(0, 30);
        for (int i = 0; i < n; ++i) {
            QString r = prefissi.at(rng.bounded(prefissi.size())) + numero();
            if (rng.bounded(3) == 0)
                r += QStringLiteral("   -   Fatt. del 5/03/2024   -   Rossi  [ ") + QString::number(i + 1) +
                     QStringLiteral(" ]");
            righe << r;
        }
        // As the list hands them over: alphabetical, without regard to case.
        if (rng.bounded(2))
            std::sort(righe.begin(), righe.end(), [](const QString &a, const QString &b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        QStringList lento = righe, veloce = righe;
        const bool a = ordinaPassoPasso(lento);
        const bool b = ordinaListaNumeri(veloce);
        ASSERT_EQ(lento, veloce) << righe.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(a, b) << righe.join(QLatin1Char('|')).toStdString();
        bool c = false;
        ASSERT_EQ(inByte(righe, &c), veloce) << righe.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(c, b) << righe.join(QLatin1Char('|')).toStdString();
    }
}

TEST(OrdinaListaNumeri, FastEqualsStepByStepOnLongRunsWithEqualNumbers)
{
    // Long runs of lines that all begin with their number, few numbers or
    // many, close together or far apart, in any order or alphabetical: every
    // line lands where the steps put it, equal numbers included.
    QRandomGenerator rng(7);
    for (int round = 0; round < 150; ++round) {
        const int n = rng.bounded(1, 300);
        const int numeri = QList<int>{2, 5, 40, 1000, 2000000000}.at(round % 5);
        QStringList righe;
        for (int i = 0; i < n; ++i)
            righe << QString::number(rng.bounded(1, numeri + 1)) + QStringLiteral("   -   Fatt. del 5/03/2024  [ ") +
                         QString::number(i + 1) + QStringLiteral(" ]");
        if (round % 3 == 0)
            std::sort(righe.begin(), righe.end());
        QStringList lento = righe, veloce = righe;
        ASSERT_TRUE(ordinaPassoPasso(lento));
        ASSERT_TRUE(ordinaListaNumeri(veloce));
        ASSERT_EQ(lento, veloce) << righe.join(QLatin1Char('|')).toStdString();
        bool finito = false;
        ASSERT_EQ(inByte(righe, &finito), veloce) << righe.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(finito);
    }
}

TEST(OrdinaListaNumeri, LongWholeRunIsSortedFast)
{
    // 10,000 numbers in alphabetical order end in numeric order.
    QStringList righe;
    for (int i = 1; i <= 10000; ++i)
        righe << QString::number(i) + QStringLiteral("   -   Fatt. del 1/01/2024");
    std::sort(righe.begin(), righe.end());
    ASSERT_TRUE(ordinaListaNumeri(righe));
    for (int i = 1; i <= 10000; ++i)
        ASSERT_TRUE(righe.at(i - 1).startsWith(QString::number(i) + QLatin1Char(' '))) << i;
}
