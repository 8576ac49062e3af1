// The list order must be the Italian case-insensitive collation's, whatever
// shortcut the sort takes: checked against the collation's own sort keys.
#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "platform/core/RunInParts.h"
#include "shared/core/Ricerca.h"
#include "support/Cancello.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

QStringList ordineDellaCollazione(const QStringList &righe)
{
    QCollator coll{QLocale(QLocale::Italian, QLocale::Italy)};
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    coll.setNumericMode(false);
    std::vector<QCollatorSortKey> keys;
    for (const QString &r : righe)
        keys.push_back(coll.sortKey(r));
    std::vector<int> order(size_t(righe.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QStringList out;
    for (int i : order)
        out.append(righe.at(i));
    return out;
}

TEST(OrdinaRighe, KnownOrders)
{
    struct Caso {
        QStringList righe, attese;
    };
    const Caso casi[] = {
        // Numbers are text; letter case ties keep the file order.
        {{"rossi a  (Rec. 9)", "Rossi a  (Rec. 10)", "ROSSI A  (Rec. 11)"},
         {"Rossi a  (Rec. 10)", "ROSSI A  (Rec. 11)", "rossi a  (Rec. 9)"}},
        // An accent counts only after every letter.
        {{"perché b", "perche a", "perche b"}, {"perche a", "perche b", "perché b"}},
        {{"Città", "citta", "Citta"}, {"citta", "Citta", "Città"}},
        // The sharp s weighs as two letters.
        {{"sz", "ßa", "sta"}, {"ßa", "sta", "sz"}},
        // Blanks and signs before figures before letters.
        {{"a1", "a b", "a-b", "ab", "a,b"}, ordineDellaCollazione({"a1", "a b", "a-b", "ab", "a,b"})},
    };
    for (const Caso &c : casi) {
        QStringList r = c.righe;
        shared::ordinaRighe(r);
        EXPECT_EQ(r, c.attese) << c.righe.join(u'|').toStdString();
    }
}

TEST(OrdinaRighe, SameAsTheCollationOnMixedLines)
{
    const QString alfabeto = QStringLiteral("aAbBeEzZ09 -.,()'/&àÀèéÈìòùçÇñßæøÆ€°ªµ\t");
    QRandomGenerator gen(20261212);
    for (int giro = 0; giro < 20; ++giro) {
        QStringList righe;
        for (int i = 0; i < 400; ++i) {
            QString r;
            const int len = gen.bounded(0, 7);
            for (int k = 0; k < len; ++k)
                r += alfabeto.at(gen.bounded(qsizetype(alfabeto.size())));
            righe.append(r);
        }
        QStringList ordinate = righe;
        shared::ordinaRighe(ordinate);
        ASSERT_EQ(ordinate, ordineDellaCollazione(righe)) << "giro " << giro;
    }
}

// Long lines of letters, figures, signs and accented letters only, many
// alike in their first tens of characters, in lists long enough to be sorted
// by their ranks in groups: the order is still the collation's, and equal
// lines keep the file's order.
TEST(OrdinaRighe, SameAsTheCollationOnLongListsOfPlainLines)
{
    struct Caso {
        const char *nome;
        QString alfabeto;
        QStringList inizi;
        int righe, lunghezza;
    };
    // A hundred companies of some forty lines each: each group alike past
    // its company's name differs in many places after it.
    QStringList ditte;
    for (int d = 1; d <= 100; ++d)
        ditte << QStringLiteral("Ditta %1 S.r.l.  -  Nome ").arg(d);
    const Caso casi[] = {
        {"groups of a few dozen lines alike in their beginning", QStringLiteral("aAbBcCdD0123 "), ditte, 4000, 24},
        {"codes alike to their ends", QStringLiteral("aAbB01 "), {QStringLiteral("C0000")}, 3000, 3},
        {"accents among plain letters", QStringLiteral("eEèÈéaà "), {QStringLiteral("perch"), QString()}, 2000, 4},
        {"one long common beginning",
         QStringLiteral("aAzZ09 -.,'"),
         {QStringLiteral("Fornitore 3 S.r.l.  A0001  Articolo di prova numero "),
          QStringLiteral("Fornitore 3 S.r.l.  A0001  Articolo di prova numerO ")},
         3000,
         3},
        {"a beginning longer than a prefix, some lines ending inside it",
         QStringLiteral("aAbB09 "),
         {QStringLiteral("Fornitore 3 S.r.l.  A0001  Articolo "), QStringLiteral("Fornitore 3 S.r.l."),
          QStringLiteral("Fornitore 3 S.r.l.  A0001  Articolo ")},
         3000,
         6},
        {"lines of every length",
         QStringLiteral("aAbBcC0123 ()'ìòù"),
         {QString(), QStringLiteral("Rossi Mario"), QStringLiteral("rossi mario  "), QStringLiteral("Rossi Mariò")},
         4000,
         40},
    };
    QRandomGenerator gen(20261213);
    for (const Caso &c : casi) {
        QStringList righe;
        for (int i = 0; i < c.righe; ++i) {
            QString r = c.inizi.at(gen.bounded(qsizetype(c.inizi.size())));
            const int len = gen.bounded(0, c.lunghezza + 1);
            for (int k = 0; k < len; ++k)
                r += c.alfabeto.at(gen.bounded(qsizetype(c.alfabeto.size())));
            righe.append(r);
        }
        QStringList ordinate = righe;
        shared::ordinaRighe(ordinate);
        ASSERT_EQ(ordinate, ordineDellaCollazione(righe)) << c.nome;
    }
}

} // namespace

namespace {

// Lines of one length from a run of letters in either case, with a common
// beginning and end: the places in which they differ make one number of
// about 32 bits (sorted on it), or of more (sorted a place at a time); the
// order is the collation's either way.
TEST(OrdinaRighe, SameAsTheCollationWhenTheDifferingPlacesMakeANumber)
{
    struct Caso {
        int lettere, posti, righe;
    };
    const Caso casi[] = {{16, 8, 3000}, {16, 7, 3000}, {15, 8, 3000}, {16, 9, 3000}, {2, 1, 200}, {3, 16, 500}};
    QRandomGenerator gen(20261214);
    for (const Caso &c : casi) {
        QStringList righe;
        for (int i = 0; i < c.righe; ++i) {
            QString r = QStringLiteral("X-");
            for (int k = 0; k < c.posti; ++k) {
                const char lettera = char('a' + gen.bounded(c.lettere));
                r += QChar(gen.bounded(2) ? lettera : lettera - 'a' + 'A');
            }
            r += QStringLiteral("  (Rec. 7)");
            righe.append(r);
        }
        QStringList ordinate = righe;
        shared::ordinaRighe(ordinate);
        ASSERT_EQ(ordinate, ordineDellaCollazione(righe)) << c.lettere << " " << c.posti;
    }
}

} // namespace

namespace {

// A list kept as the code page's bytes sorts as its texts do, whatever the
// place of a character that is no printable ASCII (an accent, a sign of the
// code page, a control) in a 40-byte line: lists long enough to be sorted on
// ranks, in which that character stands beside its plain letter, blanks,
// signs and figures at the same place.
TEST(OrdinaRighe, ListsOfBytesSortAsTheirTextsWhereverTheRareCharacterStands)
{
    const std::pair<char, char> rari[] = {{'\xe8', 'e'}, {'\xe0', 'a'}, {'\x9c', 'o'}, {'\x80', 'e'},
                                          {'\t', ' '},   {'\x7f', 'z'}, {'\xdf', 's'}};
    for (int posto = 0; posto < 40; ++posto)
        for (const auto &[raro, base] : rari) {
            const char accanto[] = {raro, base, ' ', '-', '0', 'z', 'A', raro};
            shared::RigheRicerca righe;
            QStringList testi;
            for (int i = 0; i < 80; ++i) {
                QByteArray riga(40, 'a');
                riga[(posto + 7) % 40] = char('a' + i / 8);
                riga[posto] = accanto[i % 8];
                righe.testo().append(riga);
                righe.chiudiRiga();
                testi.append(platform::fromAnsi(riga));
            }
            righe.ordina();
            shared::ordinaRighe(testi);
            ASSERT_EQ(righe.testi().join(u'|').toStdString(), testi.join(u'|').toStdString())
                << posto << " " << int((unsigned char)raro);
        }
}

} // namespace

namespace {

// A year's invoice lines by customer: repeat customers whose lines are
// alike for some thirty places ("Surname Name   -   Fatt. n. "), in groups
// of a few lines, of a few dozen (a name several customers share) and of
// hundreds (a common surname), some names in capitals or with an accent.
// Kept as bytes or as texts, the list sorts in the collation's order.
TEST(OrdinaRighe, SameAsTheCollationOnRepeatCustomers)
{
    const struct {
        int clienti, fatture;
    } casi[] = {{40, 7}, {12, 25}, {3, 400}, {1400, 7}};
    const char *const cognomi[] = {"Rossi", "ROSSI", "Rossì", "Russo", "De Luca", "D'Angelo"};
    const char *const nomi[] = {"Mario", "Maria", "mario", "Niccolò", "Anna Maria"};
    QRandomGenerator gen(20261215);
    for (const auto &c : casi) {
        shared::RigheRicerca byte;
        QStringList testi;
        for (int f = 1; f <= c.clienti * c.fatture; ++f) {
            const int k = gen.bounded(c.clienti);
            const QString riga = QStringLiteral("%1 %2   -   Fatt. n. %3 del %4/03/2026   -   Tot. %5,00  [ %6 ]")
                                     .arg(QString::fromUtf8(cognomi[k % 6]), QString::fromUtf8(nomi[(k / 6) % 5]))
                                     .arg(gen.bounded(1, 3000))
                                     .arg(gen.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                     .arg(gen.bounded(10000))
                                     .arg(f);
            byte.testo().append(platform::toAnsi(riga));
            byte.chiudiRiga();
            testi.append(riga);
        }
        const QStringList attese = ordineDellaCollazione(testi);
        byte.ordina();
        ASSERT_EQ(byte.testi(), attese) << c.clienti << " x " << c.fatture;
        shared::ordinaRighe(testi);
        ASSERT_EQ(testi, attese) << c.clienti << " x " << c.fatture;
    }
}


// A long list by company (several years' invoices of a few hundred
// companies, alike for twenty places and more, a few with accents or in
// capitals) is long enough for its groups to be ordered in parts at once,
// on several processors: kept as bytes, it still sorts in the collation's
// order, no group cut between two parts.
TEST(OrdinaRighe, SameAsTheCollationOnALongListOrderedInParts)
{
    const char *const ditte[] = {"Edilizia Rossi S.r.l.", "EDILIZIA ROSSI S.R.L.", "Edilizia Rossì S.r.l.",
                                 "Studio Bianchi & C. S.a.s.", "Studio Bianchi e Figli S.n.c."};
    QRandomGenerator gen(20261213);
    shared::RigheRicerca byte;
    QStringList testi;
    for (int f = 1; f <= 60000; ++f) {
        const int k = gen.bounded(300);
        const QString riga = QStringLiteral("%1 %2  -  Cliente %3   -   Fatt. n. %4 del %5/%6/2026  [ %7 ]")
                                 .arg(QString::fromUtf8(ditte[k % 5]))
                                 .arg(k / 5)
                                 .arg(gen.bounded(40))
                                 .arg(gen.bounded(1, 900))
                                 .arg(gen.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                 .arg(gen.bounded(1, 13), 2, 10, QLatin1Char('0'))
                                 .arg(f);
        byte.testo().append(platform::toAnsi(riga));
        byte.chiudiRiga();
        testi.append(riga);
    }
    byte.ordina();
    ASSERT_EQ(byte.testi(), ordineDellaCollazione(testi));
}

} // namespace

namespace {

// The lines of a list kept as bytes, each beside a number of its own.
void aggiungi(shared::RigheRicerca &righe, const QString &riga, qint64 numero)
{
    righe.testo().append(platform::toAnsi(riga));
    righe.chiudiRigaDel(numero);
}

// A list's lines in its order, each with the number beside it.
std::vector<std::pair<QString, qint64>> inOrdine(const shared::RigheRicerca &righe)
{
    std::vector<std::pair<QString, qint64>> out;
    for (qsizetype i = 0; i < righe.size(); ++i)
        out.emplace_back(righe.riga(i), righe.record(i));
    return out;
}

} // namespace

// The runs of a scan, each put in order as it is read and then merged, give
// the order of the whole list sorted at once: the collation's, lines alike
// (the same line in several runs, or lines differing in case only) in file
// order; runs of every size, empty ones, short lines and lines alike for
// sixteen places and more; a run holding a line whose place only the
// collation tells is sorted with the others whole; lines that all begin
// alike. Long enough for the merge to go in parts at once.
TEST(OrdinaRighe, RunsSortedApartAndMergedAreTheWholeList)
{
    const char *const inizi[] = {"Edilizia Rossi S.r.l.", "EDILIZIA ROSSI S.R.L.", "Edilizia Rossì S.r.l.",
                                 "Studio Bianchi", "studio bianchi", "Bar", "bàr", "", "Z"};
    struct Caso {
        const char *nome;
        int righe;
        std::vector<int> tagli; // where each run after the first begins
        bool lenta = false;     // a line of the slow road in the last run
        const char *comune = ""; // what every line begins with
        bool soloPrima = false;   // every line of the first run only
    };
    const Caso casi[] = {
        {"four runs", 40000, {10000, 20000, 30000}},
        {"uneven runs", 30000, {100, 20000, 20001}},
        {"an empty run", 20000, {10000, 10000}},
        {"one short run", 500, {250}},
        {"a line of the slow road", 20000, {5000, 10000}, true},
        // Lines all alike for their first places: an article code's letter,
        // a repeat customer's name; a run shorter than a sorting round.
        {"every line alike for one place", 20000, {7000, 14000}, false, "A"},
        {"every line alike for five places", 20000, {7000, 14000}, false, "A0001"},
        {"every line alike for eight places", 20000, {7000}, false, "Rossi Ma"},
        {"every line alike for twelve places", 20000, {7000}, false, "Rossi Mario "},
        {"a run of ten lines", 20000, {19990}, false, "A0"},
        {"the first run's lines alike for twelve places", 20000, {7000}, false, "Rossi Mario ", true},
        {"the first run's lines alike for three places", 20000, {7000}, false, "Edi", true},
    };
    QRandomGenerator gen(20261214);
    for (const Caso &c : casi) {
        QStringList testi;
        for (int i = 0; i < c.righe; ++i) {
            const bool comune = !c.soloPrima || i < c.tagli.front();
            QString r = QString::fromUtf8(comune ? c.comune : "") + QString::fromUtf8(inizi[gen.bounded(9)]);
            // Many lines the same, within and across runs.
            if (gen.bounded(3) > 0)
                r += QStringLiteral(" n. %1").arg(gen.bounded(1, 40));
            if (c.lenta && i == c.righe - 2)
                r += QStringLiteral(" \t");
            testi.append(r);
        }
        shared::RigheRicerca intera;
        std::vector<shared::RigheRicerca> corse(c.tagli.size() + 1);
        for (int i = 0; i < c.righe; ++i) {
            aggiungi(intera, testi.at(i), i + 1);
            const size_t r = size_t(std::upper_bound(c.tagli.begin(), c.tagli.end(), i) - c.tagli.begin());
            aggiungi(corse[r], testi.at(i), i + 1);
        }
        intera.ordina();
        for (shared::RigheRicerca &r : corse)
            r.ordinaPerUnire();
        shared::RigheRicerca unita = std::move(corse.front());
        std::vector<shared::RigheRicerca> altre(std::make_move_iterator(corse.begin() + 1),
                                                std::make_move_iterator(corse.end()));
        unita.unisciOrdinate(altre);
        EXPECT_TRUE(altre.empty()) << c.nome;
        if (&c == casi) {
            ASSERT_EQ(unita.testi(), ordineDellaCollazione(testi)) << c.nome;
        }
        EXPECT_EQ(inOrdine(unita), inOrdine(intera)) << c.nome;
        // The joined lines in file order, each beside its number.
        for (qsizetype i = 0; i < unita.size(); ++i)
            ASSERT_EQ(platform::fromAnsi(unita.inFileOrder(i)), testi.at(i)) << c.nome << " line " << i;
    }
}

// Runs joined, merged in order or left in file order, keep their lines where
// they wrote them: every line of the list lies in its own run's block, none
// copied, beside its number, in the list's order and in file order; the
// list emptied gives back the other runs with those blocks, for the next
// scan's runs, and a list built in them again reads the same.
TEST(OrdinaRighe, RunsJoinWhereTheyWereWritten)
{
    struct Caso {
        const char *nome;
        bool nellOrdine;
        const char *lenta; // added to the last line: a line only the collation places
    };
    const Caso casi[] = {
        {"merged", true, ""},
        {"merged, a line of the slow road", true, " \t"},
        {"in file order", false, ""},
    };
    const std::vector<int> tagli = {6000, 6000, 9000, 17000}; // an empty run among them
    constexpr int kRighe = 20000;
    QRandomGenerator gen(20261215);
    QStringList testi;
    for (int i = 0; i < kRighe; ++i)
        testi.append(QStringLiteral("Cliente %1 n. %2").arg(QChar(u'A' + gen.bounded(26))).arg(gen.bounded(1, 900)));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QStringList scritte = testi;
        scritte.last() += QString::fromUtf8(c.lenta);
        std::vector<shared::RigheRicerca> corse(tagli.size() + 1);
        std::vector<std::pair<size_t, qsizetype>> dove; // each line's run, and where it begins in its block
        for (int i = 0; i < kRighe; ++i) {
            const size_t r = size_t(std::upper_bound(tagli.begin(), tagli.end(), i) - tagli.begin());
            dove.emplace_back(r, corse[r].testo().size());
            aggiungi(corse[r], scritte.at(i), i + 1);
        }
        std::vector<const char *> blocchi;
        for (shared::RigheRicerca &r : corse) {
            blocchi.push_back(r.isEmpty() ? nullptr : r.testo().constData());
            if (c.nellOrdine)
                r.ordinaPerUnire();
        }
        shared::RigheRicerca unita = std::move(corse.front());
        std::vector<shared::RigheRicerca> altre(std::make_move_iterator(corse.begin() + 1),
                                                std::make_move_iterator(corse.end()));
        if (c.nellOrdine)
            unita.unisciOrdinate(altre);
        else
            unita.accodaCorse(altre);
        EXPECT_TRUE(altre.empty());
        ASSERT_EQ(unita.size(), kRighe);
        EXPECT_EQ(unita.testi(), c.nellOrdine ? ordineDellaCollazione(scritte) : scritte);
        for (qsizetype i = 0; i < kRighe; ++i) {
            const QByteArrayView b = unita.inFileOrder(i);
            ASSERT_EQ(platform::fromAnsi(b), scritte.at(i)) << "line " << i;
            const auto [r, at] = dove[size_t(i)];
            ASSERT_EQ(b.data(), blocchi[r] + at) << "line " << i << " is not where run " << r << " wrote it";
            ASSERT_EQ(platform::fromAnsi(unita.inFileOrder(unita.record(i) - 1)), unita.riga(i))
                << "line " << i << " beside another's number";
        }
        // Emptied, the list gives back the other runs' blocks.
        std::vector<shared::RigheRicerca> date = unita.prendiCorse();
        EXPECT_TRUE(unita.isEmpty());
        ASSERT_EQ(date.size(), tagli.size());
        for (size_t r = 0; r < date.size(); ++r) {
            EXPECT_TRUE(date[r].isEmpty());
            if (blocchi[r + 1]) {
                EXPECT_EQ(date[r].testo().constData(), blocchi[r + 1]) << "run " << r + 1 << "'s block not given back";
            }
        }
        EXPECT_TRUE(unita.prendiCorse().empty()) << "the runs given twice";
    }
}

// A merge of runs whose helpers are held right after they take a stretch
// (a busy desktop that never schedules them again) waits for none of them:
// it ends while they are held, with the order of the whole list sorted at
// once and every line in file order; let go, they write nothing of the list.
TEST(OrdinaRighe, AMergeWaitsForNoHelperHeldInAStretch)
{
    QRandomGenerator gen(20261215);
    const char *const inizi[] = {"Rossi Mario", "ROSSI MARIO", "Bianchi", "bìanchi", "Verdi S.p.A.", "A0"};
    QStringList testi;
    for (int i = 0; i < 40000; ++i)
        testi.append(QString::fromUtf8(inizi[gen.bounded(6)]) + QStringLiteral(" n. %1").arg(gen.bounded(1, 500)));
    shared::RigheRicerca intera;
    for (int i = 0; i < testi.size(); ++i)
        aggiungi(intera, testi.at(i), i + 1);
    intera.ordina();
    int trattenuti = 0;
    for (int volta = 0; volta < 50 && trattenuti == 0; ++volta) {
        std::vector<shared::RigheRicerca> corse(4);
        for (int i = 0; i < testi.size(); ++i)
            aggiungi(corse[size_t(i / 10000)], testi.at(i), i + 1);
        for (shared::RigheRicerca &r : corse)
            r.ordinaPerUnire();
        shared::RigheRicerca unita = std::move(corse.front());
        std::vector<shared::RigheRicerca> altre(std::make_move_iterator(corse.begin() + 1),
                                                std::make_move_iterator(corse.end()));
        auto cancello = std::make_shared<testenv::Cancello>();
        platform::setRacedHelperHookForTesting([cancello](int) { cancello->attendi(); });
        EXPECT_TRUE(testenv::finisceACancelloChiuso(*cancello, [&] { unita.unisciOrdinate(altre); }));
        platform::setRacedHelperHookForTesting({});
        trattenuti = cancello->arrivati();
        ASSERT_EQ(inOrdine(unita), inOrdine(intera)) << volta;
        for (qsizetype i = 0; i < unita.size(); ++i)
            ASSERT_EQ(platform::fromAnsi(unita.inFileOrder(i)), testi.at(i)) << "line " << i;
    }
    if (platform::usableProcessors() > 1) {
        EXPECT_GT(trattenuti, 0) << "no helper ever took a stretch";
    }
}
