// Times the type list of the inventory and price-list menus on a file of
// 50,000 cards beside the plain read of the same file in the same run: the
// data part must stay within twice the read.
#include "BenchData.h"
#include "articles/core/RecordArticolo.h"
#include "articles/core/Tipologie.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace articles;

namespace {

constexpr int kSchede = 50000;

// Two files of 50,000 cards beside the program's own: one with 60 types,
// each spelt in three ways (capitals, lower case, leading blanks) and one
// card in ten without a type; one where every card has a type of its own.
const QString &archivio(int tipiDiversi)
{
    static QString paths[2];
    QString &p = paths[tipiDiversi];
    if (p.isEmpty()) {
        p = bench::folder() + QStringLiteral("/Tipologie%1.edb").arg(tipiDiversi);
        bench::scriviArticoli(p, kSchede, [tipiDiversi](int n) {
            ValoriArticolo v = kLayoutArticolo.blankValues();
            v[campo::CodiceArticolo - 1] = QStringLiteral("A%1").arg(n, 5, 10, QLatin1Char('0'));
            v[campo::Descrizione - 1] = QStringLiteral("Articolo di prova numero %1 città").arg(n);
            QString tipo = tipiDiversi ? QStringLiteral("Tipologia numero %1").arg(n)
                                       : QStringLiteral("Tipologia più venduta %1").arg(n % 60);
            if (!tipiDiversi && n % 7 == 6)
                tipo.clear();
            else if (!tipiDiversi && n % 3 == 1)
                tipo = tipo.toUpper();
            QByteArray rec = kLayoutArticolo.encode(v);
            QByteArray campo = (n % 3 == 2 ? QByteArray("  ") : QByteArray()) + tipo.toLatin1();
            rec.replace(66, campo.size(), campo);
            return rec;
        });
    }
    return p;
}

void BM_Tipologie_LetturaSemplice(benchmark::State &state)
{
    const QString &p = archivio(int(state.range(0)));
    for (auto _ : state) {
        const qint64 total = bench::letturaSemplice(p);
        if (total != qint64(kSchede) * kRecordArticoloLength)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(total);
    }
}

// The data part of the menus' loading: scan, distinct types, sort.
void BM_Tipologie_Dati(benchmark::State &state)
{
    const QString &p = archivio(int(state.range(0)));
    qsizetype n = 0;
    for (auto _ : state) {
        const QStringList tipi = caricaTipologie(p);
        n = tipi.size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["tipologie"] = double(n);
}

BENCHMARK(BM_Tipologie_LetturaSemplice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tipologie_Dati)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
