#pragma once
// Scans of a record file: the file read from record 1 on in large blocks,
// each record seen as a view that decodes only the fields asked for, and
// the search key compared on a field's bytes before anything is decoded.
//
//   const storage::KeyMatch key(typedText);
//   QStringList lines;
//   storage::scanRecords(path, kLayoutCliente, [&](const storage::RecordView &r) {
//       if (key.matches(r.fieldBytes(campo::Cognome)))
//           lines.append(r.field(campo::Cognome) + " " + r.field(campo::Nome));
//       return true; // false stops the scan
//   });
#include "platform/core/RunInParts.h"
#include "storage/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

class QFile;

namespace storage {

// One whole record of a scan, valid only during the visit.
class RecordView {
public:
    RecordView(QByteArrayView bytes, const RecordLayout &layout, qint64 number)
        : m_bytes(bytes), m_layout(&layout), m_number(number) {}

    // The record's number in the file, from 1.
    qint64 number() const { return m_number; }
    QByteArrayView bytes() const { return m_bytes; }
    // Field n (from 1) as stored, and decoded and trimmed.
    QByteArrayView fieldBytes(int n) const { return m_layout->fieldBytes(m_bytes, n); }
    QString field(int n) const { return m_layout->decodeField(m_bytes, n); }
    // Field n into out, reusing its buffer.
    void field(int n, QString &out) const { storage::decodeField(fieldBytes(n), out); }
    // True when field n holds blanks only.
    bool isBlank(int n) const { return trimBlanks(fieldBytes(n)).isEmpty(); }
    // Only the fields asked for, in that order, into out (reused).
    void fields(std::initializer_list<int> numbers, QStringList &out) const;

private:
    QByteArrayView m_bytes;
    const RecordLayout *m_layout;
    qint64 m_number;
};

using RecordVisitor = std::function<bool(const RecordView &record)>;
// A block of whole records as read, and the number of its first record.
using BlockVisitor = std::function<bool(QByteArrayView block, qint64 firstNumber)>;

// Visits every whole record from the first (or from record `from`), in file
// order, reading the file in blocks of a quarter of a megabyte; the visitor returns
// false to stop. Bytes after the last whole record are passed over. A missing
// file holds no record and is not created. False when the file cannot be
// opened or read.
bool scanRecords(const QString &path, const RecordLayout &layout, const RecordVisitor &visit,
                 qint64 from = 1);
// The same a block at a time: the visitor sees each block of whole records
// as read and returns false to stop.
bool scanBlocks(const QString &path, const RecordLayout &layout, const BlockVisitor &visit, qint64 from = 1);
// scanRecords with the visitor called directly for each record (no call
// through a function object a record): for the scans that visit every
// record of large files.
template <class Visitor>
bool scanEach(const QString &path, const RecordLayout &layout, Visitor &&visit, qint64 from = 1)
{
    return scanBlocks(
        path, layout,
        [&](QByteArrayView block, qint64 n) {
            const qsizetype len = layout.length;
            for (qsizetype at = 0; at < block.size(); at += len, ++n)
                if (!visit(RecordView(block.sliced(at, len), layout, n)))
                    return false;
            return true;
        },
        from);
}

// One run of a scan in parts: records first to last (from 1), the index-th
// run of the file, as one thread reads it: into the run's output `copy` (0;
// 1 for the calling thread's own reading of a run a helper holds, in a
// raced scan), on the calling thread or not.
struct ScanPart {
    int index = 0;
    qint64 first = 1;
    qint64 last = 0;
    int copy = 0;
    bool onCaller = false;
};
using PartBlockVisitor = std::function<void(const ScanPart &part, QByteArrayView block, qint64 firstNumber)>;

// How many runs a scan of a file of `bytes` bytes is split into: one for a
// small file or a single processor, up to four for a file of several
// megabytes (reading from the system's cache and visiting the records both
// go faster on several processors at once), never more than the processors
// the process may use (platform::usableProcessors: its affinity and
// its group's quota, not the machine's count).
int scanParts(qint64 bytes);

// scanBlocks with the whole records split into `parts` runs one after
// another, all read when it returns. The calling thread and up to three
// helper threads (kept from one scan to the next) take the runs in turn,
// each the next run no one has started: the calling thread takes the first,
// then any run still untaken when it is done, so a helper late to start (a
// busy desktop) costs no more than reading its run on the calling thread,
// and the call waits only for runs already being read. Every thread reads
// through the one file opened first, each run at its place: a file replaced
// or removed meanwhile is still read whole as it was. The visitor is
// called from those threads at once, for different runs: what it writes
// must be the run's own. Within a run the blocks come in file order. No
// visit stops the scan. False when the file cannot be opened or read
// (every run is still waited for).
bool scanBlocksInParts(const QString &path, const RecordLayout &layout, int parts, const PartBlockVisitor &visit);

// scanBlocksInParts started now and finished later: the file is opened and
// its runs offered to the helper threads at construction, so they are read
// while the calling thread does something else (builds the window that
// shows them); finish() then takes every run still untaken on the calling
// thread and waits for the others, as scanBlocksInParts does, and gives
// its outcome. The destructor finishes a scan not finished yet, so no
// visit outlives the object. `visit` is kept until then; what it writes
// must outlive the object too. One object a scan, used from one thread.
// `threads` caps how many threads read at once, the calling thread counted
// (0: one a run, up to four, as scanBlocksInParts): runs more than threads
// leave less to the calling thread when it comes late.
//
// Raced (platform::RacedParts): finish() waits for no helper. Once no run
// is left untaken, the calling thread reads again, into copy 1 of the
// run's output, each run a helper holds unread, and the copy read first
// is the run's (copyRead); a helper held up by a busy desktop then no
// longer holds up the scan. Such a helper may still visit after finish()
// and after the object is gone, until its next block: `visit` is kept by
// the helpers, and it must own what it reads and writes (capture it by
// value or by a shared pointer), never refer to the caller's; `layout` is
// kept by reference, as every record layout is a constant. Dropped
// unfinished, a raced scan ends as the other: every run is read (copy 0)
// before the destructor returns.
class PartsScan {
public:
    struct Raced {};
    PartsScan(const QString &path, const RecordLayout &layout, int parts, PartBlockVisitor visit,
              int threads = 0);
    PartsScan(const QString &path, const RecordLayout &layout, int parts, PartBlockVisitor visit, Raced,
              int threads = 0);
    ~PartsScan();
    PartsScan(const PartsScan &) = delete;
    PartsScan &operator=(const PartsScan &) = delete;
    // True when every run was read (or the file is missing); the same
    // outcome when asked again.
    bool finish();
    // After finish(), raced: the copy of run `run` read first, whose visits
    // are the run's (0 when the scan is not raced).
    int copyRead(int run) const;
    // Raced: whether a helper may still visit, before finish() a run it
    // took, after it a copy that was not read first. False: no helper
    // visits again.
    bool helpersStillReading() const;

private:
    struct State;
    std::shared_ptr<State> d;
    std::unique_ptr<platform::RacedParts> m_raced;
};

// The outputs of the runs of a raced scan, one a run and copy, shared by
// the visitor (which holds a copy of this object) and the calling thread:
// of(part) in a visit, run(scan, i) after finish() (the copy read first).
template <class Out>
class RunOutputs {
public:
    explicit RunOutputs(int runs)
        : m_runs(std::max(runs, 1)), m_out(std::make_shared<std::vector<Out>>(platform::copySlots(m_runs)))
    {
    }
    int runs() const { return m_runs; }
    Out &copy(int i, int copy) const { return (*m_out)[platform::copySlot(m_runs, i, copy)]; }
    Out &of(const ScanPart &p) const { return copy(p.index, p.copy); }
    Out &run(const PartsScan &scan, int i) const { return copy(i, scan.copyRead(i)); }

private:
    int m_runs;
    std::shared_ptr<std::vector<Out>> m_out;
};

// The search windows' key: a field matches when it begins with the typed
// text (blanks at its ends removed) without regard to case, letters with
// accents included. Compared on the stored bytes, one table look-up a byte:
// a field that begins with a blank never matches, a key longer than the
// field never does, and a key with a character the code page cannot hold
// matches nothing. An empty key matches every field.
//
// Whole: the field, without the blanks at its ends, must be the whole key
// (one customer's fiscal code, one article type); an empty key then matches
// the blank fields only.
class KeyMatch {
public:
    enum Mode { Prefix, Whole };
    explicit KeyMatch(const QString &typed, Mode mode = Prefix);
    bool matches(QByteArrayView field) const;
    bool isEmpty() const { return m_key.isEmpty() && m_storable; }

private:
    QByteArray m_key; // folded to upper case
    bool m_storable = true;
    Mode m_mode = Prefix;
};

// The code page's byte of the upper-case form of byte b (b itself when the
// code page has no upper-case form of it).
unsigned char upperAnsi(unsigned char b);

} // namespace storage
