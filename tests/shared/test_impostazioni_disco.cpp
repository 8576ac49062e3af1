// The settings files on a disk really mounted read-only, and on one really
// full: each write of one that a window makes (the seller's data at the
// invoice editor's close, the notes, the numbering, the slide show's
// settings, the password change) says the cause the system gave, in the
// failure table's words, and leaves the file byte for byte as it was; once
// the disk is writable again, or room is made, the same action writes it.
#include "app/core/PasswordStore.h"
#include "app/frmCambiaPW.h"
#include "app/frmPassword.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "articles/frmImposta.h"
#include "invoices/frmFattura.h"
#include "invoices/frmNote.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "support/CommaLocale.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The main menus that closing a window opened, deleted.
void chiudiMenu()
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (qobject_cast<frmVardelio *>(t))
            delete t;
}

const QByteArray kImpostazioni = "[Dati Ditta Emittente]\r\nDenominazione=Studio Rossi\r\n"
                                 "[Annotazioni in fattura]\r\nNote 1=Pagamento a vista\r\n"
                                 "[Numerazione Automatica]\r\nNumero Prima Fattura Differita=7\r\n"
                                 "[Impostazioni Slide-Show]\r\nIntervallo in secondi=5\r\nColore sfondo=0\r\n";

// One write of a settings file that a window makes: the file it writes, what
// the user does, and the message of its failure (the title, the sentence
// before the cause, what follows the remedy). Done, the action brings
// `boxFatto` boxes (a message saying it was done).
struct Scrittura {
    const char *nome;
    const char *file;
    std::function<void()> azione;
    const char *titolo;
    const char *frase;
    const char *coda;
    int boxFatto;
};

const Scrittura kScritture[] = {
    {"the seller's data at the invoice editor's close", "Soluzione.ini",
     [] {
         QPointer<frmFattura> e = new frmFattura;
         e->show();
         e->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
         e->close();
         delete e.data();
         chiudiMenu();
     },
     "Impostazioni non salvate",
     "Non è stato possibile salvare i dati del venditore e la percentuale della ritenuta d'acconto nel file "
     "Soluzione.ini",
     "", 0},
    {"the notes", "Soluzione.ini",
     [] {
         frmNote n(nullptr);
         ASSERT_NO_FATAL_FAILURE(mostra(n));
         n.txtNote02->setFocus();
         QTest::keyClicks(n.txtNote02, QStringLiteral("Bonifico a 30 giorni"));
         EXPECT_TRUE(testenv::clicca(&n, "cmdChiudi"));
     },
     "Annotazioni non salvate", "Non è stato possibile salvare le annotazioni nel file Soluzione.ini",
     "\r\n\r\nLa finestra resta aperta con le annotazioni digitate, per poterle copiare o riprovare a salvarle "
     "chiudendola di nuovo. Se il salvataggio non riesce ancora, la finestra si chiude senza salvarle.",
     0},
    {"the numbering", "Soluzione.ini",
     [] {
         frmSetNumFatt w;
         ASSERT_NO_FATAL_FAILURE(mostra(w));
         w.txtCopie->setText(QStringLiteral("25"));
         EXPECT_TRUE(testenv::clicca(&w, "cmdOK"));
     },
     "Impostazione numerazione automatica",
     "Non è stato possibile salvare il numero di partenza della numerazione automatica nel file Soluzione.ini",
     "", 1},
    {"the slide show's settings", "Soluzione.ini",
     [] {
         articles::frmImposta d;
         ASSERT_NO_FATAL_FAILURE(mostra(d));
         d.txtInterval->setText(QStringLiteral("9"));
         EXPECT_TRUE(testenv::clicca(&d, "cmdOK"));
     },
     "Messaggio di Errore", "Impossibile salvare le impostazioni dello Slide Show nel file Soluzione.ini", "", 0},
    {"the password change", "unins000.dll",
     [] {
         auto *c = new frmCambiaPW;
         ASSERT_NO_FATAL_FAILURE(mostra(*c));
         c->txtOldPW->setText(QStringLiteral("pralinoverdeba"));
         c->txtNewPW->setText(QStringLiteral("nuovapass1"));
         c->txtConfirmNew->setText(QStringLiteral("nuovapass1"));
         EXPECT_TRUE(testenv::clicca(c, "cmdOK"));
         // The change closed, or closed now: the log-in it brings back too.
         testenv::closeAllWindows();
         testenv::closeAllWindows();
     },
     "Modifica password non riuscita", "", " La password precedente resta in vigore.", 1},
};

class ImpostazioniDiscoTest : public testenv::AppTest {
protected:
    testenv::CommaLocale italiano;

    void TearDown() override
    {
        testenv::closeAllWindows();
        chiudiMenu();
    }

    // The files the writes start from, in the program folder (on the disk).
    static void prepara()
    {
        testenv::put(platform::settingsPath(), kImpostazioni);
        ASSERT_TRUE(app::installFirstAccessStore(platform::programFolder()));
    }

    // Runs `s` on a disk that refuses it: one critical box with its title
    // and the cause, and its file as it was. Then `rimedio()` (the disk
    // writable again, or room made), and the same action writes the file.
    void verifica(const Scrittura &s, const QString &causa, const QString &rimedio,
                  const std::function<bool()> &rimedia)
    {
        SCOPED_TRACE(s.nome);
        const QString file = platform::programFile(QString::fromLatin1(s.file));
        const QByteArray prima = testenv::contentOf(file);
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        s.azione();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(s.titolo));
        const QString frase = *s.frase ? QString::fromUtf8(s.frase)
                                       : QStringLiteral("Non è stato possibile salvare la nuova password nel file "
                                                        "\"%1\"")
                                             .arg(file);
        EXPECT_EQ(hooks.lastText(), frase + QStringLiteral(": ") + causa + QStringLiteral(".\r\n\r\n") + rimedio +
                                        QStringLiteral(", poi riprovare.") + QString::fromUtf8(s.coda));
        EXPECT_EQ(testenv::contentOf(file), prima);
        EXPECT_EQ(hooks.pending(), 0u);

        ASSERT_TRUE(rimedia());
        hooks.messages.clear();
        for (int i = 0; i < s.boxFatto; ++i)
            hooks.answer(platform::Answer::Ok);
        s.azione();
        EXPECT_EQ(hooks.messages.size(), size_t(s.boxFatto));
        if (!hooks.messages.empty()) {
            EXPECT_NE(hooks.messages[0].icon, platform::Icon::Critical) << hooks.lastText().toStdString();
        }
        EXPECT_NE(testenv::contentOf(file), prima);
    }

    // Each write on a disk of its own, holding the files the writes start
    // from, which `rifiuta` turns against them and `rimedia` mends; false
    // when the disk cannot be mounted.
    template <class Disco>
    bool suOgniScrittura(const QString &causa, const QString &rimedio, const std::function<bool(Disco &)> &rifiuta,
                         const std::function<bool(Disco &)> &rimedia)
    {
        for (const Scrittura &s : kScritture) {
            testenv::CartellaSuDisco<Disco> cartella(folder.path());
            if (!cartella.monta())
                return false;
            prepara();
            EXPECT_TRUE(rifiuta(cartella.disco));
            verifica(s, causa, rimedio, [&] { return rimedia(cartella.disco); });
        }
        return true;
    }
};

} // namespace

TEST_F(ImpostazioniDiscoTest, OnAReadOnlyDiskEachWriteNamesItAndChangesNothing)
{
    if (!suOgniScrittura<testenv::ReadOnlyFolder>(
            QStringLiteral("il disco è in sola lettura"), QStringLiteral("Rendere il disco scrivibile"),
            [](testenv::ReadOnlyFolder &d) { return d.makeReadOnly(); },
            [](testenv::ReadOnlyFolder &d) { return d.makeWritable(); }))
        GTEST_SKIP() << "mounting a folder read-only needs root";
}

TEST_F(ImpostazioniDiscoTest, OnAFullDiskEachWriteNamesItAndChangesNothing)
{
    if (!suOgniScrittura<testenv::SmallFilesystem>(
            QStringLiteral("il disco è pieno"), QStringLiteral("Liberare spazio sul disco"),
            [](testenv::SmallFilesystem &d) {
                d.fill();
                return true;
            },
            [](testenv::SmallFilesystem &d) {
                d.unfill();
                return true;
            }))
        GTEST_SKIP() << "mounting a small tmpfs needs root";
}
