#include "storage/RecordFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace storage {

RecordFile::RecordFile(const QString &path, int recordLength)
    : m_path(path), m_length(recordLength), m_file(path)
{
}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open(bool createIfMissing)
{
    close();
    if (!createIfMissing && !QFileInfo::exists(m_path))
        return false;
    if (QFileInfo(m_path).isDir())
        return false;
    return m_file.open(QIODevice::ReadWrite);
}

bool RecordFile::openReadOnly()
{
    close();
    if (QFileInfo(m_path).isDir())
        return false;
    return m_file.open(QIODevice::ReadOnly);
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

bool RecordFile::isOpen() const { return m_file.isOpen(); }

qint64 RecordFile::size() const { return m_file.isOpen() ? m_file.size() : QFileInfo(m_path).size(); }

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
    return b;
}

bool RecordFile::write(qint64 n, const QByteArray &record)
{
    if (!m_file.isOpen() || !(m_file.openMode() & QIODevice::WriteOnly))
        return false;
    if (record.size() != m_length || n < 1 || n > count() + 1)
        return false;
    if (!m_file.seek((n - 1) * m_length))
        return false;
    if (m_file.write(record) != m_length)
        return false;
    return m_file.flush();
}

bool deleteRecord(const QString &path, int recordLength, qint64 k, const QString &tempName)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const qint64 count = in.size() / recordLength;
    if (k < 1 || k > count)
        return false;
    QString tempPath = QFileInfo(path).absoluteDir().filePath(tempName);
    QSaveFile out(tempPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (qint64 n = 1; n <= count; ++n) {
        QByteArray rec = in.read(recordLength);
        if (rec.size() != recordLength)
            return false;
        if (n == k)
            continue;
        if (out.write(rec) != recordLength)
            return false;
    }
    in.close();
    if (!out.commit())
        return false;
    // Replace the original with the compacted copy.
    QFile::remove(path + QStringLiteral(".old"));
    if (!QFile::rename(path, path + QStringLiteral(".old"))) {
        QFile::remove(tempPath);
        return false;
    }
    if (!QFile::rename(tempPath, path)) {
        QFile::rename(path + QStringLiteral(".old"), path);
        return false;
    }
    QFile::remove(path + QStringLiteral(".old"));
    return true;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && !in.atEnd())
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.commit();
}

} // namespace storage
