// The program's peak resident memory (VmHWM, every thread and library
// counted) for each list window after five searches (the article, customer
// and invoice searches, the article import, the inventory and the price
// list) and for the export of 10,000 invoices to a workbook, each measured in a process of its own so
// that one's peak never hides in another's.
//
//     build-rel/bolmeris_picco            # every case, a table of peaks in MB
//     build-rel/bolmeris_picco CASE DIR   # one case, on the data of DIR
//
// Without arguments it generates the data in a process of its own (50,000
// article cards, 20,000 customer cards, a year of 10,000 invoices), then
// starts itself once per case.
#include "BenchData.h"

#include "articles/FinestraElenco.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmImpArt.h"
#include "articles/frmMag.h"
#include "customers/RicercaClienti.h"
#include "customers/core/RecordCliente.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/SyncedLists.h"
#include "platform/core/ProgramFolder.h"
#include "queries/EsportaFatture.h"
#include "queries/frmFindFatt.h"
#include "shared/FinestraRicerca.h"
#include "storage/RecordArchive.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A figure of /proc/self/status ("VmHWM", "VmRSS"), in MB.
double statoMb(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray chiave = QByteArray(campo) + ':';
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith(chiave))
            return riga.mid(chiave.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void riporta(const char *passo)
{
    std::printf("%-28s VmHWM %6.1f MB  VmRSS %6.1f MB\n", passo, statoMb("VmHWM"), statoMb("VmRSS"));
    std::fflush(stdout);
}

QString archivioFatture(const QString &dir) { return dir + QStringLiteral("/2026.iva"); }

constexpr int kClienti = 20000;

// A search window searched five times on its criterion `criterio`, back to
// its keys each time.
void cercaCinqueVolte(shared::FinestraRicerca &w, const QString &chiave, int criterio = 0)
{
    w.show();
    QCoreApplication::processEvents();
    riporta("finestra aperta");
    for (int i = 1; i <= 5; ++i) {
        w.caselle.at(criterio)->setText(chiave);
        w.cerca(criterio);
        QCoreApplication::processEvents();
        riporta(qPrintable(QStringLiteral("ricerca %1").arg(i)));
        w.cmdIndietro_Click();
        QCoreApplication::processEvents();
    }
}

// A list window opened five times, a row clicked in each.
void elencoCinqueVolte(articles::Elenco elenco)
{
    for (int i = 1; i <= 5; ++i) {
        articles::FinestraElenco w(elenco, std::nullopt);
        w.show();
        QCoreApplication::processEvents();
        w.liste->setCurrentRow(bench::kArticoli / 2 + i);
        w.lista_Click(0);
        QCoreApplication::processEvents();
        riporta(qPrintable(QStringLiteral("apertura %1, clic").arg(i)));
    }
}

int caso(const QString &nome, const QString &dir)
{
    platform::setProgramFolder(dir);
    bench::folder() = dir;
    riporta("avvio");
    if (nome == QLatin1String("prepara")) {
        bench::archivioArticoli();
        bench::realisticArchive();
        bench::scriviRegistroClienti(storage::programFilePath(customers::kLayoutCliente), kClienti,
                                     bench::Dati::Reali);
    } else if (nome == QLatin1String("ricerca-clienti")) {
        // Key "C" on the code: every card listed.
        customers::frmScheda scheda;
        shared::FinestraRicerca w(customers::parametriTrovaCliente(&scheda), &scheda);
        cercaCinqueVolte(w, QStringLiteral("c"));
    } else if (nome == QLatin1String("ricerca-fatture")) {
        // The list by company, every invoice listed, built five times.
        frmFattura editor;
        editor.apriArchivio(archivioFatture(dir));
        queries::frmFindFatt w(&editor);
        w.show();
        QCoreApplication::processEvents();
        riporta("finestra aperta");
        for (int i = 1; i <= 5; ++i) {
            w.cmdArticolo_Click();
            QCoreApplication::processEvents();
            if (w.righe().size() != bench::kInvoices)
                qFatal("lines missing");
            riporta(qPrintable(QStringLiteral("ricerca %1").arg(i)));
        }
    } else if (nome == QLatin1String("ricerca-articoli")) {
        articles::frmMag scheda;
        shared::FinestraRicerca w(articles::parametriTrovaArticolo(&scheda), &scheda);
        cercaCinqueVolte(w, QStringLiteral("a"));
    } else if (nome == QLatin1String("importa-articoli")) {
        frmFattura editor;
        articles::frmImpArt w(&editor, &editor);
        cercaCinqueVolte(w, QStringLiteral("a"));
    } else if (nome == QLatin1String("inventario")) {
        elencoCinqueVolte(articles::Elenco::Inventario);
    } else if (nome == QLatin1String("listino")) {
        elencoCinqueVolte(articles::Elenco::Listino);
    } else if (nome == QLatin1String("esportazione")) {
        const queries::RigheEsportazione r = queries::righeEsportazione(archivioFatture(dir));
        riporta("righe lette");
        if (!r.letto || r.righe.size() != bench::kInvoices)
            qFatal("rows missing");
        if (!queries::scriviCartella(dir + QStringLiteral("/Fatture.xlsx"), r.righe))
            qFatal("workbook not written");
    } else {
        std::fprintf(stderr, "unknown case %s\n", qPrintable(nome));
        return 2;
    }
    riporta("fine");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bench::comeIlProgramma();
    QApplication app(argc, argv);
    if (argc == 3)
        return caso(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    const QStringList casi = {QStringLiteral("prepara"), QStringLiteral("ricerca-articoli"),
                              QStringLiteral("ricerca-clienti"), QStringLiteral("ricerca-fatture"),
                              QStringLiteral("importa-articoli"), QStringLiteral("inventario"),
                              QStringLiteral("listino"), QStringLiteral("esportazione")};
    for (const QString &c : casi) {
        std::printf("== %s\n", qPrintable(c));
        std::fflush(stdout);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {c, dir.path()});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            return 1;
    }
    return 0;
}
