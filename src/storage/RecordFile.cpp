#include "storage/RecordFile.h"

#include "storage/SafeWrite.h"

#include <QDir>
#include <QFileInfo>

namespace storage {

RecordFile::RecordFile(const QString &path, int recordLength) : m_path(path), m_length(recordLength) {}

RecordFile::~RecordFile() { close(); }

IoResult RecordFile::open(bool createIfMissing)
{
    close();
    // A link is resolved once: the journal and every write go to its target.
    m_target = resolvedFile(m_path);
    if (const NotAFile why = notAFileAt(m_target); why != NotAFile::None) {
        tellNotAFile(m_path, why);
        return IoResult::toldAlready();
    }
    if (!createIfMissing && !QFileInfo::exists(m_target))
        return IoResult::noCause();
    Rollback through;
    if (recoverJournal(m_path, &through, m_length) != Recovery::Clean)
        return IoResult::noCause();
    // Unbuffered: a write that fails leaves nothing behind in a buffer that a
    // later flush or close could still put into the file.
    return openRegular(m_file, m_target, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

IoResult RecordFile::openReadOnly()
{
    close();
    m_target = resolvedFile(m_path);
    if (const NotAFile why = notAFileAt(m_target); why != NotAFile::None) {
        tellNotAFile(m_path, why);
        return IoResult::toldAlready();
    }
    Rollback through;
    if (recoverJournal(m_path, &through, m_length) == Recovery::ReadThrough)
        m_through = through;
    return openRegular(m_file, m_target, QIODevice::ReadOnly);
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_through.reset();
}

bool RecordFile::isOpen() const { return m_file.isOpen(); }

qint64 RecordFile::size() const
{
    if (!m_file.isOpen())
        return QFileInfo(m_path).size();
    return m_through ? m_through->length(m_file.size()) : m_file.size();
}

qint64 RecordFile::count() const { return size() / m_length; }

bool RecordFile::isWhole() const { return size() % m_length == 0; }

QByteArray RecordFile::read(qint64 n)
{
    if (!m_file.isOpen() || n < 1 || n > count())
        return {};
    if (!m_file.seek((n - 1) * m_length))
        return {};
    QByteArray b = m_file.read(m_length);
    if (b.size() != m_length)
        return {};
    if (m_through)
        m_through->overlay(b.data(), (n - 1) * m_length, m_length);
    return b;
}

IoResult RecordFile::write(qint64 n, const QByteArray &record)
{
    if (!m_file.isOpen() || !(m_file.openMode() & QIODevice::WriteOnly))
        return IoResult::misused();
    const qint64 oldSize = m_file.size();
    const qint64 whole = oldSize / m_length;
    if (record.size() != m_length || n < 1 || n > whole + 1)
        return IoResult::misused();
    return writeJournaled(m_file, m_target, (n - 1) * m_length, record);
}

IoResult RecordFile::cutTo(qint64 length)
{
    if (!m_file.isOpen() || !(m_file.openMode() & QIODevice::WriteOnly) || length < 0)
        return IoResult::misused();
    const IoResult cut = truncateChecked(m_file, length);
    return cut ? flushAndSync(m_file) : cut;
}

IoResult RecordFile::setAsidePartialTail(const QString &keepPath)
{
    if (!m_file.isOpen() || !(m_file.openMode() & QIODevice::WriteOnly))
        return IoResult::misused();
    const qint64 whole = count() * m_length;
    if (!m_file.seek(whole))
        return IoResult::noCause();
    const QByteArray tail = m_file.readAll();
    if (tail.size() != size() - whole)
        return IoResult::noCause();
    const IoResult kept = replaceFile(keepPath, tail);
    return kept ? cutTo(whole) : kept;
}

namespace {

// Copies count bytes from in's position into out, a megabyte at a time
// (count < 0: up to the end of in), read through a journal when one is given.
IoResult copyBytes(QFile &in, QFile &out, qint64 count, const Rollback *through = nullptr)
{
    constexpr qint64 kChunk = 1 << 20;
    while (count != 0 && !in.atEnd()) {
        const qint64 at = in.pos();
        QByteArray chunk = in.read(count < 0 ? kChunk : qMin(count, kChunk));
        if (chunk.isEmpty())
            return IoResult::noCause(); // a read that failed says nothing about the write
        if (through)
            through->overlay(chunk.data(), at, chunk.size());
        if (const IoResult written = writeAll(out, chunk); !written)
            return written;
        if (count > 0)
            count -= chunk.size();
    }
    return count <= 0 && in.error() == QFileDevice::NoError ? IoResult() : IoResult::noCause();
}

} // namespace

IoResult deleteRecord(const QString &given, int recordLength, qint64 k, const QString &tempName)
{
    // A link's target is compacted, beside it, under the program's own
    // temporary naming (replaceFile()): the link stays.
    Rollback through;
    if (recoverJournal(given, &through, recordLength) != Recovery::Clean)
        return IoResult::noCause();
    QFile in;
    if (!openRegular(in, given, QIODevice::ReadOnly))
        return IoResult::noCause(); // not a write
    const qint64 count = in.size() / recordLength;
    if (k < 1 || k > count)
        return IoResult::noCause();
    // The compacted copy replaces the original in one rename: the archive
    // never disappears, not even for a moment. Bytes after the last whole
    // record stay as they are.
    return replaceFile(
        given,
        [&](QFile &out) {
            const IoResult before = copyBytes(in, out, (k - 1) * recordLength);
            if (!before)
                return before;
            return in.seek(k * recordLength) ? copyBytes(in, out, -1) : IoResult::noCause();
        },
        tempName);
}

IoResult copyFile(const QString &from, const QString &to)
{
    // A record file is copied as its journal leaves it: a backup never holds
    // a torn record.
    Rollback through;
    const bool readThrough = recoverJournal(from, &through) == Recovery::ReadThrough;
    QFile in;
    if (!openRegular(in, from, QIODevice::ReadOnly))
        return IoResult::noCause(); // not a write
    const qint64 count = readThrough ? through.length(in.size()) : -1;
    return replaceFile(to, [&](QFile &out) { return copyBytes(in, out, count, readThrough ? &through : nullptr); });
}

} // namespace storage
