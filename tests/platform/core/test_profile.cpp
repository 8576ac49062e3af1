#include "platform/core/Ansi.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Random.h"
#include "support/MemoriaLimitata.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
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

// A file that an editor saved as UTF-8 with its byte-order mark: the mark is
// no part of the first line, whichever section comes first; its text reads
// as UTF-8, and a write keeps the mark and every line it does not write,
// with the end each line has, adding lines with the file's own end.
TEST(Profile, AUtf8MarkIsNoPartOfTheFirstLine)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    struct Caso {
        const char *name;
        QByteArray file;     // after the mark
        QByteArray written;  // after the mark, once S/A is "nuovo" and S/C "terzo"
    };
    const Caso casi[] = {
        {"CR LF", "[S]\r\nA=1\r\nB=Società\r\n[T]\r\nA=2\r\n",
         "[S]\r\nA=nuovo\r\nB=Società\r\nC=terzo\r\n[T]\r\nA=2\r\n"},
        {"LF alone", "[S]\nA=1\nB=Società\n[T]\nA=2\n", "[S]\nA=nuovo\nB=Società\nC=terzo\n[T]\nA=2\n"},
        {"the last line unended", "[T]\r\nA=2\r\n[S]\r\nB=Società\r\nA=1",
         "[T]\r\nA=2\r\n[S]\r\nB=Società\r\nA=nuovo\r\nC=terzo\r\n"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString p = write(dir.filePath("Soluzione.ini"), mark + c.file);
        EXPECT_EQ(readProfileString(p, "S", "A"), "1");
        EXPECT_EQ(readProfileString(p, "S", "B"), QStringLiteral("Società"));
        EXPECT_EQ(readProfileString(p, "T", "A"), "2");
        ASSERT_TRUE(writeProfileStrings(p, {{"S", "A", "nuovo"}, {"S", "C", "terzo"}}));
        EXPECT_EQ(readAll(p), mark + c.written);
        // A value the code page cannot hold is kept as typed in a UTF-8 file.
        ASSERT_TRUE(writeProfileString(p, "S", "C", QStringLiteral("Łódź €")));
        EXPECT_EQ(readProfileString(p, "S", "C"), QStringLiteral("Łódź €"));
        EXPECT_TRUE(readAll(p).startsWith(mark + "[")) << readAll(p).toStdString();
    }
    // After a mark, bytes that are no UTF-8 read in the code page, and are
    // written so.
    QTemporaryDir dir;
    const QString p = write(dir.filePath("Soluzione.ini"), mark + "[S]\r\nB=Societ\xE0\r\n");
    EXPECT_EQ(readProfileString(p, "S", "B"), QStringLiteral("Società"));
    ASSERT_TRUE(writeProfileString(p, "S", "A", QStringLiteral("è")));
    EXPECT_EQ(readAll(p), mark + "[S]\r\nB=Societ\xE0\r\nA=\xE8\r\n");
}

namespace {
// What the reads and writes told, while it lives.
struct Detti : std::vector<MessageRecord> {
    Detti() { setUnreadableHandler([this](const MessageRecord &m) { push_back(m); }); }
    ~Detti() { setUnreadableHandler({}); }
    Detti(const Detti &) = delete;
    Detti &operator=(const Detti &) = delete;
};

// The text of a settings file as Notepad saves it in "Unicode": UTF-16 with
// its byte-order mark, little- or big-endian.
QByteArray unicode(const QString &text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}
} // namespace

// A file whose text the program cannot read as lines (UTF-16 with its mark,
// lines ended by a CR alone) reads as missing and is never written: every
// write fails as told already and leaves it byte for byte. The user is told
// once, naming the file and why, however many reads and writes meet it;
// mended, it reads and takes writes again, and told again if it breaks.
TEST(Profile, ATextTheProgramCannotReadIsNeverWritten)
{
    const QString testo = QStringLiteral("[Dati Ditta Emittente]\r\nDenominazione=Società Rossi\r\n"
                                         "[Numerazione Automatica]\r\nNumero Prima Fattura Differita=57\r\n");
    QByteArray soloCr = toAnsi(testo);
    soloCr.replace("\r\n", "\r");
    struct Caso {
        const char *name;
        QByteArray bytes;
        const char *why;
    };
    const Caso casi[] = {
        {"UTF-16 LE", unicode(testo, QStringEncoder::Utf16LE), "è salvato con la codifica Unicode (UTF-16)"},
        {"UTF-16 BE", unicode(testo, QStringEncoder::Utf16BE), "è salvato con la codifica Unicode (UTF-16)"},
        {"CR alone", soloCr, "ha le righe terminate dal solo ritorno a capo (CR), come i file dei vecchi Macintosh"},
    };
    Detti detti;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.name);
        detti.clear();
        QTemporaryDir dir;
        const QString p = write(dir.filePath("Soluzione.ini"), c.bytes);
        for (int volta = 0; volta < 3; ++volta) {
            EXPECT_EQ(readProfileString(p, "Dati Ditta Emittente", "Denominazione", "-"), "-");
            EXPECT_EQ(readProfileString(p, "Numerazione Automatica", "Numero Prima Fattura Differita"), "");
            const storage::IoResult uno = writeProfileString(p, "Dati Ditta Emittente", "Denominazione", "Verdi");
            const storage::IoResult tre = writeProfileStrings(
                p, {{"Annotazioni in fattura", "Note 1", "a"}, {"Impostazioni Slide-Show", "Colore sfondo", "0"}});
            EXPECT_EQ(uno.kind(), storage::IoResult::Kind::ToldAlready);
            EXPECT_EQ(tre.kind(), storage::IoResult::Kind::ToldAlready);
            EXPECT_EQ(readAll(p), c.bytes);
        }
        ASSERT_EQ(detti.size(), 1u);
        EXPECT_EQ(detti[0].icon, Icon::Exclamation);
        EXPECT_EQ(detti[0].title, QStringLiteral("File non utilizzabile"));
        const QString detto = QStringLiteral("Il file \"%1\" %2, che il programma non sa leggere: il programma non "
                                             "lo legge e non lo modifica.")
                                  .arg(QDir::toNativeSeparators(p), QString::fromUtf8(c.why));
        EXPECT_TRUE(detti[0].text.startsWith(detto)) << detti[0].text.toStdString();
        EXPECT_EQ(profileUnusable(p), detti[0].text);
        EXPECT_EQ(detti.size(), 1u) << "looking is telling nobody";

        // Saved again in the code page: read and written; broken again: told again.
        write(p, toAnsi(testo));
        EXPECT_EQ(readProfileString(p, "Dati Ditta Emittente", "Denominazione"), QStringLiteral("Società Rossi"));
        EXPECT_EQ(profileUnusable(p), QString());
        ASSERT_TRUE(writeProfileString(p, "Numerazione Automatica", "Numero Prima Fattura Differita", "58"));
        const QByteArray scritto = readAll(p);
        EXPECT_EQ(scritto, toAnsi(testo).replace("=57", "=58"));
        write(p, c.bytes);
        EXPECT_EQ(readProfileString(p, "Dati Ditta Emittente", "Denominazione", "-"), "-");
        EXPECT_EQ(detti.size(), 2u);
    }
}

// CR LF, LF, a CR before the LF doubled, a blank line, a last line unended:
// a file of the code page's lines reads as before, told to nobody, and a
// write changes the line it writes only.
TEST(Profile, LinesOfTheCodePageAreReadAsBefore)
{
    Detti detti;
    const std::pair<QByteArray, QByteArray> casi[] = {
        {"[S]\r\nA=1\r\n", "[S]\r\nA=2\r\n"},
        {"[S]\nA=1\n", "[S]\nA=2\n"},
        {"[S]\r\r\nA=1\r\r\n", "[S]\r\r\nA=2\r\n"},
        {"\r\n[S]\r\nA=1\r", "\r\n[S]\r\nA=2\r"},
        {"[S]\r\n\r\nA=1", "[S]\r\n\r\nA=2"},
    };
    for (const auto &[file, scritto] : casi) {
        SCOPED_TRACE(file.toStdString());
        QTemporaryDir dir;
        const QString p = write(dir.filePath("a.ini"), file);
        EXPECT_EQ(readProfileString(p, "S", "A"), "1");
        ASSERT_TRUE(writeProfileString(p, "S", "A", "2"));
        EXPECT_EQ(readAll(p), scritto);
    }
    EXPECT_TRUE(detti.empty());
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
