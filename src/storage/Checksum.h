#pragma once
// The CRC-32 of zip archives, PNG and the journals (polynomial 0xEDB88320).
#include <QByteArrayView>
#include <QtGlobal>

namespace storage {

quint32 crc32(QByteArrayView bytes);

} // namespace storage
