#include "BenchData.h"

#include "articles/core/ArchivioMagazzino.h"

#include <malloc.h>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <map>
#include <QRandomGenerator>

using namespace invoices;

namespace bench {
namespace {

const char *const kCognomi[] = {"Rossi", "Bianchi", "Esposito", "Russo", "Colombo", "Ricci", "Marino",
                                "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                                "Giordano", "Rizzo", "Lombardi", "Moretti", "D'Angelo", "Niccolò",
                                "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara"};
const char *const kNomi[] = {"Mario", "Giulia", "Luca", "Francesca", "Andrea", "Chiara", "Niccolò",
                             "Federica", "Paolo", "Elena", "José", "Noemi", "Matteo", "Sara"};
const char *const kCitta[] = {"Milano", "Forlì", "Cantù", "Roma", "Napoli", "Torino", "Sant'Agata",
                              "Bologna", "Firenze", "Bari", "Palermo", "Genova"};
const char *const kDescrizioni[] = {"Consulenza fiscale e tributaria", "Tenuta contabilità mensile",
                                    "Dichiarazione dei redditi", "Assistenza pratiche societarie",
                                    "Parere legale scritto", "Sopralluogo e perizia tecnica",
                                    "Progettazione impianto elettrico", "Visura catastale"};

QString pick(QRandomGenerator &r, const auto &list)
{
    return QString::fromUtf8(list[r.bounded(int(std::size(list)))]);
}

QString amount(QRandomGenerator &r, int max)
{
    return QStringLiteral("%1,%2").arg(r.bounded(max)).arg(r.bounded(100), 2, 10, QLatin1Char('0'));
}

void seller(ValoriFattura &v)
{
    v[campo::NomeDitta - 1] = QStringLiteral("Studio Bianchi Dott.ssa Maria");
    v[campo::IndirizzoDitta - 1] = QStringLiteral("Via Garibaldi, 12");
    v[campo::CapDitta - 1] = QStringLiteral("47121");
    v[campo::CittaDitta - 1] = QStringLiteral("Forlì");
    v[campo::ProvinciaDitta - 1] = QStringLiteral("FC");
    v[campo::TelefonoDitta - 1] = QStringLiteral("0543 123456");
    v[campo::CodiceFiscaleDitta - 1] = QStringLiteral("BNCMRA70A41D704X");
    v[campo::PartitaIvaDitta - 1] = QStringLiteral("01234567890");
    v[campo::ImpresaDitta - 1] = QStringLiteral("Iscr. Albo n. 1234");
}

void customer(QRandomGenerator &r, ValoriFattura &v)
{
    v[campo::CognomeCliente - 1] = pick(r, kCognomi);
    v[campo::NomeCliente - 1] = pick(r, kNomi);
    if (r.bounded(3) == 0)
        v[campo::AziendaCliente - 1] = pick(r, kCognomi) + QStringLiteral(" & C. S.n.c.");
    v[campo::IndirizzoCliente - 1] = QStringLiteral("Corso Italia");
    v[campo::CivicoCliente - 1] = QString::number(1 + r.bounded(200));
    v[campo::CapCliente - 1] = QString::number(10000 + r.bounded(89999));
    v[campo::CittaCliente - 1] = pick(r, kCitta);
    v[campo::ProvinciaCliente - 1] = QStringLiteral("MI");
    v[campo::PartitaIvaCliente - 1] = QString::number(10000000000LL + r.bounded(899999999));
    v[campo::CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA80A01F205%1").arg(QChar('A' + r.bounded(26)));
}

void lines(QRandomGenerator &r, ValoriFattura &v, int count)
{
    for (int i = 1; i <= count; ++i) {
        v[campo::riga(campo::Quantita, i) - 1] = QString::number(1 + r.bounded(10));
        v[campo::riga(campo::CodiceArticolo, i) - 1] = QStringLiteral("ART%1").arg(r.bounded(1000), 4, 10, QLatin1Char('0'));
        v[campo::riga(campo::Descrizione, i) - 1] = pick(r, kDescrizioni);
        v[campo::riga(campo::PrezzoUnitario, i) - 1] = amount(r, 2000);
        if (r.bounded(4) == 0)
            v[campo::riga(campo::Sconto, i) - 1] = QStringLiteral("10");
        v[campo::riga(campo::ImportoRiga, i) - 1] = amount(r, 20000);
        v[campo::riga(campo::AliquotaIva, i) - 1] = QStringLiteral("22");
    }
}

ValoriFattura invoice(QRandomGenerator &r, int n, int lineCount)
{
    ValoriFattura v = valoriVuoti();
    seller(v);
    customer(r, v);
    v[campo::NumeroFattura - 1] = QStringLiteral("%1/2026").arg(n);
    v[campo::Giorno - 1] = QStringLiteral("%1").arg(1 + r.bounded(28), 2, 10, QLatin1Char('0'));
    v[campo::Mese - 1] = QStringLiteral("%1").arg(1 + r.bounded(12), 2, 10, QLatin1Char('0'));
    v[campo::Anno - 1] = QStringLiteral("2026");
    if (r.bounded(2) == 0)
        v[campo::Riferimenti - 1] = QStringLiteral("Vs. ordine n. %1").arg(r.bounded(500));
    v[campo::ModalitaPagamento - 1] = QStringLiteral("Bonifico bancario a 30 gg d.f.");
    v[campo::Banca - 1] = QStringLiteral("Banca di Forlì, IBAN IT60X0542811101000000123456");
    lines(r, v, lineCount);
    for (int f = campo::Iva02; f <= campo::TotalePagato; ++f)
        v[f - 1] = amount(r, 50000);
    v[campo::PercentualeRitenuta - 1] = QStringLiteral("20");
    return v;
}

} // namespace

QString &folder()
{
    static QString f;
    return f;
}

ValoriFattura realisticInvoice(int n)
{
    QRandomGenerator r(quint32(20261212 + n));
    return invoice(r, n, 1 + int(r.bounded(12)));
}

ValoriFattura invoiceWithLines(int lines)
{
    QRandomGenerator r(7);
    ValoriFattura v = invoice(r, 1, lines);
    v[campo::AziendaCliente - 1] = QStringLiteral("Fratelli D'Angelo & C. S.n.c.");
    v[campo::NoteFattura - 1] = QStringLiteral("Pagamento già ricevuto in acconto per € 500,00");
    return v;
}

QString realisticArchive()
{
    static const QString path = [] {
        const QString p = folder() + QStringLiteral("/2026.iva");
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int n = 1; n <= kInvoices; ++n)
            f.write(componiRecord(realisticInvoice(n)));
        return p;
    }();
    return path;
}

void scriviArticoli(const QString &path, int schede, const std::function<QByteArray(int n)> &scheda)
{
    QByteArray all;
    all.reserve(qsizetype(schede) * articles::kRecordArticoloLength);
    for (int n = 0; n < schede; ++n)
        all.append(scheda(n));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(all) != all.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString archivioArticoli(int schede)
{
    using namespace articles;
    namespace ca = articles::campo;
    static std::map<int, QString> archivi;
    if (auto it = archivi.find(schede); it != archivi.end())
        return it->second;
    const QString p = schede == kArticoli ? percorsoArchivio()
                                          : folder() + QStringLiteral("/Magazzino%1.edb").arg(schede);
    {
        scriviArticoli(p, schede, [schede](int n) {
            ValoriArticolo v = kLayoutArticolo.blankValues();
            const int k = int((qint64(n) * 7919) % schede);
            v[ca::CodiceArticolo - 1] = QStringLiteral("A%1").arg(k, 5, 10, QLatin1Char('0'));
            v[ca::CodiceBarre - 1] = QStringLiteral("800%1").arg(k, 10, 10, QLatin1Char('0'));
            v[ca::Tipologia - 1] = QStringLiteral("Tipo %1").arg(k % 40);
            v[ca::Descrizione - 1] = QStringLiteral("Articolo di prova numero %1 città").arg(k);
            v[ca::Fornitore - 1] = QStringLiteral("Fornitore %1 S.r.l.").arg(k % 10);
            v[ca::Prezzo - 1] = QStringLiteral("%1,50").arg(k % 1000);
            v[ca::Giacenza - 1] = QString::number(k % 100 + 10);
            v[ca::CostoUnitario - 1] = QStringLiteral("%1,25").arg(k % 500);
            v[ca::Valore - 1] = QStringLiteral("0,00");
            v[ca::Note - 1] = QStringLiteral("Note dell'articolo");
            return kLayoutArticolo.encode(v);
        });
    }
    return archivi[schede] = p;
}

double memoriaInUso()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

void contaMemoriaLista(benchmark::State &state, double primaDellaLista)
{
    const double mb = (memoriaInUso() - primaDellaLista) / (1024.0 * 1024.0);
    auto it = state.counters.find("mb_lista");
    if (it == state.counters.end() || it->second.value < mb)
        state.counters["mb_lista"] = mb;
}

qint64 letturaSemplice(const QString &path)
{
    static QByteArray block(1 << 20, Qt::Uninitialized);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    qint64 r = 0;
    while ((r = f.read(block.data(), block.size())) > 0)
        total += r;
    return total;
}

void controLettura(benchmark::State &state, const QString &path, qint64 records,
                   const std::function<void()> &datiFinestra, const std::function<void()> &dopo)
{
    using clock = std::chrono::steady_clock;
    const qint64 size = QFileInfo(path).size();
    // Both once before timing: the file is in the cache, the code warm.
    letturaSemplice(path);
    datiFinestra();
    if (dopo)
        dopo();
    double lettura = 0;
    double dati = 0;
    bool primaLettura = true;
    for (auto _ : state) {
        const auto leggi = [&] {
            const auto t0 = clock::now();
            if (letturaSemplice(path) != size)
                state.SkipWithError("short read");
            return std::chrono::duration<double>(clock::now() - t0).count();
        };
        double l = 0;
        if (primaLettura)
            l = leggi();
        const auto t0 = clock::now();
        datiFinestra();
        const double d = std::chrono::duration<double>(clock::now() - t0).count();
        if (dopo)
            dopo();
        if (!primaLettura)
            l = leggi();
        primaLettura = !primaLettura;
        lettura += l;
        dati += d;
        state.SetIterationTime(d);
    }
    state.counters["read_ms"] = benchmark::Counter(lettura * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_read"] = lettura > 0 ? dati / lettura : 0;
    state.counters["ns_rec"] =
        benchmark::Counter(records > 0 ? dati * 1e9 / double(records) : 0, benchmark::Counter::kAvgIterations);
    state.counters["records"] = double(records);
}

void ventiRigheUguali(invoices::ValoriFattura &v)
{
    namespace campo = invoices::campo;
    for (int i = 1; i <= 20; ++i) {
        v[campo::riga(campo::Quantita, i) - 1] = QStringLiteral("2");
        v[campo::riga(campo::Descrizione, i) - 1] = QStringLiteral("Consulenza città");
        v[campo::riga(campo::PrezzoUnitario, i) - 1] = QStringLiteral("50");
        v[campo::riga(campo::ImportoRiga, i) - 1] = QStringLiteral("100,00");
        v[campo::riga(campo::AliquotaIva, i) - 1] = QStringLiteral("22");
    }
}

} // namespace bench
