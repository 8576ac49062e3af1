#pragma once
// Stored invoices for the search and export tests: records built field by
// field and written one after another into a year archive.
#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "queries/core/CelleFatture.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <utility>

namespace fatture {

using Campi = std::initializer_list<std::pair<int, const char *>>;

inline QByteArray record(Campi campi)
{
    invoices::ValoriFattura v = invoices::valoriVuoti();
    for (const auto &[f, t] : campi)
        v[f - 1] = QString::fromUtf8(t);
    return invoices::componiRecord(v);
}

// A customer invoice with the fields the lists show.
inline QByteArray fattura(const char *cognome, const char *nome, const char *ditta, const char *numero,
                          const char *codice = "", const char *totale = "100,00")
{
    using namespace invoices::campo;
    return record({{CognomeCliente, cognome}, {NomeCliente, nome}, {AziendaCliente, ditta},
                   {NumeroFattura, numero}, {CodiceFiscaleCliente, codice}, {Giorno, "5"},
                   {Mese, "03"}, {Anno, "2024"}, {TotaleFattura, totale}});
}

inline bool scriviArchivio(const QString &path, const QList<QByteArray> &records, const QByteArray &coda = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QByteArray &r : records)
        f.write(r);
    f.write(coda);
    return f.error() == QFileDevice::NoError;
}

// The cell texts of one stored invoice, A to T, as the export's rows make them.
inline QStringList celle(QByteArrayView record)
{
    queries::RigheEsportate r;
    r.aggiungi(record);
    QStringList c;
    for (int k = 0; k < queries::kColonneEsportate; ++k)
        c << platform::fromAnsi(r.cella(0, k));
    return c;
}

} // namespace fatture
