// Start-up after a save was killed and another copy of the customer file was
// put in its place: the file stays as the user put it, and the user is told
// once, in a message box, which file was not put back, why and where the
// journal is kept.
#include "app/AvvisoDiari.h"
#include "app/core/Avvio.h"
#include "customers/core/RecordCliente.h"
#include "shared/core/Schede.h"
#include "storage/Checksum.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"
#include "support/LimiteBlocco.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

class AvvisoDiariTest : public testenv::AppTest {
protected:
    void TearDown() override
    {
        setUnappliedJournalHandler({});
        clearFault();
    }
};

TEST_F(AvvisoDiariTest, AnotherCopyPutInAfterAKilledSaveIsLeftAndTheUserToldOnce)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    put(path, QByteArray(10 * l.length, 'c'));
    crashAfter(CrashPoint::FileSynced);
    ASSERT_NE(shared::scriviScheda(l, 3, l.blankValues()), shared::Esito::Fatto);
    clearFault();
    ASSERT_TRUE(QFile::exists(journalPath(path)));
    const QByteArray copia(15 * l.length, 'k');
    put(path, copia);

    app::avvisaDiariNonApplicati();
    hooks.answer(platform::Answer::Ok);
    for (int avvio = 0; avvio < 2; ++avvio) {
        app::pulisciCartellaProgramma();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(contentOf(path), copia);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(hooks.messages[0].text.contains(QStringLiteral("\"Clienti.edb\" non è stato riportato")))
        << qPrintable(hooks.messages[0].text);
    EXPECT_TRUE(hooks.messages[0].text.contains(QStringLiteral("lunghezza")));
    EXPECT_TRUE(hooks.messages[0].text.contains(unappliedJournalPath(path)));
    EXPECT_TRUE(QFile::exists(unappliedJournalPath(path)));
}

// A journal whose old bytes are only the first 100 of the card its write
// rewrote: the card stays as the write left it, never part old, part new,
// and the user is told that the journal does not hold together.
TEST_F(AvvisoDiariTest, AJournalThatDoesNotCoverItsWriteIsLeftAndTheUserTold)
{
    const RecordLayout &l = customers::kLayoutCliente;
    const QString path = programFilePath(l);
    const QByteArray prima(10 * l.length, 'c');
    const QByteArray scheda(l.length, 'n');
    QByteArray dopo = prima;
    dopo.replace(2 * l.length, l.length, scheda);
    put(path, dopo);
    const Rollback r{.oldLength = prima.size(),
                     .offset = 2 * l.length,
                     .oldBytes = prima.mid(2 * l.length, 100),
                     .newBytes = scheda,
                     .newChecksum = crc32(scheda),
                     .newLength = prima.size()};
    put(journalPath(path), encodeJournal(QStringLiteral("Clienti.edb"), r));

    app::avvisaDiariNonApplicati();
    hooks.answer(platform::Answer::Ok);
    app::pulisciCartellaProgramma();
    // The box comes from the event loop: everything queued before this call is handled when it runs.
    bool gestito = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { gestito = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestito; }, testenv::kLimiteBlocco));
    EXPECT_EQ(contentOf(path), dopo);
    EXPECT_FALSE(QFile::exists(journalPath(path)));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_TRUE(hooks.messages[0].text.contains(QStringLiteral("non è coerente"))) << qPrintable(hooks.messages[0].text);
    EXPECT_TRUE(hooks.messages[0].text.contains(unappliedJournalPath(path)));
}

// Each reason has its own words.
TEST(AvvisoDiari, EachReasonIsSaidInItsOwnWords)
{
    QStringList testi;
    for (Misfit m : {Misfit::LengthDiffers, Misfit::OffsetBeyondEnd, Misfit::BytesDiffer, Misfit::Inconsistent}) {
        const QString t = app::testoDiarioNonApplicato({QStringLiteral("/cartella/Clienti.edb"),
                                                        QStringLiteral("/cartella/Clienti.edb.diario-non-applicato"), m});
        EXPECT_TRUE(t.startsWith(QStringLiteral("Il file \"Clienti.edb\" non è stato riportato"))) << qPrintable(t);
        EXPECT_FALSE(testi.contains(t));
        testi << t;
    }
    const QString t = app::testoDiarioNonApplicato({QStringLiteral("/cartella/Clienti.edb"), QString(), Misfit::BytesDiffer});
    EXPECT_TRUE(t.contains(QStringLiteral(".Clienti.edb.bolmeris-journal"))) << qPrintable(t);
}

// A journal that is none of the program's (too long, not of its file) or a
// link at its name: the file was not replaced, and the box does not say it
// was; each in its own words.
TEST(AvvisoDiari, ANameThatHoldsNoJournalOfTheProgramsIsSaidSo)
{
    QStringList altri;
    for (Misfit m : {Misfit::LengthDiffers, Misfit::OffsetBeyondEnd, Misfit::BytesDiffer, Misfit::Inconsistent})
        altri << app::testoDiarioNonApplicato({QStringLiteral("/cartella/Clienti.edb"),
                                               QStringLiteral("/cartella/Clienti.edb.diario-non-applicato"), m});
    for (const auto &[m, parole] : {std::pair{Misfit::NotAJournal, "non è uno di quelli che il programma scrive"},
                                   std::pair{Misfit::Link, "c'è un collegamento"}}) {
        const QString t = app::testoDiarioNonApplicato({QStringLiteral("/cartella/Clienti.edb"),
                                                        QStringLiteral("/cartella/Clienti.edb.diario-non-applicato"), m});
        EXPECT_TRUE(t.startsWith(QStringLiteral("Il file \"Clienti.edb\" non è stato riportato"))) << qPrintable(t);
        EXPECT_TRUE(t.contains(QString::fromUtf8(parole))) << qPrintable(t);
        EXPECT_FALSE(t.contains(QStringLiteral("sostituito"))) << qPrintable(t);
        EXPECT_TRUE(t.contains(QStringLiteral("conservato come \"/cartella/Clienti.edb.diario-non-applicato\"")))
            << qPrintable(t);
        EXPECT_FALSE(altri.contains(t));
        altri << t;
    }
}

} // namespace
