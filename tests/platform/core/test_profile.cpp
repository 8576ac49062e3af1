#include "platform/core/Ansi.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Random.h"
#include "support/MemoriaLimitata.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace platform;

namespace {
QString write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(Profile, ReadsWithWindowsRules)
{
    QTemporaryDir dir;
    QString p = write(dir.filePath("a.ini"),
                      "; comment\r\n[Dati Ditta]\r\nNome =  Rossi  \r\nQ=\"  x \"\r\n[Altro]\r\nNome=B\r\n");
    EXPECT_EQ(readProfileString(p, "dati ditta", "NOME"), "Rossi");
    EXPECT_EQ(readProfileString(p, "Dati Ditta", "Q"), "  x ");
    EXPECT_EQ(readProfileString(p, "Altro", "Nome"), "B");
    EXPECT_EQ(readProfileString(p, "Altro", "Manca", "def"), "def");
    EXPECT_EQ(readProfileString(p, "Manca", "Nome"), "");
    EXPECT_EQ(readProfileString(dir.filePath("none.ini"), "A", "B", "d"), "d");
}

TEST(Profile, WritesInPlaceAndKeepsOtherLines)
{
    QTemporaryDir dir;
    QString p = write(dir.filePath("a.ini"), "; keep me\r\n[S]\r\nA=1\r\n\r\n[T]\r\nA=2\r\n");
    ASSERT_TRUE(writeProfileString(p, "s", "a", "uno"));
    ASSERT_TRUE(writeProfileString(p, "S", "B", "due"));
    ASSERT_TRUE(writeProfileString(p, "Nuova", "C", "tre"));
    EXPECT_EQ(readAll(p), QByteArray("; keep me\r\n[S]\r\na=uno\r\nB=due\r\n\r\n[T]\r\nA=2\r\n"
                                     "[Nuova]\r\nC=tre\r\n"));
}

TEST(Profile, ValuesReadBackExactly)
{
    QTemporaryDir dir;
    QString p = dir.filePath("new.ini");
    const QString values[] = {" lead", "trail ", "\"quoted\"", "'x'", "  ", "àè€", "a=b", ""};
    for (const QString &v : values) {
        ASSERT_TRUE(writeProfileString(p, "Uninstall", "Settings", v));
        EXPECT_EQ(readProfileString(p, "Uninstall", "Settings"), v) << v.toStdString();
    }
    EXPECT_EQ(readProfileString(p, "Uninstall", "Settings", "x", 4), "");
    ASSERT_TRUE(writeProfileString(p, "Uninstall", "Settings", "abcdef"));
    EXPECT_EQ(readProfileString(p, "Uninstall", "Settings", "", 4), "abc");
}

// Several values in one replacement give the bytes that writing them one at a
// time gives, whatever the file held: in place, added, a new section.
TEST(Profile, SeveralValuesInOneReplacementGiveTheSameBytes)
{
    const QByteArray starts[] = {"", "; keep me\r\n[S]\r\nA=1\r\n\r\n[T]\r\nA=2\r\n",
                                 "[s]\nb = old\n\n\n[Nuova]\r\n", "x\r\n"};
    const QList<ProfileValue> values = {{"S", "A", "uno"},   {"S", "b", " due "},  {"Nuova", "C", "tre"},
                                        {"T", "A", "a\nb"},  {"s", "a", "ancora"}, {"Altra", "D", ""}};
    for (const QByteArray &start : starts) {
        QTemporaryDir dir;
        const QString one = dir.filePath("one.ini"), all = dir.filePath("all.ini");
        if (!start.isEmpty()) {
            write(one, start);
            write(all, start);
        }
        for (const ProfileValue &v : values)
            ASSERT_TRUE(writeProfileString(one, v.section, v.key, v.value));
        ASSERT_TRUE(writeProfileStrings(all, values));
        EXPECT_EQ(readAll(all), readAll(one)) << start.toStdString();
    }
}

// One replacement: a failure at any step of the write leaves the file as it
// was, never with some of the values.
TEST(Profile, SeveralValuesAreWrittenAllOrNone)
{
    QTemporaryDir dir;
    const QString p = write(dir.filePath("a.ini"), "[S]\r\nA=1\r\nB=2\r\n");
    const QByteArray before = readAll(p);
    const QList<ProfileValue> values = {{"S", "A", "uno"}, {"S", "B", "due"}, {"T", "C", "tre"}};
    const auto faults = testenv::faultsOf([&] {
        const bool ok = static_cast<bool>(writeProfileStrings(p, values));
        write(p, before);
        return ok;
    });
    ASSERT_TRUE(writeProfileStrings(p, values));
    const QByteArray after = readAll(p);
    for (const testenv::WriteFault &f : faults) {
        SCOPED_TRACE(testing::Message() << f);
        write(p, before);
        storage::failNth(f.step, f.n, f.shortWrite);
        const bool ok = static_cast<bool>(writeProfileStrings(p, values));
        storage::clearFault();
        EXPECT_EQ(readAll(p), ok ? after : before);
    }
}

// A settings file edited by hand, of many sections and comments, up to the
// longest any settings file may be: read, and written in place. One a byte
// longer, or of 8 GB (sparse: no disk taken), is no settings file: neither
// read nor changed, in a process whose memory may grow far less than that,
// and the write says why (EFBIG: too large).
TEST(Profile, AFileLongerThanAnySettingsFileIsNeitherReadNorChanged)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("Soluzione.ini");
    QByteArray piena;
    for (int i = 0; piena.size() < longest::kSettingsFile - 1000; ++i)
        piena += "; commento " + QByteArray::number(i) + "\r\n[Sezione " + QByteArray::number(i) + "]\r\nChiave = valore\r\n";
    piena += "[Dati Ditta Emittente]\r\nDenominazione=Rossi\r\n";
    piena += "; " + QByteArray(longest::kSettingsFile - piena.size() - 4, 'c') + "\r\n";
    ASSERT_EQ(piena.size(), longest::kSettingsFile);
    write(p, piena);
    EXPECT_EQ(readProfileString(p, "Dati Ditta Emittente", "Denominazione"), "Rossi");
    ASSERT_TRUE(writeProfileString(p, "Dati Ditta Emittente", "Denominazione", "Verdi"));
    QByteArray scritta = piena;
    scritta.replace("Denominazione=Rossi", "Denominazione=Verdi");
    EXPECT_EQ(readAll(p), scritta);

    for (const qint64 size : {longest::kSettingsFile + 1, qint64(8) << 30}) {
        SCOPED_TRACE(size);
        write(p, scritta);
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(size));
        }
        EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
            const storage::IoResult scritto = writeProfileString(p, "Dati Ditta Emittente", "Denominazione", "Bianchi");
            return readProfileString(p, "Dati Ditta Emittente", "Denominazione", "-") == "-" && !scritto &&
                   scritto.error() == EFBIG;
        }));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.size(), size);
        EXPECT_EQ(f.read(scritta.size()), scritta);
    }
}

TEST(Profile, UnwritableFolderFails)
{
    EXPECT_FALSE(writeProfileString("/proc/nonexistent/x.ini", "S", "K", "v"));
}

TEST(Ansi, SingleBytesAndReplacement)
{
    EXPECT_EQ(toAnsi(QStringLiteral("à€è")), QByteArray("\xe0\x80\xe8"));
    EXPECT_EQ(fromAnsi(QByteArray("\xe0\x80\xe8")), QStringLiteral("à€è"));
    EXPECT_EQ(toAnsi(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    EXPECT_EQ(toAnsi(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(ansiCode(QChar(u'€')), 0x80);
    EXPECT_EQ(joinPath("/", "a"), "/a");
    EXPECT_EQ(joinPath("/x", "a"), "/x/a");
}

TEST(Random, RepeatableAfterResetAndReseed)
{
    auto draw = [](int seed) {
        Random::reset();
        Random::reseed(seed);
        std::vector<float> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(Random::next());
        return v;
    };
    auto a = draw(123456);
    for (int i = 0; i < 7; ++i)
        Random::next(); // whatever was drawn before
    EXPECT_EQ(draw(123456), a);
    EXPECT_NE(draw(654321), a);
    for (float r : a) {
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}
