// A journal knows its file: after a crash, a user may put another copy of the
// record file in its place before the next start. The journal is rolled back
// only onto a file its write can have left; any other file stays as it is,
// the journal is kept aside under a visible name and the program is told
// once. The journal's bytes are pinned, in this format and in the one before.
#include "app/AvvisoDiari.h"
#include "app/core/Avvio.h"
#include "customers/core/RecordCliente.h"
#include "shared/core/Schede.h"
#include "storage/Checksum.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"
#include "storage/SafeWrite.h"
#include "support/LimiteBlocco.h"
#include "support/MemoriaLimitata.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <span>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

const RecordLayout &kL = customers::kLayoutCliente;

QByteArray cards(int n, char first = 'a') { return testenv::numberedCards(kL, n, first); }

QByteArray card(const QByteArray &file, int n) { return file.mid(qsizetype(n - 1) * kL.length, kL.length); }

QByteArray withCard(QByteArray file, int n, const QByteArray &c)
{
    file.replace(qsizetype(n - 1) * kL.length, kL.length, c);
    return file;
}

// A journal of the format before this one ("BMJRNL01"), as a run before it wrote one.
QByteArray journalOfFormat1(const QString &fileName, qint64 oldLength, qint64 offset, const QByteArray &oldBytes)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.writeRawData("BMJRNL01", 8);
    s << fileName.toUtf8() << oldLength << offset << oldBytes;
    QByteArray body = out;
    // CRC-32 (IEEE), as the program computes it.
    quint32 c = 0xFFFFFFFFu;
    for (char b : body) {
        c ^= quint8(b);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    s << (c ^ 0xFFFFFFFFu);
    return out;
}

class JournalFileTest : public testenv::AppTest {
protected:
    QString path;
    QString journal;
    QString aside;
    std::vector<UnappliedJournal> told;

    void SetUp() override
    {
        path = programFilePath(kL);
        journal = journalPath(path);
        aside = unappliedJournalPath(path);
        setUnappliedJournalHandler([this](const UnappliedJournal &u) { told.push_back(u); });
    }
    void TearDown() override
    {
        setUnappliedJournalHandler({});
        clearFault();
    }

    // Saves card n of a file of before as a kill right after the card reached
    // the disk leaves it: the journal stays. The new card is returned.
    QByteArray killedSave(const QByteArray &before, int n)
    {
        put(path, before);
        QStringList v = kL.blankValues();
        v[0] = QStringLiteral("NUOVO");
        v[1] = QStringLiteral("cliente %1").arg(n);
        crashAfter(CrashPoint::FileSynced);
        EXPECT_NE(shared::scriviScheda(kL, n, v), shared::Esito::Fatto);
        clearFault();
        EXPECT_TRUE(QFile::exists(journal));
        return kL.encode(v);
    }
};

struct Case {
    const char *name;
    std::function<QByteArray(const QByteArray &before, const QByteArray &written)> fileNow;
    bool rolledBack; // else: left as it is, journal set aside
    Misfit why;
};

// Card 3 of 10 was being saved when the program was killed; then the file
// was replaced (or not) before the next start.
const Case kRewriteCases[] = {
    {"another copy of 15 cards", [](const QByteArray &, const QByteArray &) { return cards(15, 'A'); }, false,
     Misfit::LengthDiffers},
    {"an older copy of 5 cards", [](const QByteArray &, const QByteArray &) { return cards(5, 'A'); }, false,
     Misfit::LengthDiffers},
    {"a copy of 2 cards, ending before card 3",
     [](const QByteArray &, const QByteArray &) { return cards(2, 'A'); }, false, Misfit::OffsetBeyondEnd},
    {"10 other cards", [](const QByteArray &, const QByteArray &) { return cards(10, 'A'); }, false,
     Misfit::BytesDiffer},
    {"card 3 neither old nor new in one byte",
     [](const QByteArray &b, const QByteArray &w) {
         QByteArray c = card(w, 3);
         c[700] = '#';
         return withCard(b, 3, c);
     },
     false, Misfit::BytesDiffer},
    {"as the save left it", [](const QByteArray &, const QByteArray &w) { return w; }, true, Misfit::None},
    {"card 3 still old", [](const QByteArray &b, const QByteArray &) { return b; }, true, Misfit::None},
    {"card 3 new in its first sector only",
     [](const QByteArray &b, const QByteArray &w) {
         QByteArray c = card(b, 3);
         const qsizetype sector = 512 - (2 * kL.length) % 512; // card 3's bytes up to the next sector
         c.replace(0, sector, card(w, 3).left(sector));
         return withCard(b, 3, c);
     },
     true, Misfit::None},
};

// Card 11 was being appended to 10.
const Case kAppendCases[] = {
    {"as the save left it", [](const QByteArray &, const QByteArray &w) { return w; }, true, Misfit::None},
    {"half of card 11 written", [](const QByteArray &b, const QByteArray &w) { return w.left(b.size() + 900); },
     true, Misfit::None},
    {"card 11 never reached the disk (zeros)",
     [](const QByteArray &b, const QByteArray &) { return b + QByteArray(kL.length, '\0'); }, true, Misfit::None},
    {"not yet appended", [](const QByteArray &b, const QByteArray &) { return b; }, true, Misfit::None},
    {"another copy of 12 cards", [](const QByteArray &, const QByteArray &) { return cards(12, 'A'); }, false,
     Misfit::LengthDiffers},
    {"card 11 another card", [](const QByteArray &b, const QByteArray &) { return b + cards(1, 'Z'); }, false,
     Misfit::BytesDiffer},
};

TEST_F(JournalFileTest, AJournalIsRolledBackOnlyOntoAFileItsWriteCanHaveLeft)
{
    const QByteArray before = cards(10);
    for (auto [cases, n] : {std::pair{std::span<const Case>(kRewriteCases), 3},
                            std::pair{std::span<const Case>(kAppendCases), 11}}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            QFile::remove(aside);
            told.clear();
            const QByteArray newCard = killedSave(before, n);
            const QByteArray written = contentOf(path);
            ASSERT_EQ(card(written, n), newCard);
            const QByteArray journalBytes = contentOf(journal);
            const QByteArray now = c.fileNow(before, written);
            put(path, now);

            // The next start.
            cleanUpFolder(folder.path());
            EXPECT_FALSE(QFile::exists(journal));
            if (c.rolledBack) {
                EXPECT_EQ(contentOf(path), before);
                EXPECT_FALSE(QFile::exists(aside));
                EXPECT_TRUE(told.empty());
            } else {
                EXPECT_EQ(contentOf(path), now);
                EXPECT_EQ(contentOf(aside), journalBytes);
                ASSERT_EQ(told.size(), 1u);
                EXPECT_EQ(told[0].file, QDir::toNativeSeparators(path));
                EXPECT_EQ(told[0].keptAs, aside);
                EXPECT_EQ(told[0].why, c.why);
                // Told once: the file is the user's now, opened and saved as any other.
                RecordArchive a(path, kL);
                ASSERT_TRUE(a.open());
                EXPECT_EQ(a.readBytes(1), card(now, 1));
                EXPECT_EQ(a.writeBytes(1, cards(1, 'Q')), Outcome::Done);
                EXPECT_EQ(told.size(), 1u);
            }
        }
    }
}

// Every way the program opens the file meets the mismatch first, not only
// the start-up: none rolls back, none reads through the journal.
TEST_F(JournalFileTest, EveryOpenLeavesAFileThatDoesNotFitAsItIs)
{
    const QByteArray other = cards(15, 'A');
    const std::pair<const char *, std::function<QByteArray()>> openers[] = {
        {"read and write",
         [&] {
             RecordArchive a(path, kL);
             return a.open() ? a.readBytes(12) : QByteArray("<not opened>");
         }},
        {"read only",
         [&] {
             RecordArchive a(path, kL);
             return a.openReadOnly() ? a.readBytes(12) : QByteArray("<not opened>");
         }},
        {"scan",
         [&] {
             QByteArray all;
             scanRecords(path, kL, [&](const RecordView &r) {
                 all += r.bytes().toByteArray();
                 return true;
             });
             return all.mid(11 * kL.length, kL.length);
         }},
        {"backup",
         [&] {
             const QString copy = folder.file("copia.bkc");
             return copyFile(path, copy) ? card(contentOf(copy), 12) : QByteArray("<not copied>");
         }},
    };
    for (const auto &[name, open] : openers) {
        SCOPED_TRACE(name);
        QFile::remove(aside);
        told.clear();
        killedSave(cards(10), 3);
        put(path, other);
        EXPECT_EQ(open(), card(other, 12));
        EXPECT_EQ(contentOf(path), other);
        EXPECT_TRUE(QFile::exists(aside));
        EXPECT_EQ(told.size(), 1u);
    }
}

// A folder that cannot be written: the journal cannot be moved aside. The
// readers see the file as it is (never the journal's old cards over another
// file), nothing writes it, and the program is told once.
TEST_F(JournalFileTest, AReadOnlyFolderShowsTheFileAsItIsAndTellsOnce)
{
    killedSave(cards(10), 3);
    const QByteArray other = cards(10, 'A');
    put(path, other);
    const QByteArray journalBytes = contentOf(journal);
    refuseWriteOpens();
    for (int round = 0; round < 2; ++round) {
        RecordArchive a(path, kL);
        ASSERT_TRUE(a.openReadOnly());
        EXPECT_EQ(a.count(), 10);
        EXPECT_EQ(a.readBytes(3), card(other, 3));
        RecordArchive w(path, kL);
        EXPECT_FALSE(w.open());
    }
    cleanUpFolder(folder.path());
    EXPECT_EQ(contentOf(path), other);
    EXPECT_EQ(contentOf(journal), journalBytes);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].why, Misfit::BytesDiffer);
    EXPECT_TRUE(told[0].keptAs.isEmpty());
}

// The bytes of a journal of this format, pinned: a later format must still
// read them (its magic says which format it is).
TEST_F(JournalFileTest, AJournalsBytesArePinned)
{
    Rollback r;
    r.oldLength = 8;
    r.offset = 4;
    r.oldBytes = "abcd";
    r.newLength = 8;
    r.newBytes = "WXYZ";
    r.newChecksum = 0xf5f6c9f8u; // CRC-32 of "WXYZ"
    const QByteArray pinned = QByteArray::fromHex("424d4a524e4c30320000000b436c69656e74692e6564620000000000000008"
                                                  "000000000000000400000004616263640000000000000008000000045758"
                                                  "595af5f6c9f8663b6d08");
    EXPECT_EQ(encodeJournal(QStringLiteral("Clienti.edb"), r).toHex(), pinned.toHex());
    Rollback back;
    ASSERT_TRUE(decodeJournal(pinned, QStringLiteral("Clienti.edb"), &back));
    EXPECT_EQ(back.format, 2);
    EXPECT_EQ(back.oldLength, 8);
    EXPECT_EQ(back.offset, 4);
    EXPECT_EQ(back.oldBytes, "abcd");
    EXPECT_EQ(back.newLength, 8);
    EXPECT_EQ(back.newBytes, "WXYZ");
    EXPECT_EQ(back.newChecksum, 0xf5f6c9f8u);
    EXPECT_FALSE(decodeJournal(pinned, QStringLiteral("Magazzino.edb"), &back));
    // One bit changed anywhere: torn.
    for (qsizetype i = 0; i < pinned.size(); ++i) {
        QByteArray torn = pinned;
        torn[i] = char(torn[i] ^ 0x10);
        EXPECT_FALSE(decodeJournal(torn, QStringLiteral("Clienti.edb"), &back)) << i;
    }

    // The format before, as a crash before this version left it.
    const QByteArray format1 = QByteArray::fromHex("424d4a524e4c30310000000b436c69656e74692e65646200000000000000080000"
                                                   "0000000000040000000461626364f1de108a");
    EXPECT_EQ(journalOfFormat1(QStringLiteral("Clienti.edb"), 8, 4, "abcd").toHex(), format1.toHex());
    ASSERT_TRUE(decodeJournal(format1, QStringLiteral("Clienti.edb"), &back));
    EXPECT_EQ(back.format, 1);
    EXPECT_EQ(back.oldLength, 8);
    EXPECT_EQ(back.offset, 4);
    EXPECT_EQ(back.oldBytes, "abcd");
}

// A journal of the format before this one, left by a crash before the
// update: understood, checked on its lengths and offset, and never applied
// where they fail.
TEST_F(JournalFileTest, AJournalOfTheFormatBeforeIsCheckedOnItsLengthsAndOffset)
{
    const QByteArray before = cards(10);
    const qint64 len = kL.length;
    struct Format1Case {
        const char *name;
        qint64 offset;
        QByteArray oldBytes;
        QByteArray fileNow;
        bool rolledBack;
    };
    const QByteArray torn3 = withCard(before, 3, cards(1, 'K'));
    const QByteArray appended = before + cards(1, 'K');
    const Format1Case cases[] = {
        {"card 3 saved, file as left", 2 * len, card(before, 3), torn3, true},
        {"card 3 saved, 15 cards put in", 2 * len, card(before, 3), cards(15, 'A'), false},
        {"card 3 saved, 5 cards put in", 2 * len, card(before, 3), cards(5, 'A'), false},
        {"card 11 appended, file as left", 10 * len, QByteArray(), appended, true},
        {"card 11 appended, half of it", 10 * len, QByteArray(), appended.left(10 * len + 100), true},
        {"card 11 appended, 12 cards put in", 10 * len, QByteArray(), cards(12, 'A'), false},
        {"card 13 saved, a file of 10 cards put in", 12 * len, card(cards(13), 13), before, false},
    };
    for (const Format1Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(aside);
        told.clear();
        const qint64 oldLength = qMax(10 * len, c.offset + c.oldBytes.size());
        put(path, c.fileNow);
        put(journal, journalOfFormat1(QStringLiteral("Clienti.edb"), oldLength, c.offset, c.oldBytes));

        // The start-up, then the card window's open.
        cleanUpFolder(folder.path(), {}, [](const QString &name) {
            return name == QLatin1String(kL.fileName) ? kL.length : 0;
        });
        RecordArchive a(path, kL);
        a.openReadOnly();
        a.close();
        EXPECT_FALSE(QFile::exists(journal));
        if (c.rolledBack) {
            EXPECT_EQ(contentOf(path), before.left(oldLength));
            EXPECT_TRUE(told.empty());
        } else {
            EXPECT_EQ(contentOf(path), c.fileNow);
            EXPECT_TRUE(QFile::exists(aside));
            EXPECT_EQ(told.size(), 1u);
        }
    }
}

// Without the record length (a clean-up that does not know the file), an
// append journal of the format before is left for the open that knows it.
TEST_F(JournalFileTest, AFormat1AppendWaitsForTheRecordLength)
{
    const QByteArray before = cards(10);
    put(path, before + cards(1, 'K'));
    put(journal, journalOfFormat1(QStringLiteral("Clienti.edb"), before.size(), before.size(), QByteArray()));
    cleanUpFolder(folder.path());
    EXPECT_TRUE(QFile::exists(journal));
    EXPECT_EQ(contentOf(path), before + cards(1, 'K'));
    RecordArchive a(path, kL);
    ASSERT_TRUE(a.open());
    EXPECT_EQ(a.count(), 10);
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(contentOf(path), before);
    EXPECT_TRUE(told.empty());
}

// A journal, whole and of a right checksum, whose old bytes are not all that
// its write covered of the old file: putting them back would leave the file
// part old, part new. It is set aside like any journal that does not fit,
// the file left as the write left it. Each file below is the one its write
// left, before and after.
TEST_F(JournalFileTest, AJournalWhoseOldBytesDoNotCoverItsWriteIsSetAside)
{
    const qint64 len = kL.length;
    const QByteArray ten = cards(10);
    const QByteArray tail(100, 'T'); // an incomplete card after the last whole one
    const QByteArray k = cards(1, 'K');
    struct Uncovered {
        const char *name;
        int format;
        QByteArray before;
        qint64 offset;
        QByteArray oldBytes;
        QByteArray written;
    };
    const Uncovered cases[] = {
        {"card 3 rewritten, 100 old bytes", 2, ten, 2 * len, card(ten, 3).left(100), k},
        {"card 10 rewritten, its old bytes a byte short", 2, ten, 9 * len, card(ten, 10).chopped(1), k},
        {"card 11 written over an incomplete tail, the tail not kept", 2, ten + tail, 10 * len, QByteArray(), k},
        {"card 10 rewritten by an append journal", 2, ten, 9 * len, QByteArray(), k},
        {"format before: card 3 rewritten, 100 old bytes", 1, ten, 2 * len, card(ten, 3).left(100), k},
        {"format before: card 10 rewritten, 100 old bytes", 1, ten, 9 * len, card(ten, 10).left(100), k},
        {"format before: two cards of old bytes for one", 1, ten, 8 * len, ten.right(2 * len), k},
        {"format before: card 11 written over an incomplete tail, the tail not kept", 1, ten + tail, 10 * len,
         QByteArray(), k},
    };
    for (const Uncovered &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(aside);
        told.clear();
        const qint64 oldLength = c.before.size();
        QByteArray now = c.before;
        now.replace(c.offset, c.written.size(), c.written);
        put(path, now);
        if (c.format == 1) {
            put(journal, journalOfFormat1(QStringLiteral("Clienti.edb"), oldLength, c.offset, c.oldBytes));
        } else {
            const Rollback r{.oldLength = oldLength,
                             .offset = c.offset,
                             .oldBytes = c.oldBytes,
                             .newBytes = c.written,
                             .newChecksum = crc32(c.written),
                             .newLength = qMax<qint64>(oldLength, c.offset + c.written.size())};
            put(journal, encodeJournal(QStringLiteral("Clienti.edb"), r));
        }
        const QByteArray journalBytes = contentOf(journal);
        Rollback back;
        ASSERT_TRUE(decodeJournal(journalBytes, QStringLiteral("Clienti.edb"), &back));
        EXPECT_EQ(misfitOf(back, path, kL.length), Misfit::Inconsistent);

        // The start-up, then the card window's open.
        cleanUpFolder(folder.path(), {}, [](const QString &name) {
            return name == QLatin1String(kL.fileName) ? kL.length : 0;
        });
        RecordArchive a(path, kL);
        ASSERT_TRUE(a.openReadOnly());
        EXPECT_EQ(a.readBytes(c.offset / len + 1), c.written);
        a.close();
        EXPECT_EQ(contentOf(path), now);
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_EQ(contentOf(aside), journalBytes);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].why, Misfit::Inconsistent);
        EXPECT_EQ(told[0].keptAs, aside);
    }
}

// A journal of the format before holds no new bytes: without the record
// length nobody can tell whether its old bytes cover its write. A clean-up
// that does not know the file leaves it, and the open that knows the
// length rolls it back or sets it aside.
TEST_F(JournalFileTest, AFormat1RewriteWaitsForTheRecordLength)
{
    const QByteArray before = cards(10);
    const QByteArray now = withCard(before, 3, cards(1, 'K'));
    const struct {
        const char *name;
        QByteArray oldBytes;
        bool rolledBack;
    } cases[] = {
        {"the old card kept whole", card(before, 3), true},
        {"100 bytes of the old card kept", card(before, 3).left(100), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(aside);
        told.clear();
        put(path, now);
        put(journal, journalOfFormat1(QStringLiteral("Clienti.edb"), before.size(), 2 * kL.length, c.oldBytes));
        cleanUpFolder(folder.path());
        EXPECT_TRUE(QFile::exists(journal));
        EXPECT_EQ(contentOf(path), now);
        RecordArchive a(path, kL);
        ASSERT_TRUE(a.open());
        a.close();
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_EQ(contentOf(path), c.rolledBack ? before : now);
        EXPECT_EQ(QFile::exists(aside), !c.rolledBack);
        EXPECT_EQ(told.size(), c.rolledBack ? 0u : 1u);
    }
}

// A journal whose checksum is right may still hold any number: offsets and
// lengths near the largest 64-bit number are refused, never summed past it.
TEST_F(JournalFileTest, AJournalOfLyingNumbersIsSetAsideWithoutOverflow)
{
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    struct Lie {
        const char *name;
        int format;
        qint64 oldLength, offset;
        QByteArray oldBytes, newBytes;
        qint64 newLength;
        Misfit why;
    };
    const Lie lies[] = {
        {"old bytes past the largest offset", 2, kMost, kMost - 2, "abcdefgh", "ABCDEFGH", kMost, Misfit::Inconsistent},
        {"new bytes at the largest offset", 2, kMost, kMost, "", "ABCDEFGH", kMost, Misfit::OffsetBeyondEnd},
        {"old bytes past the old length", 2, 100, 90, QByteArray(20, 'o'), QByteArray(20, 'n'), 110,
         Misfit::Inconsistent},
        {"format before, old bytes past the largest offset", 1, kMost, kMost - 1, "xyz", "", 0,
         Misfit::Inconsistent},
    };
    const QByteArray before = cards(10);
    for (const Lie &l : lies) {
        SCOPED_TRACE(l.name);
        QFile::remove(aside);
        told.clear();
        put(path, before);
        if (l.format == 1) {
            put(journal, journalOfFormat1(QStringLiteral("Clienti.edb"), l.oldLength, l.offset, l.oldBytes));
        } else {
            const Rollback r{.oldLength = l.oldLength,
                             .offset = l.offset,
                             .oldBytes = l.oldBytes,
                             .newBytes = l.newBytes,
                             .newChecksum = crc32(l.newBytes),
                             .newLength = l.newLength};
            put(journal, encodeJournal(QStringLiteral("Clienti.edb"), r));
        }
        Rollback back;
        ASSERT_TRUE(decodeJournal(contentOf(journal), QStringLiteral("Clienti.edb"), &back));
        EXPECT_EQ(misfitOf(back, path), l.why);

        cleanUpFolder(folder.path());
        EXPECT_EQ(contentOf(path), before);
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_TRUE(QFile::exists(aside));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].why, l.why);
    }
}

// The bytes of a journal with extra before its checksum, the checksum made
// to hold again: whole, but with bytes after its last field.
QByteArray withBytesAfterItsLastField(const QByteArray &journalBytes)
{
    QByteArray body = journalBytes.chopped(4) + "avanzo";
    QByteArray out = body;
    QDataStream s(&out, QIODevice::WriteOnly | QIODevice::Append);
    s << crc32(body);
    return out;
}

// The bytes of a journal of either format for the write r of a file named
// fileName: this format's through the journal's own encoder, the one before
// as a run before this one wrote it (its old bytes, offset and old length).
QByteArray journalOfFormat(int format, const QString &fileName, const Rollback &r)
{
    return format == 1 ? journalOfFormat1(fileName, r.oldLength, r.offset, r.oldBytes) : encodeJournal(fileName, r);
}

// The file that the write r leaves on before.
QByteArray writtenOver(const QByteArray &before, const Rollback &r)
{
    return before.left(r.offset) + r.newBytes + before.mid(r.offset + r.newBytes.size());
}

// Journals of either format whose checksum holds, or a link at a journal's
// name, that cannot make the record whole: each is set aside and the user
// told at start-up, never applied nor removed, the record file left byte for
// byte as it was. The journals of the same writes that tell no lie are
// rolled back, in either format, and nobody is told.
TEST_F(JournalFileTest, AJournalThatCannotMakeItsRecordWholeIsSetAsideAndTold)
{
    const qint64 len = kL.length;
    const QByteArray before = cards(10);
    const QByteArray k = cards(1, 'K');
    // The writes the journals below would undo: card 3 rewritten, card 11 appended.
    const Rollback rewrite{.oldLength = before.size(),
                           .offset = 2 * len,
                           .oldBytes = card(before, 3),
                           .newBytes = k,
                           .newChecksum = crc32(k),
                           .newLength = before.size()};
    const Rollback append{.oldLength = before.size(),
                          .offset = before.size(),
                          .oldBytes = {},
                          .newBytes = k,
                          .newChecksum = crc32(k),
                          .newLength = before.size() + len};
    // A journal of write w, changed by change, in format f.
    using Craft = std::function<QByteArray(int f, const Rollback &w)>;
    auto lying = [&before](std::function<void(Rollback &, const QByteArray &now)> change,
                           const QString &fileName = QStringLiteral("Clienti.edb")) {
        return Craft([=](int f, const Rollback &w) {
            Rollback r = w;
            change(r, writtenOver(before, w));
            r.newChecksum = crc32(r.newBytes);
            return journalOfFormat(f, fileName, r);
        });
    };
    auto unchanged = [](Rollback &, const QByteArray &) {};
    // Its bytes from offset on as the write left them, as many as its new bytes.
    auto at = [&before](Rollback &r, const QByteArray &now, qint64 offset) {
        r.offset = offset;
        r.oldBytes = before.mid(offset, r.newBytes.size());
        r.newBytes = now.mid(offset, r.newBytes.size());
    };
    QTemporaryDir elsewhere;
    const QString realJournal = QDir(elsewhere.path()).filePath(QStringLiteral("diario"));
    struct Crafted {
        const char *name;
        const Rollback &write;
        Craft journalBytes; // empty: a link at the journal's name to the sound journal
        Misfit why;         // None: a sound journal, rolled back
    };
    const Crafted shapes[] = {
        {"card 3 rewritten, sound", rewrite, lying(unchanged), Misfit::None},
        {"card 11 appended, sound", append, lying(unchanged), Misfit::None},
        {"the offset inside card 3", rewrite,
         lying([&](Rollback &r, const QByteArray &now) { at(r, now, 2 * len + 100); }), Misfit::Inconsistent},
        {"the offset a byte before card 4", rewrite,
         lying([&](Rollback &r, const QByteArray &now) { at(r, now, 3 * len - 1); }), Misfit::Inconsistent},
        {"half a card written at card 3's start", rewrite,
         lying([](Rollback &r, const QByteArray &) {
             r.oldBytes = r.oldBytes.left(r.oldBytes.size() / 2);
             r.newBytes = r.newBytes.left(r.newBytes.size() / 2);
         }),
         Misfit::Inconsistent},
        {"a negative offset", rewrite, lying([&](Rollback &r, const QByteArray &) { r.offset = -len; }),
         Misfit::NotAJournal},
        {"a negative old length", rewrite, lying([](Rollback &r, const QByteArray &) { r.oldLength = -1; }),
         Misfit::NotAJournal},
        {"a negative offset of an append", append, lying([&](Rollback &r, const QByteArray &) { r.offset = -len; }),
         Misfit::NotAJournal},
        {"bytes after its last field", rewrite,
         [&](int f, const Rollback &w) { return withBytesAfterItsLastField(lying(unchanged)(f, w)); },
         Misfit::NotAJournal},
        {"another file's name", rewrite, lying(unchanged, QStringLiteral("Articoli.edb")), Misfit::NotAJournal},
        {"a link to a sound journal", rewrite, Craft(), Misfit::Link},
    };
    app::avvisaDiariNonApplicati();
    for (const Crafted &c : shapes) {
        for (int format : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", " << c.name);
            QFile::remove(aside);
            hooks.messages.clear();
            const QByteArray now = writtenOver(before, c.write);
            put(path, now);
            const QByteArray sound = lying(unchanged)(format, c.write);
            QByteArray journalBytes = sound;
            if (c.journalBytes) {
                journalBytes = c.journalBytes(format, c.write);
                put(journal, journalBytes);
            } else {
                put(realJournal, sound);
                ASSERT_TRUE(QFile::link(realJournal, journal));
            }
            // Whole, of a right checksum: only its lie is at fault.
            QDataStream tail(journalBytes.right(4));
            quint32 checksum = 0;
            tail >> checksum;
            EXPECT_EQ(checksum, crc32(journalBytes.chopped(4)));
            Rollback back;
            EXPECT_EQ(decodeJournal(journalBytes, QStringLiteral("Clienti.edb"), &back), c.why != Misfit::NotAJournal);

            // The start-up, then the card window's open.
            const bool rolledBack = c.why == Misfit::None;
            hooks.answer(platform::Answer::Ok, rolledBack ? 0 : 1);
            app::pulisciCartellaProgramma();
            bool handled = false;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
            ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, testenv::kLimiteBlocco));
            EXPECT_EQ(hooks.withdrawAnswers(), 0u); // a box that never came
            RecordArchive a(path, kL);
            ASSERT_TRUE(a.open());
            const QByteArray left = rolledBack ? before : now;
            EXPECT_EQ(a.readBytes(c.write.offset / len + 1), left.mid(c.write.offset, len));
            a.close();
            QCoreApplication::processEvents();
            EXPECT_EQ(contentOf(path), left);
            EXPECT_FALSE(QFileInfo(journal).exists() || QFileInfo(journal).isSymLink());
            if (rolledBack) {
                EXPECT_FALSE(QFileInfo(aside).exists());
                EXPECT_TRUE(hooks.messages.empty());
                continue;
            }
            EXPECT_EQ(hooks.lastText(), app::testoDiarioNonApplicato({QDir::toNativeSeparators(path), aside, c.why}));
            EXPECT_EQ(hooks.messages.size(), 1u);
            if (c.journalBytes) {
                EXPECT_EQ(contentOf(aside), journalBytes);
            } else {
                // The link itself was moved, its target left where it is.
                EXPECT_TRUE(QFileInfo(aside).isSymLink());
                EXPECT_EQ(QFileInfo(aside).symLinkTarget(), realJournal);
                EXPECT_EQ(contentOf(realJournal), sound);
                QFile::remove(realJournal);
            }
        }
    }
}

// A file of 4 GiB at a journal's name, beginning as a real journal does, is
// longer than any journal a write leaves: the start-up sets it aside at
// once and tells, without reading it whole (the memory it may take is
// bounded far below its size).
TEST_F(JournalFileTest, AHugeFileAtAJournalsNameIsSetAsideWithoutBeingRead)
{
    killedSave(cards(10), 3);
    const QByteArray left = contentOf(path);
    const QByteArray start = contentOf(journal);
    {
        QFile huge(journal);
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        ASSERT_TRUE(huge.resize(qint64(4) << 30)); // sparse: no disk taken
    }
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
        cleanUpFolder(folder.path(), {}, [](const QString &name) {
            return name == QLatin1String(kL.fileName) ? kL.length : 0;
        });
        return told.size() == 1 && told[0].why == Misfit::NotAJournal && told[0].keptAs == aside;
    }));
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(QFileInfo(aside).size(), qint64(4) << 30);
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.read(start.size()), start);
    EXPECT_EQ(contentOf(path), left);
}

// A reader's overlay of the old bytes puts them only where they fall in its
// block, whatever the offset.
TEST(JournalOverlay, PutsTheOldBytesOnlyWhereTheyFallInTheBlock)
{
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    const struct {
        qint64 offset;
        QByteArray oldBytes;
        qint64 at;
        QByteArray block;
    } cases[] = {
        {4, "abc", 0, "xxxxabcxxxxxxxxx"},
        {4, "abcdefgh", 8, "efghxxxxxxxxxxxx"},
        {30, "abc", 0, "xxxxxxxxxxxxxxxx"},
        {kMost - 1, "abc", 0, "xxxxxxxxxxxxxxxx"},
        {kMost - 1, "abc", kMost - 16, "xxxxxxxxxxxxxxxa"},
        {kMost, "abc", kMost - 16, "xxxxxxxxxxxxxxxx"},
        {-1, "abc", 0, "xxxxxxxxxxxxxxxx"},
    };
    for (const auto &c : cases) {
        Rollback r;
        r.offset = c.offset;
        r.oldBytes = c.oldBytes;
        QByteArray block(16, 'x');
        r.overlay(block.data(), c.at, block.size());
        EXPECT_EQ(block, c.block) << c.offset << " " << c.at;
    }
}

// Journals set aside earlier never use up the names: after a hundred of one
// file, the next is kept under a further name, told as such, and the file is
// saved as any other.
TEST_F(JournalFileTest, AJournalIsSetAsideWhateverNumberCameBefore)
{
    const QByteArray before = cards(10);
    for (int n = 1; n <= 120; ++n)
        put(n == 1 ? aside : aside + QStringLiteral("-%1").arg(n), "diario di prima");
    killedSave(before, 3);
    const QByteArray journalBytes = contentOf(journal);
    const QByteArray other = cards(15, 'A');
    put(path, other);

    cleanUpFolder(folder.path());
    EXPECT_FALSE(QFile::exists(journal));
    const QString next = aside + QStringLiteral("-121");
    EXPECT_EQ(contentOf(next), journalBytes);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].keptAs, next);
    EXPECT_EQ(contentOf(path), other);
    RecordArchive a(path, kL);
    ASSERT_TRUE(a.open());
    EXPECT_EQ(a.writeBytes(1, cards(1, 'Q')), Outcome::Done);
}

} // namespace
