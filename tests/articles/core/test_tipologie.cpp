/*
 * Tests the list of article types gathered from the archive's cards. Types are trimmed, blank ones
 * skipped, spellings differing only in case merged into the first one met, and the rest sorted
 * without regard to case. The cards are written byte by byte here, so that blanks reach the file
 * untrimmed, and caricaTipologie then reads that file from the program folder of the moment.
 */
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/Tipologie.h"
#include "platform/core/Ansi.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace articles;

namespace {

// A card holding only its type, stored exactly as given (blanks included).
QByteArray cardOfType(const QString &tipo)
{
    QByteArray r(kRecordArticoloLength, ' ');
    const QByteArray b = platform::toAnsi(tipo);
    // The type field starts at 66 and is 50 bytes wide; a longer text would run into the
    // description. Replacing as many bytes as are put in keeps the card's length.
    r.replace(66, b.size(), b);
    return r;
}

void writeFile(const QStringList &tipi, const QByteArray &coda = {})
{
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &t : tipi)
        f.write(cardOfType(t));
    // The tail follows the whole cards, which lets a case end the file with part of a card.
    f.write(coda);
}

TEST(Tipologie, DistinctTypesInOneOrder)
{
    struct Case {
        const char *what;
        QStringList tipi;
        QByteArray coda;
        QStringList attese;
    };
    const Case cases[] = {
        {"one type spelt three ways: the first card's spelling, without its blanks",
         {"  viti", "Viti  ", "VITI"}, {}, {"viti"}},
        {"blank types add nothing",
         {"", "     ", "Chiodi"}, {}, {"Chiodi"}},
        {"every type blank", {"", "  "}, {}, {}},
        {"file order is not list order; case does not decide the order",
         {"Zanzariere", "bulloni", "Elettricità", "Attrezzi", "chiodi"}, {},
         {"Attrezzi", "bulloni", "chiodi", "Elettricità", "Zanzariere"}},
        {"inner blanks count, accents are letters of their own case",
         {"Viti  inox", "viti inox", "ÈLITE", "èlite"}, {},
         {"ÈLITE", "Viti  inox", "viti inox"}},
        {"a trailing part of a card is not read",
         {"Chiodi"}, cardOfType(QStringLiteral("Parziale")).left(700), {"Chiodi"}},
    };
    for (const Case &k : cases) {
        // A new folder for each case, made before writeFile asks for the archive's path.
        testenv::ProgramFolder folder;
        writeFile(k.tipi, k.coda);
        EXPECT_EQ(caricaTipologie(), k.attese) << k.what;
    }
}

TEST(Tipologie, MissingOrUnopenableFile)
{
    testenv::ProgramFolder folder;
    const QString path = percorsoArchivio();
    // A missing file is created empty.
    bool letto = false;
    // The flag tells an archive without types, read correctly, from one that could not be read;
    // the list is empty in both.
    EXPECT_TRUE(caricaTipologie(&letto).isEmpty());
    EXPECT_TRUE(letto);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // A file that cannot be opened gives no type, and says it was not read.
    ASSERT_TRUE(QFile::remove(path));
    // A folder under the archive's name exists but cannot be opened as a file.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_TRUE(caricaTipologie(&letto).isEmpty());
    EXPECT_FALSE(letto);
}

} // namespace
