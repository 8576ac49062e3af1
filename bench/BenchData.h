#pragma once
// The data the benchmarks work on: a program folder for the run and a
// 10,000-invoice year archive of varied, realistic invoices (one to twelve
// lines, customers with and without company, accented names, every total
// filled), generated once per run from a fixed seed.
#include "invoices/core/RecordFattura.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

inline constexpr int kInvoices = 10000;

// The run's temporary program folder (set by main before any benchmark).
QString &folder();
// The generated archive's path, written on first use.
QString realisticArchive();
// Invoice n of the generated archive.
invoices::ValoriFattura realisticInvoice(int n);
// An invoice of the archive's kind with the given number of lines; with 20
// lines, notes and company filled it is the most a record holds.
invoices::ValoriFattura invoiceWithLines(int lines);

// Fills the 20 lines alike: 2 x 50 of "Consulenza città" at 22 %, 100,00 each.
void ventiRigheUguali(invoices::ValoriFattura &v);

// "Magazzino.edb" of kArticoli cards in the program folder, built once: codes
// A00000..A49999 in a scrambled order, bar codes 800..., forty types, ten
// suppliers, prices with decimals, stock, cost and value filled. Another
// number of cards (the growth's) is a file of its own beside it.
inline constexpr int kArticoli = 50000;
QString archivioArticoli(int schede = kArticoli);
// Writes `path` whole: `schede` cards, card n (from 0) made by `scheda`.
void scriviArticoli(const QString &path, int schede,
                    const std::function<QByteArray(int n)> &scheda);

// The block read every scan is measured against: the file read once in
// pieces of a megabyte into one reused buffer, nothing decoded; its length.
qint64 letturaSemplice(const QString &path);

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

} // namespace bench
