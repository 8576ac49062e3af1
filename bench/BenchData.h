#pragma once
// The data the benchmarks work on: a program folder for the run and a
// 10,000-invoice year archive of varied, realistic invoices (one to twelve
// lines, customers with and without company, accented names, every total
// filled), generated once per run from a fixed seed.
#include "invoices/core/RecordFattura.h"
#include "queries/core/RigheFatture.h"
#include "storage/RecordLayout.h"

#include <QAbstractItemView>
#include <QString>
#include <benchmark/benchmark.h>
#include <atomic>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kInvoices = 10000;

// The shape of a benchmark's data, given as its last argument: a working
// register's (repeat customers over the year, about seven invoices each;
// codes and names in no particular order; a few dozen types and suppliers,
// unevenly repeated, in the articles), or the plain shapes the benchmarks
// were first written with (almost every invoice its own customer, codes in
// file order), kept as a second case.
enum class Dati { Reali = 0, Semplici = 1 };
inline const std::vector<int64_t> &tuttiIDati()
{
    static const std::vector<int64_t> d{int64_t(Dati::Reali), int64_t(Dati::Semplici)};
    return d;
}
// The shape given by argument `arg` of the benchmark, its name its label.
Dati datiDi(benchmark::State &state, int arg);
std::string nomeDati(Dati dati);

// Customer c (from 0) of a working register: surname, name, company, fiscal
// code, VAT number, city; names drawn from common ones, so that a few repeat.
struct Cliente {
    QString cognome, nome, azienda, codiceFiscale, partitaIva, citta;
};
Cliente clienteDelRegistro(int c);
// Writes `path` whole: `clienti` customer cards. A working register's cards
// are clienteDelRegistro's, their codes C00001.. in no particular order (a
// fixed shuffle: cards are added as customers come, and codes given as the
// office likes); the plain shape's codes run in file order.
void scriviRegistroClienti(const QString &path, int clienti, Dati dati);
// A register of `clienti` cards of that shape in the program folder, written
// once per size and shape.
QString registroClienti(int clienti, Dati dati);

// Invoice n (from 1) of a working year of `fatture` invoices: one of
// fatture / 7 customers drawn at random (repeat customers), half of them
// private persons whose invoices have no company, dates running over the
// year with the numbers, one to twelve lines, every total filled.
invoices::ValoriFattura fatturaDelRegistro(int n, int fatture);

// What a benchmark process does before its QApplication: the program's own
// memory policy, so that lists and peaks are measured as the program has
// them, the offscreen platform unless a display is asked for, and a message
// no benchmark expects made the run's end (with its text), not a wait.
void comeIlProgramma();

// The run's temporary program folder (set by main before any benchmark).
QString &folder();
// The generated archive's path, written on first use.
QString realisticArchive();
// A working year of `fatture` invoices (fatturaDelRegistro's) in the program
// folder, written once per size; realisticArchive's for kInvoices.
QString registroFatture(int fatture);
// How many invoices of the archive at `path` the invoice search lists in a
// mode: those whose key of the mode is not blank (an invoice to a private
// person has no company, and is not in the list by company).
qsizetype fattureNelModo(const QString &path, queries::Modo modo);
// Invoice n of the generated archive.
invoices::ValoriFattura realisticInvoice(int n);
// An invoice of the archive's kind with the given number of lines; with 20
// lines, notes and company filled it is the most a record holds.
invoices::ValoriFattura invoiceWithLines(int lines);

// Fills the 20 lines alike: 2 x 50 of "Consulenza città" at 22 %, 100,00 each.
void ventiRigheUguali(invoices::ValoriFattura &v);

// "Magazzino.edb" of kArticoli cards in the program folder, built once;
// another number of cards (the growth's) or the plain shape is a file of its
// own beside it. Codes A00000.. in no particular order, bar codes 80...,
// prices with decimals, stock, cost and value filled. A working register's
// cards have forty types and twenty-five suppliers with names of their
// trade, unevenly repeated, and descriptions of real goods that fill most
// of their 80 characters (72 on average: the goods, a detail, the size,
// the finish and the use); the plain
// shape's "Tipo 0".."Tipo 39" and "Fornitore 0".."Fornitore 9 S.r.l." in
// turn, and "Articolo di prova numero n città".
inline constexpr int kArticoli = 50000;
// A recall reads one record by its number, in a few microseconds: its
// benchmarks run this many times, each beside a read of the whole file,
// instead of as many as fill the benchmark's time.
inline constexpr int kRichiami = 300;
QString archivioArticoli(int schede = kArticoli, Dati dati = Dati::Reali);
// The type of card n (from 0) of the working register's cards, and how many
// of its `schede` cards have type `tipo`.
QString tipoArticolo(int n);
int schedeDelTipo(const QString &tipo, int schede = kArticoli);
// Writes `path` whole: `schede` cards, card n (from 0) made by `scheda`.
void scriviArticoli(const QString &path, int schede,
                    const std::function<QByteArray(int n)> &scheda);

// Writes `path` whole, in one piece, as every benchmark file is: a file
// written a record at a time lies in the system's cache in small pages, and
// its block read, the baseline of every ratio, came out three to five times
// slower and changed from run to run.
void scriviInUnPezzo(const QString &path, const QByteArray &tutto);

// The block read every scan is measured against: the file read once in
// pieces of a megabyte into one reused buffer, nothing decoded; its length.
qint64 letturaSemplice(const QString &path);
// Its time on `path`, warm in the cache: the median of 21 reads, in seconds.
double tempoLettura(const QString &path);
// Puts that time in the run's context ("lettura a blocchi NAME"), printed
// at the top of each run, so that a slow baseline, which flatters every
// ratio, shows.
void riportaLettura(const QString &path);

// The bytes of heap the process has handed out and not freed: taken before a
// window builds its list and again while it shows it, the difference is what
// the list window holds (reported as `mb_lista`, at most 60).
double memoriaInUso();
void contaMemoriaLista(benchmark::State &state, double primaDellaLista);

// Times `datiFinestra` (everything a window does from its button to the
// moment it fills its view: read, match, texts, sort, re-order, counters,
// totals) beside the block read of `path`, both in every iteration, in
// alternating order. The benchmark's time is the data part's (register it
// with UseManualTime()); the counters say the block read's time (`read_ms`),
// the data part over the read (`x_read`, at most 2) and the data part's
// time per record (`ns_rec`, for the growth from one size to ten times it).
// `dopo`, when given, runs after each timed part, untimed (a window shown
// is closed there).
void controLettura(benchmark::State &state, const QString &path, qint64 records,
                   const std::function<void()> &datiFinestra, const std::function<void()> &dopo = {});

// Notes the first paint of a list that shows its rows: a paint before the
// rows are in is empty, and that is no list shown.
class PrimoDisegno : public QObject {
public:
    // Watches `lista` from now on, for its next paint with rows.
    void guarda(QAbstractItemView *lista);
    // Watches a control that is no list, for its next paint.
    void guarda(QWidget *controllo);
    // Runs the events until that paint (a list never painted stops the run).
    void aspetta();
    bool eventFilter(QObject *, QEvent *e) override;

private:
    QWidget *m_guardato = nullptr;
    QAbstractItemView *m_lista = nullptr; // when the watched control is a list's
    bool m_disegnato = false;
};

// Times a window from its handler to the first paint of its list, on the
// register (`finestra(false)`) and on a one-record file of the same kind
// (`finestra(true)`), beside the block read of the register `path`, all in
// every iteration. The benchmark's time is the window's on the register;
// the counters say the one-record window's time (`fisso_ms`: the window's
// fixed part, its building, page turn and first paint), the data part
// (`dati_ms`: the register's time less that), the block read (`read_ms`),
// the data part over the read (`x_read`, at most 2) and per record
// (`ns_rec`). `dopo(uno)` runs after each, untimed (the window closed).
// A program folder of its own for `chiave`, holding the data file of
// `layout`: a link to the register `registro`, or, for `uno`, a file of its
// first record alone (the window's fixed part is timed on it). Made once
// per key, kept for the run.
QString cartella(const QString &chiave, const storage::RecordLayout &layout, const QString &registro, bool uno);

void controLetturaFinestra(benchmark::State &state, const QString &path, qint64 records,
                           const std::function<void(bool uno)> &finestra,
                           const std::function<void(bool uno)> &dopo);

// A busy desktop while it lives: `fili` threads that spin without pause on
// the processors the process may use (a load of that many).
class ProcessoriOccupati {
public:
    explicit ProcessoriOccupati(int fili);
    ~ProcessoriOccupati();
    ProcessoriOccupati(const ProcessoriOccupati &) = delete;
    ProcessoriOccupati &operator=(const ProcessoriOccupati &) = delete;

private:
    std::atomic<bool> m_fine{false};
    std::vector<std::thread> m_fili;
};

// Takes `--solo-chiamante` out of the command line: then every scan runs on
// the calling thread alone, as on one processor (the baseline the parallel
// scans must never fall behind). Says which in the run's context.
void soloChiamante(int &argc, char **argv);

} // namespace bench
