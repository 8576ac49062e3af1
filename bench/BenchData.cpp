/*
 * Builds synthetic invoice, customer and article registers on disk and times work on them against
 * a plain block read of the same file. Records are filled from generators with fixed seeds,
 * encoded, joined in one buffer and written by scriviInUnPezzo(). The register builders keep the
 * finished paths in static maps, so a register is written once per process and folder() has to be
 * assigned before the first one is requested. Invoices and the customer register both draw on
 * clienteDelRegistro(), which is how they come to agree on who the customers are. The timing
 * helpers run inside Google Benchmark's state loop, measure by hand and report their sums as
 * counters.
 */
#include "BenchData.h"

#include "articles/core/ArchivioMagazzino.h"
#include "customers/core/RecordCliente.h"
#include "platform/Dialogs.h"
#include "platform/core/Memory.h"
#include "platform/core/Processori.h"
#include "storage/RecordArchive.h"
#include "storage/RecordScan.h"

#include <malloc.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <QRandomGenerator>

using namespace invoices;

namespace bench {
namespace {

// The accents and apostrophes exercise text beyond plain ASCII; the strings are UTF-8 and pick()
// decodes them as such. Adding or removing an entry changes what the same draw selects, and with
// it the generated data.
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

// The list is taken by reference so that an array keeps its length for std::size; passed by value
// it would decay to a pointer and not compile. One draw is used per call, from 0 to the length
// less one.
QString pick(QRandomGenerator &r, const auto &list)
{
    return QString::fromUtf8(list[r.bounded(int(std::size(list)))]);
}

// The whole part runs from 0 to max - 1 and the cents are padded to two digits: draws of 37 and 5
// give "37,05". No thousands separator is written.
QString amount(QRandomGenerator &r, int max)
{
    return QStringLiteral("%1,%2").arg(r.bounded(max)).arg(r.bounded(100), 2, 10, QLatin1Char('0'));
}

// Field numbers start at 1 and the values at index 0, hence the - 1 at every access here and
// below. The seller is constant and takes nothing from the generator.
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

// The fields share one generator, so inserting or moving a draw changes everything drawn after it,
// in the customer and in the rest of the invoice.
void customer(QRandomGenerator &r, ValoriFattura &v)
{
    v[campo::CognomeCliente - 1] = pick(r, kCognomi);
    v[campo::NomeCliente - 1] = pick(r, kNomi);
    // One invoice in three, on average, gets a company; the second draw happens just in that case.
    if (r.bounded(3) == 0)
        v[campo::AziendaCliente - 1] = pick(r, kCognomi) + QStringLiteral(" & C. S.n.c.");
    v[campo::IndirizzoCliente - 1] = QStringLiteral("Corso Italia");
    v[campo::CivicoCliente - 1] = QString::number(1 + r.bounded(200));
    // The offsets keep the width fixed without padding: the postcode runs from 10000 to 99998, and
    // the VAT number below has eleven digits whatever is drawn.
    v[campo::CapCliente - 1] = QString::number(10000 + r.bounded(89999));
    v[campo::CittaCliente - 1] = pick(r, kCitta);
    v[campo::ProvinciaCliente - 1] = QStringLiteral("MI");
    v[campo::PartitaIvaCliente - 1] = QString::number(10000000000LL + r.bounded(899999999));
    // Fifteen fixed characters and one random letter make the sixteen of a tax code. The last
    // letter is not computed as a check character.
    v[campo::CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA80A01F205%1").arg(QChar('A' + r.bounded(26)));
}

// Fills rows 1 to count; riga() turns a column and a row into a field number, so count must stay
// within the rows of the layout. Prices and row amounts are drawn separately, so a row's amount
// does not follow from its quantity and price.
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

// The generator is used in a fixed order: customer, date, reference, rows, totals. Because the
// rows come late, two invoices made from the same seed with different row counts share their
// customer, their date and the rows they have in common.
ValoriFattura invoice(QRandomGenerator &r, int n, int lineCount)
{
    ValoriFattura v = valoriVuoti();
    seller(v);
    customer(r, v);
    v[campo::NumeroFattura - 1] = QStringLiteral("%1/2026").arg(n);
    // Stopping at 28 gives a day that exists in every month.
    v[campo::Giorno - 1] = QStringLiteral("%1").arg(1 + r.bounded(28), 2, 10, QLatin1Char('0'));
    v[campo::Mese - 1] = QStringLiteral("%1").arg(1 + r.bounded(12), 2, 10, QLatin1Char('0'));
    v[campo::Anno - 1] = QStringLiteral("2026");
    if (r.bounded(2) == 0)
        v[campo::Riferimenti - 1] = QStringLiteral("Vs. ordine n. %1").arg(r.bounded(500));
    v[campo::ModalitaPagamento - 1] = QStringLiteral("Bonifico bancario a 30 gg d.f.");
    v[campo::Banca - 1] = QStringLiteral("Banca di Forlì, IBAN IT60X0542811101000000123456");
    lines(r, v, lineCount);
    // Fills a whole run of consecutive field numbers, so it depends on the order in which the
    // fields are numbered. The withholding rate is set after the loop and therefore holds 20 even
    // if its number lies inside the run.
    for (int f = campo::Iva02; f <= campo::TotalePagato; ++f)
        v[f - 1] = amount(r, 50000);
    v[campo::PercentualeRitenuta - 1] = QStringLiteral("20");
    return v;
}


// Common surnames and names, a few more than a year's customers need: as in
// a real register, some customers share a surname, a few a whole name.
const char *const kCognomiRegistro[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
    "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
    "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini",
    "Leone", "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo", "Serra", "Coppola", "De Santis",
    "D'Angelo", "Marchetti", "Parisi", "Villa", "Conte", "Ferraro", "Ferri", "Fabbri", "Bianco",
    "Marini", "Grasso", "Valentini", "Messina", "Sala", "De Angelis", "Gatti", "Pellegrini", "Palumbo",
    "Sanna", "Farina", "Rizzi", "Monti", "Cattaneo", "Morelli", "Amato", "Silvestri", "Mazza",
    "Testa", "Grassi", "Pellegrino", "Carbone", "Giuliani", "Benedetti", "Barone", "Rossetti", "Caputo",
    "Montanari", "Guerra", "Palmieri", "Bernardi", "Martino", "Fiore", "De Rosa", "Ferretti", "Bellini",
    "Basile", "Riva", "Donati", "Piras", "Vitali", "Battaglia", "Sartori", "Neri", "Costantini",
    "Milani", "Pagano", "Ruggiero", "Sorrentino", "D'Amico", "Orlando", "Damico", "Negri", "Niccolò"};
const char *const kNomiRegistro[] = {
    "Mario", "Giuseppe", "Giovanni", "Antonio", "Luigi", "Francesco", "Angelo", "Vincenzo", "Pietro",
    "Salvatore", "Carlo", "Franco", "Domenico", "Bruno", "Paolo", "Michele", "Giorgio", "Aldo", "Sergio",
    "Luciano", "Maria", "Anna", "Giuseppina", "Rosa", "Angela", "Giovanna", "Teresa", "Lucia", "Carmela",
    "Caterina", "Francesca", "Anna Maria", "Antonietta", "Carla", "Elena", "Concetta", "Rita",
    "Margherita", "Franca", "Paola", "Niccolò", "José", "Chiara", "Federica", "Sara", "Matteo"};
const char *const kAttivita[] = {"Impianti", "Costruzioni", "Trasporti", "Servizi", "Immobiliare",
                                 "Consulting", "Elettronica", "Arredamenti", "Ristorazione", "Commercio",
                                 "Studio Tecnico", "Autofficina", "Edilizia", "Informatica"};
// Each form carries its own leading space because it is appended directly to the name; the last
// entry leaves the name as it is.
const char *const kForme[] = {" S.r.l.", " S.n.c.", " & C. S.a.s.", " S.p.A.", " di Famiglia", ""};
const char *const kCittaRegistro[] = {"Forlì", "Cesena", "Ravenna", "Rimini", "Bologna", "Faenza",
                                      "Imola", "Cantù", "Milano", "Sant'Agata Feltria", "Roma", "Lugo"};

} // namespace

// Call it from the benchmark body with the position of the argument that selects the data. A value
// other than that of Semplici counts as Reali, and the label shows in the results which one was
// used.
Dati datiDi(benchmark::State &state, int arg)
{
    const Dati d = state.range(arg) == int64_t(Dati::Semplici) ? Dati::Semplici : Dati::Reali;
    state.SetLabel(nomeDati(d));
    return d;
}

std::string nomeDati(Dati dati) { return dati == Dati::Reali ? "dati reali" : "dati semplici"; }

// Replaces whatever the file held. The flush is part of the check: QFile buffers writes, so a full
// disk may show up just there, and the destructor would close the file without reporting it. A
// failure ends the run, since figures taken on a truncated register would be meaningless.
void scriviInUnPezzo(const QString &path, const QByteArray &tutto)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tutto) != tutto.size() || !f.flush())
        qFatal("cannot write %s", qPrintable(path));
}

// The generator is seeded from c alone, so customer c is the same person whoever asks and however
// large the register is. fatturaDelRegistro() and scriviRegistroClienti() rely on this to name the
// same customers without sharing any state.
Cliente clienteDelRegistro(int c)
{
    QRandomGenerator r(quint32(7000003 + c));
    Cliente k;
    k.cognome = pick(r, kCognomiRegistro);
    k.nome = pick(r, kNomiRegistro);
    // A company for every customer of a professional's year, half of them
    // in the customer's own name.
    const QString attivita = pick(r, kAttivita);
    k.azienda = (r.bounded(2) == 0 ? k.cognome + QLatin1Char(' ') + attivita
                                   : attivita + QLatin1Char(' ') + pick(r, kCognomiRegistro)) +
                pick(r, kForme);
    // Builds the shape of a tax code: six letters, two digits, a month letter, two digits, a
    // letter, three digits and a letter, 16 characters in all. The letters are random and not
    // taken from the surname and name.
    QString cf;
    for (int i = 0; i < 6; ++i)
        cf += QChar('A' + r.bounded(26));
    cf += QStringLiteral("%1").arg(r.bounded(100), 2, 10, QLatin1Char('0'));
    cf += QChar("ABCDEHLMPRST"[r.bounded(12)]);
    cf += QStringLiteral("%1").arg(r.bounded(72), 2, 10, QLatin1Char('0'));
    cf += QChar('A' + r.bounded(26));
    cf += QStringLiteral("%1").arg(r.bounded(1000), 3, 10, QLatin1Char('0'));
    cf += QChar('A' + r.bounded(26));
    k.codiceFiscale = cf;
    // Eight digits are shifted left by three and three more are added: 1234 and 5 give 1234005,
    // padded to "00001234005". The LL matters, because the product can reach almost 10^11 and
    // would overflow an int.
    k.partitaIva = QStringLiteral("%1").arg(r.bounded(100000000) * 1000LL + r.bounded(1000), 11, 10, QLatin1Char('0'));
    k.citta = pick(r, kCittaRegistro);
    return k;
}

// Makes invoice n, counted from 1, of a register of `fatture` invoices. It starts from invoice()
// and then overwrites the customer and the date; the house number and postcode stay as drawn
// there, so they vary between invoices of one customer. The size takes part in the choice of
// customer and date, so invoice n of a small register is not invoice n of a large one.
ValoriFattura fatturaDelRegistro(int n, int fatture)
{
    QRandomGenerator r(quint32(20261212 + n));
    ValoriFattura v = invoice(r, n, 1 + int(r.bounded(12)));
    // About seven invoices to a customer: 700 invoices share 100 customers. The minimum of 1 keeps
    // the bound of the next draw positive for registers of fewer than seven.
    const int clienti = std::max(1, fatture / 7);
    const int c = int(r.bounded(clienti));
    const Cliente k = clienteDelRegistro(c);
    v[campo::CognomeCliente - 1] = k.cognome;
    v[campo::NomeCliente - 1] = k.nome;
    // Half of the customers are private persons: their invoices have no company.
    v[campo::AziendaCliente - 1] = c % 2 == 0 ? k.azienda : QString();
    v[campo::CodiceFiscaleCliente - 1] = k.codiceFiscale;
    v[campo::PartitaIvaCliente - 1] = k.partitaIva;
    v[campo::CittaCliente - 1] = k.citta;
    // Numbered as issued: the dates run over the year with the numbers.
    const int giorno = int(qint64(n - 1) * 336 / std::max(1, fatture));
    // The year is taken as 12 months of 28 days, 336 in all. With 1000 invoices, number 501 gives
    // 500 * 336 / 1000 = 168, which is day 1 of month 7, and number 1000 gives 335, day 28 of
    // month 12. As long as n does not exceed `fatture`, the month stays within 12.
    v[campo::Giorno - 1] = QStringLiteral("%1").arg(1 + giorno % 28, 2, 10, QLatin1Char('0'));
    v[campo::Mese - 1] = QStringLiteral("%1").arg(1 + giorno / 28, 2, 10, QLatin1Char('0'));
    return v;
}

// Writes one record per customer, in the order 1 to clienti. The real data have shuffled codes and
// the people of clienteDelRegistro(); the simple data are computed from n alone, with codes rising
// in file order.
void scriviRegistroClienti(const QString &path, int clienti, Dati dati)
{
    static const char *cognomi[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno"};
    // The codes 1 to clienti, shuffled by swapping each place, from the last down, with one at or
    // before it. Each code still occurs exactly once, but file order and code order differ, so
    // sorting by code has real work to do.
    std::vector<int> codici(static_cast<size_t>(clienti));
    std::iota(codici.begin(), codici.end(), 1);
    QRandomGenerator r(1915);
    for (int i = clienti - 1; i > 0; --i)
        std::swap(codici[size_t(i)], codici[size_t(r.bounded(i + 1))]);
    QByteArray all;
    all.reserve(qsizetype(clienti) * customers::kRecordClienteLength);
    for (int n = 1; n <= clienti; ++n) {
        customers::ValoriCliente v = customers::valoriVuoti();
        if (dati == Dati::Reali) {
            // Invoices count customers from 0 and this loop from 1; the - 1 makes record n the
            // customer that invoices know as n - 1.
            const bench::Cliente k = clienteDelRegistro(n - 1);
            v[customers::campo::CodiceCliente - 1] = QStringLiteral("C%1").arg(codici[size_t(n - 1)], 5, 10, QLatin1Char('0'));
            v[customers::campo::Cognome - 1] = k.cognome;
            v[customers::campo::Nome - 1] = k.nome;
            v[customers::campo::Azienda - 1] = k.azienda;
            v[customers::campo::Citta - 1] = k.citta;
            // Steps through the range by a multiplier that shares no factor with it, so the
            // numbers look scattered and repeat just after 900000 customers. The offset keeps six
            // digits: customer 1 gets 107919, customer 200 gets 783800. The product is widened to
            // 64 bits before the remainder.
            v[customers::campo::TelUfficio - 1] = QStringLiteral("0543 %1").arg(100000 + (qint64(n) * 7919) % 900000);
            v[customers::campo::Cellulare - 1] = QStringLiteral("3%1").arg(300000000 + (qint64(n) * 104729) % 600000000);
            v[customers::campo::Annotazioni - 1] = n % 4 == 0 ? QStringLiteral("Pagamento a 60 giorni") : QString();
            all.append(customers::componiRecord(v));
            continue;
        }
        v[customers::campo::CodiceCliente - 1] = QStringLiteral("C%1").arg(n, 5, 10, QLatin1Char('0'));
        // Gives 970 different surnames before they repeat, as 10 and 97 share no factor: customer
        // 123 becomes "Russo26".
        v[customers::campo::Cognome - 1] = QString::fromLatin1(cognomi[n % 10]) + QString::number(n % 97);
        v[customers::campo::Nome - 1] = QStringLiteral("Nome%1").arg(n);
        v[customers::campo::Citta - 1] = QStringLiteral("Città %1").arg(n % 50);
        v[customers::campo::Cellulare - 1] = QStringLiteral("333 %1").arg(n);
        v[customers::campo::Annotazioni - 1] = QStringLiteral("Note del cliente %1").arg(n);
        all.append(customers::componiRecord(v));
    }
    scriviInUnPezzo(path, all);
}

// Returns a reference, so the same call serves to set the folder and to read it. It is empty until
// assigned, and changing it later does not move registers already built, because their full paths
// are remembered.
QString &folder()
{
    static QString f;
    return f;
}

// Passing the same size as realisticArchive() makes this equal to record n of that file, so a
// benchmark can work on one invoice without reading the register.
ValoriFattura realisticInvoice(int n) { return fatturaDelRegistro(n, kInvoices); }

// Counts the invoices whose key field for this mode is filled in. It scans the file on each call,
// so keep it out of timed code; a failed scan ends the run instead of passing for a count of zero.
qsizetype fattureNelModo(const QString &path, queries::Modo modo)
{
    qsizetype quante = 0;
    if (!storage::scanRecords(path, kLayoutFattura, [&](const storage::RecordView &r) {
            quante += !r.isBlank(queries::campoChiave(modo));
            return true;
        }))
        qFatal("cannot read %s", qPrintable(path));
    return quante;
}

// A fixed seed makes the invoice depend on the row count alone. The company and the note are set
// afterwards to bring in an apostrophe, an ampersand, accents and a euro sign whatever was drawn.
ValoriFattura invoiceWithLines(int lines)
{
    QRandomGenerator r(7);
    ValoriFattura v = invoice(r, 1, lines);
    v[campo::AziendaCliente - 1] = QStringLiteral("Fratelli D'Angelo & C. S.n.c.");
    v[campo::NoteFattura - 1] = QStringLiteral("Pagamento già ricevuto in acconto per € 500,00");
    return v;
}

QString realisticArchive() { return registroFatture(kInvoices); }

// An empty path in the map means "not built yet". The reference stays valid while the file is
// written, since std::map does not move its elements. The map has no lock, so call this from one
// thread.
QString registroClienti(int clienti, Dati dati)
{
    static std::map<std::pair<int, Dati>, QString> registri;
    QString &p = registri[{clienti, dati}];
    if (p.isEmpty()) {
        p = folder() + QStringLiteral("/Clienti%1_%2.dat").arg(clienti).arg(int(dati));
        scriviRegistroClienti(p, clienti, dati);
    }
    return p;
}

// Builds the register at the first request for a size and returns the remembered path afterwards.
// The first call is slow and belongs before the timed loop.
QString registroFatture(int fatture)
{
    static std::map<int, QString> archivi;
    if (auto it = archivi.find(fatture); it != archivi.end())
        return it->second;
    // The size goes into the name so that registers of different sizes can stand side by side; the
    // standard size has the plain name.
    const QString p = folder() + (fatture == kInvoices ? QStringLiteral("/2026.iva")
                                                       : QStringLiteral("/2026_%1.iva").arg(fatture));
    QByteArray tutto;
    tutto.reserve(qsizetype(fatture) * kRecordFatturaLength);
    for (int n = 1; n <= fatture; ++n)
        tutto.append(componiRecord(fatturaDelRegistro(n, fatture)));
    scriviInUnPezzo(p, tutto);
    return archivi[fatture] = p;
}

// Calls scheda(n) for n from 0, in file order, and joins the results. Each result must be one
// whole encoded record, because the pieces are put together with nothing between them. The
// function is not kept after the call, so it may capture locals by reference.
void scriviArticoli(const QString &path, int schede, const std::function<QByteArray(int n)> &scheda)
{
    QByteArray all;
    all.reserve(qsizetype(schede) * articles::kRecordArticoloLength);
    for (int n = 0; n < schede; ++n)
        all.append(scheda(n));
    scriviInUnPezzo(path, all);
}

namespace {

// The trades of a shop's goods and its suppliers, each with a weight: some
// types and suppliers hold many cards, others few.
struct Voce {
    const char *nome;
    // The share relative to the sum of the list. The suppliers' weights add up to 89, so one of
    // weight 9 gets about a tenth of the cards. The sum must be above zero, as pesato() divides by
    // it.
    int peso;
};
const Voce kTipi[] = {
    {"Ferramenta", 9}, {"Viteria e bulloneria", 8}, {"Utensili manuali", 6}, {"Utensili elettrici", 5},
    {"Elettricità", 7}, {"Illuminazione", 4}, {"Idraulica", 6}, {"Riscaldamento", 3},
    {"Vernici e smalti", 5}, {"Colle e sigillanti", 3}, {"Giardinaggio", 4}, {"Casalinghi", 5},
    {"Cancelleria", 4}, {"Materiale edile", 3}, {"Sicurezza e antinfortunistica", 3}, {"Serrature", 2},
    {"Maniglie e accessori", 2}, {"Abrasivi", 2}, {"Lubrificanti", 1}, {"Pulizia", 3},
    {"Auto e moto", 2}, {"Campeggio", 1}, {"Animali", 1}, {"Tessuti", 1}, {"Imballaggio", 2},
    {"Scaffalature", 1}, {"Ruote e carrelli", 1}, {"Catene e funi", 1}, {"Nastri adesivi", 2},
    {"Pile e batterie", 2}, {"Termoidraulica", 2}, {"Condizionamento", 1}, {"Arredo bagno", 2},
    {"Piastrelle", 1}, {"Legname", 1}, {"Ferro battuto", 1}, {"Minuteria", 3}, {"Stufe e camini", 1},
    {"Antenne e TV", 1}, {"Articoli da regalo", 1}};
const Voce kFornitori[] = {
    {"Ferramenta Lombarda di Rossi & C. S.n.c.", 9}, {"Ferramenta Emiliana S.r.l.", 7},
    {"Forniture Industriali Romagnole S.p.A.", 8}, {"Forniture Industriali Venete S.r.l.", 5},
    {"Elettroforniture Adriatica S.r.l.", 6}, {"Idrotermica Forlivese S.n.c.", 4},
    {"Colorificio Bianchi S.r.l.", 4}, {"Colorificio Santoro & Figli S.a.s.", 2},
    {"Utensileria Marino S.p.A.", 5}, {"Utensileria Moderna S.r.l.", 3}, {"Viteria Italiana S.p.A.", 6},
    {"Casalinghi Greco S.r.l.", 3}, {"Cartoleria Ingrosso Conti S.r.l.", 2}, {"Edil Forniture Gallo S.r.l.", 3},
    {"Giardineria Verde S.n.c.", 2}, {"Sicurezza Lavoro Italia S.r.l.", 2}, {"Distribuzione Ricci S.p.A.", 4},
    {"Distribuzione Ricambi Costa S.r.l.", 2}, {"Import Export Mancini S.r.l.", 1},
    {"Grossisti Associati Cantù S.c.a.r.l.", 3}, {"Termoidraulica Fontana S.r.l.", 2},
    {"Illuminotecnica Niccolò S.r.l.", 2}, {"Imballaggi Lombardi S.n.c.", 1},
    {"Minuterie Metalliche Rizzo S.r.l.", 2}, {"Legnami Moretti S.a.s.", 1}};
const char *const kOggetti[] = {"Vite autofilettante", "Tassello in nylon", "Chiave a brugola", "Cacciavite a croce",
                                "Trapano a percussione", "Lampadina LED", "Cavo unipolare", "Presa Schuko",
                                "Raccordo in ottone", "Rubinetto a sfera", "Smalto all'acqua", "Silicone acetico",
                                "Guanti da lavoro", "Nastro americano", "Lucchetto in acciaio", "Carta abrasiva",
                                "Tubo flessibile", "Forbici da potatura", "Secchio in plastica", "Pennello piatto"};
const char *const kMisure[] = {"4x30", "5x40", "6x60", "8 mm", "10 mm", "1,5 mmq", "2,5 mmq", "1/2\"", "3/4\"",
                               "750 ml", "2,5 l", "taglia 9", "50 mm", "25 m", "E27 10W", "grana 120"};
const char *const kFiniture[] = {"zincata", "inox", "nero", "bianco", "cromato", "blister 10 pz.", "conf. 100 pz.",
                                 "professionale", "città", "", "", ""};
// What a shop's card says beyond the name of the goods: a detail and a use,
// so that its description fills most of the field, as a real card's does.
const char *const kDettagli[] = {"testa svasata piana", "a doppia filettatura", "con rondella integrata",
                                 "ad alta resistenza", "a taglio netto", "con impugnatura ergonomica",
                                 "in ottone nichelato", "con guarnizione in gomma", "a basso consumo",
                                 "antiscivolo rinforzato", "con attacco rapido", "in acciaio temprato"};
const char *const kImpieghi[] = {"per legno e truciolare", "per uso interno ed esterno",
                                 "per cartongesso e laterizio", "per impianti civili", "per officina e cantiere",
                                 "per metalli e plastiche", "resistente agli agenti atmosferici",
                                 "conforme norme CE", "qualità professionale", "ricambio originale"};

// Entry k of a weighted list, the weights laid end to end: the list of
// weights at position x.
QString pesato(const Voce *voci, size_t quante, quint32 x)
{
    int totale = 0;
    for (size_t i = 0; i < quante; ++i)
        totale += voci[i].peso;
    // Reduces x to a position below the total, then walks the list taking off each weight. In
    // kTipi a position of 12 passes the first entry, of weight 9, leaving 3, which falls within
    // the 8 of "Viteria e bulloneria". As the position starts below the total, the walk ends
    // inside the loop.
    int at = int(x % quint32(totale));
    for (size_t i = 0; i < quante; ++i) {
        if (at < voci[i].peso)
            return QString::fromUtf8(voci[i].nome);
        at -= voci[i].peso;
    }
    return QString::fromUtf8(voci[0].nome);
}

// A fixed scramble of n: the same card keeps its code, type and supplier
// whatever the file's size.
quint32 mescola(quint32 x)
{
    // Each step can be undone (a shift folded in by xor, a product with an odd number modulo
    // 2^32), so different inputs give different results. The arithmetic counts on unsigned
    // wrap-around. Zero maps to zero, so card 0 has a scramble of 0.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The codes 0..schede-1 in no particular order (a fixed shuffle).
std::vector<int> codiciMescolati(int schede)
{
    // The order depends on the number of cards as well as on the seed: the same card can have
    // another code in a file of another size, while its type and supplier stay the same.
    std::vector<int> c(static_cast<size_t>(schede));
    for (int i = 0; i < schede; ++i)
        c[size_t(i)] = i;
    QRandomGenerator r(4242);
    for (int i = schede - 1; i > 0; --i)
        std::swap(c[size_t(i)], c[size_t(r.bounded(i + 1))]);
    return c;
}

// The description of a working register's card of scramble h: the goods,
// a detail, the size, the finish and the use, cut at a word to the field's
// 80 characters (65 to 80 of them for most cards).
QString descrizioneReale(quint32 h)
{
    // Each word list is indexed from a different shift of h, so the parts vary with some
    // independence. All five texts are substituted in a single arg() call, and simplified()
    // removes the double space left where the finish is empty.
    const QString parole = QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(QString::fromUtf8(kOggetti[h % std::size(kOggetti)]),
                                    QString::fromUtf8(kDettagli[(h >> 4) % std::size(kDettagli)]),
                                    QString::fromUtf8(kMisure[(h >> 8) % std::size(kMisure)]),
                                    QString::fromUtf8(kFiniture[(h >> 16) % std::size(kFiniture)]),
                                    QString::fromUtf8(kImpieghi[(h >> 20) % std::size(kImpieghi)]))
                               .simplified();
    constexpr qsizetype kCampo = 80;
    if (parole.size() <= kCampo)
        return parole;
    // The search starts at index 80, not 79: a space exactly there means that the first 80
    // characters end on a whole word and can all stay.
    return parole.left(parole.lastIndexOf(QLatin1Char(' '), kCampo)).trimmed();
}

} // namespace

// Scrambles 2n + 1 where the other fields start from n, so a card's type is not tied to its price
// or description. It depends on n alone, which lets schedeDelTipo() count without opening a file.
QString tipoArticolo(int n) { return pesato(kTipi, std::size(kTipi), mescola(quint32(n) * 2 + 1)); }

// Recomputes the type of each card, so the answer fits the registers of real data; the simple ones
// use other type names. The cost grows with the number of cards, so call it outside timed code.
int schedeDelTipo(const QString &tipo, int schede)
{
    int quante = 0;
    for (int n = 0; n < schede; ++n)
        quante += tipoArticolo(n) == tipo;
    return quante;
}

// The path is remembered for each pair of size and kind of data, and stored once the file is
// complete. Cards are numbered from 0 in both kinds.
QString archivioArticoli(int schede, Dati dati)
{
    using namespace articles;
    namespace ca = articles::campo;
    static std::map<std::pair<int, Dati>, QString> archivi;
    if (auto it = archivi.find({schede, dati}); it != archivi.end())
        return it->second;
    // The real register of standard size goes where percorsoArchivio() points, the others into
    // folder(). Writing replaces a file already there, so that path must lead to a place the
    // benchmark may overwrite.
    const QString p = schede == kArticoli && dati == Dati::Reali
                          ? percorsoArchivio()
                          : folder() + QStringLiteral("/Magazzino%1%2.edb")
                                           .arg(schede)
                                           .arg(dati == Dati::Reali ? "" : "_semplici");
    if (dati == Dati::Semplici) {
        scriviArticoli(p, schede, [schede](int n) {
            ValoriArticolo v = kLayoutArticolo.blankValues();
            // 7919 is prime, so k takes each value from 0 to schede - 1 once unless schede is a
            // multiple of it. With 1000 cards, cards 0, 1 and 2 get 0, 919 and 838: unique codes,
            // out of file order. The other fields follow from k.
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
    } else {
        const std::vector<int> codici = codiciMescolati(schede);
        scriviArticoli(p, schede, [&codici](int n) {
            ValoriArticolo v = kLayoutArticolo.blankValues();
            // One scramble feeds most of the card, through different remainders and shifts. With h
            // = 1234567 the price is "67,11", the stock 51 and the cost "167,01"; price and cost
            // are not related to each other.
            const quint32 h = mescola(quint32(n));
            v[ca::CodiceArticolo - 1] = QStringLiteral("A%1").arg(codici[size_t(n)], 5, 10, QLatin1Char('0'));
            // "80" and eleven padded digits make a 13-digit code. The value is widened to 64 bits
            // first, as the product goes far beyond 32.
            v[ca::CodiceBarre - 1] = QStringLiteral("80%1").arg(qint64(mescola(h)) * 2473 % 100000000000LL, 11, 10,
                                                                QLatin1Char('0'));
            v[ca::Tipologia - 1] = tipoArticolo(n);
            v[ca::Descrizione - 1] = descrizioneReale(h);
            // Uses a second scramble, so that suppliers do not follow the prices and descriptions
            // derived from h.
            v[ca::Fornitore - 1] = pesato(kFornitori, std::size(kFornitori), mescola(h));
            v[ca::Prezzo - 1] = QStringLiteral("%1,%2").arg(h % 300).arg((h >> 9) % 100, 2, 10, QLatin1Char('0'));
            v[ca::Giacenza - 1] = QString::number((h >> 12) % 250);
            v[ca::CostoUnitario - 1] = QStringLiteral("%1,%2").arg(h % 200).arg((h >> 20) % 100, 2, 10, QLatin1Char('0'));
            v[ca::Valore - 1] = QStringLiteral("0,00");
            if (h % 5 == 0)
                v[ca::Note - 1] = QStringLiteral("Riordinare a fine mese");
            return kLayoutArticolo.encode(v);
        });
    }
    return archivi[{schede, dati}] = p;
}

// Bytes the program holds from glibc's allocator. Large blocks are mapped on their own and counted
// in hblkhd; without that term a big list could go almost unnoticed. This is allocated memory, not
// the resident size of the process.
double memoriaInUso()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// Needs a memoriaInUso() reading taken before the list was made. The counter keeps the largest
// growth seen over the calls, in units of 1024 * 1024 bytes. Looking it up with find() lets the
// first reading in even when it is zero or negative.
void contaMemoriaLista(benchmark::State &state, double primaDellaLista)
{
    const double mb = (memoriaInUso() - primaDellaLista) / (1024.0 * 1024.0);
    auto it = state.counters.find("mb_lista");
    if (it == state.counters.end() || it->second.value < mb)
        state.counters["mb_lista"] = mb;
}

// The yardstick for the other timings: reads the file in blocks of 1 MiB and does nothing with the
// bytes. The buffer is static so that allocating it is not timed, which also means that two
// threads must not call this at once. It returns -1 if the file does not open; a read error just
// leaves the total short, so callers compare it with the file size.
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

double tempoLettura(const QString &path)
{
    using clock = std::chrono::steady_clock;
    const qint64 size = QFileInfo(path).size();
    letturaSemplice(path); // in the cache
    std::vector<double> tempi;
    for (int i = 0; i < 21; ++i) {
        const auto t0 = clock::now();
        if (letturaSemplice(path) != size)
            qFatal("short read of %s", qPrintable(path));
        tempi.push_back(std::chrono::duration<double>(clock::now() - t0).count());
    }
    // The median of 21 readings: nth_element puts in place 10 the value with ten on either side. A
    // few readings disturbed by other work do not shift it, as they would an average.
    std::nth_element(tempi.begin(), tempi.begin() + 10, tempi.end());
    return tempi[10];
}

// Adds the plain read time to the context printed at the head of the report, so call it before the
// benchmarks run. 512 MB read in 100 ms shows as 5.00 GB/s.
void riportaLettura(const QString &path)
{
    const double ms = tempoLettura(path) * 1e3;
    const double mb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    benchmark::AddCustomContext("lettura a blocchi " + QFileInfo(path).fileName().toStdString(),
                                QStringLiteral("%1 ms (%2 MB, %3 GB/s)")
                                    .arg(ms, 0, 'f', 3)
                                    .arg(mb, 0, 'f', 1)
                                    .arg(mb / 1024.0 / (ms / 1e3), 0, 'f', 2)
                                    .toStdString());
}

// Times datiFinestra() against a plain read of the same file in the same iterations. The benchmark
// must be registered with UseManualTime(), as the time of an iteration is set by hand. `dopo` may
// be empty; it runs outside the timed part, which makes it the place for clean-up.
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
    // The plain read goes first in one iteration and last in the next, so that an advantage of
    // either position is shared evenly between the two sides.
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
    // The sums cover all iterations and kAvgIterations divides them by their number; x_read is a
    // ratio of two sums and needs no division. Over 100 iterations, 600 ms of data and 200 ms of
    // reading give read_ms 2 and x_read 3, and with 10000 records ns_rec is 600.
    state.counters["read_ms"] = benchmark::Counter(lettura * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_read"] = lettura > 0 ? dati / lettura : 0;
    state.counters["ns_rec"] =
        benchmark::Counter(records > 0 ? dati * 1e9 / double(records) : 0, benchmark::Counter::kAvgIterations);
    state.counters["records"] = double(records);
}

// An item view paints its rows on the viewport, so that is the widget to watch. The list must be
// stored after the other overload has run, because that one clears m_lista.
void PrimoDisegno::guarda(QAbstractItemView *lista)
{
    guarda(static_cast<QWidget *>(lista->viewport()));
    m_lista = lista;
}

// Clearing the flag makes the next aspetta() wait for a new paint. Widgets watched earlier keep
// their filter, but their events no longer match m_guardato.
void PrimoDisegno::guarda(QWidget *controllo)
{
    controllo->installEventFilter(this); // once, however often asked
    m_guardato = controllo;
    m_lista = nullptr;
    m_disegnato = false;
}

// Call guarda() first. Events are handled until the flag is set, and by then the round that
// delivered the paint has finished. The limit on rounds turns a list that never appears into an
// error instead of an endless wait.
void PrimoDisegno::aspetta()
{
    for (int i = 0; i < 1000000 && !m_disegnato; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!m_disegnato)
        qFatal("list never painted");
}

// For a list, a paint counts once there is a row at the point (3, 3), so the painting of a still
// empty list is passed over. Returning false hands the event on; returning true would keep the
// widget from painting.
bool PrimoDisegno::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint && o == m_guardato && (!m_lista || m_lista->indexAt(QPoint(3, 3)).isValid()))
        m_disegnato = true;
    return false;
}

// A program folder of its own for `chiave`, holding the data file of
// `layout`: a link to the register `registro`, or, for `uno`, a file of its
// first record alone. Made once per key.
QString cartella(const QString &chiave, const storage::RecordLayout &layout, const QString &registro, bool uno)
{
    // The map owns the temporary folders, which are removed when it is destroyed at the end of the
    // program. The key alone decides: a later call with the same `chiave` and `uno` gets the
    // existing folder even if it names another register, so use a different key for each register.
    static std::map<QString, std::unique_ptr<QTemporaryDir>> cartelle;
    const QString k = chiave + (uno ? QStringLiteral("_uno") : QString());
    if (auto it = cartelle.find(k); it != cartelle.end())
        return it->second->path();
    auto dir = std::make_unique<QTemporaryDir>();
    // The data file takes the name the program itself uses for this layout, so that code pointed
    // at the folder finds it.
    const QString file = dir->filePath(QFileInfo(storage::programFilePath(layout)).fileName());
    if (uno) {
        QFile f(registro);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(registro));
        scriviInUnPezzo(file, f.read(layout.length));
    } else if (!QFile::link(registro, file)) {
        // A link costs no copy of a large register, but writing through it would change the
        // register that other benchmarks share.
        qFatal("cannot link %s", qPrintable(file));
    }
    const QString path = dir->path();
    cartelle[k] = std::move(dir);
    return path;
}

// Runs the window twice per iteration, on the whole register and on a file of one record; the
// difference is what the data cost, without the fixed cost of opening the window. It needs manual
// timing like controLettura(), but here `dopo` is called without a check and must be set.
void controLetturaFinestra(benchmark::State &state, const QString &path, qint64 records,
                           const std::function<void(bool uno)> &finestra, const std::function<void(bool uno)> &dopo)
{
    using clock = std::chrono::steady_clock;
    const qint64 size = QFileInfo(path).size();
    const auto tempo = [&](const std::function<void()> &f) {
        const auto t0 = clock::now();
        f();
        return std::chrono::duration<double>(clock::now() - t0).count();
    };
    // Each once before timing: the files in the cache, the code warm.
    for (bool uno : {false, true}) {
        finestra(uno);
        dopo(uno);
    }
    double registro = 0, fisso = 0, lettura = 0;
    for (auto _ : state) {
        const double r = tempo([&] { finestra(false); });
        dopo(false);
        const double u = tempo([&] { finestra(true); });
        dopo(true);
        lettura += tempo([&] {
            if (letturaSemplice(path) != size)
                state.SkipWithError("short read");
        });
        registro += r;
        fisso += u;
        // The reported time is that of the whole window on the full register; the share due to the
        // data appears just in the counters.
        state.SetIterationTime(r);
    }
    // With sums of 900 ms for the register, 300 fixed and 200 of reading over 100 iterations,
    // dati_ms is 6 and x_read 3. On a very small register the noise can make the difference
    // negative.
    const double dati = registro - fisso;
    using C = benchmark::Counter;
    state.counters["read_ms"] = C(lettura * 1e3, C::kAvgIterations);
    state.counters["fisso_ms"] = C(fisso * 1e3, C::kAvgIterations);
    state.counters["dati_ms"] = C(dati * 1e3, C::kAvgIterations);
    state.counters["x_read"] = lettura > 0 ? dati / lettura : 0;
    state.counters["ns_rec"] = C(records > 0 ? dati * 1e9 / double(records) : 0, C::kAvgIterations);
    state.counters["records"] = double(records);
}

// Fills twenty rows whose figures agree, 2 times 50 being 100,00. The other fields of v, the
// discount among them, keep what they held.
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

// Keeps `fili` threads spinning for as long as the object lives, so that a benchmark can be timed
// on a busy machine.
ProcessoriOccupati::ProcessoriOccupati(int fili)
{
    for (int i = 0; i < fili; ++i)
        m_fili.emplace_back([this] {
            // The volatile makes each addition count as a visible effect, so the loop keeps doing
            // work. Relaxed loads are enough because the flag protects no other data.
            volatile quint64 giri = 0;
            while (!m_fine.load(std::memory_order_relaxed))
                giri = giri + 1;
        });
}

ProcessoriOccupati::~ProcessoriOccupati()
{
    // The flag must be set before joining, or join() would wait for loops that do not end.
    // Destroying a thread that is still joinable would terminate the program.
    m_fine = true;
    for (std::thread &t : m_fili)
        t.join();
}

// Call it before Google Benchmark parses the arguments, which would not recognise this option. The
// others are moved down over it and argc shrinks: a program name, this option and a filter leave
// argc at 2.
void soloChiamante(int &argc, char **argv)
{
    bool solo = false;
    int tenuti = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--solo-chiamante")
            solo = true;
        else
            argv[tenuti++] = argv[i];
    }
    argc = tenuti;
    if (solo)
        platform::setUsableProcessorsForTesting(1);
    benchmark::AddCustomContext("scansioni", solo ? "sul solo thread chiamante" : "in parti sugli aiutanti");
}

// Call it before the application object is created, because Qt reads the platform name at that
// point. A QT_QPA_PLATFORM already set by the user is kept; otherwise the windows are drawn off
// screen and need no display.
void comeIlProgramma()
{
    platform::keepListMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A message no benchmark expects ends the run, saying what it was: shown,
    // it would wait for an answer nobody gives.
    platform::setMessageHook([](const platform::MessageRecord &m) -> platform::Answer {
        qFatal("unexpected message: %s: %s", qPrintable(m.title), qPrintable(m.text));
    });
}

} // namespace bench
