/*
 * Drives the article card form frmMag through its buttons, boxes and keys, then compares what the
 * form shows with what the archive file holds. Tests put cards into the file with helpers that go
 * round the form, act on the widgets, and read the records back. Message boxes go through hooks: a
 * test queues the answer before the click that raises the message, then reads the recorded text
 * and title. Field numbers start at 1, while a record's list of values starts at 0, hence the "-
 * 1" at the lookups.
 */
#include "ArticoliFixture.h"
#include "app/frmVardelio.h"
#include "articles/frmMag.h"
#include "support/CommaLocale.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

// Shared setup for the form tests. A test gets its own open, active form and starts with whatever
// the helpers below put in the archive. The form is created before a test fills the file, so the
// browsing tests also show that the form looks at the file at click time and not just when it
// opens.
class MagTest : public testenv::AppTest {
protected:
    // Built before SetUp creates the form and destroyed after TearDown deletes it, so the form
    // lives wholly under the comma locale that amounts such as "2,5" depend on.
    testenv::CommaLocale italian;
    // A QPointer turns null if the form gets destroyed during a test, so the delete in TearDown
    // then acts on a null pointer and does not free the form twice.
    QPointer<frmMag> w;
    void SetUp() override
    {
        // The wait for activation matters because QApplication::focusWidget() reports a widget
        // only while one of the application's windows is active. Without it the focus checks could
        // compare with null or dereference it.
        w = new frmMag;
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override { delete w.data(); }
    // A card that passes the save's checks.
    void compila(const QString &codice = QStringLiteral("A1"))
    {
        // Texts are set by program, so no key handler runs and the amounts stay unpadded. Stock,
        // value and the two split boxes are left as they were; tests that depend on them set or
        // clear them after this call.
        w->txtCodArt->setText(codice);
        w->txtDesc->setText(QStringLiteral("Vite"));
        w->txtCosto->setText(QStringLiteral("2,5"));
        w->txtPrezzo->setText(QStringLiteral("10"));
        w->txtAliquota->setText(QStringLiteral("22"));
    }
    // Appends n cards straight to the archive, without the form. Numbering restarts at 1 on each
    // call, so card 3 of an empty file gets code A3, description D3 and photo /foto/3.jpg. The
    // digit lets a test tell which card it is looking at.
    void riempi(int n)
    {
        for (int i = 1; i <= n; ++i)
            aggiungi(scheda({{c::CodiceArticolo, QStringLiteral("A%1").arg(i)},
                             {c::Descrizione, QStringLiteral("D%1").arg(i)},
                             {c::FileFoto, QStringLiteral("/foto/%1.jpg").arg(i)}}));
    }
    // Reads card n from the file, counting from 1, so the checks see what was really written and
    // not what the boxes show. A failed read marks the test as failed but still returns a value.
    ValoriArticolo stored(qint64 n)
    {
        ValoriArticolo v;
        EXPECT_TRUE(leggiScheda(n, &v));
        return v;
    }
    // Sends real key events, which pass through the form's key filters; setText goes round them.
    // The focus is moved first, so the handler for leaving the previous box runs before the first
    // key arrives.
    void digita(QWidget *box, const QString &keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
};

TEST_F(MagTest, BrowsingAnEmptyOrMissingFile)
{
    // message says whether the button must report the empty archive. Going back is the one button
    // of the four that stays silent.
    struct Case {
        const char *button;
        bool message;
    };
    const Case cases[] = {{"cmdPrimo", true}, {"cmdAvanti", true}, {"cmdUltimo", true}, {"cmdIndietro", false}};
    for (const Case &k : cases) {
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok, k.message ? 1 : 0);
        // The "x" stands for unsaved typing. Without it, the check for an empty code box would
        // pass even if the button did nothing.
        w->txtCodArt->setText(QStringLiteral("x"));
        EXPECT_TRUE(testenv::clicca(w, k.button));
        // The two counts work together: no pending answer means the expected message did appear,
        // and the size of the list shows that no further one came with it.
        EXPECT_EQ(hooks.pending(), 0u);
        EXPECT_EQ(hooks.messages.size(), k.message ? 1u : 0u);
        if (k.message) {
            EXPECT_EQ(hooks.lastText(), QStringLiteral("L'archivio non contiene alcuna scheda."));
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
        }
        EXPECT_TRUE(w->txtCodArt->text().isEmpty());
        EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    }
    // Nothing in this test saves a card, yet the archive must exist afterwards: browsing is
    // expected to leave a file in place.
    EXPECT_TRUE(QFile::exists(percorsoArchivio()));
}

TEST_F(MagTest, BrowsingStopsAtTheEndsAndDropsEdits)
{
    riempi(5);
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti")); // from a new card: card 1
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    // Going back from card 1 stays on card 1 and shows it in full, without a message.
    EXPECT_TRUE(testenv::clicca(w, "cmdIndietro"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->txtCodArt->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->lblFileFoto->text(), QStringLiteral("/foto/1.jpg"));
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    // Going forward from card 5 of 5 keeps the number but reads the card again, so the description
    // returns to D5 and the unsaved edit is lost without a question.
    w->txtDesc->setText(QStringLiteral("modificata"));
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 5"));
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("D5"));
    // A new card has no number, and going back from it leads to card 1, just as going forward does
    // at the start of this test.
    EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
    EXPECT_TRUE(testenv::clicca(w, "cmdIndietro"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(MagTest, SaveRefusals)
{
    // One row holds the five typed boxes, the expected refusal and the box that must receive the
    // focus. The first row leaves all five empty and expects the message about the code, so the
    // code is checked ahead of the rest. The next four rows each lack a single box, and the last
    // has a number that is not among the accepted rates.
    struct Case {
        const char *cod, *desc, *costo, *prezzo, *aliquota;
        const char *text;
        const char *focus;
    };
    const Case cases[] = {
        {"", "", "", "", "", "E' necessario specificare il codice articolo.", "txtCodArt"},
        {"A", "", "1", "1", "22", "E' necessario inserire una descrizione dell'articolo.", "txtDesc"},
        {"A", "D", "", "1", "22", "E' necessario specificare il costo unitario dell'articolo.",
         "txtCosto"},
        {"A", "D", "1", "", "22",
         "E' necessario specificare il prezzo di vendita (IVA inclusa) dell'articolo.", "txtPrezzo"},
        {"A", "D", "1", "1", "", "E' necessario specificare l'aliquota IVA applicata all'articolo.",
         "txtAliquota"},
        {"A", "D", "1", "1", "5",
         "L'aliquota IVA applicata all'articolo non rientra fra quelle previste dalla legge.\r\n\r\n"
         "Si prega di utilizzare uno dei seguenti valori percentuali: 0%, 2%, 4%, 10% o 22%.",
         "txtAliquota"},
    };
    for (const Case &k : cases) {
        hooks.messages.clear();
        w->txtCodArt->setText(QString::fromUtf8(k.cod));
        w->txtDesc->setText(QString::fromUtf8(k.desc));
        w->txtCosto->setText(QString::fromUtf8(k.costo));
        w->txtPrezzo->setText(QString::fromUtf8(k.prezzo));
        w->txtAliquota->setText(QString::fromUtf8(k.aliquota));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
        // Stops the test here if no message came, because the checks below read the last entry of
        // the list.
        ASSERT_EQ(hooks.messages.size(), 1u) << k.text;
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.text));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio non applicabile"));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(k.focus));
        // A refused save must leave the archive without cards. The count stays 0 through all the
        // rows, since none of them is a valid card.
        EXPECT_EQ(contaSchede(), 0);
    }
}

TEST_F(MagTest, SaveAppendsCompletesAndReports)
{
    riempi(7);
    // The blanks around the code must be gone in the message below. The cleared stock and the rate
    // "04" are there to be completed and normalised by the save: they are stored as "0" and "4".
    compila(QStringLiteral("  B9  "));
    w->txtGiace->clear();
    w->txtAliquota->setText(QStringLiteral("04"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    // The number is shown with a leading blank, as in the position label, which gives two blanks
    // after "n." for card 8.
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La scheda n.  8 relativa all'articolo B9 è stata "
                                               "inserita in archivio."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 8"));
    const ValoriArticolo v = stored(8);
    // With the rate read as 4, the net amount is 10 / 1,04 = 9,6154 and the tax is the rest, 10 -
    // 9,6154 = 0,3846. The value is cost by stock, 2,5 x 0, stored as 0,00.
    EXPECT_EQ(v.at(c::AliquotaIva - 1), QStringLiteral("4"));
    EXPECT_EQ(v.at(c::Prezzo - 1), QStringLiteral("10,00"));
    EXPECT_EQ(v.at(c::Imponibile - 1), QStringLiteral("9,6154"));
    EXPECT_EQ(v.at(c::Imposta - 1), QStringLiteral("0,3846"));
    EXPECT_EQ(v.at(c::Giacenza - 1), QStringLiteral("0"));
    EXPECT_EQ(v.at(c::Valore - 1), QStringLiteral("0,00"));
    EXPECT_EQ(w->txtAliquota->text(), QStringLiteral("4"));

    // Overwrite: a rate that the save rewrites to another value (22,9 is
    // stored as 22) gets its split made again at the stored rate.
    hooks.messages.clear();
    w->txtAliquota->setText(QStringLiteral("22,9"));
    // Stale amounts that still add up to the price of 10, so a mere check of the sum would not
    // expose them. They have to be replaced because the rate changes on saving.
    w->txtImpone->setText(QStringLiteral("1"));
    w->txtImposta->setText(QStringLiteral("9"));
    w->txtGiace->setText(QStringLiteral("3"));
    w->txtValore->clear();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Le modifiche apportate alla scheda n.  8 relativa "
                                               "all'articolo B9 sono state inserite in archivio."));
    // At the stored rate of 22 the net amount is 10 / 1,22 = 8,1967 and the tax 1,8033; a split at
    // the typed 22,9 would have given about 8,1367. The emptied value is worked out again as 2,5 x
    // 3 = 7,50.
    const ValoriArticolo u = stored(8);
    EXPECT_EQ(u.at(c::AliquotaIva - 1), QStringLiteral("22"));
    EXPECT_EQ(u.at(c::Imponibile - 1), QStringLiteral("8,1967"));
    EXPECT_EQ(u.at(c::Imposta - 1), QStringLiteral("1,8033"));
    EXPECT_EQ(u.at(c::Valore - 1), QStringLiteral("7,50"));
    EXPECT_EQ(u.at(c::CostoUnitario - 1), QStringLiteral("2,50"));
    // The form kept number 8 after the first save, so the second one rewrites that card. An append
    // would make the count 9.
    EXPECT_EQ(contaSchede(), 8);

    // An empty stock with a value stores the value as 0,00.
    w->txtGiace->clear();
    w->txtValore->setText(QStringLiteral("7,50"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(stored(8).at(c::Valore - 1), QStringLiteral("0,00"));
    EXPECT_EQ(stored(8).at(c::Giacenza - 1), QStringLiteral("0"));
}

TEST_F(MagTest, SaveNeverStoresAnAlteredCard)
{
    riempi(1);
    const QByteArray before = bytesOf(percorsoArchivio());
    struct Case {
        const char *box, *text, *message;
    };
    // The order of the rows matters: the first one is accepted and becomes card 2, and the two
    // refused rows then expect the count to stay at 2. In the last row cost by stock would be just
    // 2,50, so the refusal shows that a typed value is checked as it stands and not quietly
    // replaced.
    const Case cases[] = {
        {"txtDesc", "Vite €", nullptr}, // the euro sign is in the code page
        {"txtDesc", "Vite ✓", "La casella \"Descrizione\" contiene il carattere \"✓\""},
        {"txtValore", "1234567890123", "Il numero della casella \"Valore (costo x giacenza)\""},
    };
    for (const Case &k : cases) {
        hooks.messages.clear();
        // Starts from a card without a number, so that an accepted save appends. Otherwise the row
        // after the accepted one would be working on card 2.
        EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
        compila();
        w->txtGiace->setText(QStringLiteral("1"));
        // Comes after compila, which would otherwise overwrite the description under test with
        // "Vite".
        w->findChild<QLineEdit *>(QString::fromUtf8(k.box))->setText(QString::fromUtf8(k.text));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        if (!k.message) {
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
            EXPECT_EQ(stored(2).at(c::Descrizione - 1), QString::fromUtf8(k.text));
            continue;
        }
        EXPECT_TRUE(hooks.lastText().startsWith(QString::fromUtf8(k.message))) << hooks.lastText().toStdString();
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio non applicabile"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(k.box));
        // After a refusal the card is still a new one: it shows no number, and the box at fault
        // has the focus.
        EXPECT_TRUE(w->lblPosizione->text().isEmpty());
        EXPECT_EQ(contaSchede(), 2);
    }
    // A value computed too large for its field is refused as well.
    hooks.messages.clear();
    EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
    compila();
    // The two factors have ten digits each and their product has twenty, 99999999980000000001. The
    // message names the value, so the cost and the stock are not what is refused.
    w->txtCosto->setText(QStringLiteral("9999999999"));
    w->txtGiace->setText(QStringLiteral("9999999999"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Il numero della casella \"Valore")));
    EXPECT_EQ(contaSchede(), 2);
}

TEST_F(MagTest, FailedWritesAndRefusedOverwrites)
{
    // The file cannot be opened: the protection text, and no number shown.
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.edb"));
    // A directory with the file's name now stands in the way, and a directory cannot be opened for
    // writing as a file. It has to be removed again further down, or riempi could not create the
    // archive.
    compila();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\n"
                                               "Accertarsi che il file di archivio non abbia "
                                               "attributi di protezione."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    QDir(folder.path()).rmdir(QStringLiteral("Magazzino.edb"));

    // A number beyond the count (the file was shortened elsewhere): refused,
    // what was typed stays, the card is new.
    riempi(5);
    EXPECT_TRUE(testenv::clicca(w, "cmdUltimo"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 5"));
    // Cuts the file to two whole records while the form still holds number 5. Writing there would
    // leave a gap after card 2, so the save has to notice that 5 is beyond the count.
    ASSERT_TRUE(QFile::resize(percorsoArchivio(), 2 * kLayoutArticolo.length));
    compila();
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare le modifiche."));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_EQ(w->txtCodArt->text(), QStringLiteral("A1"));
    EXPECT_EQ(contaSchede(), 2);
    // Since the refusal took the number away but kept the text, saving again appends the same card
    // as number 3. This is how the user gets the typed data into the file after the failure.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
}

TEST_F(MagTest, Delete)
{
    EXPECT_TRUE(testenv::clicca(w, "cmdNuovo"));
    // A new card has nothing to delete: one message, answered with Ok, and no request for
    // confirmation.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Operazione non applicabile"));
    riempi(5);
    EXPECT_TRUE(testenv::clicca(w, "cmdPrimo"));
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    EXPECT_TRUE(testenv::clicca(w, "cmdAvanti"));
    const QByteArray before = bytesOf(percorsoArchivio());
    // Answering No must leave the file identical byte for byte, which is stricter than comparing
    // the count.
    hooks.answer(platform::Answer::No);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Si vuole proprio cancellare la scheda n. 3?"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Conferma eliminazione"));
    EXPECT_EQ(bytesOf(percorsoArchivio()), before);

    // Two answers are queued because a confirmed deletion raises two messages in turn: the
    // question, then the report.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La scheda è stata rimossa dall'archivio."));
    // After card 3 is removed the form shows the one before it, card 2. The cards behind it move
    // up by one with their order kept, so A4 becomes number 3 and A5 number 4.
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(w->txtCodArt->text(), QStringLiteral("A2"));
    QStringList codes;
    for (qint64 n = 1; n <= contaSchede(); ++n)
        codes.append(stored(n).at(0));
    EXPECT_EQ(codes, (QStringList{"A1", "A2", "A4", "A5"}));

    // The only card: an empty file and an empty new card.
    QFile::remove(percorsoArchivio());
    riempi(1);
    EXPECT_TRUE(testenv::clicca(w, "cmdPrimo"));
    hooks.messages.clear();
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "picVuoto"));
    EXPECT_EQ(hooks.messages.size(), 2u);
    // The file is emptied, not removed, and the form falls back to a card without number, code or
    // photo.
    EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 0);
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->txtCodArt->text().isEmpty());
    EXPECT_TRUE(w->lblFileFoto->text().isEmpty());
}

TEST_F(MagTest, KeysOfTheBoxes)
{
    struct Case {
        const char *box;
        const char *keys;
        const char *text;    // box text afterwards
        const char *message; // last message, or none
        const char *title;
    };
    // In the rows with a message the last key is the refused one, so the box must hold the keys
    // before it: "1,5," leaves "1,5". The split and value boxes refuse typing altogether, while
    // the article code accepts both point and comma.
    const Case cases[] = {
        {"txtPrezzo", "1.", "1", "Utilizzare la virgola (e NON il punto) per esprimere i centesimi "
                                 "di euro.", "Attenzione:"},
        {"txtGiace", "1.", "1", "Utilizzare la virgola (e NON il punto) per esprimere valori "
                                "frazionari.", "Attenzione:"},
        {"txtCosto", "1,5,", "1,5", "La virgola è già stata utilizzata.", "Attenzione:"},
        {"txtAliquota", "2x", "2", "Digitare solo caratteri numerici.", "Attenzione:"},
        {"txtPercSconto", "15,", "15,", nullptr, nullptr},
        {"txtBarre", "80a", "80", "Il codice a barre deve essere costituito da valori numerici.",
         "Attenzione: carattere non valido"},
        {"txtImpone", "1", "", "Servirsi del pulsante Scorporo per calcolare l'imponibile e "
                               "l'imposta.", "Attenzione!"},
        {"txtValore", "1", "", "Servirsi del pulsante Calcola per ottenere il valore (costo x "
                               "giacenza).", "Attenzione!"},
        {"txtCodArt", "a.b,c", "a.b,c", nullptr, nullptr},
    };
    for (const Case &k : cases) {
        hooks.messages.clear();
        auto *e = w->findChild<QLineEdit *>(QString::fromUtf8(k.box));
        e->clear();
        hooks.answer(platform::Answer::Ok, k.message ? 1 : 0);
        digita(e, QString::fromUtf8(k.keys));
        EXPECT_EQ(hooks.pending(), 0u) << k.box;
        EXPECT_EQ(e->text(), QString::fromUtf8(k.text)) << k.box;
        if (k.message) {
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.message)) << k.box;
            EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(k.title)) << k.box;
        } else {
            EXPECT_TRUE(hooks.messages.empty()) << k.box;
        }
    }
    // Any key in the price empties the split, Enter and refused keys too; in
    // the cost any key but Enter empties the value.
    w->txtImpone->setText(QStringLiteral("8"));
    w->txtImposta->setText(QStringLiteral("2"));
    w->txtValore->setText(QStringLiteral("5"));
    w->txtCosto->clear();
    hooks.messages.clear();
    digita(w->txtCosto, QStringLiteral("\r"));
    EXPECT_EQ(w->txtValore->text(), QStringLiteral("5"));
    // Enter in the cost moves on to the stock.
    EXPECT_EQ(QApplication::focusWidget(), w->txtGiace);
    hooks.answer(platform::Answer::Ok); // a refused key
    digita(w->txtPrezzo, QStringLiteral("x"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Digitare solo caratteri numerici."));
    EXPECT_TRUE(w->txtImpone->text().isEmpty());
    EXPECT_TRUE(w->txtImposta->text().isEmpty());
    // A key in the stock empties the value too, since the value depends on both the cost and the
    // stock.
    digita(w->txtGiace, QStringLiteral("1"));
    EXPECT_TRUE(w->txtValore->text().isEmpty());

    // The unit of measure takes 12 characters, and a comma past them.
    w->txtMisura->setEditText(QString());
    // "Metro quadro" is exactly 12 characters long. The x would be the 13th and is dropped; the
    // comma after it still gets in, leaving 13 characters.
    digita(w->txtMisura, QStringLiteral("Metro quadrox,"));
    EXPECT_EQ(w->txtMisura->currentText(), QStringLiteral("Metro quadro,"));
}

TEST_F(MagTest, EnterCycle)
{
    // The first box is repeated at the end to close the circle, so the loop presses Enter 13 times
    // for 14 names. The two split boxes and the value are not part of the round.
    const QStringList order = {"txtCodArt",   "txtBarre",      "txtTipo",   "txtDesc",
                               "txtMisura",   "txtCosto",      "txtGiace",  "txtFornitore",
                               "txtAcquisto", "txtPrezzo",     "txtAliquota", "txtPercSconto",
                               "txtNote",     "txtCodArt"};
    w->txtCodArt->setFocus();
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *f = QApplication::focusWidget();
        // When the focus is on a child of a combo box, the name to compare is that of the combo
        // box. The key itself still goes to the widget that has the focus.
        if (auto *cb = qobject_cast<QComboBox *>(f->parentWidget()))
            f = cb;
        // Stops at the first wrong box, because every later step would start from the wrong place.
        ASSERT_EQ(f->objectName(), order.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->txtCodArt);
    // The notes are a multi-line box where Enter would normally insert a line break. Here it must
    // move the focus and leave no text behind.
    EXPECT_TRUE(w->txtNote->toPlainText().isEmpty());
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(MagTest, LimitsAndButtonsFollowEveryChange)
{
    EXPECT_FALSE(w->cmdScorpora->isEnabled());
    digita(w->txtPrezzo, QStringLiteral("1"));
    EXPECT_FALSE(w->cmdScorpora->isEnabled());
    // A lone comma is enough to enable the split: the button looks at whether the price and the
    // rate both have text, not at whether they are valid numbers. Changes made by program count as
    // well as keys.
    w->txtAliquota->setText(QStringLiteral(","));
    EXPECT_TRUE(w->cmdScorpora->isEnabled());
    w->txtPrezzo->clear();
    EXPECT_FALSE(w->cmdScorpora->isEnabled());
    w->txtCosto->setText(QStringLiteral("1"));
    w->txtGiace->setText(QStringLiteral("1"));
    EXPECT_TRUE(w->cmdCalcVal->isEnabled());

    struct Case {
        const char *box, *text;
        bool refused;
        const char *message;
    };
    // The limits apply to the whole part of the number: 100,9 and 5000000,99 pass, whereas 101 and
    // 5000001 are refused. The text is typed key by key, so the refusal comes with the last digit,
    // and it empties the whole box, not just that digit.
    const Case cases[] = {
        {"txtAliquota", "101", true, "ATTENZIONE: L'aliquota IVA non può essere superiore a 100."},
        {"txtAliquota", "100,9", false, nullptr},
        {"txtPercSconto", "101", true,
         "ATTENZIONE: La percentuale di sconto non può essere superiore a 100."},
        {"txtPrezzo", "5000001", true, "ATTENZIONE: Il prezzo di vendita del prodotto (IVA inclusa) "
                                       "non può essere superiore a 5 milioni di euro."},
        {"txtPrezzo", "5000000,99", false, nullptr},
    };
    for (const Case &k : cases) {
        hooks.messages.clear();
        auto *e = w->findChild<QLineEdit *>(QString::fromUtf8(k.box));
        e->clear();
        hooks.answer(platform::Answer::Ok, k.refused ? 1 : 0);
        digita(e, QString::fromUtf8(k.text));
        EXPECT_EQ(hooks.pending(), 0u) << k.box;
        if (k.refused) {
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.message));
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Dati non validi"));
            EXPECT_TRUE(e->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), e);
        } else {
            EXPECT_TRUE(hooks.messages.empty()) << k.text;
            EXPECT_EQ(e->text(), QString::fromUtf8(k.text));
        }
    }
}

TEST_F(MagTest, LeavingNumericBoxes)
{
    struct Case {
        const char *box, *text, *after;
        const char *title; // lone-comma message title, or none
    };
    // Leaving an amount pads it to two decimals and rounds it to four at most, while the rate
    // loses its needless zeros and the stock keeps its form. Text that does not start with a
    // number reads as 0, and an empty box stays empty.
    const Case cases[] = {
        {"txtPrezzo", "12", "12,00", nullptr},
        {"txtPrezzo", "12,3456789", "12,3457", nullptr},
        {"txtPrezzo", ",", "", "Attenzione: Prezzo non valido"},
        {"txtGiace", ",", "", "Attenzione: Quantità non valida"},
        {"txtAliquota", ",", "", "Attenzione: Percentuale non valida"},
        {"txtPercSconto", ",", "", "Attenzione: Percentuale di sconto non valida"},
        {"txtAliquota", "22,00", "22", nullptr},
        {"txtGiace", "3,5", "3,5", nullptr},
        {"txtPercSconto", "abc", "0", nullptr}, // pasted: reads as 0
        {"txtCosto", "x1", "0,00", nullptr},
        {"txtPrezzo", "", "", nullptr},
    };
    for (const Case &k : cases) {
        hooks.messages.clear();
        auto *e = w->findChild<QLineEdit *>(QString::fromUtf8(k.box));
        e->setFocus();
        // The text is set by program because typing would not let "abc" or "x1" through. It is set
        // after the box has the focus, so that the next change of focus is what triggers the
        // check.
        e->setText(QString::fromUtf8(k.text));
        hooks.answer(platform::Answer::Ok, k.title ? 1 : 0);
        w->txtNote->setFocus();
        EXPECT_EQ(hooks.pending(), 0u) << k.box;
        EXPECT_EQ(e->text(), QString::fromUtf8(k.after)) << k.box << " " << k.text;
        if (k.title) {
            EXPECT_EQ(hooks.lastText(), QStringLiteral("E' stata digitata solo una virgola."));
            EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(k.title));
            // The lone comma sends the focus back to the box, now empty, so leaving it again at
            // the start of the next row raises no message.
            EXPECT_EQ(QApplication::focusWidget(), e);
        } else {
            EXPECT_TRUE(hooks.messages.empty()) << k.box << " " << k.text;
        }
    }
    // Leaving the stock pads the cost, never the stock.
    w->txtCosto->setText(QStringLiteral("2,5"));
    w->txtGiace->setFocus();
    w->txtGiace->setText(QStringLiteral("3"));
    w->txtNote->setFocus();
    EXPECT_EQ(w->txtGiace->text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtCosto->text(), QStringLiteral("2,50"));
}

TEST_F(MagTest, AmountButtons)
{
    // The split: price 10 at 22.
    w->txtPrezzo->setText(QStringLiteral("10"));
    w->txtAliquota->setText(QStringLiteral("22"));
    // 10 / 1,22 = 8,1967 is the net amount, and the remaining 1,8033 is the tax. The price is
    // padded to 10,00 along the way.
    QTest::mouseClick(w->cmdScorpora, Qt::LeftButton);
    EXPECT_EQ(w->txtPrezzo->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->txtImpone->text(), QStringLiteral("8,1967"));
    EXPECT_EQ(w->txtImposta->text(), QStringLiteral("1,8033"));
    // A lone comma as rate: the price is rewritten, then the rate refused.
    w->txtImpone->clear();
    w->txtImposta->clear();
    w->txtPrezzo->setText(QStringLiteral("12,34567"));
    w->txtAliquota->setText(QStringLiteral(","));
    hooks.answer(platform::Answer::Ok);
    // Called directly, since a mouse click would not hand back the result. The steps are not
    // undone on failure: the price stays rewritten to 12,3457 although the split stops at the
    // rate.
    EXPECT_EQ(w->cmdScorpora_Click(), frmMag::Calcolo::Fermato);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Aliquota IVA non valida."));
    EXPECT_EQ(w->txtPrezzo->text(), QStringLiteral("12,3457"));
    EXPECT_TRUE(w->txtAliquota->text().isEmpty());
    EXPECT_TRUE(w->txtImpone->text().isEmpty());

    // The value and the steps.
    w->txtCosto->setText(QStringLiteral("2,5"));
    w->txtGiace->setText(QStringLiteral("3"));
    QTest::mouseClick(w->cmdCalcVal, Qt::LeftButton);
    EXPECT_EQ(w->txtValore->text(), QStringLiteral("7,50"));
    EXPECT_EQ(w->txtCosto->text(), QStringLiteral("2,50"));
    // A step changes the stock from 3 to 4 and empties the value, which would no longer match; it
    // does not work it out again. The cost stays as it was.
    QTest::mouseClick(w->cmdPlus, Qt::LeftButton);
    EXPECT_EQ(w->txtGiace->text(), QStringLiteral("4"));
    EXPECT_TRUE(w->txtValore->text().isEmpty());
    EXPECT_EQ(w->txtCosto->text(), QStringLiteral("2,50"));
    // In binary floating point 2.3 - 1 comes out slightly below 1.3, so this checks that the step
    // shows a clean 1,3.
    w->txtGiace->setText(QStringLiteral("2,3"));
    QTest::mouseClick(w->cmdMeno, Qt::LeftButton);
    EXPECT_EQ(w->txtGiace->text(), QStringLiteral("1,3"));
    // One more would give 10000000000, eleven digits. The step is then not made at all, so the
    // value, still matching the stock, must stay too.
    w->txtGiace->setText(QStringLiteral("9999999999"));
    w->txtValore->setText(QStringLiteral("1"));
    QTest::mouseClick(w->cmdPlus, Qt::LeftButton);
    EXPECT_EQ(w->txtGiace->text(), QStringLiteral("9999999999"));
    EXPECT_EQ(w->txtValore->text(), QStringLiteral("1"));
}

TEST_F(MagTest, ClosingLeadsWhereLblUnloadSays)
{
    // Without the list menus the two buttons do nothing.
    const Destinazione inventario = destinazioneDi(QStringLiteral("inventario"));
    const Destinazione listino = destinazioneDi(QStringLiteral("listino"));
    registraDestinazione(QStringLiteral("inventario"), {});
    registraDestinazione(QStringLiteral("listino"), {});
    EXPECT_TRUE(testenv::clicca(w, "cmdInventario"));
    EXPECT_TRUE(testenv::clicca(w, "cmdListino"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblUnload->text(), QStringLiteral("menu"));

    int opened = 0;
    // The function refers to a local variable, so it must be replaced before the test ends. The
    // checks up to that point do not abort the test, which ensures that the restoring lines are
    // reached.
    registraDestinazione(QStringLiteral("inventario"), [&] { ++opened; });
    EXPECT_TRUE(testenv::clicca(w, "cmdInventario"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(testenv::visibleWindow<frmVardelio>(), nullptr);
    registraDestinazione(QStringLiteral("inventario"), inventario);
    registraDestinazione(QStringLiteral("listino"), listino);

    // Closing merely hid the form, so it can be shown again. The earlier trip to the inventory
    // must not stick: a plain close leads to the main menu.
    w->show();
    EXPECT_TRUE(testenv::clicca(w, "cmdChiudi"));
    frmVardelio *menu = testenv::visibleWindow<frmVardelio>();
    ASSERT_NE(menu, nullptr);
    // The menu was opened by the form and is not deleted by TearDown. Left alive, it would remain
    // visible for later tests that look for such a window.
    delete menu;
}

TEST_F(MagTest, RestoreEmptiesTheCard)
{
    riempi(1);
    EXPECT_TRUE(testenv::clicca(w, "cmdPrimo"));
    // Adds typed text to the loaded card, so that there are both read and unsaved contents to
    // empty. With price and rate filled, the split button is also enabled beforehand, which gives
    // the last check its meaning.
    w->txtPrezzo->setText(QStringLiteral("1"));
    w->txtAliquota->setText(QStringLiteral("22"));
    w->SvuotaScheda();
    // Goes through the fields by number, from 1 to the last, so a field added to the record is
    // covered without changing this test.
    for (int f = 1; f <= kRecordArticoloFields; ++f)
        EXPECT_TRUE(w->testo(f).isEmpty()) << f;
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_FALSE(w->cmdScorpora->isEnabled());
}
