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

namespace {

// The texts a column made lately, by the bytes they were made from: an
// amount, a date or a number met again is the same text, shared instead of
// made anew (a customer's invoices often repeat their amounts and dates).
class TestiRecenti {
public:
    QString testo(QByteArrayView bytes)
    {
        if (bytes.size() > qsizetype(sizeof(Chiave::parole)))
            return platform::fromAnsi(bytes);
        Chiave k{{0, 0, 0}, bytes.size()};
        std::memcpy(k.parole, bytes.data(), size_t(bytes.size()));
        // The previous row's text first, then the one its bytes point to.
        if (k == m_ultima->chiave)
            return m_ultima->testo;
        constexpr quint64 kMescola = 0x9E3779B97F4A7C15ULL;
        const quint64 h = (k.parole[0] ^ (k.parole[1] * kMescola) ^ (k.parole[2] >> 7) ^ quint64(k.lunghezza)) * kMescola;
        Voce &v = m_voci[size_t(h >> 58)];
        m_ultima = &v;
        if (!(v.chiave == k)) {
            v.chiave = k;
            v.testo = platform::fromAnsi(bytes);
        }
        return v.testo;
    }

private:
    struct Chiave {
        quint64 parole[3]; // the bytes, zeros after them
        qsizetype lunghezza;
        bool operator==(const Chiave &o) const
        {
            return lunghezza == o.lunghezza && parole[0] == o.parole[0] && parole[1] == o.parole[1] &&
                   parole[2] == o.parole[2];
        }
    };
    struct Voce {
        Chiave chiave{{0, 0, 0}, -1};
        QString testo;
    };
    std::array<Voce, 64> m_voci; // by the hash's top six bits
    Voce *m_ultima = &m_voci[0];
};

} // namespace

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
    std::array<TestiRecenti, NumColonne> recenti;
    QString meseLetto;
    // A customer may hold every invoice of the archive: room for all of them
    // at once, so no column grows a row at a time.
    const qsizetype posti = qsizetype(QFileInfo(percorso).size() / invoices::kRecordFatturaLength);
    for (QStringList &c : e.colonne)
        c.reserve(posti);
    const bool letto = storage::scanRecords(percorso, invoices::kLayoutFattura, [&](const storage::RecordView &r) {
        if (!cercata.matches(r.fieldBytes(campoChiave)))
            return true;
        if (!annuale) {
            r.field(Mese, meseLetto);
            if (meseLetto != codice)
                return true;
        }
        const auto campo = [&](int f) { return storage::trimBlanks(r.fieldBytes(f)); };
        e.colonne[ColNumFatt] << recenti[ColNumFatt].testo(campo(NumeroFattura));
        // The date's bytes, day/month/year, made into a text as one.
        char data[32];
        qsizetype n = 0;
        for (int f : {Giorno, Mese, Anno}) {
            const QByteArrayView b = campo(f);
            if (f != Giorno)
                data[n++] = '/';
            std::memcpy(data + n, b.data(), size_t(b.size()));
            n += b.size();
        }
        e.colonne[ColDataFatt] << recenti[ColDataFatt].testo(QByteArrayView(data, n));
        const std::pair<ColonnaCliente, int> importi[] = {{ColImponibile, TotaleNetto},
                                                           {ColImposta, TotaleIva},
                                                           {ColTotale, TotaleFattura},
                                                           {ColTotRA, ImportoRitenuta},
                                                           {ColTotPagato, TotalePagato}};
        for (const auto &[colonna, f] : importi)
            e.colonne[colonna] << recenti[colonna].testo(campo(f));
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
