/*
 * Drives the VAT number, credit card and fiscal code dialogs by keys and clicks, and compares the
 * boxes they raise word for word. Each expected answer is queued in the fixture's hooks before the
 * action that raises the box, since the box comes up inside the simulated key or click; the
 * recorded messages are read afterwards. Tables of cases go through one shared helper, while
 * typing filters, caret, clipboard, Tab order and help have their own tests. Tests that read the
 * focus first make the window active.
 */
#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCarta.h"
#include "platform/Clipboard.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One text put in the box and the message it must bring. The strings are UTF-8, so accented
// wording has to be read with fromUtf8 before it is compared.
struct CasoMessaggio {
    const char *testo;
    platform::Icon icon;
    const char *titolo;
    const char *messaggio;
};

class DialoghiControllo : public testenv::AppTest {
protected:
    // Types each case into the box, presses Enter (which checks even with the
    // button disabled) and expects its one message, the focus back in the box.
    template <size_t N>
    void verificaMessaggi(QLineEdit *box, const CasoMessaggio (&casi)[N])
    {
        for (const auto &c : casi) {
            // The cases share one dialog and one message list; without this, the count of one
            // below would include earlier cases.
            hooks.messages.clear();
            // setText goes past the filter on single keys, so a VAT case such as "0015956036A"
            // reaches the check although its letter could not be typed.
            box->setText(QString::fromUtf8(c.testo));
            box->setFocus();
            hooks.answer(platform::Answer::Ok);
            QTest::keyClick(box, Qt::Key_Return);
            // Fatal on purpose: the lines below index the first message.
            ASSERT_EQ(hooks.messages.size(), 1u) << c.testo;
            EXPECT_EQ(hooks.messages[0].icon, c.icon) << c.testo;
            EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(c.titolo)) << c.testo;
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(c.messaggio)) << c.testo;
            EXPECT_EQ(QApplication::focusWidget(), box);
            // The check button, clicked where it can be, says the same.
            auto *d = qobject_cast<DialogoControllo *>(box->window());
            ASSERT_NE(d, nullptr);
            // A blank VAT number leaves the button disabled, so those cases end here, after the
            // Enter check alone.
            if (!d->pulsanteControllo->isEnabled())
                continue;
            // The list is not cleared between the two ways of checking: the box from Enter stays
            // at index 0 and the one from the button must land at index 1.
            hooks.answer(platform::Answer::Ok);
            EXPECT_TRUE(testenv::clicca(d->pulsanteControllo)) << c.testo;
            ASSERT_EQ(hooks.messages.size(), 2u) << c.testo;
            EXPECT_EQ(hooks.messages[1].title, hooks.messages[0].title) << c.testo;
            EXPECT_EQ(hooks.messages[1].text, hooks.messages[0].text) << c.testo;
        }
    }

    template <class W>
    void attiva(W &w)
    {
        // Keyboard focus belongs to the active window, so showing the dialog is not enough for the
        // focus checks.
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(DialoghiControllo, VatNumberMessages)
{
    using platform::Icon;
    // Ten digits, and ten digits with a letter, get the same length message. For 00159560366 the
    // odd places add up to 19 and the doubled even ones, with their digits summed, to 5: 24 needs
    // a 6 to reach 30, so a final 7 is wrong. Eleven zeros satisfy that sum but are refused, in a
    // wording that differs by a space before the exclamation mark.
    const CasoMessaggio casi[] = {
        {"", Icon::Exclamation, "Attenzione!", "Non è stato specificato alcun valore."},
        {"   ", Icon::Exclamation, "Attenzione!", "Non è stato specificato alcun valore."},
        {"0015956036", Icon::Exclamation, "Attenzione!",
         "Il numero di partita IVA deve essere costituito da 11 cifre."},
        {"0015956036A", Icon::Exclamation, "Attenzione!",
         "Il numero di partita IVA deve essere costituito da 11 cifre."},
        {"00159560366", Icon::Information, "Risultato controllo partita IVA",
         "Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Modena."},
        {"00159560367", Icon::Exclamation, "Risultato controllo partita IVA",
         "Numero di partita IVA SBAGLIATO!"},
        {"00000000000", Icon::Exclamation, "Risultato controllo partita IVA",
         "Numero di partita IVA SBAGLIATO !"},
    };
    frmCalcIva w;
    attiva(w);
    verificaMessaggi(w.txtIva, casi);
    // Enter on the check button with the focus presses it.
    hooks.messages.clear();
    w.txtIva->setText("00488410010");
    w.cmdCalcolaIva->setFocus();
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.cmdCalcolaIva, Qt::Key_Return);
    EXPECT_EQ(hooks.lastText(),
              QString::fromUtf8("Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Torino."));
    // The focus was on the button, so this shows that the check itself moves it to the box.
    EXPECT_EQ(QApplication::focusWidget(), w.txtIva);
}

TEST_F(DialoghiControllo, PresetEnablesTheButtonAndIsCutToTheBox)
{
    frmCalcIva w;
    EXPECT_FALSE(w.cmdCalcolaIva->isEnabled());
    // Fourteen digits are cut to the first eleven, also when the text is set by code.
    w.txtIva->setText("00159560366999");
    EXPECT_EQ(w.txtIva->text(), "00159560366");
    EXPECT_TRUE(w.cmdCalcolaIva->isEnabled());
    // Blanks alone count as an empty box and disable the button again.
    w.txtIva->setText("  ");
    EXPECT_FALSE(w.cmdCalcolaIva->isEnabled());

    // The logo checks only while the button is enabled.
    QTest::mouseClick(w.imgLogo, Qt::LeftButton);
    EXPECT_TRUE(hooks.messages.empty());
    w.txtIva->setText("00488410010");
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(w.imgLogo, Qt::LeftButton);
    EXPECT_EQ(hooks.lastText(),
              QString::fromUtf8("Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Torino."));

    frmCarta carta;
    carta.txtCarta->setText("41111111111111119999");
    EXPECT_EQ(carta.txtCarta->text(), "4111111111111111");
}

TEST_F(DialoghiControllo, NumberBoxesRefuseOtherKeys)
{
    frmCalcIva iva;
    // Set before the box gets the focus, so there is a number for the focus to select.
    iva.txtIva->setText("987");
    attiva(iva);
    iva.txtIva->setFocus();
    QCoreApplication::processEvents();
    hooks.answer(platform::Answer::Ok);
    EXPECT_EQ(iva.txtIva->selectedText(), "987"); // the focus selects the whole number
    // The 1 replaces the selected 987, the 2 follows, the a is dropped with a message and the 3
    // still goes to the end. Were the text selected again after the message, the 3 would replace
    // it all.
    QTest::keyClicks(iva.txtIva, "12a3");
    EXPECT_EQ(iva.txtIva->text(), "123");
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.lastText(), "Digitare solo caratteri numerici.");
    // The filter must let editing keys through as well as digits.
    QTest::keyClick(iva.txtIva, Qt::Key_Backspace);
    EXPECT_EQ(iva.txtIva->text(), "12");
    iva.close();

    hooks.messages.clear();
    frmCarta carta;
    attiva(carta);
    carta.txtCarta->setFocus();
    // One answer for the space and one for the hyphen: each refused key raises its own box.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    QTest::keyClicks(carta.txtCarta, "41 1-");
    EXPECT_EQ(carta.txtCarta->text(), "411");
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.lastTitle(), "Attenzione!");
    EXPECT_EQ(hooks.lastText(), "Inserire il numero della carta di credito digitando solo caratteri "
                                "numerici senza spazi o trattini.");
}

TEST_F(DialoghiControllo, FocusBackWithTheWindowKeepsTheCaret)
{
    frmCF w;
    attiva(w);
    w.txtCarta->setFocus();
    QCoreApplication::processEvents();
    // Fifteen characters, one short, so that Enter raises the length message and there is a letter
    // left to add.
    QTest::keyClicks(w.txtCarta, "RSSMRA80A01H501");
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.txtCarta, Qt::Key_Return);
    EXPECT_EQ(hooks.lastText(), "Il codice fiscale deve essere costituito da 16 caratteri.");
    // A message box (here another window) takes the focus for a while; when
    // the dialog is back the missing character is typed after the others.
    QWidget altra;
    attiva(altra);
    attiva(w);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.txtCarta);
    // With the code selected, the next key would wipe out the fifteen characters instead of
    // completing them.
    EXPECT_EQ(w.txtCarta->selectedText(), "");
    // Typed in lower case, stored in upper case.
    QTest::keyClick(w.txtCarta, 'u');
    EXPECT_EQ(w.txtCarta->text(), "RSSMRA80A01H501U");
    // Coming to the box from another control selects the whole code.
    w.cmdCheckCard->setFocus();
    // The reason given is Tab, not the return of the window, and here the whole text is selected.
    w.txtCarta->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtCarta->selectedText(), "RSSMRA80A01H501U");
}

TEST_F(DialoghiControllo, CardMessages)
{
    using platform::Icon;
    const QString titolo = "Risultato controllo carta di credito";
    // 4111111111111111 has a Luhn sum of 30; changing the last but one digit to 2 makes it 32,
    // which is not a multiple of ten. 4222222222222 sums to 40 and "0" to 0, so both pass the sum
    // and are refused for their unknown type instead.
    const CasoMessaggio casi[] = {
        {"", Icon::Exclamation, "Convalida non eseguibile",
         "Inserire un numero di carta di credito prima di premere il pulsante di convalida."},
        {"4111111111111111", Icon::Information, "Risultato controllo carta di credito",
         "NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo Visa."},
        {"5610591081018250", Icon::Information, "Risultato controllo carta di credito",
         "NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo Australian BankCard."},
        {"4111111111111121", Icon::Exclamation, "Risultato controllo carta di credito",
         "Numero di carta di credito NON valido."},
        {"4222222222222", Icon::Exclamation, "Risultato controllo carta di credito",
         "Tipo di carta di credito sconosciuto."},
        {"0", Icon::Exclamation, "Risultato controllo carta di credito",
         "Tipo di carta di credito sconosciuto."},
    };
    frmCarta w;
    attiva(w);
    verificaMessaggi(w.txtCarta, casi);
}

TEST_F(DialoghiControllo, FiscalCodeTypingFilterAndCheck)
{
    frmCF w;
    // A preset with forbidden characters shows stars at once.
    w.txtCarta->setText(QString::fromUtf8("rss.mra-80"));
    EXPECT_EQ(w.txtCarta->text(), "rss*mra*80");
    attiva(w);
    EXPECT_TRUE(testenv::clicca(&w, "imgNuovo"));
    EXPECT_EQ(w.txtCarta->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w.txtCarta);
    QTest::keyClicks(w.txtCarta, "rs\"{ ");
    // Sent with its text spelled out, so that the box receives exactly this accented letter.
    QTest::sendKeyEvent(QTest::Click, w.txtCarta, Qt::Key_Agrave, QString::fromUtf8("à"), Qt::NoModifier);
    QTest::keyClick(w.txtCarta, '-');
    // The quote and the brace are kept; the space, the accented letter and the hyphen become one
    // star each, which makes seven characters.
    EXPECT_EQ(w.txtCarta->text(), "RS\"{***");
    // The caret has to stay at the end although the typed characters were altered.
    EXPECT_EQ(w.txtCarta->cursorPosition(), 7);
    // Unlike the number boxes, this one replaces a forbidden key without a message.
    EXPECT_TRUE(hooks.messages.empty());

    using platform::Icon;
    // The check letter of RSSMRA80A01H501 comes from 61 for the odd places plus 37 for the even
    // ones: 98 leaves 20 when divided by 26, which is U, so V is wrong. Lower case is accepted. In
    // the last case the dot turns into a star, so the length is still 16 and the answer is a wrong
    // code, not a wrong length.
    const CasoMessaggio casi[] = {
        {"", Icon::Exclamation, "Attenzione!", "Il codice fiscale deve essere costituito da 16 caratteri."},
        {"RSSMRA80A01H501", Icon::Exclamation, "Attenzione!",
         "Il codice fiscale deve essere costituito da 16 caratteri."},
        {"RSSMRA80A01H501U", Icon::Information, "Risultato controllo codice fiscale", "Codice fiscale CORRETTO."},
        {"rssmra80a01h501u", Icon::Information, "Risultato controllo codice fiscale", "Codice fiscale CORRETTO."},
        {"RSSMRA80A01H501V", Icon::Critical, "Risultato controllo codice fiscale", "Codice fiscale SBAGLIATO !"},
        // A star among the first 15 is never right.
        {"RSSMRA80A01H50.U", Icon::Critical, "Risultato controllo codice fiscale", "Codice fiscale SBAGLIATO !"},
    };
    verificaMessaggi(w.txtCarta, casi);
}

TEST_F(DialoghiControllo, CopyAndClearIcons)
{
    frmCalcIva iva;
    iva.show();
    // A known text on the clipboard, so that a refused copy can be seen to leave it alone.
    platform::setClipboardText("prima");
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(iva.imgCopia, Qt::LeftButton);
    EXPECT_EQ(hooks.lastTitle(), "Operazione non applicabile");
    EXPECT_EQ(hooks.lastText(), "Impossibile copiare negli Appunti di Windows. Nessun numero di "
                                "partita IVA corrente.");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "prima");

    // Ten digits after a blank: the copy drops the blank and does not ask for a correct number,
    // while the box keeps its text as it was.
    iva.txtIva->setText(" 0015956036");
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(iva.imgCopia, Qt::LeftButton);
    EXPECT_EQ(hooks.lastTitle(), "Copia effettuata");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0015956036");

    // frmCalcIva reacts to a click only; the other two to any button.
    hooks.messages.clear();
    QTest::mouseClick(iva.imgCopia, Qt::RightButton);
    QTest::mouseClick(iva.imgNuovo, Qt::RightButton);
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(iva.txtIva->text(), " 0015956036");

    frmCF cf;
    cf.show();
    cf.txtCarta->setText("RSSMRA80A01H501U");
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(cf.imgCopia, Qt::RightButton);
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("Il numero di codice fiscale corrente è stato "
                                                  "copiato negli Appunti di Windows con successo."));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "RSSMRA80A01H501U");
    QTest::mouseClick(cf.imgNuovo, Qt::RightButton);
    EXPECT_EQ(cf.txtCarta->text(), "");
    EXPECT_FALSE(cf.cmdCheckCard->isEnabled());
}

// The copy and clear icons in the Tab order, pressed by Enter and Space:
// the dialog opens in its box, Tab goes on to the check, help and close,
// then to the clear and copy icons and back to the box.
TEST_F(DialoghiControllo, IconsReachedAndPressedByTheKeys)
{
    frmCF cf;
    // With a code in the box the check button is enabled; Tab would skip it otherwise.
    cf.txtCarta->setText(QStringLiteral("RSSMRA80A01H501U"));
    attiva(cf);
    ASSERT_EQ(QApplication::focusWidget(), cf.txtCarta);
    QStringList visti;
    // Six stops are expected; the limit of eight ends the loop if the focus never comes back to
    // the box.
    for (int i = 0; i < 8; ++i) {
        // The key goes to the window, which passes it to whichever control has the focus, as with
        // a real keyboard.
        QTest::keyClick(cf.windowHandle(), Qt::Key_Tab);
        visti << QApplication::focusWidget()->objectName();
        if (QApplication::focusWidget() == cf.txtCarta)
            break;
    }
    EXPECT_EQ(visti, QStringList({"cmdCheckCard", "cmdGuida", "cmdChiudi", "imgNuovo", "imgCopia", "txtCarta"}));

    platform::setClipboardText("prima");
    for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Space}) {
        cf.imgCopia->setFocus(Qt::TabFocusReason);
        hooks.answer(platform::Answer::Ok);
        QTest::keyClick(cf.windowHandle(), tasto);
        EXPECT_EQ(hooks.lastTitle(), "Copia effettuata");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "RSSMRA80A01H501U");
        // Put back so that the Space round cannot pass on what the Return round copied.
        platform::setClipboardText("prima");
    }
    cf.imgNuovo->setFocus(Qt::TabFocusReason);
    // Remembered to check that the icon is at the same place once the key press is over.
    const QPoint dove = cf.imgNuovo->pos();
    QTest::keyClick(cf.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(cf.txtCarta->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), cf.txtCarta);
    EXPECT_EQ(cf.imgNuovo->pos(), dove);
    EXPECT_EQ(hooks.pending(), 0u);
}

TEST_F(DialoghiControllo, HelpTopicsAndClose)
{
    QString titolo, testo;
    // Runs while a help window is open and takes its texts then; each window overwrites those of
    // the one before, so they are compared right after each click.
    hooks.onModal = [&](QDialog *d) {
        titolo = d->findChild<QLabel *>("lblTitolo")->text();
        testo = d->findChild<QPlainTextEdit *>("txtTesto")->toPlainText();
        return 0;
    };
    // One expected help window for each of the three dialogs.
    for (int i = 0; i < 3; ++i)
        hooks.expectModal(QStringLiteral("frmHelpForm"));
    frmCalcIva iva;
    EXPECT_TRUE(testenv::clicca(iva.cmdGuida));
    EXPECT_EQ(titolo, "Controllo del numero di partita IVA");
    // The heading in the help text stands between two rules of exactly 35 hyphens.
    const QString trattini(35, QLatin1Char('-'));
    EXPECT_TRUE(testo.contains(trattini + "\nUno sguardo al numero di partita IVA\n" + trattini + "\n\n"));

    frmCarta carta;
    EXPECT_TRUE(testenv::clicca(carta.cmdGuida));
    EXPECT_EQ(titolo, "Controllo del numero di carta di credito");
    EXPECT_TRUE(testo.contains("tipo:\n\n   1. American Express\n   2. Australian BankCard\n"));

    frmCF cf;
    EXPECT_TRUE(testenv::clicca(cf.cmdGuida));
    EXPECT_EQ(titolo, "Verifica del codice fiscale");
    EXPECT_EQ(hooks.modalTitles.size(), 3u);

    // Shown first, otherwise the dialog would be invisible even if the close button did nothing.
    cf.show();
    EXPECT_TRUE(testenv::clicca(cf.cmdChiudi));
    EXPECT_FALSE(cf.isVisible());
}

} // namespace
