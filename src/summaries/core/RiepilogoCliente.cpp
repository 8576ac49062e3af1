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
#include <array>
#include <cstring>

namespace summaries {

namespace {

// The bytes a listing keeps of a record: some of its fields, those near each
// other copied as one run (a few bytes between two fields cost less than a
// second copy).
template <size_t N>
struct Forma {
    struct Tratto {
        int da = 0, lunghezza = 0, inRiga = 0;
    };
    std::array<int, N> campi{}; // in record order
    std::array<Tratto, N> tratti{};
    int numTratti = 0;
    int lunghezza = 0; // bytes a row

    // The record's kept bytes into `riga` (lunghezza bytes).
    void copia(const char *record, char *riga) const
    {
        for (int t = 0; t < numTratti; ++t)
            std::memcpy(riga + tratti[size_t(t)].inRiga, record + tratti[size_t(t)].da,
                        size_t(tratti[size_t(t)].lunghezza));
    }
    // Field `campo`'s stored bytes within a row.
    constexpr QByteArrayView campo(const char *riga, int campo) const
    {
        const storage::FieldDef &f = invoices::kCampiFattura[size_t(campo - 1)];
        for (int t = 0;; ++t) {
            const Tratto &r = tratti[size_t(t)];
            if (f.offset >= r.da && f.offset + f.width <= r.da + r.lunghezza)
                return QByteArrayView(riga + r.inRiga + (f.offset - r.da), f.width);
        }
    }
};

template <size_t N>
constexpr Forma<N> forma(const int (&campi)[N])
{
    constexpr int kVicini = 32; // bytes between two fields still copied with them
    Forma<N> s;
    for (size_t i = 0; i < N; ++i) {
        s.campi[i] = campi[i];
        const storage::FieldDef &f = invoices::kCampiFattura[size_t(campi[i] - 1)];
        auto *ultimo = s.numTratti > 0 ? &s.tratti[size_t(s.numTratti - 1)] : nullptr;
        if (ultimo && f.offset < ultimo->da + ultimo->lunghezza)
            throw "the fields are not in record order";
        if (ultimo && f.offset - (ultimo->da + ultimo->lunghezza) <= kVicini) {
            const int fine = f.offset + f.width;
            s.lunghezza += fine - (ultimo->da + ultimo->lunghezza);
            ultimo->lunghezza = fine - ultimo->da;
        } else {
            s.tratti[size_t(s.numTratti++)] = {f.offset, f.width, s.lunghezza};
            s.lunghezza += f.width;
        }
    }
    return s;
}

using namespace invoices::campo;

// The fields of a row: number, date, amounts.
constexpr int kCampiRiga[] = {NumeroFattura,  Giorno,   Mese, Anno, TotaleNetto, TotaleIva, TotaleFattura,
                              ImportoRitenuta, TotalePagato};
constexpr auto kRiga = forma(kCampiRiga);
// The customer shown: the last match's name, VAT number and fiscal code.
constexpr int kCampiCliente[] = {CognomeCliente, NomeCliente, AziendaCliente, PartitaIvaCliente,
                                 CodiceFiscaleCliente};
constexpr auto kCliente = forma(kCampiCliente);

// The field of each column but the date.
constexpr int kCampoColonna[NumColonne] = {NumeroFattura, 0, TotaleNetto, TotaleIva, TotaleFattura,
                                           ImportoRitenuta, TotalePagato};

} // namespace

int CelleCliente::rows() const { return int(m_byte.size() / kRiga.lunghezza); }

QByteArrayView CelleCliente::campo(int row, int campo) const
{
    return kRiga.campo(m_byte.constData() + qsizetype(row) * kRiga.lunghezza, campo);
}

QString CelleCliente::cell(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= NumColonne)
        return {};
    if (column != ColDataFatt)
        return storage::decodeField(campo(row, kCampoColonna[column]));
    // Day/month/year, each without its blanks, made into a text as one.
    char data[32];
    qsizetype n = 0;
    for (int f : {Giorno, Mese, Anno}) {
        const QByteArrayView b = storage::trimBlanks(campo(row, f));
        if (f != Giorno)
            data[n++] = '/';
        std::memcpy(data + n, b.data(), size_t(b.size()));
        n += b.size();
    }
    return platform::fromAnsi(QByteArrayView(data, n));
}

void CelleCliente::riserva(qsizetype righe) { m_byte.reserve(righe * kRiga.lunghezza); }

void CelleCliente::accoda(const CelleCliente &altre) { m_byte.append(altre.m_byte); }

void CelleCliente::aggiungi(QByteArrayView record)
{
    const qsizetype da = m_byte.size();
    m_byte.resize(da + kRiga.lunghezza);
    kRiga.copia(record.data(), m_byte.data() + da);
}

QStringList ColonneCliente::operator[](size_t c) const
{
    QStringList out;
    out.reserve(celle->rows());
    for (int r = 0; r < celle->rows(); ++r)
        out.append(celle->cell(r, int(c)));
    return out;
}

ElencoCliente caricaElenco(const QString &percorso, Chiave tipo, const QString &chiave,
                           const QString &mese)
{
    ElencoCliente e;
    // A missing archive is no archive: nothing is created.
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile())
        return e;
    // The key is compared on the stored bytes, both sides without their
    // blanks at the ends and in capitals.
    const storage::KeyMatch cercata(chiave, storage::KeyMatch::Whole);
    const int campoChiave = tipo == Chiave::CodiceFiscale ? CodiceFiscaleCliente : PartitaIvaCliente;
    const bool annuale = mese.isEmpty() || mese == QLatin1String("annuale");
    const QByteArray codice = platform::toAnsi(mese.trimmed());
    const bool codiceAnsi = platform::fromAnsi(codice) == mese.trimmed();
    // A large archive is read in runs at once (raced: storage::PartsScan),
    // each run's rows apart, joined in file order. A customer may hold every
    // invoice of the archive: each run has room for all of its records at
    // once, so its rows never move.
    struct alignas(64) Corsa {
        CelleCliente celle;
        char cliente[kCliente.lunghezza];
        bool trovato = false;
    };
    const storage::RunOutputs<Corsa> corse(storage::scanParts(QFileInfo(percorso).size()));
    storage::PartsScan scansione(
        percorso, invoices::kLayoutFattura, corse.runs(),
        [corse, cercata, campoChiave, annuale, codice, codiceAnsi](const storage::ScanPart &p,
                                                                   QByteArrayView blocco, qint64 n) {
            Corsa &c = corse.of(p);
            if (n == p.first)
                c.celle.riserva(qsizetype(p.last - p.first + 1));
            for (qsizetype at = 0; at < blocco.size(); at += invoices::kRecordFatturaLength) {
                const storage::RecordView r(blocco.sliced(at, invoices::kRecordFatturaLength),
                                            invoices::kLayoutFattura, n);
                if (!cercata.matches(r.fieldBytes(campoChiave)))
                    continue;
                if (!annuale && !(codiceAnsi && storage::trimBlanks(r.fieldBytes(Mese)) == codice))
                    continue;
                c.celle.aggiungi(r.bytes());
                kCliente.copia(r.bytes().data(), c.cliente);
                c.trovato = true;
            }
        },
        storage::PartsScan::Raced{});
    if (!scansione.finish())
        return ElencoCliente();
    auto celle = std::make_shared<CelleCliente>(std::move(corse.run(scansione, 0).celle));
    qsizetype righe = 0;
    for (int i = 0; i < corse.runs(); ++i)
        righe += corse.run(scansione, i).celle.rows();
    celle->riserva(righe);
    const char *cliente = nullptr;
    for (int i = 0; i < corse.runs(); ++i) {
        const Corsa &c = corse.run(scansione, i);
        if (i > 0)
            celle->accoda(c.celle);
        if (c.trovato)
            cliente = c.cliente;
    }
    const bool trovato = cliente != nullptr;
    e.colonne.celle = std::move(celle);
    if (trovato) {
        const auto campo = [&](int f) { return storage::decodeField(kCliente.campo(cliente, f)); };
        e.cliente = (campo(CognomeCliente) + QLatin1Char(' ') + campo(NomeCliente) + QLatin1Char(' ') +
                     campo(AziendaCliente))
                        .trimmed();
        e.partitaIva = campo(PartitaIvaCliente);
        e.codiceFiscale = campo(CodiceFiscaleCliente);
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
