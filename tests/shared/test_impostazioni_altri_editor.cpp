// Settings files as other editors save them. With a UTF-8 byte-order mark,
// whichever section comes first: the invoice editor's "Nuovo" proposes the
// stored start number, the editor shows the seller's data and its close
// writes the file as it was; the log-in reads a store saved so. In Unicode
// (UTF-16 with its mark, either byte order) or with lines ended by a CR
// alone: every window that writes the settings file (the editor's close,
// the notes, the numbering, the slide show's settings) and the set-up leave
// it byte for byte, and the user is told once, naming it and why.
#include "app/AvvisoDiari.h"
#include "app/core/PasswordStore.h"
#include "app/frmPassword.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "articles/frmImposta.h"
#include "invoices/frmFattura.h"
#include "invoices/frmNote.h"
#include "platform/core/Ansi.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"
#include "support/LimiteBlocco.h"
#include "support/Windows.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray kMarcaUtf8 = "\xEF\xBB\xBF";

// The seller's data and the withholding rate as the editor's close writes
// them, the numbering after them.
const QString kDitta = QStringLiteral("[Dati Ditta Emittente]\r\nDenominazione=Società Rossi\r\n"
                                      "Indirizzo=Via Roma 1\r\nCAP=20100\r\nComune=Milano\r\nProvincia=MI\r\n"
                                      "Telefono=02 123456\r\nCampo Libero 1=RSSMRA80A01F205X\r\n"
                                      "Partita IVA=01234567890\r\nCampo Libero 2=Consulenze\r\n"
                                      "[Ritenuta di Acconto]\r\nPercentuale=20\r\n");
const QString kNumerazione = QStringLiteral("[Numerazione Automatica]\r\nNumero Prima Fattura Differita=57\r\n");
const QString kAltre = QStringLiteral("[Annotazioni in fattura]\r\nNote 1=Pagamento a vista\r\n"
                                      "[Impostazioni Slide-Show]\r\nIntervallo in secondi=7\r\nColore sfondo=0\r\n");

class ImpostazioniAltriEditorTest : public testenv::AppTest {
protected:
    testenv::CommaLocale italiano;
    QString archivio;

    void SetUp() override { archivio = folder.file(QStringLiteral("2014.iva")); }
    void TearDown() override
    {
        testenv::closeAllWindows();
        testenv::deleteWindows<frmVardelio>();
        storage::setNotAFileHandler({});
        platform::setUnreadableHandler({});
    }

    // The invoice editor on an empty year, shown and active.
    QPointer<frmFattura> apriEditor()
    {
        QPointer<frmFattura> e = new frmFattura;
        e->apriArchivio(archivio);
        testenv::showActive(*e);
        return e;
    }
    static void chiudiEditor(QPointer<frmFattura> &e)
    {
        e->close();
        delete e.data();
        testenv::deleteWindows<frmVardelio>();
    }
};

TEST_F(ImpostazioniAltriEditorTest, NuovoProposesTheStartNumberOfAFileWithAUtf8Mark)
{
    const QString ini = platform::settingsPath();
    testenv::put(ini, kMarcaUtf8 + (kNumerazione + kDitta).toUtf8());
    QPointer<frmFattura> e = apriEditor();
    EXPECT_TRUE(testenv::clicca(e, QStringLiteral("cmdNuovo")));
    EXPECT_EQ(e->txtNumFatt->text(), QStringLiteral("57"));
    chiudiEditor(e);
    EXPECT_EQ(testenv::contentOf(ini), kMarcaUtf8 + (kNumerazione + kDitta).toUtf8());
    EXPECT_TRUE(hooks.messages.empty());
}

// The seller's section first: shown, and the close, writing what it shows,
// leaves every byte as it was (no second section). The same file without
// the mark, in the code page, as before.
TEST_F(ImpostazioniAltriEditorTest, TheEditorShowsTheSellerOfAFileWithAUtf8MarkAndItsCloseKeepsTheFile)
{
    const QString ini = platform::settingsPath();
    const QByteArray conMarca = kMarcaUtf8 + (kDitta + kNumerazione + kAltre).toUtf8();
    const QByteArray senza = platform::toAnsi(kDitta + kNumerazione + kAltre);
    for (const QByteArray &file : {conMarca, senza}) {
        SCOPED_TRACE(file.startsWith(kMarcaUtf8) ? "with the mark" : "the code page, no mark");
        testenv::put(ini, file);
        QPointer<frmFattura> e = apriEditor();
        EXPECT_EQ(e->txtNomeDitta->text(), QStringLiteral("Società Rossi"));
        EXPECT_EQ(e->txtCittaDitta->text(), QStringLiteral("Milano"));
        EXPECT_EQ(e->txtProvDitta->currentText(), QStringLiteral("MI"));
        EXPECT_EQ(e->txtImpresaDitta->currentText(), QStringLiteral("Consulenze"));
        EXPECT_EQ(e->txtPercRA->currentText(), QStringLiteral("20"));
        chiudiEditor(e);
        EXPECT_EQ(testenv::contentOf(ini), file);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// A password store saved with the mark: the log-in reads it, and the
// first-access password opens the main menu.
TEST_F(ImpostazioniAltriEditorTest, TheLogInReadsAStoreWithAUtf8Mark)
{
    ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    const QString store = app::passwordStorePath();
    testenv::put(store, kMarcaUtf8 + testenv::contentOf(store));
    auto *login = new frmPassword;
    ASSERT_TRUE(login->loaded());
    login->show();
    login->txtPW->setText(QStringLiteral("pralinoverdeba"));
    EXPECT_TRUE(testenv::clicca(login, "cmdAccedi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(testenv::visibleWindow<frmVardelio>(), nullptr);
    EXPECT_TRUE(hooks.messages.empty());
}

// A file the program cannot read as lines, as other programs save one.
struct FileIlleggibile {
    const char *nome;
    std::function<QByteArray(const QString &)> bytes;
    const char *perche;
};

QByteArray inUnicode(const QString &testo, QStringEncoder::Encoding codifica)
{
    QStringEncoder encoder(codifica, QStringEncoder::Flag::WriteBom);
    return encoder(testo);
}

const FileIlleggibile kIlleggibili[] = {
    {"UTF-16 LE, as Notepad saves \"Unicode\"",
     [](const QString &t) { return inUnicode(t, QStringEncoder::Utf16LE); },
     "è salvato con la codifica Unicode (UTF-16)"},
    {"UTF-16 BE", [](const QString &t) { return inUnicode(t, QStringEncoder::Utf16BE); },
     "è salvato con la codifica Unicode (UTF-16)"},
    {"lines ended by a CR alone",
     [](const QString &t) { return platform::toAnsi(t).replace("\r\n", "\r"); },
     "ha le righe terminate dal solo ritorno a capo (CR), come i file dei vecchi Macintosh"},
};

// The settings file in each form: the editor (its "Nuovo" and its close
// after typing a seller), the notes typed and closed, the numbering set, the
// slide show's settings confirmed, and the editor again, one after the
// other as a working day brings them. Nothing is written into it, nor added
// beside it, and one box names it and says why.
TEST_F(ImpostazioniAltriEditorTest, ASettingsFileTheProgramCannotReadIsNeverWrittenAndToldOnce)
{
    for (const FileIlleggibile &f : kIlleggibili) {
        SCOPED_TRACE(f.nome);
        testenv::ProgramFolder cartella;
        const QString ini = platform::settingsPath();
        const QByteArray bytes = f.bytes(kDitta + kNumerazione + kAltre);
        testenv::put(ini, bytes);
        app::avvisaFileNonUtilizzabili();
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);

        QPointer<frmFattura> e = apriEditor();
        EXPECT_EQ(e->txtNomeDitta->text(), QString());
        EXPECT_TRUE(testenv::clicca(e, QStringLiteral("cmdNuovo")));
        EXPECT_EQ(e->txtNumFatt->text(), QStringLiteral("1"));
        e->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
        chiudiEditor(e);
        {
            frmNote n(nullptr);
            ASSERT_NO_FATAL_FAILURE(testenv::showActive(n));
            n.txtNote02->setFocus();
            QTest::keyClicks(n.txtNote02, QStringLiteral("Bonifico a 30 giorni"));
            EXPECT_TRUE(testenv::clicca(&n, "cmdChiudi"));
            EXPECT_TRUE(n.isHidden());
        }
        {
            frmSetNumFatt w;
            ASSERT_NO_FATAL_FAILURE(testenv::showActive(w));
            w.txtCopie->setText(QStringLiteral("25"));
            EXPECT_TRUE(testenv::clicca(&w, "cmdOK"));
            // Nothing kept: the window stays with the number typed.
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.txtCopie->text(), QStringLiteral("25"));
        }
        {
            articles::frmImposta d;
            ASSERT_NO_FATAL_FAILURE(testenv::showActive(d));
            d.txtInterval->setText(QStringLiteral("9"));
            EXPECT_TRUE(testenv::clicca(&d, "cmdOK"));
        }
        e = apriEditor();
        chiudiEditor(e);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }, testenv::kLimiteBlocco));
        QCoreApplication::processEvents();

        EXPECT_EQ(testenv::contentOf(ini), bytes);
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Soluzione.ini"});
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("File non utilizzabile"));
        EXPECT_EQ(hooks.messages[0].text.toStdString(),
                  QStringLiteral("Il file \"%1\" %2, che il programma non sa leggere: il programma non lo legge e "
                                 "non lo modifica.\r\n\r\nAprirlo con un editor di testo e salvarlo di nuovo %3, "
                                 "poi riprovare.")
                      .arg(QDir::toNativeSeparators(ini), QString::fromUtf8(f.perche),
                           f.perche[0] == 'h' ? QStringLiteral("con i fine riga di Windows (CR LF)")
                                              : QStringLiteral("con la codifica ANSI"))
                      .toStdString());
    }
}

// The password store in each form: the log-in names it and the program
// ends; the set-up leaves it byte for byte (and says it did not write it).
TEST_F(ImpostazioniAltriEditorTest, APasswordStoreTheProgramCannotReadIsNeverWritten)
{
    QTemporaryDir casa;
    for (const FileIlleggibile &f : kIlleggibili) {
        SCOPED_TRACE(f.nome);
        testenv::ProgramFolder cartella;
        const QString store = app::passwordStorePath();
        const QByteArray bytes = f.bytes(QStringLiteral("[Uninstall]\r\nSettings=I{e.6W{v#ZWA@]\r\n"));
        testenv::put(store, bytes);

        hooks.messages.clear();
        hooks.expectEnd();
        hooks.answer(platform::Answer::Ok);
        auto *login = new frmPassword;
        EXPECT_FALSE(login->loaded());
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("File non utilizzabile"));
        EXPECT_TRUE(hooks.lastText().startsWith(
            QStringLiteral("Il file \"%1\" %2").arg(QDir::toNativeSeparators(store), QString::fromUtf8(f.perche))))
            << qPrintable(hooks.lastText());
        EXPECT_TRUE(hooks.lastText().endsWith(QStringLiteral("\r\n\r\nIl programma verrà ora terminato.")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const testenv::EsitoSetup e = testenv::eseguiSetup(cartella.path(), casa.path());
        EXPECT_NE(e.status, 0);
        EXPECT_EQ(testenv::contentOf(store), bytes);
    }
}

} // namespace
