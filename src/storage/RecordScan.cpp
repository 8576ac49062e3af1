#include "storage/RecordScan.h"

#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "storage/Journal.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace storage {
namespace {

// A quarter of a megabyte: a block is visited while it is still in the
// processor's own cache, where a larger one would have been pushed out to
// the shared one by the time its last records are visited.
constexpr qint64 kBlockBytes = 1 << 18;

const std::array<unsigned char, 256> &upperTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar upper = platform::ansiChar(b).toUpper();
            const int code = platform::ansiCode(upper);
            // ansiCode gives "?" for a character the code page cannot hold.
            t[size_t(b)] = platform::ansiChar(code) == upper ? (unsigned char)code : (unsigned char)b;
        }
        return t;
    }();
    return table;
}

// Reads exactly size bytes; false on a short read or an error.
bool readFully(QFile &file, char *to, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const qint64 r = file.read(to + got, size - got);
        if (r <= 0)
            return false;
        got += r;
    }
    return true;
}

} // namespace

unsigned char upperAnsi(unsigned char b) { return upperTable()[b]; }

void RecordView::fields(std::initializer_list<int> numbers, QStringList &out) const
{
    out.resize(qsizetype(numbers.size()));
    qsizetype i = 0;
    for (int n : numbers)
        field(n, out[i++]);
}

bool scanRecords(const QString &path, const RecordLayout &layout, const RecordVisitor &visit, qint64 from)
{
    return scanEach(path, layout, visit, from);
}

namespace {

// A file opened for a scan: how many whole records it holds, and the bytes
// of a journal read through.
struct Scansione {
    Rollback through;
    bool readThrough = false;
    qint64 count = 0;
};

// Opens path for a scan: true when its records are to be read. Otherwise
// *esito is the scan's outcome already: true for a missing file (it holds no
// record), false for one that cannot be opened.
bool apri(const QString &path, const RecordLayout &layout, QFile &file, Scansione &s, bool *esito)
{
    const QFileInfo info(path);
    *esito = !info.isDir() && !info.exists();
    if (info.isDir() || !info.exists())
        return false;
    // A journal is rolled back first, or read through (see Journal.h).
    s.readThrough = recoverJournal(path, &s.through, layout.length) == Recovery::ReadThrough;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    s.count = (s.readThrough ? s.through.length(file.size()) : file.size()) / layout.length;
    return true;
}

// Reads records n to last (n <= last) of a file opened for a scan, a block
// at a time, each block visited; visit returns false to stop. False when
// the file cannot be read.
template <class Visit>
bool leggiRecord(QFile &file, const RecordLayout &layout, const Scansione &s, qint64 n, qint64 last, Visit &&visit)
{
    const qint64 len = layout.length;
    const qint64 perBlock = qMax<qint64>(1, kBlockBytes / len);
    if (!file.seek((n - 1) * len))
        return false;
    QByteArray block;
    while (n <= last) {
        const qint64 take = qMin(perBlock, last - n + 1);
        block.resize(take * len);
        if (!readFully(file, block.data(), block.size()))
            return false;
        if (s.readThrough)
            s.through.overlay(block.data(), (n - 1) * len, block.size());
        if (!visit(QByteArrayView(block), n))
            return true;
        n += take;
    }
    return true;
}

constexpr int kMaxParts = 4;
// Below this many bytes a run, a thread costs more than it saves.
constexpr qint64 kBytesPerPart = qint64(4) << 20;

} // namespace

bool scanBlocks(const QString &path, const RecordLayout &layout, const BlockVisitor &visit, qint64 from)
{
    QFile file;
    Scansione s;
    if (bool esito = false; !apri(path, layout, file, s, &esito))
        return esito;
    const qint64 n = qMax<qint64>(from, 1);
    return n > s.count || leggiRecord(file, layout, s, n, s.count, visit);
}

int scanParts(qint64 bytes)
{
    const qint64 processors = platform::processoriUtilizzabili();
    return int(qBound<qint64>(1, qMin(bytes / kBytesPerPart, processors), qint64(kMaxParts)));
}

namespace {

// A scan's runs as handed out: the next run not yet taken, and how many are
// done. Whoever takes a run (the calling thread or a helper) reads it to
// its end; the calling thread then waits only for the runs others took.
struct Corse {
    explicit Corse(int quante, std::function<void(int)> leggi) : quante(quante), leggi(std::move(leggi)) {}
    const int quante;
    // Called only for a run taken: the calling thread is still waiting then.
    const std::function<void(int)> leggi;
    std::atomic<int> prossima{0};
    std::atomic<int> finite{0};
    std::atomic<int> posti{0}; // helpers still wanted

    // Takes and reads runs until none is left untaken.
    void prendi()
    {
        for (int i; (i = prossima.fetch_add(1, std::memory_order_relaxed)) < quante;) {
            leggi(i);
            if (finite.fetch_add(1, std::memory_order_acq_rel) + 1 == quante)
                finite.notify_all();
        }
    }
    void aspettaLaFine()
    {
        for (int f = finite.load(std::memory_order_acquire); f < quante; f = finite.load(std::memory_order_acquire))
            finite.wait(f, std::memory_order_acquire);
    }
};

// The scans' helper threads, started on first need and kept for the
// program's life: a thread started for each scan cost its start-up every
// time, and on a busy desktop the calling thread waited for it to be
// scheduled. A helper woken late finds the runs taken and goes back to
// sleep; it never holds up the scan.
class Aiutanti {
public:
    static Aiutanti &tutti()
    {
        static Aiutanti a;
        return a;
    }
    // Offers the runs to up to `quanti` helpers.
    void offri(const std::shared_ptr<Corse> &corse, int quanti)
    {
        std::unique_lock lock(m_mutex);
        while (int(m_threads.size()) < quanti) {
            try {
                m_threads.emplace_back([this] { lavora(); });
            } catch (const std::system_error &) {
                break; // no thread could be started: the calling thread reads the rest
            }
        }
        quanti = std::min(quanti, int(m_threads.size()));
        corse->posti.store(quanti, std::memory_order_relaxed);
        m_corse = corse;
        lock.unlock();
        for (int i = 0; i < quanti; ++i)
            m_sveglia.notify_one();
    }
    ~Aiutanti()
    {
        {
            std::lock_guard lock(m_mutex);
            m_fine = true;
        }
        m_sveglia.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    Aiutanti() = default;
    void lavora()
    {
        for (;;) {
            std::shared_ptr<Corse> corse;
            {
                std::unique_lock lock(m_mutex);
                m_sveglia.wait(lock, [&] {
                    return m_fine || (m_corse && m_corse->posti.load(std::memory_order_relaxed) > 0);
                });
                if (m_fine)
                    return;
                corse = m_corse;
                if (corse->posti.fetch_sub(1, std::memory_order_relaxed) == 1)
                    m_corse.reset();
            }
            corse->prendi();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_sveglia;
    std::shared_ptr<Corse> m_corse; // the last scan's runs, while helpers are wanted
    std::vector<std::thread> m_threads;
    bool m_fine = false;
};

} // namespace

bool scanBlocksInParts(const QString &path, const RecordLayout &layout, int parts, const PartBlockVisitor &visit)
{
    QFile file;
    Scansione s;
    if (bool esito = false; !apri(path, layout, file, s, &esito))
        return esito;
    if (s.count == 0)
        return true;
    const int runs = int(qBound<qint64>(1, qint64(parts), s.count));
    std::vector<ScanPart> run(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i)
        run[size_t(i)] = ScanPart{i, 1 + s.count * i / runs, s.count * (i + 1) / runs};
    // One flag a run, each written by the thread that read the run.
    std::vector<char> letto(size_t(runs), 0);
    const auto leggi = [&](QFile &f, int i) {
        const ScanPart &p = run[size_t(i)];
        letto[size_t(i)] = leggiRecord(f, layout, s, p.first, p.last, [&](QByteArrayView block, qint64 n) {
            visit(p, block, n);
            return true;
        });
    };
    const std::thread::id chiamante = std::this_thread::get_id();
    // The calling thread reads through the file it opened; a helper opens
    // the file for each run it takes.
    const auto corse = std::make_shared<Corse>(runs, [&](int i) {
        if (std::this_thread::get_id() == chiamante) {
            leggi(file, i);
            return;
        }
        QFile f(path);
        if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            leggi(f, i);
    });
    if (runs > 1)
        Aiutanti::tutti().offri(corse, std::min(runs, kMaxParts) - 1);
    corse->prendi();
    corse->aspettaLaFine();
    return std::all_of(letto.begin(), letto.end(), [](char ok) { return ok != 0; });
}

KeyMatch::KeyMatch(const QString &typed, Mode mode) : m_mode(mode)
{
    const QStringView key = trimBlanks(QStringView(typed));
    m_key = platform::toAnsi(key.toString());
    // A character the code page cannot hold is in no stored field.
    m_storable = platform::fromAnsi(m_key) == key;
    for (char &c : m_key)
        c = char(upperAnsi((unsigned char)c));
}

bool KeyMatch::matches(QByteArrayView field) const
{
    if (m_mode == Whole) {
        field = trimBlanks(field);
        if (field.size() != m_key.size())
            return false;
    }
    if (!m_storable || m_key.size() > field.size())
        return false;
    const auto &up = upperTable();
    const auto *f = reinterpret_cast<const unsigned char *>(field.data());
    const auto *k = reinterpret_cast<const unsigned char *>(m_key.constData());
    for (qsizetype i = 0; i < m_key.size(); ++i)
        if (up[f[i]] != k[i])
            return false;
    return true;
}

} // namespace storage
