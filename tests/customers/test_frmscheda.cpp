/*
 * Drives the customer card window the way a user does: saving, browsing, deleting, typing into the
 * boxes and using the buttons beside them. Each test clicks a control, then checks the window, the
 * messages caught by hooks and the cards read back from the archive. Answers and expected windows
 * are queued before the click that needs them. The position label ties the tests together: empty
 * means a new card that a save appends, a number means a save overwrites that card. The plain
 * functions that complete web addresses and build phone links are checked directly, and the last
 * tests enter the card from an invoice and from the main menu.
 */
#include "ClientiFixture.h"
#include "app/frmEmail.h"
#include "app/frmCF.h"
#include "app/frmVardelio.h"
#include "customers/core/SchedaCliente.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/Telephony.h"
#include "support/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace customers;
using namespace clienti_test;
namespace c = customers::campo;

// Opens a real, visible card window on an archive of its own for each test.
class SchedaTest : public testenv::AppTest {
protected:
    // Turns null if the window is destroyed during a test, so the delete in TearDown then does
    // nothing instead of freeing it twice.
    QPointer<frmScheda> w;
    void SetUp() override
    {
        w = new frmScheda;
        w->show();
        w->activateWindow();
        // Several tests depend on keyboard focus, which a window that is not active does not have.
        // A failure here skips the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override { delete w.data(); }
    // Sets the three boxes that decide whether a save is accepted; the others keep their text.
    void riempi(const QString &cog, const QString &nom, const QString &azi = QString())
    {
        w->txtCog->setText(cog);
        w->txtNom->setText(nom);
        w->txtAzi->setText(azi);
    }
    // Reads the surnames from the file, not from the window, so it shows what was really saved.
    // Cards are numbered from 1.
    QStringList cognomi()
    {
        QStringList out;
        for (qint64 n = 1; n <= contaSchede(); ++n) {
            ValoriCliente v;
            leggiScheda(n, &v);
            out.append(v.at(c::Cognome - 1));
        }
        return out;
    }
};

TEST_F(SchedaTest, SaveMessages)
{
    struct Case {
        const char *cog, *nom, *azi;
        const char *title, *text;
    };
    // A card needs either a company or both surname and first name, and spaces count as nothing.
    // With a company given the first name may be missing, which leaves two spaces before "Verdi".
    // The two refused saves use up no number, so the first accepted card is n. 1.
    const Case cases[] = {
        {"", " ", "", "Salvataggio non applicabile",
         "E' necessario specificare il cognome del cliente intestatario della scheda."},
        {"Rossi", "", "  ", "Salvataggio non applicabile",
         "E' necessario specificare il nome del cliente intestatario della scheda."},
        {"Rossi", "Mario", "", "Salvataggio terminato",
         "La scheda n. 1 relativa al cliente Mario Rossi è stata inserita in archivio."},
        {"", "", "Acme", "Salvataggio terminato",
         "La scheda n. 2 relativa all'azienda Acme è stata inserita in archivio."},
        {"Verdi", "", "Beta", "Salvataggio terminato",
         "La scheda n. 3 relativa al cliente  Verdi è stata inserita in archivio."},
    };
    for (const Case &k : cases) {
        // Starts a new card each time; without it the save after an accepted one would overwrite
        // that card.
        EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
        riempi(QString::fromUtf8(k.cog), QString::fromUtf8(k.nom), QString::fromUtf8(k.azi));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
        EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(k.title));
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.text));
    }
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
    // No new card this time: the window still stands on card 3, so the save replaces it and the
    // message speaks of changes.
    w->txtCog->setText(QStringLiteral("Verdini"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Le modifiche apportate alla scheda n. 3 relativa al "
                                               "cliente  Verdini sono state inserite in archivio."));
    // Still three cards, with an empty surname for the one that has just a company.
    EXPECT_EQ(cognomi(), (QStringList{QStringLiteral("Rossi"), QString(), QStringLiteral("Verdini")}));
}

TEST_F(SchedaTest, RefusedOverwriteKeepsTheTextAndTheNextSaveAppends)
{
    aggiungi(scheda({{c::Cognome, "Rossi"}, {c::Nome, "Mario"}}));
    aggiungi(scheda({{c::Cognome, "Bianchi"}, {c::Nome, "Anna"}}));
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    // The file was shortened elsewhere: card 2 is gone.
    ASSERT_TRUE(QFile::resize(percorsoArchivio(), kLayoutCliente.length));
    w->txtCog->setText(QStringLiteral("Neri"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare le modifiche."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    // The typed text stays, but the position is cleared: the window now holds a new card, and
    // trying again appends instead of aiming at the missing number.
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("Neri"));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    // One card was left, so the appended one becomes number 2.
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(cognomi(), (QStringList{QStringLiteral("Rossi"), QStringLiteral("Neri")}));
}

TEST_F(SchedaTest, FailedSaveSaysSoAndKeepsTheCardNew)
{
    QFile::remove(percorsoArchivio());
    // A folder in the archive's place cannot be opened for writing. The file has to be removed
    // first, since the two would share the name.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.edb")));
    riempi(QStringLiteral("Rossi"), QStringLiteral("Mario"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Il sistema non permette di salvare i dati.\r\n\r\n"
                                               "Accertarsi che il file di archivio non abbia "
                                               "attributi di protezione."));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::None);
    // No position means the card still counts as new, so a later save would append it.
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("Rossi"));
}

// A folder at the name of the file's journal stops every save of the file:
// the failure names it, and once it is gone the card is saved.
TEST_F(SchedaTest, AFolderAtTheJournalsNameIsNamedWhenTheSaveFails)
{
    const QString journal = folder.file(QStringLiteral(".Clienti.edb.bolmeris-journal"));
    ASSERT_TRUE(QDir().mkdir(journal));
    riempi(QStringLiteral("Rossi"), QStringLiteral("Mario"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il sistema non permette di salvare i dati.\r\n\r\nAccanto al file di archivio "
                             "c'è una cartella di nome \".Clienti.edb.bolmeris-journal\", il nome del file che il "
                             "programma scrive a ogni salvataggio per proteggere i dati. Rimuovere o rinominare "
                             "la cartella, poi salvare di nuovo."));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());

    ASSERT_TRUE(QDir(journal).removeRecursively());
    // The boxes are not filled again: the second save works from the text the failed one left in
    // the window.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(cognomi(), QStringList{QStringLiteral("Rossi")});
}

TEST_F(SchedaTest, BrowsingClampsAndAnEmptyFileSaysSo)
{
    // One answer for two clicks: going forward in an empty archive shows the message, going back
    // does nothing, and the message count stays at 1.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("L'archivio non contiene alcuna scheda."));
    EXPECT_TRUE(testenv::clicca(w, "cmdIndietro"));
    EXPECT_EQ(hooks.messages.size(), 1u);
    // The cards are added behind the window's back, so the browsing has to look at the file anew
    // to find them.
    for (const char *s : {"A", "B", "C"})
        aggiungi(scheda({{c::Cognome, s}}));
    // With no card shown, going forward lands on the first one.
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    // Forward from the last card stays on it, and likewise back from the first, with no message in
    // either case.
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("C"));
    EXPECT_TRUE(testenv::clicca(w, "cmdPrimo"));
    EXPECT_TRUE(testenv::clicca(w, "cmdIndietro"));
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("A"));
    EXPECT_EQ(hooks.messages.size(), 1u);
}

TEST_F(SchedaTest, DeleteShowsTheCardBeforeAndSaysSo)
{
    // With no card on screen there is nothing to delete, so a notice comes instead of the
    // question.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Operazione non applicabile"));
    for (const char *s : {"A", "B", "C"})
        aggiungi(scheda({{c::Cognome, s}}));
    EXPECT_TRUE(testenv::clicca(w, "cmdPrimo"));
    // After No there is no second message, so one answer is enough.
    hooks.answer(platform::Answer::No);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Si vuole proprio cancellare la scheda n. 1?"));
    EXPECT_EQ(contaSchede(), 3);
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Cancellazione terminata"));
    // Card 1 has none before it, so the window stays at position 1, where B has moved up.
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("B"));
    // C is now card 2 of 2; once it is deleted, the window falls back to B, the card before.
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(w->txtCog->text(), QStringLiteral("B"));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    // With the last card gone the window is empty and the archive has no bytes left.
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->txtCog->text().isEmpty());
    EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 0);
}

TEST_F(SchedaTest, FailedDeleteKeepsTheCard)
{
    for (const char *s : {"A", "B"})
        aggiungi(scheda({{c::Cognome, s}}));
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    // A deletion writes a file of this name beside the archive; a folder already there makes that
    // step fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.tmp")));
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile eliminare la scheda.\r\n\r\nAccanto al file di "
                                               "archivio c'è una cartella di nome \"Clienti.tmp\", il nome del "
                                               "file che il programma scrive a ogni cancellazione. Rimuovere o "
                                               "rinominare la cartella, poi ripetere la cancellazione."));
    // Position and count are unchanged: the archive is left as it was when the deletion cannot be
    // completed.
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(contaSchede(), 2);
}

TEST_F(SchedaTest, FieldEntry)
{
    // Enter from the first box walks the chain down to the notes.
    w->txtQual->setFocus();
    QStringList visited;
    // The name is noted before the key is pressed, so the list starts with the first box. The 22nd
    // entry, reached from the notes, is not compared by position; it just takes part in the check
    // that txtCarica is skipped.
    for (int i = 0; i < 22; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited.mid(0, 21),
              (QStringList{"txtQual", "txtCog", "txtNom", "txtAzi", "txtInd", "txtNum", "txtCit",
                           "txtPrv", "txtCap", "txtData", "txtLuogo", "txtCas", "txtUff", "txtFax",
                           "txtCel", "txtEma", "txtWeb", "txtIva", "txtCodFisc", "txtCarta",
                           "txtNot"}));
    EXPECT_FALSE(visited.contains(QStringLiteral("txtCarica")));

    w->txtIva->setFocus();
    // Queued ahead because the letter brings up a message in the middle of the typing.
    hooks.answer(platform::Answer::Ok);
    QTest::keyClicks(w->txtIva, QStringLiteral("12a"));
    EXPECT_EQ(w->txtIva->text(), QStringLiteral("12"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Inserire il numero di partita IVA digitando solo caratteri numerici."));
    // The digit filter must let editing keys through, and no answer is queued for a message here.
    QTest::keyClick(w->txtIva, Qt::Key_Backspace);
    EXPECT_EQ(w->txtIva->text(), QStringLiteral("1"));
    w->txtCodFisc->setFocus();
    QTest::keyClicks(w->txtCodFisc, QStringLiteral("rs1"));
    // Built by hand so that the event carries the accented letter as its text. The plain letters
    // typed before it are turned into capitals, while "à" stays as it is.
    QKeyEvent agrave(QEvent::KeyPress, Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("à"));
    QApplication::sendEvent(w->txtCodFisc, &agrave);
    EXPECT_EQ(w->txtCodFisc->text(), QStringLiteral("RS1à"));
    EXPECT_TRUE(w->cmdCheckFisc->isEnabled());

    // Buttons follow their boxes.
    w->txtCas->setText(QStringLiteral(" "));
    EXPECT_FALSE(w->cmdCasa->isEnabled());
    w->txtCas->setText(QStringLiteral(" 1"));
    EXPECT_TRUE(w->cmdCasa->isEnabled());

    // The web address is completed on leaving its box.
    w->txtWeb->setFocus();
    w->txtWeb->setText(QStringLiteral("  esempio.it  "));
    w->txtQual->setFocus();
    EXPECT_EQ(w->txtWeb->text(), QStringLiteral("http://esempio.it"));

    // The notes count a line break as two characters.
    w->txtNot->setPlainText(QString(598, QLatin1Char('a')) + QStringLiteral("\nbb"));
    EXPECT_EQ(w->testo(c::Annotazioni), QString(598, QLatin1Char('a')) + QStringLiteral("\r\n"));
}

TEST(SchedaCliente, WebCompletionAndLinks)
{
    struct Case {
        const char *typed, *completed, *opened;
    };
    const Case cases[] = {
        {"  esempio.it ", "http://esempio.it", "http://esempio.it"},
        {"www.esempio.it", "www.esempio.it", "http://www.esempio.it"},
        {"HTTPS://Esempio.it/a", "HTTPS://Esempio.it/a", "https://esempio.it/a"},
        {"ftp://ftp.esempio.it", "ftp://ftp.esempio.it", "ftp://ftp.esempio.it"},
        {"   ", "", ""},
        {"javascript:alert(1)", "http://javascript:alert(1)", ""},
        {"http://", "http://", ""},
    };
    // The completed text is what goes into the second function, as it would from the box. An
    // address that is refused comes out as an empty string.
    for (const Case &k : cases) {
        const QString done = completaIndirizzoWeb(QString::fromUtf8(k.typed));
        EXPECT_EQ(done, QString::fromUtf8(k.completed)) << k.typed;
        EXPECT_EQ(indirizzoDaAprire(done).toString(), QString::fromUtf8(k.opened)) << k.typed;
    }
    // Nothing but a web address is ever handed over.
    for (const char *t : {"file:///etc/passwd", "/usr/bin/xterm", "mailto:a@b.it"}) {
        const QUrl u = indirizzoDaAprire(completaIndirizzoWeb(QString::fromUtf8(t)));
        EXPECT_TRUE(!u.isValid() || u.scheme() == QLatin1String("http")) << t;
        EXPECT_FALSE(u.isLocalFile()) << t;
    }
    // An address is never cut: too long to complete, it stays as typed.
    const QString long95 = QString(95, QLatin1Char('a'));
    EXPECT_EQ(completaIndirizzoWeb(long95), long95);

    // Spaces and slashes are percent-encoded, the leading plus is kept.
    EXPECT_EQ(platform::telLink(QStringLiteral("+39 02/123-45")).toString(QUrl::FullyEncoded),
              QStringLiteral("tel:+39%2002%2F123-45"));
    // Left as they are, "#" would start a fragment and cut the number short, so the reserved
    // characters are encoded as part of it.
    EXPECT_EQ(platform::telLink(QStringLiteral("02&x=1#y")).toString(QUrl::FullyEncoded),
              QStringLiteral("tel:02%26x%3D1%23y"));
}

TEST_F(SchedaTest, DialMailAndWeb)
{
    // An empty number leaves the button disabled; its handler refuses one on its own too.
    EXPECT_FALSE(w->cmdCello->isEnabled());
    hooks.answer(platform::Answer::Ok);
    w->cmdCello_Click();
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Non è stato specificato il numero di cellulare."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Dati incompleti"));
    // The outer spaces are trimmed and the inner one is encoded as %20.
    w->txtCel->setText(QStringLiteral("  333 12  "));
    hooks.expectHandOver(QStringLiteral("tel:333%2012"));
    EXPECT_TRUE(testenv::clicca(w, "cmdCello"));
    ASSERT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.urls.back().toString(QUrl::FullyEncoded), QStringLiteral("tel:333%2012"));
    // The second argument makes the hand-over fail, which has to bring up the message about the
    // connection.
    hooks.expectHandOver(QStringLiteral("tel:333%2012"), false);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdCello"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile stabilire una connessione telefonica."));

    w->txtEma->setText(QStringLiteral(" a@b.it "));
    QString preset;
    // Runs while the mail window is open, the one moment at which the address it was given can be
    // read. Returning 0 closes it as refused.
    hooks.onModal = [&](QDialog *d) {
        if (auto *e = qobject_cast<frmEmail *>(d))
            preset = e->txtIndirizzo->text();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmEmail"));
    EXPECT_TRUE(testenv::clicca(w, "cmdEmail"));
    EXPECT_EQ(preset, QStringLiteral("a@b.it"));

    w->txtCodFisc->setText(QStringLiteral("RSSMRA"));
    // Replaces the earlier handler, and the same variable now takes the tax code.
    hooks.onModal = [&](QDialog *d) {
        if (auto *e = qobject_cast<frmCF *>(d))
            preset = e->txtCarta->text();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmCF"));
    EXPECT_TRUE(testenv::clicca(w, "cmdCheckFisc"));
    EXPECT_EQ(preset, QStringLiteral("RSSMRA"));

    w->txtWeb->setText(QStringLiteral("esempio.it"));
    hooks.expectHandOver(QStringLiteral("http://esempio.it"));
    EXPECT_TRUE(testenv::clicca(w, "cmdWeb"));
    // The address was put in without its scheme; after the click the box and the hand-over both
    // hold the completed form.
    EXPECT_EQ(w->txtWeb->text(), QStringLiteral("http://esempio.it"));
    EXPECT_EQ(hooks.urls.back(), QUrl(QStringLiteral("http://esempio.it")));
}

TEST_F(SchedaTest, EveryButtonDoesItsOwnJob)
{
    struct Case {
        const char *button;
        QLineEdit *box; // filled with `text` first, or none
        const char *text;
        bool enabled;        // an empty box leaves its button disabled
        const char *url;     // the hand-over, or none
        const char *window;  // the class of the window that opens, or none
    };
    // The rows share one window and run in order, so for the phone, fax and card boxes the empty
    // row comes first and proves the button disabled before the filled row enables it.
    const Case cases[] = {
        {"cmdCasa", w->txtCas, "", false, nullptr, nullptr},
        {"cmdCasa", w->txtCas, "06 1", true, "tel:06%201", nullptr},
        {"cmdUff", w->txtUff, "", false, nullptr, nullptr},
        {"cmdUff", w->txtUff, "02", true, "tel:02", nullptr},
        {"cmdFax", w->txtFax, "", false, nullptr, nullptr},
        {"cmdFax", w->txtFax, "0123", true, "tel:0123", nullptr},
        {"cmdCheckIva", w->txtIva, "12345678903", true, nullptr, "frmCalcIva"},
        {"cmdCarta", w->txtCarta, "", false, nullptr, nullptr},
        {"cmdCarta", w->txtCarta, "4111111111111111", true, nullptr, "frmCarta"},
        {"cmdGuida", nullptr, "", true, nullptr, "frmHelpForm"},
        {"cmdStampa", nullptr, "", true, nullptr, "customers::frmStampa"},
        {"cmdTrova", nullptr, "", true, nullptr, "shared::FinestraRicerca"},
        {"cmdBackup", nullptr, "", true, nullptr, "shared::PaginaInizialeBackup"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.button);
        if (k.box)
            k.box->setText(QString::fromUtf8(k.text));
        // Found by name, so a renamed button stops the test here instead of being passed over.
        QWidget *button = w->findChild<QWidget *>(QString::fromLatin1(k.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), k.enabled);
        if (!k.enabled)
            continue;
        // Emptied for each row, so the checks below see just what this button did.
        hooks.messages.clear();
        hooks.urls.clear();
        QStringList opened;
        // Records the class of the window that opens, namespace included, and turns it down at
        // once so that nothing is carried out in it.
        hooks.onModal = [&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        };
        if (k.url)
            hooks.expectHandOver(QString::fromLatin1(k.url));
        if (k.window)
            hooks.expectModal(QString::fromLatin1(k.window));
        EXPECT_TRUE(testenv::clicca(w, k.button));
        // A button that works shows no message of its own.
        EXPECT_TRUE(hooks.messages.empty());
        EXPECT_EQ(hooks.urls.empty() ? QString() : hooks.urls.back().toString(QUrl::FullyEncoded),
                  k.url ? QString::fromLatin1(k.url) : QString());
        // An empty list is expected for a button that opens no window, so one that opens the wrong
        // window or an extra one is caught as well.
        EXPECT_EQ(opened, k.window ? QStringList{QString::fromLatin1(k.window)} : QStringList());
    }
}

TEST_F(SchedaTest, CustomerOfTheInvoiceBecomesANewCard)
{
    frmFattura f;
    f.txtCognomeCliente->setText(QString(30, QLatin1Char('C')));
    f.txtNomeCliente->setText(QStringLiteral("Mario"));
    f.txtDittaCliente->setText(QStringLiteral("Acme"));
    f.txtCivicoCliente->setText(QStringLiteral("12"));
    f.txtProvCliente->setEditText(QStringLiteral("MI"));
    // Fifteen digits against the eleven the card keeps: the expected value is cut to 12345678901.
    f.txtIvaCliente->setText(QStringLiteral("123456789012345"));
    // The invoice's code must not end up in the card's own customer code, which is checked to be
    // empty below.
    f.txtCodiceCliente->setText(QStringLiteral("RSSMRA80A01F205X"));
    f.txtPaga->setEditText(QStringLiteral("Bonifico"));
    f.txtBanca->setText(QStringLiteral("Banca Uno"));
    ValoriCliente shown;
    QString memory, position;
    // The card is open just for the length of this call, so its values are copied out first and
    // the save is clicked from inside it.
    hooks.onModal = [&](QDialog *d) {
        auto *s = qobject_cast<frmScheda *>(d);
        EXPECT_NE(s, nullptr);
        if (s) {
            shown = s->valori();
            memory = s->lblMemory->text();
            position = s->lblPosizione->text();
            hooks.answer(platform::Answer::Ok);
            EXPECT_TRUE(testenv::clicca(s, "cmdSalva"));
        }
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmScheda"));
    EXPECT_TRUE(testenv::clicca(&f, "cmdSalvaCliente"));
    // "normale" marks a card opened on top of another window; from the main menu it reads
    // "esclusivo".
    EXPECT_EQ(memory, QStringLiteral("normale"));
    // No position, so the save inside the handler appends the customer instead of overwriting a
    // card.
    EXPECT_TRUE(position.isEmpty());
    EXPECT_EQ(shown.at(c::Cognome - 1), QString(30, QLatin1Char('C')));
    EXPECT_EQ(shown.at(c::PartitaIva - 1), QStringLiteral("12345678901"));
    EXPECT_EQ(shown.at(c::Provincia - 1), QStringLiteral("MI"));
    EXPECT_EQ(shown.at(c::ModalitaPagamento - 1), QStringLiteral("Bonifico"));
    EXPECT_EQ(shown.at(c::Banca - 1), QStringLiteral("Banca Uno"));
    EXPECT_TRUE(shown.at(c::CodiceCliente - 1).isEmpty());
    EXPECT_EQ(contaSchede(), 1);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
}

TEST(SchedaMenu, FromTheMainMenuAndBack)
{
    // This test has no fixture, since the window must come from the menu. The hooks and the folder
    // are declared before the windows and so outlast the steps that use them.
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    // Created with new because the window deletes itself when closed.
    frmVardelio *menu = new frmVardelio;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QTest::mouseClick(menu->cmdClienti, Qt::LeftButton);
    // A window that deletes itself on closing waits for an event to do so. Delivering it here
    // finishes the deletion at once; the menu pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmScheda *card = testenv::visibleWindow<frmScheda>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lblMemory->text(), QStringLiteral("esclusivo"));
    EXPECT_EQ(testenv::visibleWindow<frmVardelio>(), nullptr);
    EXPECT_TRUE(testenv::clicca(card, "cmdChiudi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testenv::visibleWindow<frmScheda>(), nullptr);
    // Closing the card brings the menu back, looked up afresh because the first one may be gone.
    frmVardelio *again = testenv::visibleWindow<frmVardelio>();
    ASSERT_NE(again, nullptr);
    again->close();
    // Lets a deletion still waiting take place before the hooks and the folder go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
