#pragma once
// Fixed-width text fields of the record files: one byte per character
// (Windows-1252), trimmed, left-aligned, padded with blanks, cut to width.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <bit>
#include <cstring>
#include <span>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
inline QByteArrayView trimBlanks(QByteArrayView bytes);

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

namespace detail {

// Where the bytes p[0..to) end without the blanks after them. Fields are
// padded with blanks: the end is looked for sixteen bytes at a time, then
// eight, and the last byte that is not a blank found at once in the first
// piece that holds one.
inline qsizetype endBeforeBlanks(const char *p, qsizetype to)
{
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi8(' ');
    // Wide fields hold mostly blanks: pass them 64 bytes at a time.
    for (; to >= 64; to -= 64) {
        const auto *q = reinterpret_cast<const __m128i *>(p + to - 64);
        quint64 altri = 0; // bit i: byte to - 64 + i is not a blank
        for (int k = 0; k < 4; ++k)
            altri |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(q + k), blanks))) ^ 0xFFFFu)
                     << (16 * k);
        if (altri != 0)
            return to - std::countl_zero(altri);
    }
    for (; to >= 16; to -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + to - 16));
        const unsigned altri = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks))) ^ 0xFFFFu;
        if (altri != 0)
            return to - (std::countl_zero(altri) - 16); // less the blanks after the last other byte
    }
#endif
    for (; to >= 8; to -= 8) {
        quint64 word;
        std::memcpy(&word, p + to - 8, 8);
        const quint64 altri = word ^ 0x2020202020202020ULL; // a byte not zero: not a blank
        if (altri != 0) {
            // The top bit of each byte that is not a blank, exactly.
            constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            const quint64 segni = (((altri & kLow7) + kLow7) | altri) & ~kLow7;
            if constexpr (std::endian::native == std::endian::little)
                return to - std::countl_zero(segni) / 8;
            else
                return to - std::countr_zero(segni) / 8;
        }
    }
    while (to > 0 && p[to - 1] == ' ')
        --to;
    return to;
}

} // namespace detail

// Inline, so that each scan's loop predicts its own fields' lengths.
inline QByteArrayView trimBlanks(QByteArrayView b)
{
    const qsizetype to = detail::endBeforeBlanks(b.data(), b.size());
    qsizetype from = 0;
    while (from < to && b[from] == ' ')
        ++from;
    return b.sliced(from, to - from);
}

} // namespace storage
