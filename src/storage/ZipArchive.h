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

} // namespace storage
