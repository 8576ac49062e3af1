/*
 * Keeps the lines of a search list as code page bytes and makes the captions and counts shown with
 * it. Line bytes go into one block and each line's end is recorded; other runs of the scan are
 * joined whole. A read in list order goes through the order table, then finds the block holding
 * the line, and only then decodes text. Line indexes must lie within size().
 */
#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "platform/core/FailureTexts.h"

#include <utility>
#include <vector>

namespace shared {

QString testoRiga(const std::function<void(QByteArray &)> &costruisci)
{
    // One buffer per thread, emptied before each line, so `costruisci` must not call testoRiga
    // itself: the inner call would wipe the outer line.
    thread_local QByteArray riga;
    riga.resize(0);
    costruisci(riga);
    return platform::fromAnsi(riga);
}

QString didascaliaCriterio(const QString &parola, const QString &testoCasella)
{
    const QString k = testoCasella.trimmed();
    // The length is judged without outer blanks, but the cut counts leading ones: three blanks and
    // 20 letters give 15 letters and "...".
    if (k.size() <= 18)
        return parola + k;
    // The first 18 characters as typed, then trimmed.
    return parola + testoCasella.left(18).trimmed() + QStringLiteral("...");
}

QString testoLetturaFallita()
{
    return platform::failures::archiveNotRead(true);
}

QString testoConteggio(qsizetype n) { return QString::number(n) + QStringLiteral("  RECORD TROVATI"); }

// ------------------------------------------------------------ RigheRicerca

std::pair<const RigheRicerca *, qsizetype> RigheRicerca::dove(qsizetype i) const
{
    if (i < qsizetype(m_fini.size()))
        return {this, i};
    // The last run that begins at or before line i (a run with no line
    // begins where the next does).
    size_t r = 0;
    while (r + 1 < m_inizi.size() && i >= m_inizi[r + 1])
        ++r;
    return {&m_unite[r], i - m_inizi[r]};
}

QByteArrayView RigheRicerca::inFileOrder(qsizetype i) const
{
    const auto [righe, k] = dove(i);
    const quint32 da = k == 0 ? 0 : righe->m_fini[size_t(k - 1)];
    return QByteArrayView(righe->m_byte.constData() + da, righe->m_fini[size_t(k)] - da);
}

QString RigheRicerca::riga(qsizetype i) const { return platform::fromAnsi(inListOrder(i)); }

qint64 RigheRicerca::record(qsizetype i) const
{
    const auto [righe, k] = dove(m_ordine.empty() ? i : m_ordine[size_t(i)]);
    return size_t(k) < righe->m_record.size() ? qint64(righe->m_record[size_t(k)]) : 0;
}

QStringList RigheRicerca::testi() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(riga(i));
    return out;
}

void RigheRicerca::chiudiRiga() { m_fini.push_back(quint32(m_byte.size())); }

qint64 previsti(qint64 finora, qint64 lette, qint64 totali)
{
    if (lette <= 0 || totali <= lette)
        return finora;
    // Multiplied before dividing, to lose less to rounding: 1000 bytes from 100 of 500 records
    // give 1000 + 4000 * 9 / 8 = 5500.
    return finora + finora * (totali - lette) / lette * 9 / 8;
}

void RigheRicerca::prevedi(qint64 lette, qint64 totali)
{
    if (lette <= 0 || totali <= lette)
        return;
    m_byte.reserve(qsizetype(previsti(m_byte.size(), lette, totali)));
    m_fini.reserve(size_t(previsti(qint64(m_fini.size()), lette, totali)));
    if (!m_record.empty())
        m_record.reserve(m_fini.capacity());
}

void RigheRicerca::riordina(const std::vector<int> &nuovo)
{
    std::vector<int> ordine(nuovo.size());
    // `nuovo` counts places in the present order, so the two are composed: m_ordine {2, 0, 1} with
    // nuovo {1, 2, 0} gives {0, 1, 2}. A separate vector is filled because m_ordine is still being
    // read.
    for (size_t k = 0; k < nuovo.size(); ++k)
        ordine[k] = m_ordine.empty() ? nuovo[k] : m_ordine[size_t(nuovo[k])];
    m_ordine = std::move(ordine);
    m_unibile = false;
    m_ranghi.clear();
}

void RigheRicerca::accodaCorse(std::vector<RigheRicerca> &altre)
{
    for (RigheRicerca &r : altre) {
        Q_ASSERT(r.m_unite.empty());
        // size() is still the number of the run's first line here; it must be read before
        // m_righeUnite grows, and `r` used before it is moved.
        uniscoLarghe(r, size());
        m_inizi.push_back(size());
        m_righeUnite += r.size();
        m_unite.push_back(std::move(r));
    }
    altre.clear();
}

void RigheRicerca::svuota()
{
    if (!m_byte.isNull())
        m_byte.resize(0); // the block stays, as the vectors' do
    m_fini.clear();
    m_ordine.clear();
    m_record.clear();
    m_unibile = false;
    m_ranghi.clear();
    // The font is forgotten too: misuraCon must be called again before the next list's lines are
    // measured.
    misuraCon(nullptr);
    // The joined runs' blocks stay too, for the next scan's runs.
    for (RigheRicerca &r : m_unite) {
        r.svuota();
        m_corse.push_back(std::move(r));
    }
    m_unite.clear();
    m_inizi.clear();
    m_righeUnite = 0;
}

std::vector<RigheRicerca> RigheRicerca::prendiCorse()
{
    // Moves the joined runs into m_corse first, so they are handed over as well.
    svuota();
    return std::exchange(m_corse, {});
}

void RigheRicerca::misuraCon(const platform::CodePageAdvances *avanzamenti)
{
    m_avanzamenti = avanzamenti;
    m_larghe.clear();
}

void RigheRicerca::misura(qsizetype da)
{
    if (!m_avanzamenti || da >= size())
        return;
    platform::addPlainWidths(*m_avanzamenti, m_byte.constData(), da == 0 ? 0 : m_fini[size_t(da - 1)],
                             m_fini.data() + da, size() - da, da, m_larghe);
}

const platform::WidestRows *RigheRicerca::piuLarghe(const platform::CodePageAdvances *avanzamenti) const
{
    return avanzamenti && m_avanzamenti == avanzamenti && m_larghe.complete() ? &m_larghe : nullptr;
}

// One mismatch sets m_avanzamenti to null, so runs joined later cannot make the widest known
// again.
void RigheRicerca::uniscoLarghe(const RigheRicerca &altra, qsizetype prima)
{
    // Lines not measured, or measured in another font, leave the list's
    // widest unknown.
    if (altra.m_avanzamenti != m_avanzamenti)
        misuraCon(nullptr);
    else if (m_avanzamenti)
        m_larghe.join(altra.m_larghe, prima);
}

bool iniziaCon(const QString &riga, const QString &inizio)
{
    return riga.startsWith(inizio, Qt::CaseInsensitive);
}

int primaRigaCheIniziaCon(const RigheRicerca &righe, const QString &inizio)
{
    // A line begins with an empty text too, so without this check the first one would match.
    if (inizio.isEmpty())
        return -1;
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (iniziaCon(righe.riga(i), inizio))
            return int(i);
    return -1;
}

int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio)
{
    if (inizio.isEmpty())
        return -1;
    for (int i = 0; i < righe.size(); ++i)
        if (iniziaCon(righe.at(i), inizio))
            return i;
    return -1;
}

} // namespace shared
