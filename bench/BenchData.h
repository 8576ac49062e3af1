#pragma once
// The data the benchmarks work on: a program folder for the run and a
// 10,000-invoice year archive of varied, realistic invoices (one to twelve
// lines, customers with and without company, accented names, every total
// filled), generated once per run from a fixed seed.
#include "invoices/core/RecordFattura.h"

#include <QString>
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

// "Magazzino.edb" of kArticoli cards in the program folder, built once: codes
// A00000..A49999 in a scrambled order, bar codes 800..., forty types, ten
// suppliers, prices with decimals, stock, cost and value filled.
inline constexpr int kArticoli = 50000;
QString archivioArticoli();
// Writes `path` whole: `schede` cards, card n (from 0) made by `scheda`.
void scriviArticoli(const QString &path, int schede,
                    const std::function<QByteArray(int n)> &scheda);

// Reads a file once in blocks of a megabyte, as a plain read; its length.
qint64 letturaSemplice(const QString &path);

} // namespace bench
