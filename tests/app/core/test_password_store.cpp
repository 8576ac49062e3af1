#include "app/core/PasswordStore.h"
#include "platform/core/LongestFiles.h"
#include "platform/core/Profile.h"
#include "support/MemoriaLimitata.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace app;

namespace {
QString printable(int length, int salt)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s.append(QChar(32 + (i * 37 + salt * 11) % 95));
    return s;
}
} // namespace

TEST(PasswordScrambling, RoundTripForPrintableTexts)
{
    for (int length : {8, 9, 20, 64, 255}) {
        const QString t = printable(length, length);
        const QString scrambled = CodificaPassword(t, t);
        EXPECT_EQ(scrambled.size(), t.size());
        for (QChar c : scrambled)
            EXPECT_TRUE(c.unicode() >= 32 && c.unicode() <= 126);
        EXPECT_EQ(DecodificaPassword(t, scrambled), t) << length;
        // Repeatable whatever was drawn before.
        EXPECT_EQ(CodificaPassword(t, t), scrambled);
    }
    const QString withBlanks = QStringLiteral(" A B  C D ");
    EXPECT_EQ(DecodificaPassword(withBlanks, CodificaPassword(withBlanks, withBlanks)), withBlanks);
}

TEST(PasswordScrambling, Seed)
{
    EXPECT_EQ(CalcolaSeme(QString()), 0);
    // The first character never changes the seed (both shifts are 0).
    EXPECT_EQ(CalcolaSeme(QStringLiteral("APRALINO")), CalcolaSeme(QStringLiteral("ZPRALINO")));
    EXPECT_NE(CalcolaSeme(QStringLiteral("PRALINO1")), CalcolaSeme(QStringLiteral("PRALINO2")));
    // 'A' (65) at shifts 7 and 13 for the second character.
    EXPECT_EQ(CalcolaSeme(QStringLiteral("xA")), (65 << 7) ^ (65 << 13));
    const QString longKey = printable(255, 3);
    const auto s = CalcolaSeme(longKey);
    EXPECT_GE(s, 0);
    EXPECT_LT(s, 1 << 30);
    // Any key unscrambles a stored value to a text of the same length.
    const QString stored = CodificaPassword(QStringLiteral("SEGRETO1"), QStringLiteral("SEGRETO1"));
    EXPECT_EQ(DecodificaPassword(QStringLiteral("ALTRA"), stored).size(), stored.size());
    // A key differing only in its first character unscrambles to the right password.
    EXPECT_EQ(DecodificaPassword(QStringLiteral("XEGRETO1"), stored), QStringLiteral("SEGRETO1"));
}

class PasswordStoreTest : public testenv::AppTest {};

TEST_F(PasswordStoreTest, StoreRoundTripIsExact)
{
    // Values that begin or end with blanks and quotes must come back whole.
    for (const QString &v : {QStringLiteral(" abc"), QStringLiteral("abc "), QStringLiteral("\"x\""),
                            QStringLiteral("'q"), printable(255, 1)}) {
        ASSERT_TRUE(writePasswordStore(v));
        EXPECT_EQ(readPasswordStore(), v);
    }
    for (int salt = 0; salt < 40; ++salt) {
        const QString p = preparePassword(printable(8 + salt % 5, salt));
        if (p != preparePassword(p) || p.trimmed() != p)
            continue;
        ASSERT_TRUE(writePasswordStore(CodificaPassword(p, p)));
        EXPECT_EQ(DecodificaPassword(p, readPasswordStore()), p);
    }
}

TEST_F(PasswordStoreTest, MissingSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(readPasswordStore(), QString());
    QFile f(passwordStorePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Altro]\r\nSettings=XYZ\r\n");
    f.close();
    EXPECT_EQ(readPasswordStore(), QString());
}

TEST_F(PasswordStoreTest, InstallationWritesFirstAccessOnlyOnce)
{
    ASSERT_TRUE(installFirstAccessStore(folder.path()));
    const QString stored = readPasswordStore();
    EXPECT_EQ(DecodificaPassword(QStringLiteral("PRALINOVERDEBA"), stored), QStringLiteral("PRALINOVERDEBA"));
    ASSERT_TRUE(writePasswordStore(QStringLiteral("ALTRO")));
    ASSERT_TRUE(installFirstAccessStore(folder.path()));
    EXPECT_EQ(readPasswordStore(), QStringLiteral("ALTRO"));

    // A store that holds no password (emptied by a full disk, or without the
    // key) gets the first-access password again.
    for (const QByteArray &content : {QByteArray(), QByteArray("[Uninstall]\r\n"),
                                      QByteArray("[Altro]\r\nSettings=X\r\n")}) {
        QFile f(passwordStorePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ASSERT_TRUE(installFirstAccessStore(folder.path()));
        EXPECT_EQ(readPasswordStore(), stored) << content.constData();
    }
}

// The longest store the program writes (the longest password, quoted) reads
// back, and so does one a user filled by hand up to the longest settings
// file; one a byte longer than that, or a sparse file of 3 GiB beginning as
// that store, is damaged: it reads as no password, never read whole (the
// memory it may take is bounded far below its size), and the set-up leaves
// it.
TEST_F(PasswordStoreTest, AStoreLongerThanAnySettingsFileIsRefusedUnread)
{
    const QString longest = QLatin1Char(' ') + printable(kLongestPassword - 1, 2);
    ASSERT_TRUE(writePasswordStore(longest));
    ASSERT_EQ(readPasswordStore(), longest);
    const QByteArray written = testenv::contentOf(passwordStorePath());
    const QByteArray filled =
        written + "; " + QByteArray(platform::longest::kSettingsFile - written.size() - 4, 'c') + "\r\n";
    testenv::put(passwordStorePath(), filled);
    EXPECT_EQ(readPasswordStore(), longest);
    EXPECT_TRUE(installFirstAccessStore(folder.path()));
    EXPECT_EQ(testenv::contentOf(passwordStorePath()), filled);
    const struct {
        const char *name;
        qint64 size;
    } cases[] = {{"a byte longer", platform::longest::kSettingsFile + 1}, {"3 GiB", qint64(3) << 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testenv::put(passwordStorePath(), written);
        {
            QFile f(passwordStorePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(c.size)); // sparse: no disk taken
        }
        EXPECT_TRUE(testenv::conMemoriaLimitata(
            [&] { return readPasswordStore().isEmpty() && !installFirstAccessStore(folder.path()); }));
        EXPECT_EQ(QFileInfo(passwordStorePath()).size(), c.size);
        QFile f(passwordStorePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(written.size()), written);
    }
}

TEST(PasswordRules, NewPasswordProblems)
{
    struct Case { QString typed; bool ok; const char *contains; };
    const Case cases[] = {
        {QStringLiteral("abcdefgh"), true, ""},
        {QStringLiteral("  abcdefgh  "), true, ""},
        {QStringLiteral("a       "), false, "almeno 8"},
        {QStringLiteral("   abc   "), false, "almeno 8"},
        {QStringLiteral("abcdefgà"), false, "non è ammesso"},
        {QString(256, QLatin1Char('x')), false, "255"},
        {QString(255, QLatin1Char('x')), true, ""},
    };
    for (const Case &c : cases) {
        const QString problem = newPasswordProblem(c.typed);
        EXPECT_EQ(problem.isEmpty(), c.ok) << c.typed.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.contains))) << problem.toStdString();
    }
}
