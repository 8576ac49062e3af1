// The stored zip archive: unzip reads back every file, in order, whole, and
// its checksums hold; the first file starts right after its header, as an
// OpenDocument package's "mimetype" must.
#include "storage/ZipArchive.h"
#include "support/LimiteBlocco.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString unzip(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("unzip"), args);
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
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, v.name});
        ASSERT_TRUE(testenv::attendiFine(p));
        EXPECT_EQ(p.readAllStandardOutput(), v.bytes) << v.name.toStdString();
    }
}

} // namespace
