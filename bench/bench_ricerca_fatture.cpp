// The invoice search and the spreadsheet export on a 10,000-invoice archive,
// each figure beside the plain read of the same archive in the same run:
// every mode's list (read, lines, sort, numeric re-order), the export's rows
// of cell texts (the workbook writing apart), and a built list shown.
#include "invoices/core/RecordFattura.h"
#include "invoices/frmFattura.h"
#include "queries/ElencoFatture.h"
#include "queries/EsportaFatture.h"
#include "queries/frmFindFatt.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace invoices;

namespace {

constexpr int kFatture = 10000;

const QString &archivioFatture()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("2024.iva"));
        static const char *cognomi[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Romano", "Colombo",
                                        "Ricci", "Marino", "Greco", "Bruno"};
        QByteArray all;
        all.reserve(qsizetype(kFatture) * kRecordFatturaLength);
        for (int n = 1; n <= kFatture; ++n) {
            ValoriFattura v = valoriVuoti();
            v[campo::NomeDitta - 1] = QStringLiteral("Studio Bianchi");
            v[campo::CognomeCliente - 1] = QString::fromLatin1(cognomi[n % 10]) + QString::number(n % 97);
            v[campo::NomeCliente - 1] = QStringLiteral("Nome%1").arg(n % 331);
            if (n % 3 == 0)
                v[campo::AziendaCliente - 1] = QStringLiteral("Ditta %1 S.r.l.").arg(n % 211);
            v[campo::CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA%1A01F205X").arg(n % 100, 2, 10, QLatin1Char('0'));
            v[campo::NumeroFattura - 1] = QString::number(n);
            v[campo::Giorno - 1] = QString::number(1 + n % 28);
            v[campo::Mese - 1] = QStringLiteral("%1").arg(1 + n % 12, 2, 10, QLatin1Char('0'));
            v[campo::Anno - 1] = QStringLiteral("2024");
            for (int i = 1; i <= 20; ++i) {
                v[campo::riga(campo::Quantita, i) - 1] = QStringLiteral("2");
                v[campo::riga(campo::Descrizione, i) - 1] = QStringLiteral("Consulenza città");
                v[campo::riga(campo::PrezzoUnitario, i) - 1] = QStringLiteral("50");
                v[campo::riga(campo::ImportoRiga, i) - 1] = QStringLiteral("100,00");
                v[campo::riga(campo::AliquotaIva, i) - 1] = QStringLiteral("22");
            }
            v[campo::Imponibile22 - 1] = QStringLiteral("2000,00");
            v[campo::Iva22 - 1] = QStringLiteral("440,00");
            v[campo::TotaleNetto - 1] = QStringLiteral("2000,00");
            v[campo::TotaleIva - 1] = QStringLiteral("440,00");
            v[campo::TotaleFattura - 1] = QStringLiteral("2440,00");
            v[campo::PercentualeRitenuta - 1] = QStringLiteral("20");
            v[campo::ImportoRitenuta - 1] = QStringLiteral("400,00");
            v[campo::TotalePagato - 1] = QStringLiteral("2040,00");
            all.append(componiRecord(v));
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(all);
        return p;
    }();
    return path;
}

// The plain read: the whole archive, record by record.
void BM_Fatture_Lettura(benchmark::State &state)
{
    archivioFatture();
    QByteArray rec(kRecordFatturaLength, Qt::Uninitialized);
    for (auto _ : state) {
        QFile f(archivioFatture());
        f.open(QIODevice::ReadOnly);
        qint64 letti = 0;
        while (f.read(rec.data(), kRecordFatturaLength) == kRecordFatturaLength)
            ++letti;
        benchmark::DoNotOptimize(letti);
    }
}

void BM_Fatture_Elenco(benchmark::State &state)
{
    const auto modo = static_cast<queries::Modo>(state.range(0));
    state.SetLabel(queries::parolaModo(modo).toStdString());
    for (auto _ : state) {
        const queries::ElencoFatture e = queries::elencoFatture(archivioFatture(), modo);
        benchmark::DoNotOptimize(e.righe.size());
    }
}

void BM_Fatture_Esportazione_Dati(benchmark::State &state)
{
    for (auto _ : state) {
        const queries::RigheEsportazione r = queries::righeEsportazione(archivioFatture());
        benchmark::DoNotOptimize(r.righe.size());
    }
}

void BM_Fatture_Esportazione_Cartella(benchmark::State &state)
{
    const queries::RigheEsportazione r = queries::righeEsportazione(archivioFatture());
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Fatture_2024.xlsx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(queries::scriviCartella(target, r.righe));
}

// A built list of 10,000 lines put into the window's list and painted.
void BM_Fatture_ListaMostrata(benchmark::State &state)
{
    frmFattura editor;
    editor.lblFile->setText(archivioFatture());
    queries::frmFindFatt w(&editor);
    w.show();
    QApplication::processEvents();
    const QStringList righe = queries::elencoFatture(archivioFatture(), queries::Modo::Numero).righe;
    auto *model = qobject_cast<QStringListModel *>(w.List1->model());
    for (auto _ : state) {
        model->setStringList(QStringList());
        model->setStringList(righe);
        // The list as the user sees it: laid out and painted.
        benchmark::DoNotOptimize(w.List1->grab());
    }
    state.SetLabel(std::to_string(righe.size()) + " righe");
}

BENCHMARK(BM_Fatture_Lettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_Elenco)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_Esportazione_Dati)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_Esportazione_Cartella)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_ListaMostrata)->Unit(benchmark::kMillisecond);

} // namespace
