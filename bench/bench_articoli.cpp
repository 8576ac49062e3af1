// Times the article search on a file of 50,000 cards, each figure beside the
// plain read of the same file in the same run: the data part of a search and
// of a recall must stay within twice the read, the window's list within
// 100 ms.
#include "articles/RicercaArticoli.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"
#include "platform/core/ProgramFolder.h"
#include "shared/core/Ricerca.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace articles;

namespace {

constexpr int kArticoli = 50000;

// "Magazzino.edb" of 50,000 cards in the program folder, built once: codes
// A00000..A49999 in a scrambled order, ten suppliers, prices with decimals.
const QString &archivio()
{
    static const QString path = [] {
        const QString p = percorsoArchivio();
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QByteArray all;
        all.reserve(qsizetype(kArticoli) * kRecordArticoloLength);
        for (int n = 0; n < kArticoli; ++n) {
            ValoriArticolo v = kLayoutArticolo.blankValues();
            const int k = int((qint64(n) * 7919) % kArticoli);
            v[campo::CodiceArticolo - 1] = QStringLiteral("A%1").arg(k, 5, 10, QLatin1Char('0'));
            v[campo::CodiceBarre - 1] = QStringLiteral("800%1").arg(k, 10, 10, QLatin1Char('0'));
            v[campo::Tipologia - 1] = QStringLiteral("Tipo %1").arg(k % 40);
            v[campo::Descrizione - 1] = QStringLiteral("Articolo di prova numero %1 città").arg(k);
            v[campo::Fornitore - 1] = QStringLiteral("Fornitore %1 S.r.l.").arg(k % 10);
            v[campo::Prezzo - 1] = QStringLiteral("%1,50").arg(k % 1000);
            v[campo::Note - 1] = QStringLiteral("Note dell'articolo");
            all.append(kLayoutArticolo.encode(v));
        }
        f.write(all);
        return p;
    }();
    return path;
}

void BM_Articoli_LetturaSemplice(benchmark::State &state)
{
    const QString &p = archivio();
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        qint64 total = 0;
        qint64 r = 0;
        while ((r = f.read(block.data(), block.size())) > 0)
            total += r;
        if (total != qint64(kArticoli) * kRecordArticoloLength)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(total);
    }
}

// The code keys of the runs and the lines they find.
const char *const kChiavi[] = {"a", "a0", "a4999", "b"}; // 50,000, 10,000, 11, 0 lines

// The data part of a search by code: scan, match, lines, sort.
void BM_Articoli_RicercaDati(benchmark::State &state)
{
    const QString &p = archivio();
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const QString chiave = QString::fromLatin1(kChiavi[state.range(0)]);
    for (auto _ : state) {
        const shared::RisultatoRicerca r =
            shared::cercaRighe(p, kLayoutArticolo, c, chiave);
        benchmark::DoNotOptimize(r.righe.size());
    }
}

// The one sort of the lists, on the lines a search found.
void BM_Articoli_Ordinamento(benchmark::State &state)
{
    const QString &p = archivio();
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const QStringList righe =
        shared::cercaRighe(p, kLayoutArticolo, c, QString::fromLatin1(kChiavi[state.range(0)])).righe;
    for (auto _ : state) {
        QStringList r = righe;
        shared::ordinaRighe(r);
        benchmark::DoNotOptimize(r.size());
    }
}

// The data part of a recall: the chosen line is the last card's.
void BM_Articoli_RichiamoDati(benchmark::State &state)
{
    const QString &p = archivio();
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const shared::RisultatoRicerca r =
        shared::cercaRighe(p, kLayoutArticolo, c, QStringLiteral("a"));
    const QString riga = [&] {
        for (const QString &s : r.righe)
            if (s.endsWith(QStringLiteral("(Rec. %1)").arg(kArticoli)))
                return s;
        return QString();
    }();
    for (auto _ : state) {
        QByteArray rec;
        benchmark::DoNotOptimize(
            shared::trovaRecord(p, kLayoutArticolo, c, riga, &rec));
    }
}

// The whole search in the window, list shown.
void BM_Articoli_FinestraLista(benchmark::State &state)
{
    archivio();
    frmMag scheda;
    shared::FinestraRicerca w(parametriTrovaArticolo(&scheda), &scheda);
    w.show();
    w.caselle.at(0)->setText(QString::fromLatin1(kChiavi[state.range(0)]));
    for (auto _ : state) {
        w.cerca(0);
        QCoreApplication::processEvents();
        w.cmdIndietro_Click();
    }
}

BENCHMARK(BM_Articoli_LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_RicercaDati)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_Ordinamento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_RichiamoDati)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_FinestraLista)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
