// The stored zip archive: unzip reads back every file, in order, whole, and
// its checksums hold; the first file starts right after its header, as an
// OpenDocument package's "mimetype" must.
#include "storage/ZipArchive.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QString unzip(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(p, QStringLiteral("unzip"), args);
    testenv::attendiFine(p);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAll()) : QStringLiteral("FAILED ") + QString::fromUtf8(p.readAll());
}

TEST(ZipArchive, UnzipReadsEveryFileBack)
{
    QByteArray grande(70000, '\0');
    for (int i = 0; i < grande.size(); ++i)
        grande[i] = char(i * 7 + i / 13);
    const QList<storage::ZipEntry> voci = {
        {QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
        {QStringLiteral("content.xml"), QByteArray("<x>caffè</x>")},
        {QStringLiteral("Pictures/Etichetta.png"), grande},
        {QStringLiteral("vuoto"), QByteArray()},
    };
    const QByteArray zip = storage::zipStored(voci);
    EXPECT_EQ(zip.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(zip.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
    EXPECT_EQ(storage::zipStored(voci), zip);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(zip), zip.size());
    f.close();
    const QString prova = unzip({QStringLiteral("-t"), path});
    EXPECT_TRUE(prova.contains(QStringLiteral("No errors detected"))) << prova.toStdString();
    const QString elenco = unzip({QStringLiteral("-Z1"), path});
    EXPECT_EQ(elenco.split(u'\n', Qt::SkipEmptyParts),
              QStringList({"mimetype", "content.xml", "Pictures/Etichetta.png", "vuoto"}));
    for (const storage::ZipEntry &v : voci) {
        QProcess p;
        testenv::avvia(p, QStringLiteral("unzip"), {QStringLiteral("-p"), path, v.name});
        ASSERT_TRUE(testenv::attendiFine(p));
        EXPECT_EQ(p.readAllStandardOutput(), v.bytes) << v.name.toStdString();
    }
}

namespace {

quint16 get16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 get32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The central directory's records of an archive without a comment, each whole.
QList<QByteArray> directoryOf(const QByteArray &zip)
{
    const qsizetype end = zip.size() - 22;
    QList<QByteArray> records;
    for (qsizetype at = get32(zip, end + 16); at < end;) {
        const qsizetype length = 46 + get16(zip, at + 28) + get16(zip, at + 30) + get16(zip, at + 32);
        records.append(zip.mid(at, length));
        at += length;
    }
    return records;
}

// The archive's files as they are, listed by the directory records given.
QByteArray withDirectory(const QByteArray &zip, const QList<QByteArray> &records)
{
    const qsizetype end = zip.size() - 22;
    QByteArray out = zip.left(get32(zip, end + 16));
    const quint32 start = quint32(out.size());
    for (const QByteArray &r : records)
        out.append(r);
    QByteArray tail = zip.mid(end);
    qToLittleEndian(quint16(records.size()), tail.data() + 8);
    qToLittleEndian(quint16(records.size()), tail.data() + 10);
    qToLittleEndian(quint32(out.size() - start), tail.data() + 12);
    qToLittleEndian(start, tail.data() + 16);
    return out + tail;
}

} // namespace

// The re-packer copies each file of the archive once: a directory that lists
// one file many times, two files of one name, or files whose parts overlap
// is a damaged archive, refused, never multiplied.
TEST(ZipArchive, ARepackRefusesRepeatedOrOverlappingFiles)
{
    const QByteArray grande(10000, 'g');
    const QByteArray zip = storage::zipStored({{QStringLiteral("mimetype"), QByteArray("application/x")},
                                               {QStringLiteral("grande.bin"), grande},
                                               {QStringLiteral("docProps/app.xml"), QByteArray("<vecchio/>")}});
    const storage::ZipEntry nuovo{QStringLiteral("docProps/app.xml"), QByteArray("<nuovo/>")};
    const QList<QByteArray> records = directoryOf(zip);
    ASSERT_EQ(records.size(), 3);

    // As written, and listed again as it is: re-packed.
    for (const QByteArray &sound : {zip, withDirectory(zip, records)}) {
        const QByteArray out = storage::zipReplaced(sound, nuovo);
        ASSERT_FALSE(out.isEmpty());
        EXPECT_TRUE(out.contains("<nuovo/>"));
        EXPECT_FALSE(out.contains("<vecchio/>"));
        EXPECT_LT(out.size(), zip.size() + 100);
    }

    QList<QByteArray> manyTimes;
    for (int i = 0; i < 2000; ++i)
        manyTimes.append(records[1]);
    manyTimes.append(records[2]);
    QByteArray bigger = records[1];
    qToLittleEndian(quint32(grande.size() + 5000), bigger.data() + 20); // its data runs into the next file's
    const struct {
        const char *name;
        QByteArray zip;
    } damaged[] = {
        {"one file listed 2,000 times", withDirectory(zip, manyTimes)},
        {"one file listed twice", withDirectory(zip, {records[0], records[1], records[1], records[2]})},
        {"two files of one name",
         storage::zipStored({{QStringLiteral("grande.bin"), grande}, {QStringLiteral("grande.bin"), grande},
                             {QStringLiteral("docProps/app.xml"), QByteArray("<vecchio/>")}})},
        {"a file whose data overlaps the next", withDirectory(zip, {records[0], bigger, records[2]})},
    };
    for (const auto &d : damaged)
        EXPECT_TRUE(storage::zipReplaced(d.zip, nuovo).isEmpty()) << d.name;
}

} // namespace
