#pragma once
// Fixed-width text fields of the record files: one byte per character
// (Windows-1252), trimmed, left-aligned, padded with blanks, cut to width.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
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
// The same on a field's bytes (the blank is byte 32 in the code page).
QByteArrayView trimBlanks(QByteArrayView bytes);

// Encodes one field: the text trimmed of blanks (code 32 only), in the code
// page (one byte per character, "?" for one it cannot hold), cut to width
// bytes, padded with blanks to width bytes.
QByteArray encodeField(const QString &text, int width);
// The same straight into a record: out holds width bytes.
void encodeField(QStringView text, char *out, int width);
// Decodes one field: its bytes from the code page, trimmed of blanks only.
QString decodeField(QByteArrayView bytes);
// The same into out, reusing its buffer when nothing else shares it: a scan
// that decodes into the same strings record after record allocates nothing.
void decodeField(QByteArrayView bytes, QString &out);

// A whole record from its field texts (values.size() must equal fields.size()).
QByteArray encodeRecord(std::span<const FieldDef> fields, int recordLength, const QStringList &values);
// Every field of a record (a shorter buffer reads as blanks).
QStringList decodeRecord(std::span<const FieldDef> fields, QByteArrayView record);
// The same into out (resized to the number of fields), reusing its strings.
void decodeRecord(std::span<const FieldDef> fields, QByteArrayView record, QStringList &out);

// Checks a table: fields follow each other without gap and fill the record.
constexpr bool tableIsContiguous(std::span<const FieldDef> fields, int recordLength)
{
    int at = 0;
    for (const FieldDef &f : fields) {
        if (f.offset != at || f.width <= 0)
            return false;
        at += f.width;
    }
    return at == recordLength;
}

} // namespace storage
