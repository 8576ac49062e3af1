#pragma once
// The layout of a record file: record length, field table, the name of the
// temporary file its deletion with compaction writes, and the file's own
// name in the program folder when that name is fixed. Every record file of
// the program is one constexpr RecordLayout, checked at compile time:
//
//   inline constexpr storage::RecordLayout kLayoutArticolo{1488, kCampiArticolo,
//                                                          "Articoli.tmp", "Magazzino.edb"};
//   static_assert(storage::isSound(kLayoutArticolo));
#include "storage/Fields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <span>

namespace storage {

// A field, or `count` fields of the same name and width one after another
// (the columns of the invoice lines).
struct FieldSpec {
    const char *name;
    int width;
    int count = 1;
};

// The field table of N fields from their names and widths in file order,
// each field's offset the sum of the widths before it. A list that does not
// give exactly N fields does not compile.
template <std::size_t N, std::size_t M>
constexpr std::array<FieldDef, N> fieldTable(const FieldSpec (&specs)[M])
{
    std::array<FieldDef, N> t{};
    std::size_t f = 0;
    int offset = 0;
    for (const FieldSpec &s : specs)
        for (int k = 0; k < s.count; ++k) {
            if (f == N)
                throw "more fields than the table holds";
            t[f++] = FieldDef{s.name, s.width, offset};
            offset += s.width;
        }
    if (f != N)
        throw "fewer fields than the table holds";
    return t;
}

struct RecordLayout {
    int length = 0;
    std::span<const FieldDef> fields;
    const char *tempName = nullptr;
    const char *fileName = nullptr; // nullptr when each file is named by its caller

    int fieldCount() const { return int(fields.size()); }
    // Field n, counted from 1 as the layouts count them.
    const FieldDef &field(int n) const { return fields[size_t(n - 1)]; }

    // The record of the field texts (index 0 = field 1; missing ones blank).
    QByteArray encode(const QStringList &values) const;
    // Every field, trimmed; a short buffer reads its missing bytes as blanks.
    QStringList decode(QByteArrayView record) const;
    // The same into out, reusing its strings (see decodeField).
    void decode(QByteArrayView record, QStringList &out) const;
    // One field's bytes as stored, empty when the buffer stops before it.
    QByteArrayView fieldBytes(QByteArrayView record, int n) const
    {
        const FieldDef &f = field(n);
        if (f.offset >= record.size())
            return {};
        return record.sliced(f.offset, qMin<qsizetype>(f.width, record.size() - f.offset));
    }
    // One field, decoded and trimmed.
    QString decodeField(QByteArrayView record, int n) const;
    // As many empty texts as the layout has fields.
    QStringList blankValues() const;
};

// Fields follow each other without gap, fill the record, and the deletion
// has a temporary file name.
constexpr bool isSound(const RecordLayout &l)
{
    return l.length > 0 && !l.fields.empty() && tableIsContiguous(l.fields, l.length) &&
           l.tempName != nullptr && l.tempName[0] != '\0';
}

} // namespace storage
