#pragma once
// A zip archive of stored (uncompressed) files, in the order given: what an
// OpenDocument package needs, whose first file, "mimetype", must be stored
// uncompressed at the very start.
#include <QByteArray>
#include <QList>
#include <QString>

namespace storage {

struct ZipEntry {
    QString name; // the path inside the archive, "/" between folders
    QByteArray bytes;
};

// The archive's bytes. Names are stored as UTF-8; every file keeps the same
// fixed time stamp, so the same entries always give the same bytes.
QByteArray zipStored(const QList<ZipEntry> &entries);

// The archive `zip` with the file `entry.name` replaced by `entry.bytes`
// (stored, in the same place of the archive); every other file is copied as
// it is, compressed or not. Empty when `zip` is not an archive of one part
// without ZIP64 records, or holds no file of that name.
QByteArray zipReplaced(const QByteArray &zip, const ZipEntry &entry);

} // namespace storage
