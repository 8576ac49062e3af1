// Files of the program folder that the program reads whole, far longer than
// any file of their kind (sparse files of 8 GB, which take no disk): opening
// the invoice editor, a file chooser, the log-in and the password change's
// "Accetta" refuse them unread, in a process whose memory may grow by
// testenv::kCrescitaConcessa only, name them to the user and leave them as
// they are. A password store edited by hand, as any private-profile reader
// reads it, holding the longest password, still logs in and takes a new one.
#include "app/AvvisoDiari.h"
#include "app/core/PasswordStore.h"
#include "app/frmCambiaPW.h"
#include "app/frmPassword.h"
#include "app/frmVardelio.h"
#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"
#include "support/MemoriaLimitata.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr qint64 k8GB = qint64(8) << 30;

// Puts `testa` at path, then makes the file `size` bytes long without
// writing the rest (sparse: no disk taken).
void gonfia(const QString &path, const QByteArray &testa, qint64 size)
{
    testenv::put(path, testa);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(size));
}

// True when the file at path is still `size` bytes long and begins with `testa`.
bool intatto(const QString &path, const QByteArray &testa, qint64 size)
{
    QFile f(path);
    return QFileInfo(path).size() == size && f.open(QIODevice::ReadOnly) && f.read(testa.size()) == testa;
}

// The checks of a child process: what failed is written on the standard
// error (the child's own test results are not seen), and the child's answer
// is whether all held.
class Esiti {
public:
    bool operator()(bool vero, const char *cosa)
    {
        if (!vero)
            std::fprintf(stderr, "non vale: %s\n", cosa);
        m_tutti = m_tutti && vero;
        return vero;
    }
    bool testo(const QString &visto, const QString &atteso, const char *cosa)
    {
        if (visto != atteso)
            std::fprintf(stderr, "%s:\n  visto  %s\n  atteso %s\n", cosa, qPrintable(visto), qPrintable(atteso));
        return (*this)(visto == atteso, cosa);
    }
    bool tutti() const { return m_tutti; }

private:
    bool m_tutti = true;
};

QString troppoLungo(const QString &path)
{
    return QStringLiteral("Il file \"%1\" è molto più lungo di qualsiasi file del suo tipo: il programma non lo "
                          "legge e non lo modifica.\r\n\r\nSostituirlo con una copia di sicurezza, oppure spostarlo "
                          "o rinominarlo, poi riprovare.")
        .arg(QDir::toNativeSeparators(path));
}

// The store as a user may edit it by hand, read the same by any
// private-profile reader: a comment, the section and key in lower case,
// blanks around "=", the value quoted, another program's section.
QByteArray storeAMano(const QString &scrambled)
{
    return "; file di installazione\r\n[uninstall]\r\n  settings  =  \"" + scrambled.toLatin1() +
           "\"  \r\n\r\n[Altro Programma]\r\nchiave=valore\r\n";
}

// The longest password a user can set, of letters and digits.
QString passwordPiuLunga()
{
    QString p;
    for (int i = 0; i < app::kLongestPassword; ++i)
        p.append(QLatin1Char("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[(i * 7) % 36]));
    return p;
}

class FileTroppoLunghiTest : public testenv::AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(app::installFirstAccessStore(folder.path())); }
    void TearDown() override
    {
        storage::setNotAFileHandler({});
        chiudiTutto();
    }

    // Every window closed: a password change's log-in too; the main menus deleted.
    static void chiudiTutto()
    {
        testenv::closeAllWindows();
        testenv::closeAllWindows();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<frmVardelio *>(t))
                delete t;
    }

    // The box that tells a file too long (shown from the event loop), as
    // the program tells it, with what it says.
    bool boxTroppoLungo(Esiti &esito, std::size_t n, const QString &path)
    {
        QCoreApplication::processEvents();
        if (!esito(hooks.messages.size() == n, "one more box"))
            return false;
        esito.testo(hooks.messages.back().title, QStringLiteral("File non utilizzabile"), "the box's title");
        return esito.testo(hooks.lastText(), troppoLungo(path), "the box's text");
    }
};

// The settings file "Soluzione.ini" of 8 GB: the editor opens without the
// seller's defaults, saying the file is too long; closing it does not write
// the file and says why.
TEST_F(FileTroppoLunghiTest, TheInvoiceEditorOnAHugeSettingsFile)
{
    const QString ini = platform::settingsPath();
    const QByteArray testa = "[Dati Ditta Emittente]\r\nDenominazione=Studio Rossi\r\n";
    ASSERT_NO_FATAL_FAILURE(gonfia(ini, testa, k8GB));
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
        Esiti esito;
        app::avvisaFileNonUtilizzabili();
        hooks.answer(platform::Answer::Ok);
        QPointer<frmFattura> e = new frmFattura;
        e->show();
        esito(e->txtNomeDitta->text().isEmpty(), "no seller's name read");
        boxTroppoLungo(esito, 1, ini);

        hooks.answer(platform::Answer::Ok);
        hooks.answer(platform::Answer::Ok);
        e->close();
        delete e.data();
        if (esito(hooks.messages.size() >= 2, "a box at the close")) {
            esito.testo(hooks.messages[1].title, QStringLiteral("Impostazioni non salvate"), "the close's title");
            esito.testo(hooks.messages[1].text,
                        QStringLiteral("Non è stato possibile salvare i dati del venditore e la percentuale della "
                                       "ritenuta d'acconto nel file Soluzione.ini: il file è troppo grande.\r\n\r\n"
                                       "Sostituire il file con una copia di sicurezza, oppure spostarlo o "
                                       "rinominarlo, poi riprovare."),
                        "the close's text");
        }
        boxTroppoLungo(esito, 3, ini);
        return esito.tutti();
    }));
    EXPECT_TRUE(intatto(ini, testa, k8GB));
}

// Qt's state of its dialogs "QtProject.conf" of 8 GB: a file chooser of
// each kind opens and closes with Qt's defaults, saying the file is too
// long, and leaves it as it is.
TEST_F(FileTroppoLunghiTest, AFileChooserOnAHugeChooserState)
{
    const QString stato = platform::programFile(QStringLiteral("QtProject.conf"));
    const QByteArray testa = "[FileDialog]\nviewMode=List\n";
    ASSERT_NO_FATAL_FAILURE(gonfia(stato, testa, k8GB));
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
        Esiti esito;
        app::avvisaFileNonUtilizzabili();
        std::size_t n = 0;
        for (const platform::ChooserKind kind :
             {platform::ChooserKind::Open, platform::ChooserKind::Save, platform::ChooserKind::Folder}) {
            hooks.answer(platform::Answer::Ok);
            delete platform::newFileChooser(nullptr, kind, QStringLiteral("Scegli"), folder.path(), QString());
            boxTroppoLungo(esito, ++n, stato);
        }
        return esito.tutti();
    }));
    EXPECT_TRUE(intatto(stato, testa, k8GB));
}

// The password store of 8 GB at the start: the log-in names it and the
// program ends, never reading it.
TEST_F(FileTroppoLunghiTest, TheLogInOnAHugeStore)
{
    const QString store = app::passwordStorePath();
    const QByteArray testa = testenv::contentOf(store);
    ASSERT_NO_FATAL_FAILURE(gonfia(store, testa, k8GB));
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
        Esiti esito;
        hooks.expectEnd();
        hooks.answer(platform::Answer::Ok);
        auto *login = new frmPassword;
        esito(!login->loaded(), "the log-in not loaded");
        esito(hooks.ended, "the program ended");
        if (esito(hooks.messages.size() == 1, "one box")) {
            esito(hooks.messages[0].icon == platform::Icon::Critical, "a critical box");
            esito.testo(hooks.lastTitle(), QStringLiteral("File non utilizzabile"), "the title");
            esito.testo(hooks.lastText(), troppoLungo(store) + QStringLiteral("\r\n\r\nIl programma verrà ora terminato."),
                        "the text");
        }
        return esito.tutti();
    }));
    EXPECT_TRUE(intatto(store, testa, k8GB));
}

// The store grown to 8 GB while the password change is open: "Accetta"
// does not read it, says why the password was not changed, and leaves it.
TEST_F(FileTroppoLunghiTest, ThePasswordChangeOnAStoreGrownHuge)
{
    const QString store = app::passwordStorePath();
    const QByteArray testa = testenv::contentOf(store);
    auto *c = new frmCambiaPW;
    c->show();
    ASSERT_TRUE(c->loaded());
    ASSERT_NO_FATAL_FAILURE(gonfia(store, testa, k8GB));
    EXPECT_TRUE(testenv::conMemoriaLimitata([&] {
        Esiti esito;
        c->txtOldPW->setText(QStringLiteral("pralinoverdeba"));
        c->txtNewPW->setText(QStringLiteral("nuovapass1"));
        c->txtConfirmNew->setText(QStringLiteral("nuovapass1"));
        hooks.answer(platform::Answer::Ok);
        esito(testenv::clicca(c, "cmdOK"), "Accetta clicked");
        if (esito(hooks.messages.size() == 1, "one box")) {
            esito.testo(hooks.lastTitle(), QStringLiteral("Modifica password non riuscita"), "the title");
            esito.testo(hooks.lastText(),
                        QStringLiteral("Non è stato possibile salvare la nuova password nel file \"%1\": il file è "
                                       "troppo grande.\r\n\r\nSostituire il file con una copia di sicurezza, oppure "
                                       "spostarlo o rinominarlo, poi riprovare. La password precedente resta in "
                                       "vigore.")
                            .arg(store),
                        "the text");
        }
        esito(c->isVisible(), "the change stays open");
        return esito.tutti();
    }));
    EXPECT_TRUE(intatto(store, testa, k8GB));
    // Back to a store of the program's: the change closes, and its log-in with it.
    testenv::put(store, testa);
}

// A store edited by hand, holding the longest password: the log-in takes it,
// and the password change writes the new password in place, keeping the
// rest of the file as the user wrote it.
TEST_F(FileTroppoLunghiTest, AStoreEditedByHandWithTheLongestPasswordLogsInAndChanges)
{
    const QString password = passwordPiuLunga();
    const QString scrambled = app::CodificaPassword(password, password);
    testenv::put(app::passwordStorePath(), storeAMano(scrambled));
    ASSERT_EQ(app::readPasswordStore(), scrambled);

    auto *login = new frmPassword;
    ASSERT_TRUE(login->loaded());
    login->show();
    login->txtPW->setText(password.toLower());
    EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(testenv::visibleWindow<frmVardelio>(), nullptr);
    chiudiTutto();

    auto *c = new frmCambiaPW;
    ASSERT_TRUE(c->loaded());
    c->show();
    c->txtOldPW->setText(password);
    c->txtNewPW->setText(QStringLiteral("nuovapass1"));
    c->txtConfirmNew->setText(QStringLiteral("nuovapass1"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(c, "cmdOK"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Password aggiornata con successo."));
    // The new password, scrambled, needs no quotes: its line is as the
    // program writes it, in place of the old one.
    const QString nuova = app::CodificaPassword(QStringLiteral("NUOVAPASS1"), QStringLiteral("NUOVAPASS1"));
    ASSERT_FALSE(nuova.startsWith(QLatin1Char(' ')) || nuova.endsWith(QLatin1Char(' ')) ||
                 nuova.startsWith(QLatin1Char('"')) || nuova.endsWith(QLatin1Char('"')) ||
                 nuova.startsWith(QLatin1Char('\'')) || nuova.endsWith(QLatin1Char('\'')));
    EXPECT_EQ(app::readPasswordStore(), nuova);
    QByteArray atteso = storeAMano(scrambled);
    atteso.replace("  settings  =  \"" + scrambled.toLatin1() + "\"  ", "Settings=" + nuova.toLatin1());
    EXPECT_EQ(testenv::contentOf(app::passwordStorePath()), atteso);
    chiudiTutto();
    auto *dopo = new frmPassword;
    ASSERT_TRUE(dopo->loaded());
    dopo->show();
    dopo->txtPW->setText(QStringLiteral("nuovapass1"));
    EXPECT_TRUE(testenv::clicca(dopo, "cmdAccedi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(testenv::visibleWindow<frmVardelio>(), nullptr);
}

} // namespace
