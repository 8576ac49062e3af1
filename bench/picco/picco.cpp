// The program's peak resident memory (VmHWM, every thread and library
// counted) for each list window after five and after fifty searches (the
// article, customer and invoice searches, the article import, the inventory
// and the price list opened again and again) and for the export of 10,000
// invoices to a workbook done five and fifty times, each measured in a
// process of its own so that one's peak never hides in another's. A window
// that keeps its memory has the same peak after fifty as after five.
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
#include "platform/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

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

// How many times each case repeats its search (or opening, or export), and
// after which of them the peak is kept for the table.
constexpr int kVolte = 50;
constexpr int kPicchi[] = {5, 50};

// After the i-th search: its line, and the peak for the table when i is one
// of kPicchi (a line "picco i MB" the parent process reads).
void dopoRicerca(const char *cosa, int i)
{
    if (i <= 5 || i % 10 == 0)
        riporta(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(cosa)).arg(i)));
    for (int k : kPicchi)
        if (i == k)
            std::printf("picco %d %.1f\n", k, statoMb("VmHWM"));
    std::fflush(stdout);
}

QString archivioFatture(const QString &dir) { return dir + QStringLiteral("/2026.iva"); }

constexpr int kClienti = 20000;

// A search window searched kVolte times on its criterion `criterio`, back to
// its keys each time.
void cercaPiuVolte(shared::FinestraRicerca &w, const QString &chiave, int criterio = 0)
{
    w.show();
    QCoreApplication::processEvents();
    riporta("finestra aperta");
    for (int i = 1; i <= kVolte; ++i) {
        w.caselle.at(criterio)->setText(chiave);
        w.cerca(criterio);
        QCoreApplication::processEvents();
        dopoRicerca("ricerca", i);
        w.cmdIndietro_Click();
        QCoreApplication::processEvents();
    }
}

// A list window opened kVolte times, a row clicked in each.
void elencoPiuVolte(articles::Elenco elenco)
{
    for (int i = 1; i <= kVolte; ++i) {
        articles::FinestraElenco w(elenco, std::nullopt);
        w.show();
        QCoreApplication::processEvents();
        w.liste->setCurrentRow(bench::kArticoli / 2 + i);
        w.lista_Click(0);
        QCoreApplication::processEvents();
        dopoRicerca("apertura e clic", i);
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
        cercaPiuVolte(w, QStringLiteral("c"));
    } else if (nome == QLatin1String("ricerca-fatture")) {
        // The list by company, every invoice with a company listed, built
        // again and again; each time as many lines as the archive has
        // invoices with a company.
        frmFattura editor;
        editor.apriArchivio(archivioFatture(dir));
        queries::frmFindFatt w(&editor);
        w.show();
        QCoreApplication::processEvents();
        riporta("finestra aperta");
        const qsizetype attese = bench::fattureNelModo(archivioFatture(dir), queries::Modo::Ditta);
        for (int i = 1; i <= kVolte; ++i) {
            w.cmdArticolo_Click();
            QCoreApplication::processEvents();
            if (w.List1->model()->rowCount() != attese)
                qFatal("lines missing");
            dopoRicerca("ricerca", i);
        }
    } else if (nome == QLatin1String("ricerca-articoli")) {
        articles::frmMag scheda;
        shared::FinestraRicerca w(articles::parametriTrovaArticolo(&scheda), &scheda);
        cercaPiuVolte(w, QStringLiteral("a"));
    } else if (nome == QLatin1String("importa-articoli")) {
        frmFattura editor;
        articles::frmImpArt w(&editor, &editor);
        cercaPiuVolte(w, QStringLiteral("a"));
    } else if (nome == QLatin1String("inventario")) {
        elencoPiuVolte(articles::Elenco::Inventario);
    } else if (nome == QLatin1String("listino")) {
        elencoPiuVolte(articles::Elenco::Listino);
    } else if (nome == QLatin1String("esportazione")) {
        for (int i = 1; i <= kVolte; ++i) {
            const queries::RigheEsportazione r = queries::righeEsportazione(archivioFatture(dir));
            if (!r.letto || r.righe.size() != bench::kInvoices)
                qFatal("rows missing");
            if (!queries::scriviCartella(dir + QStringLiteral("/Fatture.xlsx"), r.righe))
                qFatal("workbook not written");
            dopoRicerca("esportazione", i);
        }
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
    platform::limitStyleCache();
    if (argc == 3)
        return caso(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    const QStringList casi = {QStringLiteral("prepara"), QStringLiteral("ricerca-articoli"),
                              QStringLiteral("ricerca-clienti"), QStringLiteral("ricerca-fatture"),
                              QStringLiteral("importa-articoli"), QStringLiteral("inventario"),
                              QStringLiteral("listino"), QStringLiteral("esportazione")};
    // Each case's peaks after five and after fifty, as its process reports them.
    QStringList tabella;
    for (const QString &c : casi) {
        std::printf("== %s\n", qPrintable(c));
        std::fflush(stdout);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {c, dir.path()});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            std::fputs(p.readAllStandardOutput().constData(), stdout);
            return 1;
        }
        std::map<int, double> picchi;
        for (const QByteArray &riga : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parti = riga.split(' ');
            if (parti.size() == 3 && parti.at(0) == "picco")
                picchi[parti.at(1).toInt()] = parti.at(2).toDouble();
            else if (!riga.isEmpty())
                std::printf("%s\n", riga.constData());
        }
        if (picchi.size() == 2) {
            const double cinque = picchi[kPicchi[0]], cinquanta = picchi[kPicchi[1]];
            tabella.append(QStringLiteral("%1 %2 MB %3 MB  %4x")
                               .arg(c, -20)
                               .arg(cinque, 6, 'f', 1)
                               .arg(cinquanta, 6, 'f', 1)
                               .arg(cinquanta / cinque, 0, 'f', 3));
        }
    }
    std::printf("\n%-20s %9s %9s  %s\n", "caso", "dopo 5", "dopo 50", "50/5");
    for (const QString &t : tabella)
        std::printf("%s\n", qPrintable(t));
    return 0;
}
