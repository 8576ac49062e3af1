// Rows measured many at a time (64 bytes at a time where the processor has
// byte permutes) have the plain widths measured one row at a time.
#include "platform/core/PlainWidth.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// The width addPlainWidths gives one row, or -1 when it left it out (a
// character of no advance).
qint64 misuraInBlocco(const CodePageAdvances &a, const QByteArray &riga)
{
    WidestRows w;
    const quint32 fine = quint32(riga.size());
    addPlainWidths(a, riga.constData(), 0, &fine, 1, 0, w);
    return w.complete() ? w.rows().front().width : -1;
}

} // namespace

TEST(PlainWidths, ManyRowsAtATimeAsOneAtATime)
{
    QRandomGenerator gen(20260702);
    struct Tabella {
        const char *nome;
        qint32 massimo;    // advances drawn up to this
        int senzaAvanzo;   // characters of no advance
    };
    const Tabella tabelle[] = {
        {"a screen font", 1200, 0},
        {"some characters of no advance", 900, 20},
        {"advances as large as a byte pair holds", 0xFEFF, 0},
        {"advances past a byte pair", 70000, 0},
    };
    for (const Tabella &t : tabelle) {
        SCOPED_TRACE(t.nome);
        CodePageAdvances a{};
        for (qint32 &x : a)
            x = qint32(gen.bounded(t.massimo + 1));
        for (int k = 0; k < t.senzaAvanzo; ++k)
            a[size_t(gen.bounded(256))] = kNoAdvance;
        for (int lunghezza : {0, 1, 7, 63, 64, 65, 100, 127, 128, 129, 300, 1000}) {
            for (int volta = 0; volta < 20; ++volta) {
                QByteArray riga(lunghezza, Qt::Uninitialized);
                for (char &c : riga)
                    c = char(gen.bounded(256));
                const qint64 uno = plainWidth(a, riga);
                EXPECT_EQ(misuraInBlocco(a, riga), uno >= kNoAdvance ? -1 : uno) << lunghezza;
            }
        }
    }
}

// Rows one after another in one block, from a place past its beginning:
// the widest rows kept, numbered from the first row given, are those of the
// rows measured one at a time.
TEST(PlainWidths, RowsOfOneBlockNumberedFromTheFirstGiven)
{
    QRandomGenerator gen(7);
    CodePageAdvances a{};
    for (qint32 &x : a)
        x = qint32(gen.bounded(1, 800));
    QByteArray blocco = "prefisso";
    std::vector<quint32> fini;
    for (int r = 0; r < 500; ++r) {
        const int n = gen.bounded(0, 200);
        for (int k = 0; k < n; ++k)
            blocco += char(gen.bounded(32, 256));
        fini.push_back(quint32(blocco.size()));
    }
    WidestRows insieme, unoAUno;
    addPlainWidths(a, blocco.constData(), 8, fini.data(), qsizetype(fini.size()), 1000, insieme);
    quint32 da = 8;
    for (size_t r = 0; r < fini.size(); ++r) {
        unoAUno.add(plainWidth(a, QByteArrayView(blocco.constData() + da, qsizetype(fini[r] - da))), 1000 + qsizetype(r));
        da = fini[r];
    }
    ASSERT_EQ(insieme.rows().size(), unoAUno.rows().size());
    for (size_t k = 0; k < insieme.rows().size(); ++k) {
        EXPECT_EQ(insieme.rows()[k].width, unoAUno.rows()[k].width) << k;
        EXPECT_EQ(insieme.rows()[k].row, unoAUno.rows()[k].row) << k;
    }
}
