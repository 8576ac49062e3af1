#include "summaries/core/RiepilogoCliente.h"

#include "invoices/core/RecordFattura.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"
#include "storage/RecordFile.h"
#include "summaries/core/TotaliPeriodo.h"

#include <QFileInfo>

namespace summaries {

namespace {

QString campo(QByteArrayView rec, int n) { return storage::decodeField(campoGrezzo(rec, n)); }

QString unisci(const QString &a, const QString &b, const QString &c)
{
    return (a + QLatin1Char(' ') + b + QLatin1Char(' ') + c).trimmed();
}

} // namespace

ElencoCliente caricaElenco(const QString &percorso, Chiave tipo, const QString &chiave,
                           const QString &mese)
{
    using namespace invoices::campo;
    ElencoCliente e;
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile())
        return e;
    storage::RecordFile f(percorso, invoices::kRecordFatturaLength);
    if (!f.openReadOnly())
        return e;
    const QString cercata = chiave.trimmed().toUpper();
    const int campoChiave = tipo == Chiave::CodiceFiscale ? CodiceFiscaleCliente : PartitaIvaCliente;
    const bool annuale = mese.isEmpty() || mese == QLatin1String("annuale");
    const QString codice = mese.trimmed();
    const qint64 n = f.count();
    for (qint64 k = 1; k <= n; ++k) {
        const QByteArray rec = f.read(k);
        if (rec.size() != invoices::kRecordFatturaLength)
            return ElencoCliente();
        if (campo(rec, campoChiave).toUpper() != cercata)
            continue;
        if (!annuale && campo(rec, Mese) != codice)
            continue;
        e.colonne[ColNumFatt] << campo(rec, NumeroFattura);
        e.colonne[ColDataFatt] << campo(rec, Giorno) + QLatin1Char('/') + campo(rec, Mese) +
                                   QLatin1Char('/') + campo(rec, Anno);
        e.colonne[ColImponibile] << campo(rec, TotaleNetto);
        e.colonne[ColImposta] << campo(rec, TotaleIva);
        e.colonne[ColTotale] << campo(rec, TotaleFattura);
        e.colonne[ColTotRA] << campo(rec, ImportoRitenuta);
        e.colonne[ColTotPagato] << campo(rec, TotalePagato);
        e.cliente = unisci(campo(rec, CognomeCliente), campo(rec, NomeCliente), campo(rec, AziendaCliente));
        e.partitaIva = campo(rec, PartitaIvaCliente);
        e.codiceFiscale = campo(rec, CodiceFiscaleCliente);
    }
    e.letto = true;
    return e;
}

QString testoTrovate(int n) { return QStringLiteral("Trovate %1 fatture").arg(n); }

bool totaleColonna(const QStringList &righe, QString *testo)
{
    double somma = 0;
    for (const QString &r : righe) {
        double v = 0;
        if (!platform::parseAmount(r, &v))
            return false;
        somma += v;
    }
    *testo = testoImporto(somma);
    return true;
}

QStringList nomiMesi()
{
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

QString codiceMese(const QString &nomeMese)
{
    const int i = nomiMesi().indexOf(nomeMese.trimmed());
    return i < 0 ? QString() : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

} // namespace summaries
