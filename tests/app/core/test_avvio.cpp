// Every kind of temporary file the program writes beside a file it replaces:
// a failed write leaves none, and one that a killed write left is removed by
// the next start-up (in the program folder) and by the next write of the same
// kind into the same folder. No user ever sees a half-written file.
#include "app/core/Avvio.h"
#include "app/core/PasswordStore.h"
#include "articles/core/ArchivioMagazzino.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "platform/core/SettingsKeys.h"
#include "shared/core/Schede.h"
#include "storage/Journal.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/file.h>

using namespace storage;
using testenv::contentOf;
using testenv::put;

namespace {

struct Kind {
    const char *name;
    bool inProgramFolder; // start-up cleans its folder
    // The write, into folder (the program folder or the user's backup folder);
    // each run writes something new.
    std::function<bool(const QString &folder, int run)> write;
};

QByteArray cards(const RecordLayout &l, int n) { return QByteArray(qsizetype(l.length) * n, 'c'); }

class TemporaryFilesTest : public testenv::AppTest {
protected:
    QTemporaryDir backups;

    void SetUp() override
    {
        put(programFilePath(customers::kLayoutCliente), cards(customers::kLayoutCliente, 40));
        put(programFilePath(articles::kLayoutArticolo), cards(articles::kLayoutArticolo, 40));
        put(folder.file("2025.iva"), cards(invoices::kLayoutFattura, 40));
        put(folder.file("vecchio.bkc"), cards(customers::kLayoutCliente, 3));
    }

    std::vector<Kind> kinds()
    {
        const QString anno = folder.file("2025.iva");
        return {
            {"settings file", true,
             [](const QString &, int run) {
                 return platform::writeSetting(platform::settings::kDenominazione, QString::number(run));
             }},
            {"password store", true,
             [](const QString &, int run) { return app::writePasswordStore(QString::number(run)); }},
            {"customer deletion (Clienti.tmp)", true,
             [](const QString &, int) { return shared::eliminaScheda(customers::kLayoutCliente, 1) == shared::Esito::Fatto; }},
            {"article deletion (Articoli.tmp)", true,
             [](const QString &, int) { return articles::eliminaScheda(1) == shared::Esito::Fatto; }},
            {"invoice deletion (Fattura.tmp)", true,
             [=](const QString &, int) { return invoices::ArchivioAnnuale(anno).remove(1) == Outcome::Done; }},
            {"restore", true,
             [this](const QString &, int) {
                 return storage::copyFile(folder.file("vecchio.bkc"), programFilePath(customers::kLayoutCliente));
             }},
            {"backup into the user's folder", false,
             [](const QString &to, int run) {
                 return storage::copyFile(programFilePath(customers::kLayoutCliente),
                                          QDir(to).filePath(QStringLiteral("Clienti_%1.bkc").arg(run)));
             }},
        };
    }

    // The files of a folder, hidden ones included.
    static QStringList filesIn(const QString &dir)
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The temporary files and journals among them.
    static QStringList strays(const QString &dir)
    {
        QStringList s;
        for (const QString &name : filesIn(dir))
            if (isOwnTempName(name) || isJournalName(name) || app::fileDiCompattazione().contains(name))
                s.append(name);
        return s;
    }
};

TEST_F(TemporaryFilesTest, NoTemporaryFileOutlivesAFailedOrAKilledWrite)
{
    int run = 0;
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        const QString where = k.inProgramFolder ? folder.path() : backups.path();
        ASSERT_TRUE(k.write(where, ++run));

        // A failed write leaves nothing behind.
        for (const testenv::WriteFault &f : testenv::faultsOf([&] { return k.write(where, ++run); })) {
            SCOPED_TRACE(testing::Message() << f);
            testenv::ArmedFault fault(f);
            EXPECT_FALSE(k.write(where, ++run));
            EXPECT_EQ(strays(where), QStringList());
        }

        // A killed write leaves its temporary file...
        const QStringList before = filesIn(where);
        crashAfter(CrashPoint::TempWritten);
        EXPECT_FALSE(k.write(where, ++run));
        clearFault();
        const QStringList left = filesIn(where);
        ASSERT_EQ(left.size(), before.size() + 1);
        QString stray;
        for (const QString &name : left)
            if (!before.contains(name))
                stray = name;
        EXPECT_EQ(strays(where), QStringList{stray});

        // ...that the next write of the same kind into the folder removes,
        EXPECT_TRUE(k.write(where, ++run));
        EXPECT_FALSE(QFile::exists(QDir(where).filePath(stray))) << stray.toStdString();

        // and so does the next start-up, in the program folder.
        if (k.inProgramFolder) {
            crashAfter(CrashPoint::TempWritten);
            EXPECT_FALSE(k.write(where, ++run));
            clearFault();
            ASSERT_EQ(strays(where).size(), 1);
            app::pulisciCartellaProgramma();
            EXPECT_EQ(strays(where), QStringList());
        }
    }
}

// A clean-up leaves alone a temporary file that a live process is writing,
// and every file that is not one of the program's temporary files.
TEST_F(TemporaryFilesTest, TheCleanUpLeavesLiveAndForeignFilesAlone)
{
    const QStringList foreign = {"Clienti.edb", "Magazzino.edb", "2025.iva", "Appunti.tmp", "x.bolmeris-tmp",
                                 ".nascosto", "Clienti.tmp.bak"};
    for (const QString &n : foreign)
        if (!QFile::exists(folder.file(n)))
            put(folder.file(n), "x");
    const QString live = folder.file(".Soluzione.ini.0a1b2c3d.bolmeris-tmp");
    const QString liveFixed = folder.file("Clienti.tmp");
    put(live, "in corso");
    put(liveFixed, "in corso");
    QFile a(live), b(liveFixed);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(a.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(b.handle(), LOCK_EX | LOCK_NB), 0);
    put(folder.file(".Clienti.edb.12345678.bolmeris-tmp"), "lasciato");
    put(folder.file("Fattura.tmp"), "lasciato");

    app::pulisciCartellaProgramma();
    for (const QString &n : foreign)
        EXPECT_TRUE(QFile::exists(folder.file(n))) << n.toStdString();
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_TRUE(QFile::exists(liveFixed));
    EXPECT_FALSE(QFile::exists(folder.file(".Clienti.edb.12345678.bolmeris-tmp")));
    EXPECT_FALSE(QFile::exists(folder.file("Fattura.tmp")));

    // A deletion does not take over a compaction file another process writes.
    EXPECT_EQ(shared::eliminaScheda(customers::kLayoutCliente, 1), shared::Esito::Errore);
    EXPECT_EQ(contentOf(liveFixed), "in corso");
    a.close();
    b.close();
    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(live));
    EXPECT_FALSE(QFile::exists(liveFixed));
}

// The bar-code label export saves its picture "Barcode.bmp" in the program
// folder while it writes the document; a run killed then leaves it, and the
// next start-up removes it.
TEST_F(TemporaryFilesTest, TheStartUpRemovesTheLabelPictureOfAKilledExport)
{
    put(folder.file("Barcode.bmp"), "BM mezza immagine");
    app::pulisciCartellaProgramma();
    EXPECT_FALSE(QFile::exists(folder.file("Barcode.bmp")));
    EXPECT_TRUE(app::fileLasciatiDaUnaChiusura().contains(QStringLiteral("Barcode.bmp")));
}

} // namespace
