/*
 * Types, pastes and moves the focus in the invoice editor's boxes to check what they accept,
 * refuse and rewrite, then opens and closes whole windows to check stored defaults, failing
 * settings and screen sizes. The box tests work on the window `w` that comes with the fixture; the
 * life cycle tests build their own, because settings and screen size must be in place before the
 * constructor runs. Answers to messages are queued in `hooks` before the step that raises them,
 * and the recorded messages are compared afterwards. Text set by the program skips the key checks,
 * and the tests use that to prepare a starting state.
 */
#include "invoices/EditorFixture.h"
#include "support/DesktopEntries.h"

#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmHelpForm.h"
#include "platform/Forms.h"
#include "platform/core/Profile.h"
#include "platform/Resolution.h"

#include <QClipboard>
#include <QDir>
#include <QRegularExpression>
#include <QPlainTextEdit>

namespace {

class FieldTest : public EditorTest {
protected:
    // The box must hold the focus first, otherwise moving to txtRife would not count as leaving
    // it. txtRife is just the place to land; a box that refuses its text takes the focus back from
    // there.
    void leave(QWidget *box)
    {
        box->setFocus();
        w->txtRife->setFocus();
    }
    // Sends the keys one by one through the box's own checks. The text already there stays, and so
    // does a selection when the box has the focus already, so calls can follow each other like
    // continued typing.
    void type(QWidget *box, const QString &keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
};

// On leaving, a short year is read as a number and placed in the 2000s: "013" is 13 and gives
// 2013, "99" gives 2099. Four digits stay as typed, and an empty box stays empty.
TEST_F(FieldTest, YearCompletesOnLeavingAndTakesDigitsOnly)
{
    const struct {
        const char *typed, *after;
    } cases[] = {{"7", "2007"}, {"13", "2013"}, {"013", "2013"}, {"99", "2099"}, {"2013", "2013"}, {"", ""}};
    for (const auto &c : cases) {
        w->txtAnno->clear();
        type(w->txtAnno, QString::fromLatin1(c.typed));
        leave(w->txtAnno);
        EXPECT_EQ(w->txtAnno->text(), QString::fromLatin1(c.after)) << c.typed;
    }
    // Two digits leave room in the box, so it is the letter that is refused here and not the
    // length; the digits and the focus stay.
    w->txtAnno->setText(QStringLiteral("20"));
    hooks.answer(platform::Answer::Ok);
    type(w->txtAnno, QStringLiteral("a"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Digitare solo caratteri numerici."));
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(w->txtAnno->text(), QStringLiteral("20"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtAnno);
    // A fifth digit is refused silently by the box's length.
    w->txtAnno->setText(QStringLiteral("2014"));
    type(w->txtAnno, QStringLiteral("5"));
    EXPECT_EQ(w->txtAnno->text(), QStringLiteral("2014"));
    EXPECT_EQ(hooks.messages.size(), 1u);
}

// Leaving pads to two digits and does not judge the value: "45" and "00" both stay. The same rules
// hold for day and month.
TEST_F(FieldTest, DayAndMonthTakeTwoDigitsAndPadOnLeaving)
{
    for (QComboBox *box : {w->txtGiorno, w->txtMese}) {
        const struct {
            const char *typed, *after;
        } cases[] = {{"7", "07"}, {"0", "00"}, {"07", "07"}, {"45", "45"}, {"", ""}};
        for (const auto &c : cases) {
            box->setEditText(QString());
            type(box, QString::fromLatin1(c.typed));
            leave(box);
            EXPECT_EQ(box->currentText(), QString::fromLatin1(c.after)) << c.typed;
        }
        // In a full box neither the digit nor the letter enters, and no message comes, not even
        // for the letter.
        box->setEditText(QStringLiteral("12"));
        type(box, QStringLiteral("3x"));
        EXPECT_EQ(box->currentText(), QStringLiteral("12"));
        EXPECT_TRUE(hooks.messages.empty());
        // Selecting the text makes room again, so the "3" replaces "12" instead of being dropped.
        box->lineEdit()->selectAll();
        type(box, QStringLiteral("3"));
        EXPECT_EQ(box->currentText(), QStringLiteral("3"));
        hooks.answer(platform::Answer::Ok);
        // With one character in the box there is room for a second, so this time the letter does
        // raise the message.
        type(box, QStringLiteral("x"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Digitare solo caratteri numerici."));
        EXPECT_EQ(box->currentText(), QStringLiteral("3"));
        // Backspace has to pass the digit check, or a wrong digit could not be removed.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->currentText(), QString());
        // The month box goes through the same steps and expects to count its messages from zero.
        hooks.messages.clear();
    }
}

// Return follows a chain of its own that is not one ring: txtImpresaDitta leads back to
// txtCognomeCliente, and txtPercRA to txtNomeDitta.
TEST_F(FieldTest, EnterWalksTheFixedChain)
{
    const std::pair<QWidget *, QWidget *> chain[] = {
        {w->txtNumFatt, w->txtGiorno},        {w->txtGiorno, w->txtMese},
        {w->txtMese, w->txtAnno},             {w->txtAnno, w->txtCognomeCliente},
        {w->txtCittaCliente, w->txtProvCliente}, {w->txtProvCliente, w->txtIvaCliente},
        {w->txtCodiceCliente, w->txtRife},    {w->txtNote, w->txtPaga},
        {w->txtPaga, w->txtBanca},            {w->txtBanca, w->txtNomeDitta},
        {w->txtProvDitta, w->txtIvaDitta},    {w->txtIvaDitta, w->txtFaxDitta},
        {w->txtFaxDitta, w->txtTelDitta},     {w->txtImpresaDitta, w->txtCognomeCliente},
        {w->txtPercRA, w->txtNomeDitta}};
    for (const auto &[from, to] : chain) {
        // Each link starts from its own box, so one broken link does not spoil the checks that
        // follow.
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    }
    // Focus colour: light yellow while focused, white once left.
    w->txtViaCliente->setFocus();
    EXPECT_EQ(w->txtViaCliente->palette().color(QPalette::Base), platform::kLightYellow);
    w->txtNumFatt->setFocus();
    EXPECT_EQ(w->txtViaCliente->palette().color(QPalette::Base), QColor(Qt::white));
}

// The limit applies to typing: the 81st character is dropped without a message, while Backspace
// still works in a full box.
TEST_F(FieldTest, FreeComboBoxesStopAtEightyCharacters)
{
    for (QComboBox *box : {w->txtPaga, w->txtImpresaDitta}) {
        box->setEditText(QString(80, QLatin1Char('a')));
        // Puts the cursor at the end with nothing selected; over a selection the "b" would replace
        // text and the limit would not be tested.
        box->lineEdit()->end(false);
        type(box, QStringLiteral("b"));
        EXPECT_EQ(box->currentText(), QString(80, QLatin1Char('a')));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->currentText().size(), 79);
    }
    EXPECT_TRUE(hooks.messages.empty());
    // Customer surname and first name hold what their record fields hold.
    type(w->txtCognomeCliente, QString(35, QLatin1Char('c')));
    EXPECT_EQ(w->txtCognomeCliente->text().size(), 30);
    EXPECT_EQ(w->txtFaxDitta->maxLength(), 40);
}

// A typed letter is put in upper case and completed with the first matching code, and the added
// part stays selected so that the next key replaces it: "m" shows "MB" with "B" selected, and "i"
// turns it into "MI".
TEST_F(FieldTest, ProvinceCodesCompleteFromTheList)
{
    QComboBox *box = w->txtProvCliente;
    type(box, QStringLiteral("m"));
    EXPECT_EQ(box->currentText(), QStringLiteral("MB"));
    EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("B"));
    type(box, QStringLiteral("i"));
    EXPECT_EQ(box->currentText(), QStringLiteral("MI"));
    EXPECT_FALSE(box->lineEdit()->hasSelectedText());
    // Both letters are now typed and nothing is selected, so a third one finds no room.
    type(box, QStringLiteral("q"));
    EXPECT_EQ(box->currentText(), QStringLiteral("MI"));

    box->setEditText(QString());
    type(box, QStringLiteral("r"));
    EXPECT_EQ(box->currentText(), QStringLiteral("RA"));
    // The "z" takes the place of the proposed "A", and the cursor ends after the second letter.
    type(box, QStringLiteral("z"));
    EXPECT_EQ(box->currentText(), QStringLiteral("RZ"));
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 2);

    box->setEditText(QString());
    // No code is proposed for "X", so the letter stands alone with nothing selected.
    type(box, QStringLiteral("X"));
    EXPECT_EQ(box->currentText(), QStringLiteral("X"));
    EXPECT_FALSE(box->lineEdit()->hasSelectedText());

    box->setEditText(QString());
    type(box, QStringLiteral("m"));
    // Removes the selected "B" and must not complete again, or the user could never get back to
    // the single letter.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), QStringLiteral("M"));
    // A digit is accepted as the second character and brings no completion.
    type(box, QStringLiteral("1"));
    EXPECT_EQ(box->currentText(), QStringLiteral("M1"));

    // The box handles keys for the completion, yet Return must still move on along the chain.
    w->txtProvDitta->setFocus();
    QTest::keyClick(w->txtProvDitta, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtIvaDitta);
    EXPECT_TRUE(hooks.messages.empty());
}

// Covers typing first, then leaving the box, then values the program writes. Typing may empty the
// two withholding totals, because they no longer fit the new percentage; leaving the box does not.
TEST_F(FieldTest, WithholdingPercentageRules)
{
    QComboBox *ra = w->txtPercRA;
    // Types `keys` into the emptied box; `boxes` messages are to come.
    auto typeFresh = [&](const QString &keys, std::size_t boxes = 0) {
        ra->setEditText(QString());
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok, boxes);
        type(ra, keys);
        // An answer still waiting means that an expected message did not appear.
        EXPECT_EQ(hooks.pending(), 0u) << keys.toStdString();
    };
    typeFresh(QStringLiteral("100"));
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(ra->currentText(), QStringLiteral("100"));
    // The value is checked at every key, and the last one goes over the limit: "100" and "100,"
    // pass, then "5" makes 100,5. The whole text is emptied, not just the last digit.
    for (const char *over : {"1000", "101", "100,5"}) {
        typeFresh(QString::fromLatin1(over), 1);
        ASSERT_EQ(hooks.messages.size(), 1u) << over;
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: valore non valido"));
        EXPECT_EQ(hooks.messages[0].text,
                  QStringLiteral("ATTENZIONE: la ritenuta d'acconto non può essere superiore a 100."));
        EXPECT_EQ(ra->currentText(), QString());
        EXPECT_EQ(QApplication::focusWidget(), ra);
    }
    // Equal to 100 and not above it, so the longer text is accepted.
    typeFresh(QStringLiteral("100,0"));
    EXPECT_TRUE(hooks.messages.empty());

    // A point never enters; totals stay.
    w->lblTotRA->setText(QStringLiteral("1,00"));
    w->lblTotPagato->setText(QStringLiteral("2,00"));
    typeFresh(QStringLiteral("."), 1);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: carattere non valido"));
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari."));
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("1,00"));

    typeFresh(QStringLiteral("12,"));
    EXPECT_EQ(ra->currentText(), QStringLiteral("12,"));
    EXPECT_EQ(w->lblTotRA->text(), QString()); // the digits emptied them
    EXPECT_EQ(w->lblTotPagato->text(), QString());
    // Queued by hand because typeFresh would empty the box, and a second comma needs the first one
    // to be there.
    hooks.answer(platform::Answer::Ok);
    type(ra, QStringLiteral(","));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("La virgola è già stata utilizzata."));
    EXPECT_EQ(ra->currentText(), QStringLiteral("12,"));

    // A refused letter empties the withholding total, whereas the refused point above left it
    // alone.
    w->lblTotRA->setText(QStringLiteral("1,00"));
    typeFresh(QStringLiteral("a"), 1);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: valore non valido"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Digitare solo caratteri numerici."));
    EXPECT_EQ(w->lblTotRA->text(), QString());
    EXPECT_EQ(ra->currentText(), QString());

    // Leaving rewrites the text as a plain number with at most four decimals, rounded: 7,123456
    // becomes 7,1235. Useless zeros go, a missing one before the comma is added, and an empty box
    // stays empty.
    const struct {
        const char *typed, *after;
    } leaving[] = {{"12,50", "12,5"}, {"7,123456", "7,1235"}, {"007", "7"}, {",5", "0,5"},
                   {"20", "20"},      {"", ""}};
    for (const auto &c : leaving) {
        typeFresh(QString::fromLatin1(c.typed));
        leave(ra);
        EXPECT_EQ(ra->currentText(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_TRUE(hooks.messages.empty()) << c.typed;
    }
    // Once left, the box returns to the application's own base colour.
    EXPECT_EQ(ra->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // A comma alone passes while typing, since digits may follow, so it can be refused only on
    // leaving.
    typeFresh(QStringLiteral(","));
    hooks.answer(platform::Answer::Ok);
    leave(ra);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: percentuale non valida"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("E' stata digitata solo una virgola."));
    EXPECT_EQ(ra->currentText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ra);

    hooks.messages.clear();
    ra->setCurrentIndex(1); // "23" from the list
    leave(ra);
    EXPECT_EQ(ra->currentText(), QStringLiteral("23"));
    EXPECT_TRUE(hooks.messages.empty());

    // A value the program wrote (as the calculation writes "0"), left by
    // Enter or by moving on, keeps the withholding totals.
    ra->setEditText(QStringLiteral("0"));
    // The marks are written after the value, so whatever empties them later must come from leaving
    // the box.
    w->lblTotRA->setText(QStringLiteral("0,00"));
    w->lblTotPagato->setText(QStringLiteral("122,00"));
    ra->setFocus();
    QTest::keyClick(ra, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtNomeDitta);
    ra->setEditText(QStringLiteral("20"));
    leave(ra);
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->lblTotPagato->text(), QStringLiteral("122,00"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(FieldTest, PageArrowsAndLaunchers)
{
    // The first index is the page and the second the direction: there is no way back from page 1
    // and none forward from page 4.
    EXPECT_FALSE(w->cmdFreccia[1][1]->isEnabled());
    EXPECT_FALSE(w->cmdFreccia[4][2]->isEnabled());
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdFreccia_A2")));
    EXPECT_EQ(paginaMostrata(*w), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtQuanto[6]);
    w->mostraPagina(4);
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdFreccia_D1")));
    EXPECT_EQ(paginaMostrata(*w), 3);
    EXPECT_EQ(QApplication::focusWidget(), w->txtQuanto[11]);
    EXPECT_TRUE(w->fraImporti[4]->isHidden() && w->fraImporti[1]->isHidden());

    QStringList handed;
    // Takes the place of running the dialog: it reads what the dialog was given and returns at
    // once, so nothing waits for a user.
    hooks.onModal = [&](QDialog *d) {
        if (auto *cf = qobject_cast<frmCF *>(d))
            handed << cf->txtCarta->text();
        if (auto *iva = qobject_cast<frmCalcIva *>(d))
            handed << iva->txtIva->text();
        // The help text is counted in paragraphs, split at blank lines, which catches a missing
        // part without repeating the text here.
        if (auto *h = qobject_cast<frmHelpForm *>(d))
            handed << h->lblTitolo->text()
                   << QString::number(h->txtTesto->toPlainText().split(QRegularExpression(QStringLiteral("\\n\\s*\\n"))).size());
        return int(QDialog::Rejected);
    };
    // One expected dialog for each of the five buttons pressed below, in the same order.
    for (const char *finestra : {"frmCF", "frmCF", "frmCalcIva", "frmCalcIva", "frmHelpForm"})
        hooks.expectModal(QString::fromLatin1(finestra));
    // The seller's tax code sits in txtFaxDitta, and cmdCheckCFVend reads it from there.
    w->txtFaxDitta->setText(QStringLiteral("BNCMRA70A01F205X"));
    // The blanks are handed over as they are. The leading one takes the first of the 16 places, so
    // the final "U" is cut: "*RSSMRA80A01H501".
    w->txtCodiceCliente->setText(QStringLiteral(" RSSMRA80A01H501U "));
    w->txtIvaDitta->setText(QStringLiteral("12345678903"));
    for (const char *button : {"cmdCheckCFVend", "cmdCheckCFDest", "cmdCheckIvaVend",
                               "cmdCheckIvaDest" /* empty box: empty text */, "cmdGuida"})
        EXPECT_TRUE(testenv::clicca(w, QString::fromLatin1(button)));
    // The check dialog keeps its own rules on what it is handed: at most 16
    // characters, a blank shown as "*".
    EXPECT_EQ(handed, (QStringList{QStringLiteral("BNCMRA70A01F205X"),
                                    QStringLiteral("*RSSMRA80A01H501"), QStringLiteral("12345678903"),
                                    QString(), QStringLiteral("Compilazione e stampa delle Bolmeris"),
                                    QStringLiteral("24")}));
    EXPECT_EQ(frmFattura::parolaDellaRiga(7), QStringLiteral("Sette"));
    EXPECT_EQ(frmFattura::parolaDellaRiga(17), QStringLiteral("Diciassette"));

    // A desktop with no calculator installed (the calculator's own tests:
    // test_calcolatrice.cpp).
    testenv::DesktopOfItsOwn senzaCalcolatrice;
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdCalc")));
    // Nothing may be launched when no calculator is found; the message is all that happens.
    EXPECT_TRUE(hooks.started.empty());
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Su questo computer non è stata trovata una calcolatrice."));
}

// ------------------------------------------------------------ life cycle

class LifeCycleTest : public testenv::AppTest {
protected:
    // Closing an editor opens a menu window, which has to go before the next test. The empty size
    // takes back the screen size set for testing, or later windows would still be laid out for it.
    void TearDown() override
    {
        EditorTestAccess::closeMenus();
        platform::setScreenPixelsForTesting(QSize());
    }
    // Makes the fixture's closeMenus callable from here without deriving from EditorTest, which
    // would bring a window of its own.
    struct EditorTestAccess : EditorTest {
        using EditorTest::closeMenus;
    };
    QString ini() const { return platform::settingsPath(); }
    QString read(const char *section, const char *key) const
    {
        return platform::readProfileString(ini(), QString::fromLatin1(section), QString::fromLatin1(key),
                                           QStringLiteral("<none>"));
    }
};

// The settings are written before the window is built, because the constructor fills the seller
// boxes from them. Closing writes the boxes back, and a second window reads them again.
TEST_F(LifeCycleTest, SellerDefaultsComeBackAfterClosing)
{
    const QString ditta = QStringLiteral("Dati Ditta Emittente");
    ASSERT_TRUE(platform::writeProfileString(ini(), ditta, QStringLiteral("Denominazione"),
                                             QString(300, QLatin1Char('n'))));
    ASSERT_TRUE(platform::writeProfileString(ini(), ditta, QStringLiteral("Provincia"), QStringLiteral("TO")));
    ASSERT_TRUE(platform::writeProfileString(ini(), QStringLiteral("Ritenuta di Acconto"),
                                             QStringLiteral("Percentuale"), QStringLiteral("20")));
    // A bare pointer, since the window deletes itself on closing; it must not be used after
    // close().
    auto *w = new frmFattura;
    // The 255 characters the settings reader gives, cut to the 50 an invoice keeps.
    EXPECT_EQ(w->txtNomeDitta->text(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(w->txtProvDitta->currentText(), QStringLiteral("TO"));
    EXPECT_EQ(w->txtPercRA->currentText(), QStringLiteral("20"));
    EXPECT_EQ(w->txtViaDitta->text(), QString());
    EXPECT_EQ(w->lblPosizione->text(), QString());
    EXPECT_EQ(w->txtNumFatt->text(), QString());
    EXPECT_EQ(w->txtAnno->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));

    // The outer blanks are there to be trimmed on saving; "Studio Bianchi" is what the file and
    // the next window show.
    w->txtNomeDitta->setText(QStringLiteral("  Studio Bianchi  "));
    w->txtViaDitta->setText(QStringLiteral("Via Roma 1"));
    w->txtFaxDitta->setText(QStringLiteral("BNCMRA70A01F205X"));
    w->txtImpresaDitta->setEditText(QStringLiteral("Reg. imprese n. 123"));
    // An emptied box must replace the stored "TO"; skipping empty values would bring the old
    // province back at the next opening.
    w->txtProvDitta->setEditText(QString());
    w->txtPercRA->setEditText(QStringLiteral("23"));
    w->show();
    w->close(); // deletes itself
    // The count proves that closing the editor opened exactly one menu.
    EXPECT_EQ(EditorTestAccess::closeMenus(), 1);
    EXPECT_EQ(read("Dati Ditta Emittente", "Denominazione"), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(read("Dati Ditta Emittente", "Indirizzo"), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(read("Dati Ditta Emittente", "Campo Libero 1"), QStringLiteral("BNCMRA70A01F205X"));
    EXPECT_EQ(read("Dati Ditta Emittente", "Campo Libero 2"), QStringLiteral("Reg. imprese n. 123"));
    EXPECT_EQ(read("Dati Ditta Emittente", "Provincia"), QString());
    EXPECT_EQ(read("Dati Ditta Emittente", "CAP"), QString());
    EXPECT_EQ(read("Ritenuta di Acconto", "Percentuale"), QStringLiteral("23"));

    frmFattura again;
    EXPECT_EQ(again.txtNomeDitta->text(), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(again.txtProvDitta->currentText(), QString());
    EXPECT_EQ(again.txtPercRA->currentText(), QStringLiteral("23"));
}

// A paste is taken whole or refused whole: after a refusal the box still shows the earlier "4",
// with one message for the first rule broken.
TEST_F(FieldTest, WithholdingPasteAndLeaveFollowTheTypingRules)
{
    QComboBox *ra = w->txtPercRA;
    struct Case {
        const char *pasted;
        const char *message; // nullptr: accepted
    };
    // The fourth text ends in the letter O, not a zero. The minus sign is refused like a letter,
    // so no negative percentage can be pasted.
    const Case pastes[] = {
        {"12,5", nullptr},
        {"12.5", "Utilizzare la virgola (e NON il punto) per esprimere valori frazionari."},
        {"1,2,3", "La virgola è già stata utilizzata."},
        {"2O", "Digitare solo caratteri numerici."},
        {"-5", "Digitare solo caratteri numerici."},
    };
    for (const Case &c : pastes) {
        ra->setEditText(QStringLiteral("4"));
        ra->setFocus();
        // With everything selected an accepted paste replaces the "4"; otherwise the result would
        // be a mixture of both texts.
        ra->lineEdit()->selectAll();
        hooks.messages.clear();
        // No answer is queued for the accepted text, so an unexpected message would find none
        // waiting.
        hooks.answer(platform::Answer::Ok, c.message ? 1 : 0);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        ra->lineEdit()->paste();
        if (!c.message) {
            EXPECT_TRUE(hooks.messages.empty()) << c.pasted;
            EXPECT_EQ(ra->currentText(), QString::fromUtf8(c.pasted));
            continue;
        }
        ASSERT_EQ(hooks.messages.size(), 1u) << c.pasted;
        EXPECT_EQ(hooks.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(ra->currentText(), QStringLiteral("4")) << c.pasted;
    }
    // Text set from elsewhere that does not read as a number is refused on
    // leaving, emptied and given the focus back; it is never stored.
    ra->setEditText(QStringLiteral("1a"));
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    leave(ra);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: percentuale non valida"));
    EXPECT_EQ(ra->currentText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ra);
}

// A stored percentage above 100 is dropped without a message and the box opens empty. Settings
// that cannot be saved cost one message, but the editor still closes and the menu still opens.
TEST_F(LifeCycleTest, BadPercentageAndUnwritableSettingsNeverStopTheEditor)
{
    ASSERT_TRUE(platform::writeProfileString(ini(), QStringLiteral("Ritenuta di Acconto"),
                                             QStringLiteral("Percentuale"), QStringLiteral("150")));
    {
        frmFattura w; // no message: the failing hooks would report one
        EXPECT_EQ(w.txtPercRA->currentText(), QString());
    }
    QFile::remove(ini());
    // A folder with the file's name makes writing fail whatever rights the user running the tests
    // has, which a read-only file would not ensure.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Soluzione.ini"))); // cannot be written
    // Becomes null when the window is destroyed, so the deletion can be checked without touching a
    // dead object.
    QPointer<frmFattura> w = new frmFattura;
    w->txtNomeDitta->setText(QStringLiteral("X"));
    w->show();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdTools")));
    // The deletion is only posted, and no event loop is running here to carry it out, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(EditorTestAccess::closeMenus(), 1);
    // ... but the loss is said.
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Impostazioni non salvate"));
}

// 1.28 is both 1024/800 and 768/600. The other two screens gain on one side only, 1024 x 600 in
// width and 800 x 1280 in height, and the layout stays as designed.
TEST_F(LifeCycleTest, ScreenAdaptationAndCentring)
{
    frmFattura design;
    const int w0 = design.txtNomeDitta->width();
    const QRect panel0 = design.picContainer->geometry();
    EXPECT_EQ(design.cmdImp[13]->height(), design.txtGiorno->height());

    struct Case {
        QSize screen;
        bool scaled;
    };
    for (const Case &c : {Case{QSize(1024, 768), true}, Case{QSize(1024, 600), false},
                          Case{QSize(800, 1280), false}}) {
        // Must come before the window is built, since the layout is adapted during construction.
        platform::setScreenPixelsForTesting(c.screen);
        frmFattura w;
        if (c.scaled) {
            // The two pixels allow for rounding when positions and sizes are scaled.
            EXPECT_NEAR(w.txtNomeDitta->width(), w0 * 1.28, 2.0);
            EXPECT_NEAR(w.picContainer->width(), panel0.width() * 1.28, 2.0);
            EXPECT_EQ(w.txtNomeDitta->height(), w.txtGiorno->height());
            EXPECT_EQ(w.txtQuanto[5]->height(), w.txtGiorno->height());
        } else {
            EXPECT_EQ(w.txtNomeDitta->width(), w0);
        }
        // Holds for both layouts: the amount buttons follow the height of the combo boxes.
        EXPECT_EQ(w.cmdImp[1]->height(), w.txtGiorno->height());
    }

    // Centring: 1005 twips wider gives 502 twips (33 pixels) each side; a
    // smaller window gives a negative place.
    design.show();
    // Done on a shown window, because a hidden one gets its resize event only when it is shown.
    // The 20 pixels of extra height are 300 twips, so 150 above, which is 10 pixels.
    design.resize(panel0.width() + 67, panel0.height() + 20);
    EXPECT_EQ(design.picContainer->pos(), QPoint(33, 10));
    design.resize(600, 400);
    EXPECT_EQ(design.picContainer->x(), -((panel0.width() - 600) / 2));
    // The panel keeps its size and is cut by a small window; it is not shrunk to fit.
    EXPECT_EQ(design.picContainer->size(), panel0.size());
}

} // namespace

namespace {
// setText() alone would cut the 70 characters at the box's limit of 40, so impostaTesto has to let
// a longer stored text through. Clearing the invoice brings the limit back, so that new typing is
// held to 40 again.
TEST_F(FieldTest, LongStoredTextsShowWholeAndTheLimitComesBack)
{
    frmFattura::impostaTesto(w->txtFaxDitta, QString(70, QLatin1Char('f')));
    EXPECT_EQ(w->txtFaxDitta->text().size(), 70);
    w->cmdCancella_Click();
    EXPECT_EQ(w->txtFaxDitta->maxLength(), 40);
}
} // namespace
