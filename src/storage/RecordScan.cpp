#include "storage/RecordScan.h"

#include "storage/ReadWhole.h"
#include "storage/SafeWrite.h"

#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "platform/core/RunInParts.h"
#include "storage/Journal.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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
struct OpenScan {
    Rollback through;
    bool readThrough = false;
    qint64 count = 0;
};

// Opens path for a scan: true when its records are to be read. Otherwise
// *outcome is the scan's outcome already: true for a missing file (it holds no
// record), false for one that cannot be opened.
bool openForScan(const QString &path, const RecordLayout &layout, QFile &file, OpenScan &s, bool *outcome)
{
    // A missing file holds no record; anything else that is not a regular
    // file is refused, never waited on.
    const NotAFile why = notAFileAt(path);
    *outcome = why == NotAFile::None && !QFileInfo::exists(path);
    if (why != NotAFile::None) {
        tellNotAFile(path, why);
        return false;
    }
    if (*outcome)
        return false;
    // A journal is rolled back first, or read through (see Journal.h).
    s.readThrough = recoverJournal(path, &s.through, layout.length) == Recovery::ReadThrough;
    if (!openRegular(file, path, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *outcome = false;
        return false;
    }
    s.count = (s.readThrough ? s.through.length(file.size()) : file.size()) / layout.length;
    return true;
}

// Reads records n to last (n <= last) of a file opened for a scan, a block
// at a time, each block visited; visit returns false to stop. False when
// the file cannot be read.
template <class Visit>
bool readRecords(const QFile &file, const RecordLayout &layout, const OpenScan &s, qint64 n, qint64 last,
                 Visit &&visit)
{
    const qint64 len = layout.length;
    const qint64 perBlock = qMax<qint64>(1, kBlockBytes / len);
    QByteArray block;
    while (n <= last) {
        const qint64 take = qMin(perBlock, last - n + 1);
        block.resize(take * len);
        if (!readAt(file.handle(), block.data(), block.size(), (n - 1) * len))
            return false;
        if (s.readThrough)
            s.through.overlay(block.data(), (n - 1) * len, block.size());
        if (!visit(QByteArrayView(block), n))
            return true;
        n += take;
    }
    return true;
}

// Below this many bytes a run, a thread costs more than it saves.
constexpr qint64 kBytesPerPart = qint64(4) << 20;

} // namespace

bool scanBlocks(const QString &path, const RecordLayout &layout, const BlockVisitor &visit, qint64 from)
{
    QFile file;
    OpenScan s;
    if (bool outcome = false; !openForScan(path, layout, file, s, &outcome))
        return outcome;
    const qint64 n = qMax<qint64>(from, 1);
    return n > s.count || readRecords(file, layout, s, n, s.count, visit);
}

int scanParts(qint64 bytes)
{
    const qint64 processors = platform::usableProcessors();
    return int(qBound<qint64>(1, qMin(bytes / kBytesPerPart, processors), qint64(platform::kMostPartsAtOnce)));
}

struct PartsScan::State : platform::PartsWork {
    State(const QString &path, const RecordLayout &layout, PartBlockVisitor visit)
        : path(path), layout(layout), visit(std::move(visit)) {}
    const QString path;
    const RecordLayout &layout;
    const PartBlockVisitor visit;
    // The file, opened once: every thread reads its runs through it, at
    // their places, and it stays open while a helper held up past the scan
    // still reads (it holds this state). Every run so reads the file the
    // scan opened, even one replaced meanwhile.
    QFile file;
    OpenScan s;
    std::vector<ScanPart> run;
    // One flag a run and copy (copy 1 after every run's copy 0), each
    // written by the thread that read it.
    std::vector<char> readOk;
    std::optional<platform::PartsAtOnce> handedOut; // not raced; none when there is nothing to read
    bool outcome = false;
    bool finished = false;

    // Reads run i into `copy`; a raced copy stops once `race` says the
    // run's other copy was read first.
    void read(int i, int copy, bool onCaller, const platform::PartRun *race = nullptr)
    {
        ScanPart p = run[size_t(i)];
        p.copy = copy;
        p.onCaller = onCaller;
        readOk[platform::copySlot(int(run.size()), i, copy)] =
            readRecords(file, layout, s, p.first, p.last, [&](QByteArrayView block, qint64 n) {
                if (race && race->lost())
                    return false;
                visit(p, block, n);
                return true;
            });
    }
    // Opens the file and splits its records into runs: false when there is
    // nothing to read (the outcome then known).
    bool prepare(int parts)
    {
        const bool opened = openForScan(path, layout, file, s, &outcome);
        if (!opened || s.count == 0) {
            outcome = outcome || opened;
            finished = true;
            return false;
        }
        const int runs = int(qBound<qint64>(1, qint64(parts), s.count));
        run.resize(size_t(runs));
        for (int i = 0; i < runs; ++i)
            run[size_t(i)] = ScanPart{i, 1 + s.count * i / runs, s.count * (i + 1) / runs};
        readOk.assign(platform::copySlots(runs), 0);
        return true;
    }
    void runPart(const platform::PartRun &r) override { read(r.part(), r.copy(), r.onCaller(), &r); }
};

PartsScan::PartsScan(const QString &path, const RecordLayout &layout, int parts, PartBlockVisitor visit,
                     int threads)
    : d(std::make_shared<State>(path, layout, std::move(visit)))
{
    if (!d->prepare(parts))
        return;
    d->handedOut.emplace(
        int(d->run.size()), [state = d.get()](int i) { state->read(i, 0, false); }, threads);
}

PartsScan::PartsScan(const QString &path, const RecordLayout &layout, int parts, PartBlockVisitor visit, Raced,
                     int threads)
    : d(std::make_shared<State>(path, layout, std::move(visit)))
{
    if (!d->prepare(parts))
        return;
    m_raced = std::make_unique<platform::RacedParts>(d, int(d->run.size()), threads);
}

PartsScan::~PartsScan()
{
    if (!m_raced)
        finish();
}

bool PartsScan::finish()
{
    if (d->finished)
        return d->outcome;
    const size_t runs = d->run.size();
    if (m_raced) {
        m_raced->finish();
        d->outcome = true;
        for (size_t i = 0; i < runs; ++i)
            d->outcome = d->outcome && d->readOk[size_t(m_raced->copyDone(int(i))) * runs + i] != 0;
    } else {
        d->handedOut->finish([this](int i) { d->read(i, 0, true); });
        d->outcome = std::all_of(d->readOk.begin(), d->readOk.begin() + qsizetype(runs),
                                 [](char ok) { return ok != 0; });
    }
    d->finished = true;
    return d->outcome;
}

int PartsScan::copyRead(int run) const
{
    return m_raced && d->finished && run >= 0 && size_t(run) < d->run.size() ? m_raced->copyDone(run) : 0;
}

bool PartsScan::helpersStillReading() const { return m_raced && m_raced->helpersStillRunning(); }

bool scanBlocksInParts(const QString &path, const RecordLayout &layout, int parts, const PartBlockVisitor &visit)
{
    return PartsScan(path, layout, parts, visit).finish();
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
