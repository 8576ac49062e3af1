// The file chooser's state ("QtProject.conf" in the program folder) when the
// program folder cannot take it: a full disk, a read-only one, a write that
// fails. Closing the chooser says so once, naming the cause the system gave,
// and leaves the file as it was; the recent folders are not lost: the next
// choosers of the run offer them, and the first write that succeeds keeps
// them. A failure after that is told again.
#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "support/LimiteBlocco.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kNonSalvate = QStringLiteral("Non è stato possibile salvare le cartelle recenti della finestra di "
                                           "scelta dei file nel file QtProject.conf");
const QString kNonPerse = QStringLiteral("\r\n\r\nFinché il programma resta aperto le cartelle recenti non vanno "
                                         "perse: il programma riprova a salvarle alla chiusura di ogni finestra "
                                         "di scelta dei file.");

// The message of a failure whose cause the system gave, with what to do.
QString conCausa(const QString &causa, const QString &rimedio)
{
    return kNonSalvate + QStringLiteral(": ") + causa + QStringLiteral(".\r\n\r\n") + rimedio +
           QStringLiteral(", poi aprire e chiudere una finestra di scelta dei file.") + kNonPerse;
}

class StatoSceltaNonSalvato : public testenv::AppTest {
protected:
    QTemporaryDir utente; // the folder the chooser opens on

    void TearDown() override { storage::clearFault(); }

    static QString cartella(const QTemporaryDir &dove, const char *nome)
    {
        const QString path = QDir(dove.path()).filePath(QLatin1String(nome));
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    QString stato() const { return platform::programFile(QStringLiteral("QtProject.conf")); }

    // A file chooser of the program's, worked as a user does: the folder
    // `verso` typed into its name box and Enter, which goes there, then Esc.
    // Returns the folders it offered as recent ones when it came up.
    QStringList scelta(const QString &verso)
    {
        QStringList recenti;
        bool vista = false;
        hooks.expectModal(QStringLiteral("QFileDialog"));
        QTimer attesa;
        attesa.setInterval(10);
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (vista || !d || !d->isVisible())
                return;
            vista = true;
            attesa.stop();
            recenti = d->history();
            auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            EXPECT_NE(nome, nullptr);
            if (nome && !verso.isEmpty()) {
                QTest::keyClicks(nome, verso);
                QTest::keyClick(nome, Qt::Key_Return);
                EXPECT_TRUE(QTest::qWaitFor([&] { return d->directory().absolutePath() == verso; },
                                            testenv::kLimiteBlocco));
            }
            QTest::keyClick(d, Qt::Key_Escape);
        });
        attesa.start();
        platform::setFileHook(nullptr); // the program's own chooser, shown
        EXPECT_EQ(platform::openFileName(nullptr, QStringLiteral("Apri"), utente.path(), QString()), QString());
        EXPECT_TRUE(vista);
        return recenti;
    }

    // Three choosers while the program folder refuses the state, turned on
    // by `rifiuta` and off by `rimedia`: the first says `testo` once and
    // changes nothing, the second offers the first one's folder and says
    // nothing; then one with the folder mended keeps both folders, and a
    // refusal after it is told again.
    void verifica(const QString &testo, const std::function<void()> &rifiuta, const std::function<void()> &rimedia)
    {
        const QTemporaryDir cartelle; // of the user's, new to the chooser
        const QString uno = cartella(cartelle, "Fatture2026"), due = cartella(cartelle, "Preventivi"),
                      tre = cartella(cartelle, "Archivio");
        scelta(QString());
        const QByteArray prima = testenv::contentOf(stato());
        ASSERT_TRUE(prima.contains("[FileDialog]")) << prima.toStdString();
        ASSERT_FALSE(prima.contains(uno.toUtf8()));

        hooks.answer(platform::Answer::Ok);
        rifiuta();
        scelta(uno);
        EXPECT_EQ(hooks.withdrawAnswers(), 0u) << "no box";
        if (!hooks.messages.empty()) {
            EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di Errore"));
            EXPECT_EQ(hooks.lastText(), testo);
        }
        EXPECT_EQ(testenv::contentOf(stato()), prima);

        rifiuta();
        EXPECT_TRUE(scelta(due).contains(uno));
        EXPECT_EQ(hooks.messages.size(), 1u) << hooks.lastText().toStdString();
        EXPECT_EQ(testenv::contentOf(stato()), prima);

        rimedia();
        const QStringList recenti = scelta(QString());
        EXPECT_TRUE(recenti.contains(uno) && recenti.contains(due)) << recenti.join(u' ').toStdString();
        EXPECT_EQ(hooks.messages.size(), 1u) << hooks.lastText().toStdString();
        const QByteArray dopo = testenv::contentOf(stato());
        EXPECT_TRUE(dopo.contains(uno.toUtf8()) && dopo.contains(due.toUtf8())) << dopo.toStdString();

        hooks.answer(platform::Answer::Ok);
        rifiuta();
        scelta(tre);
        EXPECT_EQ(hooks.withdrawAnswers(), 0u) << "no box";
        EXPECT_EQ(hooks.messages.size(), 2u);
        EXPECT_EQ(hooks.lastText(), testo);
        EXPECT_EQ(testenv::contentOf(stato()), dopo);
        rimedia();
        scelta(QString());
        EXPECT_TRUE(testenv::contentOf(stato()).contains(tre.toUtf8()));
        EXPECT_EQ(hooks.messages.size(), 2u);
        EXPECT_EQ(hooks.pending(), 0u);
    }
};

} // namespace

// The write of the state failing at the write seam, with each cause a system
// gives (a disk that fills up part-way, one read-only, an error of the disk)
// and with none.
TEST_F(StatoSceltaNonSalvato, AFailedWriteIsToldOnceWithItsCauseAndLosesNothing)
{
    struct Caso {
        int errore;
        const char *nome;
        QString testo;
    };
    const Caso casi[] = {
        {ENOSPC, "a full disk", conCausa(QStringLiteral("il disco è pieno"), QStringLiteral("Liberare spazio sul disco"))},
        {EROFS, "a read-only disk",
         conCausa(QStringLiteral("il disco è in sola lettura"), QStringLiteral("Rendere il disco scrivibile"))},
        {EIO, "an error of the disk",
         conCausa(QStringLiteral("il disco ha dato un errore di scrittura"), QStringLiteral("Verificare il disco"))},
        {0, "no cause given",
         kNonSalvate + QStringLiteral(".\r\n\r\nVerificare che la cartella del programma sia accessibile in scrittura "
                                      "e che il disco non sia pieno.") +
             kNonPerse},
    };
    // The writes of a chooser over a state kept: the state copied into the
    // run's folder, then back into the program folder, the last.
    scelta(QString());
    storage::clearFault();
    scelta(cartella(utente, "Conto"));
    const int scritture = storage::ioCount(storage::IoStep::Write);
    ASSERT_GE(scritture, 2);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        hooks.messages.clear();
        verifica(
            c.testo, [&] { storage::failNth(storage::IoStep::Write, scritture, true, c.errore); },
            [] { storage::clearFault(); });
    }
}

// The program folder on a disk really mounted read-only, and on one really
// full.
TEST_F(StatoSceltaNonSalvato, OnAReadOnlyDiskItIsToldOnceAndLosesNothing)
{
    testenv::CartellaSuDisco<testenv::ReadOnlyFolder> disco(folder.path());
    if (!disco.monta())
        GTEST_SKIP() << "mounting a folder read-only needs root";
    verifica(conCausa(QStringLiteral("il disco è in sola lettura"), QStringLiteral("Rendere il disco scrivibile")),
             [&] { ASSERT_TRUE(disco.disco.makeReadOnly()); }, [&] { ASSERT_TRUE(disco.disco.makeWritable()); });
}

TEST_F(StatoSceltaNonSalvato, OnAFullDiskItIsToldOnceAndLosesNothing)
{
    testenv::CartellaSuDisco<testenv::SmallFilesystem> disco(folder.path());
    if (!disco.monta())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    verifica(conCausa(QStringLiteral("il disco è pieno"), QStringLiteral("Liberare spazio sul disco")),
             [&] { disco.disco.fill(); }, [&] { disco.disco.unfill(); });
}
