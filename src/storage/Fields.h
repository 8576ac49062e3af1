#pragma once
// Fixed-width text fields of the record files: one byte per character
// (Windows-1252), trimmed, left-aligned, padded with blanks, cut to width.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <span>

namespace storage {

struct FieldDef {
    const char *name;
    int width;
    int offset;
};

// The text without blanks (code 32) at either end: tabs, non-breaking spaces
// and CR are field content and stay.
QStringView trimBlanks(QStringView text);

// Encodes one field: the text trimmed of blanks (code 32 only), in the code
// page (one byte per character, "?" for one it cannot hold), cut to width
// bytes, padded with blanks to width bytes.
QByteArray encodeField(const QString &text, int width);
// Decodes one field: its bytes from the code page, trimmed of blanks only.
QString decodeField(QByteArrayView bytes);

// A whole record from its field texts (values.size() must equal fields.size()).
QByteArray encodeRecord(std::span<const FieldDef> fields, int recordLength, const QStringList &values);
// Every field of a record (a shorter buffer reads as blanks).
QStringList decodeRecord(std::span<const FieldDef> fields, QByteArrayView record);

// Checks a table: fields follow each other without gap and fill the record.
bool tableIsContiguous(std::span<const FieldDef> fields, int recordLength);

} // namespace storage
