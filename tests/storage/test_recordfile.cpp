/*
 * Checks fixed-width fields and the record file built on them, from single fields up to whole
 * files on disk. Text is trimmed, cut or padded into a field's bytes, fields are joined into a
 * record by a table of widths and offsets, and records are then stored and fetched by a number
 * that starts at 1. The file tests work in a temporary folder of their own, so they share nothing
 * but the field table's constants.
 */
#include "storage/Fields.h"
#include "storage/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace storage;

namespace {
// Each offset is the sum of the widths before it (0, 4, 4 + 3 = 7), and 7 + 5 gives the record
// length of 12 used below.
const FieldDef kTable[] = {{"A", 4, 0}, {"B", 3, 4}, {"C", 5, 7}};
}

TEST(Fields, EncodeTrimCutPad)
{
    EXPECT_EQ(encodeField(QStringLiteral("  ab "), 4), QByteArray("ab  "));
    EXPECT_EQ(encodeField(QStringLiteral("abcdef"), 4), QByteArray("abcd"));
    EXPECT_EQ(encodeField(QString(), 3), QByteArray("   "));
    // In the Windows code page each of these characters is one byte, so two characters leave one
    // blank of padding.
    EXPECT_EQ(encodeField(QStringLiteral("€à"), 3), QByteArray("\x80\xe0 "));
    EXPECT_EQ(decodeField(QByteArray("\x80\xe0 ")), QStringLiteral("€à"));
    EXPECT_EQ(decodeField(QByteArray("    ")), QString());
    EXPECT_TRUE(tableIsContiguous(kTable, 12));
    // Trimming comes before padding: " z " becomes "z" and four blanks, while "yyyy" loses its
    // last letter to the width of 3.
    QByteArray rec = encodeRecord(kTable, 12, {"x", "yyyy", " z "});
    EXPECT_EQ(rec, QByteArray("x   yyyz    "));
    EXPECT_EQ(decodeRecord(kTable, rec), (QStringList{"x", "yyy", "z"}));
}

TEST(RecordFile, CreateAppendRewriteCount)
{
    QTemporaryDir dir;
    QString p = dir.filePath("t.dat");
    RecordFile f(p, 12);
    ASSERT_TRUE(f.open());
    EXPECT_TRUE(QFile::exists(p));
    EXPECT_EQ(f.count(), 0);
    EXPECT_TRUE(f.append(QByteArray(12, 'a')));
    EXPECT_TRUE(f.append(QByteArray(12, 'b')));
    EXPECT_TRUE(f.write(1, QByteArray(12, 'c')));
    // With two records stored, writing the fourth would leave a gap at the third.
    EXPECT_FALSE(f.write(4, QByteArray(12, 'd')));
    EXPECT_FALSE(f.write(1, QByteArray(11, 'd')));
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(1), QByteArray(12, 'c'));
    EXPECT_EQ(f.read(2), QByteArray(12, 'b'));
    EXPECT_TRUE(f.read(3).isEmpty());
    f.close();

    RecordFile ro(dir.filePath("missing.dat"), 12);
    EXPECT_FALSE(ro.openReadOnly());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.dat")));
}

TEST(RecordFile, PartialTailIsNotARecord)
{
    QTemporaryDir dir;
    QString p = dir.filePath("t.dat");
    QFile raw(p);
    raw.open(QIODevice::WriteOnly);
    // 30 bytes are two records of 12 and 6 bytes over, which count() leaves out.
    raw.write(QByteArray(30, 'x'));
    raw.close();
    RecordFile f(p, 12);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 2);
    EXPECT_FALSE(f.isWhole());
    EXPECT_EQ(f.read(2), QByteArray(12, 'x'));
}

TEST(RecordFile, DeleteCompactsAndCopy)
{
    QTemporaryDir dir;
    QString p = dir.filePath("t.dat");
    {
        // The inner block ends this object's life before deleteRecord works on the same path.
        RecordFile f(p, 2);
        ASSERT_TRUE(f.open());
        for (char c : {'a', 'b', 'c'})
            ASSERT_TRUE(f.append(QByteArray(2, c)));
    }
    ASSERT_TRUE(deleteRecord(p, 2, 2, "t.tmp"));
    QFile r(p);
    r.open(QIODevice::ReadOnly);
    EXPECT_EQ(r.readAll(), QByteArray("aacc"));
    EXPECT_FALSE(QFile::exists(dir.filePath("t.tmp")));
    // Only two records remain, so the fifth is out of range.
    EXPECT_FALSE(deleteRecord(p, 2, 5, "t.tmp"));
    ASSERT_TRUE(copyFile(p, dir.filePath("copy.bak")));
    QFile c(dir.filePath("copy.bak"));
    c.open(QIODevice::ReadOnly);
    EXPECT_EQ(c.readAll(), QByteArray("aacc"));
    EXPECT_FALSE(copyFile(dir.filePath("none"), dir.filePath("x")));
}

// The trim of a field's bytes, at every length and wherever its text stands
// (wide fields: wherever it ends),
// with the bytes nearest a blank (controls, the non-breaking space, signs
// one bit away, the top of the code page) at the text's ends: the same as
// removing blanks one byte at a time.
TEST(Fields, TrimOfBytesAtEveryLengthAndPlace)
{
    const auto lento = [](QByteArrayView b) {
        qsizetype from = 0, to = b.size();
        while (to > from && b[to - 1] == ' ')
            --to;
        // The bound on from matters for an all-blank field, where to has already reached 0.
        while (from < to && b[from] == ' ')
            ++from;
        return b.sliced(from, to - from);
    };
    const char vicini[] = {'\0', '\t', '\r', '\x1f', '!', '`', '\xa0', '\x80', '\xff', 'a', '\x60', '\x30'};
    std::vector<int> lunghezze;
    for (int len = 0; len <= 40; ++len)
        lunghezze.push_back(len);
    for (const int len : {63, 64, 65, 79, 80, 127, 128, 129, 200, 500})
        lunghezze.push_back(len);
    // Text fills da up to, not including, a. Wide fields take fewer starts: at 500 the step is 72,
    // giving seven.
    for (const int len : lunghezze)
        for (int da = 0; da <= len; da += len > 40 ? 1 + len / 7 : 1)
            for (int a = da; a <= len; ++a)
                for (const char c : vicini) {
                    QByteArray campo(len, ' ');
                    if (a > da) {
                        campo[da] = c;
                        campo[a - 1] = c;
                    }
                    // Under three bytes, da + 1 would be the text's last byte or lie past it.
                    if (a - da > 2)
                        campo[da + 1] = ' '; // a blank inside stays
                    ASSERT_EQ(trimBlanks(QByteArrayView(campo)), lento(campo))
                        << len << " " << da << " " << a << " " << int((unsigned char)c);
                }
}
