// The period summaries and the per-customer listing on a 10,000-invoice year
// archive (and 100,000 for the growth), each timed beside the block read of
// the same file in the same run (bench::controLettura), every invoice
// counted: each must stay within twice that read; filling the window's labels
// afterwards within 100 ms.
#include "BenchData.h"
#include "invoices/core/RecordFattura.h"
#include "summaries/core/TotaliPeriodo.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/core/RiepilogoCliente.h"
#include "platform/Dialogs.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace summaries;

namespace {

constexpr int kFatture = 10000;

// One VAT number on every invoice (the per-customer listing's worst case:
// a customer with the whole year). A working year's invoices are otherwise
// bench::fatturaDelRegistro's (repeat customers, one to twelve lines, the
// dates running over the year); the plain shape's are spread over the
// twelve months in turn, every rate, a withholding, twenty fiscal codes in
// turn. Written once per size and shape.
const QString &archivio(int fatture = kFatture, bench::Dati dati = bench::Dati::Reali)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, bench::Dati>, QString> archivi;
    if (auto it = archivi.find({fatture, dati}); it != archivi.end())
        return it->second;
    const QString p = dir.filePath(QStringLiteral("%1_%2.iva").arg(fatture).arg(int(dati)));
    {
        using namespace invoices::campo;
        QByteArray tutto;
        tutto.reserve(qsizetype(invoices::kRecordFatturaLength) * fatture);
        for (int n = 0; n < fatture; ++n) {
            if (dati == bench::Dati::Reali) {
                invoices::ValoriFattura v = bench::fatturaDelRegistro(n + 1, fatture);
                v[PartitaIvaCliente - 1] = QStringLiteral("01234567890");
                tutto.append(invoices::componiRecord(v));
                continue;
            }
            invoices::ValoriFattura v = invoices::valoriVuoti();
            v[NomeDitta - 1] = QStringLiteral("Studio Bianchi");
            v[CognomeCliente - 1] = QStringLiteral("Rossi");
            // Twenty customers of 500 invoices each; the listed one is the first.
            v[CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA80A01H5%1U").arg(n % 20, 2, 10, QLatin1Char('0'));
            v[PartitaIvaCliente - 1] = QStringLiteral("01234567890");
            v[TotaleNetto - 1] = QStringLiteral("1800,00");
            v[TotaleIva - 1] = QStringLiteral("304,00");
            v[TotaleFattura - 1] = QStringLiteral("2104,00");
            v[NumeroFattura - 1] = QString::number(n + 1);
            v[Mese - 1] = QStringLiteral("%1").arg(n % 12 + 1, 2, 10, QLatin1Char('0'));
            for (int i = 1; i <= 20; ++i) {
                v[riga(Descrizione, i) - 1] = QStringLiteral("Consulenza città");
                v[riga(ImportoRiga, i) - 1] = QStringLiteral("100,00");
            }
            v[Imponibile22 - 1] = QStringLiteral("1200,00");
            v[Iva22 - 1] = QStringLiteral("264,00");
            v[Imponibile10 - 1] = QStringLiteral("300,00");
            v[Iva10 - 1] = QStringLiteral("30,00");
            v[Imponibile04 - 1] = QStringLiteral("200,00");
            v[Iva04 - 1] = QStringLiteral("8,00");
            v[Imponibile02 - 1] = QStringLiteral("100,00");
            v[Iva02 - 1] = QStringLiteral("2,00");
            v[ImponibileEsente - 1] = QStringLiteral("200,00");
            v[ImportoRitenuta - 1] = QStringLiteral("400,00");
            v[TotalePagato - 1] = QString::number(1904 + n % 7) + QStringLiteral(",00");
            tutto.append(invoices::componiRecord(v));
        }
        bench::scriviInUnPezzo(p, tutto);
    }
    return archivi[{fatture, dati}] = p;
}

// A summary of every invoice of the period; the arguments are the archive's
// size and its data's shape.
void riepilogo(benchmark::State &state, const Periodo &periodo)
{
    const int fatture = int(state.range(0));
    const QString &p = archivio(fatture, bench::datiDi(state, 1));
    bench::controLettura(state, p, fatture, [&] { benchmark::DoNotOptimize(calcolaRiepilogo(p, periodo)); });
}

void BM_Riepiloghi_Annuale(benchmark::State &state) { riepilogo(state, Periodo::anno()); }
void BM_Riepiloghi_Trimestre(benchmark::State &state) { riepilogo(state, Periodo::trimestre(2)); }
void BM_Riepiloghi_Mese(benchmark::State &state) { riepilogo(state, Periodo::mese(4)); }

// The window's part once the totals are read: every label written (two
// different summaries in turn, so each pass changes them) and painted.
void BM_Riepiloghi_RiempiEtichette(benchmark::State &state)
{
    const Riepilogo r[2] = {calcolaRiepilogo(archivio(), Periodo::anno()),
                            calcolaRiepilogo(archivio(), Periodo::mese(4))};
    frmRiepAnnFatt w;
    w.show();
    int k = 0;
    for (auto _ : state) {
        w.mostraRiepilogo(r[k ^= 1]);
        w.repaint();
    }
}

// The window's page of a customer with every invoice of the year (by VAT
// number), loaded as its button loads it: the page emptied, the archive
// scanned, the rows handed to the page's lists, the customer and the count
// written.
void BM_Riepiloghi_ClienteAnno(benchmark::State &state)
{
    const int fatture = int(state.range(0));
    const QString &p = archivio(fatture, bench::datiDi(state, 1));
    frmRiepClienteDif w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    w.picFinestra[1]->hide();
    w.picFinestra[4]->show();
    // The archive chosen as the user chooses it, through the window's button.
    platform::setFileHook([&p](const QString &, const QString &, const QString &) { return p; });
    w.cmdSeleziona_Click();
    platform::setFileHook({});
    w.optIva->setChecked(true);
    w.txtIva->setText(QStringLiteral(" 01234567890 "));
    QApplication::processEvents();
    bench::controLettura(state, p, fatture, [&] {
        w.CaricaRiepilogoAnnuale();
        if (w.liste->rowCount() != fatture)
            qFatal("invoices missing");
    });
}

// Page 4 shows the 10,000 rows of that customer in its lists, painted.
void BM_Riepiloghi_ClienteMostraPagina4(benchmark::State &state)
{
    // The window's memory counts the window and the rows it shows.
    const double prima = bench::memoriaInUso();
    const ElencoCliente e =
        caricaElenco(archivio(), Chiave::PartitaIva, QStringLiteral("01234567890"), QStringLiteral("annuale"));
    frmRiepClienteDif w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    w.picFinestra[1]->hide();
    w.picFinestra[4]->show();
    for (auto _ : state) {
        w.liste->clear();
        w.liste->setCells(e.colonne.celle);
        w.repaint();
        QApplication::processEvents();
        bench::contaMemoriaLista(state, prima);
    }
    state.counters["righe"] = w.liste->rowCount();
}

// Each shape of data at the base size, and a working year at ten times it.
void taglie(benchmark::internal::Benchmark *b)
{
    b->ArgsProduct({{kFatture}, bench::tuttiIDati()});
    b->Args({10 * kFatture, int(bench::Dati::Reali)});
}

BENCHMARK(BM_Riepiloghi_Annuale)->Apply(taglie)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Riepiloghi_Trimestre)->ArgsProduct({{kFatture}, bench::tuttiIDati()})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Riepiloghi_Mese)->ArgsProduct({{kFatture}, bench::tuttiIDati()})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Riepiloghi_RiempiEtichette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Riepiloghi_ClienteAnno)->Apply(taglie)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Riepiloghi_ClienteMostraPagina4)->Unit(benchmark::kMillisecond);

} // namespace
