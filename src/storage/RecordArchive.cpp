/*
 * Joins a layout to the file of its records: record numbers and wholeness are checked here, bytes
 * go through m_file, and results become a bool or an Outcome. Writing needs open() first, whereas
 * remove() works on the path and leaves the archive closed.
 */
#include "storage/RecordArchive.h"

#include "platform/core/ProgramFolder.h"

#include <QFileInfo>

namespace storage {

QString programFilePath(const RecordLayout &layout)
{
    return platform::programFile(QString::fromLatin1(layout.fileName));
}

RecordArchive::RecordArchive(const QString &path, const RecordLayout &layout)
    : m_layout(layout), m_file(path, layout.length)
{
}

RecordArchive::RecordArchive(const RecordLayout &layout) : RecordArchive(programFilePath(layout), layout) {}

bool RecordArchive::noted(const IoResult &result)
{
    m_error = result.error();
    return static_cast<bool>(result);
}

bool RecordArchive::open()
{
    return noted(path().trimmed().isEmpty() ? IoResult::misused() : m_file.open(true));
}

bool RecordArchive::openReadOnly()
{
    return noted(path().trimmed().isEmpty() ? IoResult::misused() : m_file.openReadOnly());
}

bool RecordArchive::openToRead()
{
    // The read-write open() serves only to create the file; openReadOnly() then closes that handle
    // and opens anew.
    if (!QFileInfo::exists(path()) && !open())
        return false;
    return openReadOnly();
}

bool RecordArchive::read(qint64 n, QStringList *values)
{
    const QByteArray rec = m_file.read(n);
    // A failed read comes back empty and is caught here, before *values is touched; m_error is not
    // updated.
    if (rec.size() != m_layout.length)
        return false;
    m_layout.decode(rec, *values);
    return true;
}

Outcome RecordArchive::writeBytes(qint64 n, const QByteArray &record)
{
    // Going through noted() replaces an older error even when the call then ends in NotWhole or
    // OutOfRange.
    if (!noted(m_file.isOpen() ? IoResult() : IoResult::misused()))
        return Outcome::Failed;
    if (!m_file.isWhole())
        return Outcome::NotWhole;
    if (n < 1 || n > m_file.count() + 1)
        return Outcome::OutOfRange;
    return noted(m_file.write(n, record)) ? Outcome::Done : Outcome::Failed;
}

QString RecordArchive::setAsidePartialTail()
{
    QString keep = path() + QStringLiteral(".incompleto");
    // Looks for a free name, since an existing file would be replaced: with ".incompleto" and
    // ".incompleto-2" taken, ".incompleto-3" is used.
    for (int i = 2; QFileInfo::exists(keep); ++i)
        keep = path() + QStringLiteral(".incompleto-%1").arg(i);
    return noted(m_file.setAsidePartialTail(keep)) ? keep : QString();
}

Outcome RecordArchive::remove(qint64 k)
{
    close();
    if (!openReadOnly())
        return Outcome::Failed;
    const bool whole = m_file.isWhole();
    // Taken while the file is open, which must be closed before deleteRecord() puts a new file in
    // its place.
    const qint64 n = m_file.count();
    close();
    if (!whole)
        return Outcome::NotWhole;
    if (k < 1 || k > n)
        return Outcome::OutOfRange;
    return noted(deleteRecord(path(), m_layout.length, k, QString::fromLatin1(m_layout.tempName)))
               ? Outcome::Done
               : Outcome::Failed;
}

} // namespace storage
