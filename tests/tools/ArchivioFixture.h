#pragma once
// Year archives of distinct invoices for the tools' tests.
#include "invoices/core/RecordFattura.h"

#include <QFile>
#include <QString>

namespace tools_test {

// Invoice k: number "k", customer "Cliente k", one line; every byte depends on k.
inline QByteArray fattura(int k)
{
    invoices::ValoriFattura v = invoices::valoriVuoti();
    using namespace invoices::campo;
    v[NumeroFattura - 1] = QString::number(k);
    v[Giorno - 1] = QStringLiteral("05");
    v[Mese - 1] = QStringLiteral("03");
    v[Anno - 1] = QStringLiteral("2024");
    v[CognomeCliente - 1] = QStringLiteral("Cliente %1").arg(k);
    v[NomeDitta - 1] = QStringLiteral("Studio Bianchi");
    v[riga(Descrizione, 1) - 1] = QStringLiteral("Consulenza %1").arg(k);
    v[TotaleFattura - 1] = QStringLiteral("%1,00").arg(k * 100);
    v[PercentualeRitenuta - 1] = QStringLiteral("20");
    return invoices::componiRecord(v);
}

inline QByteArray archivioDi(int n)
{
    QByteArray all;
    for (int k = 1; k <= n; ++k)
        all += fattura(k);
    return all;
}

inline void scrivi(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

inline QByteArray contenuto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tools_test
