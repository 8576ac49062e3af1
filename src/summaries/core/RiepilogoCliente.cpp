#include "summaries/core/RiepilogoCliente.h"

#include "invoices/core/Calcolo.h"
#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "shared/core/Ricerca.h"
#include "storage/Fields.h"
#include "storage/RecordScan.h"
#include "summaries/core/TotaliPeriodo.h"

#include <QFileInfo>
#include <cstring>

namespace summaries {


ElencoCliente caricaElenco(const QString &percorso, Chiave tipo, const QString &chiave,
                           const QString &mese)
{
    using namespace invoices::campo;
    ElencoCliente e;
    // A missing archive is no archive: nothing is created.
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile())
        return e;
    // The key is compared on the stored bytes, both sides without their
    // blanks at the ends and in capitals.
    const storage::KeyMatch cercata(chiave, storage::KeyMatch::Whole);
    const int campoChiave = tipo == Chiave::CodiceFiscale ? CodiceFiscaleCliente : PartitaIvaCliente;
    const bool annuale = mese.isEmpty() || mese == QLatin1String("annuale");
    const QString codice = mese.trimmed();
    // The name, VAT number and fiscal code shown are the last match's: the
    // bytes of those fields are kept, their texts made once the scan is over.
    static constexpr int kCampiCliente[] = {CognomeCliente, NomeCliente, AziendaCliente, PartitaIvaCliente,
                                            CodiceFiscaleCliente};
    QByteArray ultima;
    // A customer may hold every invoice of the archive: room for all of them
    // at once, so no column grows a row at a time.
    const qsizetype posti = qsizetype(QFileInfo(percorso).size() / invoices::kRecordFatturaLength);
    for (QStringList &c : e.colonne)
        c.reserve(posti);
    const bool letto = storage::scanRecords(percorso, invoices::kLayoutFattura, [&](const storage::RecordView &r) {
        if (!cercata.matches(r.fieldBytes(campoChiave)))
            return true;
        if (!annuale && r.field(Mese) != codice)
            return true;
        e.colonne[ColNumFatt] << r.field(NumeroFattura);
        QString data;
        data.reserve(12);
        shared::aggiungiCampo(data, r, Giorno);
        data += QLatin1Char('/');
        shared::aggiungiCampo(data, r, Mese);
        data += QLatin1Char('/');
        shared::aggiungiCampo(data, r, Anno);
        e.colonne[ColDataFatt] << data;
        e.colonne[ColImponibile] << r.field(TotaleNetto);
        e.colonne[ColImposta] << r.field(TotaleIva);
        e.colonne[ColTotale] << r.field(TotaleFattura);
        e.colonne[ColTotRA] << r.field(ImportoRitenuta);
        e.colonne[ColTotPagato] << r.field(TotalePagato);
        if (ultima.isEmpty())
            ultima = QByteArray(r.bytes().size(), ' ');
        for (int f : kCampiCliente) {
            const storage::FieldDef &d = invoices::kCampiFattura[f - 1];
            std::memcpy(ultima.data() + d.offset, r.bytes().data() + d.offset, size_t(d.width));
        }
        return true;
    });
    if (!letto)
        return ElencoCliente();
    for (QStringList &c : e.colonne)
        if (c.size() < c.capacity() / 2)
            c.squeeze();
    if (!ultima.isEmpty()) {
        const storage::RecordView r(ultima, invoices::kLayoutFattura, 0);
        e.cliente = (r.field(CognomeCliente) + QLatin1Char(' ') + r.field(NomeCliente) + QLatin1Char(' ') +
                     r.field(AziendaCliente))
                        .trimmed();
        e.partitaIva = r.field(PartitaIvaCliente);
        e.codiceFiscale = r.field(CodiceFiscaleCliente);
    }
    e.letto = true;
    return e;
}

QString testoTrovate(int n) { return QStringLiteral("Trovate %1 fatture").arg(n); }

bool totaleColonna(const QStringList &righe, QString *testo)
{
    double somma = 0;
    if (!invoices::sommaImporti(righe, &somma))
        return false;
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
