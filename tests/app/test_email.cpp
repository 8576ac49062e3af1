/*
 * Checks the mail link from the string itself up to the dialog that sends it. A table first
 * compares CostruisciLinkEmail with exact expected text. The InviaEmail test then uses that
 * function as its reference for the URL recorded in hooks. The last two tests drive frmEmail with
 * keys and clicks, and read the outcome from hooks.urls, hooks.messages and the dialog's own
 * state. Each expected hand-over, and the answer to a message box, is set before the action that
 * needs it.
 */
#include "app/InviaEmail.h"
#include "app/frmEmail.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The fields are filled by position and follow the parameters of CostruisciLinkEmail: address,
// subject, body, CC, BCC, then the expected link.
struct CasoLink {
    const char *indirizzo, *oggetto, *corpo, *cc, *ccn;
    const char *link;
};

TEST(InviaEmailLink, PartsInOrderAndEncoded)
{
    const CasoLink casi[] = {
        {"", "", "", "", "", "mailto:"},
        {"mario.rossi@example.it", "", "", "", "", "mailto:mario.rossi@example.it"},
        {"a@b.it", "", "", "", "c@d.it", "mailto:a@b.it?BCC=c@d.it"},
        {"a@b.it", "Fattura n. 1", "", "c@d.it", "",
         "mailto:a@b.it?Subject=Fattura%20n.%201&CC=c@d.it"},
        {"a@b.it", "x", "y", "c@d.it", "e@f.it", "mailto:a@b.it?Subject=x&Body=y&CC=c@d.it&BCC=e@f.it"},
        {"", "Oggetto", "", "", "", "mailto:?Subject=Oggetto"},
        // "&" and "?" stay text: they cannot start new parts or recipients.
        {"a@b.it", "Prezzi & sconti?", "", "", "", "mailto:a@b.it?Subject=Prezzi%20%26%20sconti%3F"},
        {"a@b.it", "", "ciao&CC=intruso@x.it", "", "",
         "mailto:a@b.it?Body=ciao%26CC%3Dintruso%40x.it"},
        {"a@b.it?cc=x@y.it", "", "", "", "", "mailto:a@b.it%3Fcc%3Dx@y.it"},
        {"a@b.it", "100% #1", "", "", "", "mailto:a@b.it?Subject=100%25%20%231"},
        // Accents go as UTF-8.
        {"a@b.it", "Città è più", "", "", "", "mailto:a@b.it?Subject=Citt%C3%A0%20%C3%A8%20pi%C3%B9"},
        // Line breaks reach the mail program as CR LF, whichever form was typed.
        {"a@b.it", "", "Riga 1\nRiga 2\r\nRiga 3", "", "",
         "mailto:a@b.it?Body=Riga%201%0D%0ARiga%202%0D%0ARiga%203"},
        // Blanks are text, not emptiness.
        {"a@b.it", " ", "", "", "", "mailto:a@b.it?Subject=%20"},
    };
    // Inputs are read as UTF-8 because some hold accents; the expected links are plain ASCII after
    // encoding, so Latin-1 is enough. The link printed on failure tells which row broke.
    for (const auto &c : casi)
        EXPECT_EQ(CostruisciLinkEmail(QString::fromUtf8(c.indirizzo), QString::fromUtf8(c.oggetto),
                                      QString::fromUtf8(c.corpo), QString::fromUtf8(c.cc),
                                      QString::fromUtf8(c.ccn)),
                  QString::fromLatin1(c.link))
            << c.link;
}

class InviaEmailTest : public testenv::AppTest {};

TEST_F(InviaEmailTest, HandsTheLinkOverUnchangedAndReportsARefusal)
{
    // The "&", "?" and accent would expose a second encoding, which would turn %26 into %2526.
    const QString oggetto = QString::fromUtf8("Preventivo & listino? Città");
    hooks.expectHandOver(QStringLiteral("mailto:a@b.it?"));
    EXPECT_TRUE(InviaEmail(nullptr, "a@b.it", oggetto, "Riga 1\nRiga 2", "", ""));
    // Stops the test here if nothing was recorded, since the next line reads element 0.
    ASSERT_EQ(hooks.urls.size(), 1u);
    const QUrl u = hooks.urls[0];
    EXPECT_EQ(QString::fromLatin1(u.toEncoded()),
              CostruisciLinkEmail("a@b.it", oggetto, "Riga 1\nRiga 2", "", ""));
    EXPECT_EQ(u.scheme(), "mailto");
    // The path ends at the first bare "?", so it equals the address only while the parts stay
    // outside it.
    EXPECT_EQ(u.path(), "a@b.it");

    hooks.expectHandOver(QStringLiteral("mailto:"));
    EXPECT_TRUE(InviaEmail(nullptr, "", "", "", "", ""));
    EXPECT_EQ(hooks.urls.back().toEncoded(), QByteArray("mailto:"));

    // With the hand-over refused, InviaEmail only returns false. The message box belongs to the
    // dialog, as the last test shows.
    hooks.expectHandOver(QStringLiteral("mailto:a@b.it"), false);
    EXPECT_FALSE(InviaEmail(nullptr, "a@b.it", "", "", "", ""));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(InviaEmailTest, EnterWalksTheFieldsAndTypesNoLineBreakInTheBody)
{
    frmEmail w;
    w.show();
    w.activateWindow();
    // Without an active window QApplication::focusWidget() can be null, and the key presses below
    // need a widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtIndirizzo->setFocus();
    w.txtCorpo->setPlainText("testo");
    w.txtCorpo->moveCursor(QTextCursor::End);
    // Starting from the address box, the fifth press is the one made inside the body, and it must
    // lead back to the address without adding a line to "testo".
    QWidget *ordine[] = {w.txtCC, w.txtCCN, w.txtOggetto, w.txtCorpo, w.txtIndirizzo};
    for (QWidget *atteso : ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), atteso) << atteso->objectName().toStdString();
    }
    EXPECT_EQ(w.txtCorpo->toPlainText(), "testo");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(hooks.urls.empty());

    // Enter on "Invia" with the focus sends.
    w.cmdInvia->setFocus();
    hooks.expectHandOver(QStringLiteral("mailto:"));
    QTest::keyClick(w.cmdInvia, Qt::Key_Return);
    EXPECT_EQ(hooks.urls.size(), 1u);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InviaEmailTest, SendClosesOnSuccessAndKeepsFieldsOnFailure)
{
    frmEmail w;
    w.show();
    // The boxes start white like a box that was left, not grey like the panel
    // (the address box, which has the focus, is yellow).
    for (QWidget *b : std::initializer_list<QWidget *>{w.txtCC, w.txtCCN, w.txtOggetto, w.txtCorpo})
        EXPECT_EQ(b->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base))
            << b->objectName().toStdString();
    w.txtIndirizzo->setText("cliente@example.it");
    w.txtOggetto->setText("Fattura");
    w.txtCorpo->setPlainText("Gentile cliente,\nin allegato.");
    w.txtCC->setText("copia@example.it");

    hooks.expectHandOver(QStringLiteral("mailto:cliente@example.it"), false);
    // The answer has to be ready before the click, because the failed send shows its box during
    // it.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdInvia));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), "Invio e-mail fallito");
    EXPECT_EQ(hooks.lastText(), QString::fromUtf8("Non è stato possibile individuare il software "
                                                  "predefinito per la gestione della posta elettronica."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtOggetto->text(), "Fattura");
    EXPECT_EQ(w.txtCC->text(), "copia@example.it");

    hooks.expectHandOver(QStringLiteral("mailto:cliente@example.it"));
    EXPECT_TRUE(testenv::clicca(w.cmdInvia));
    // The count runs over the whole test, so 1 means that the second, successful send added no
    // box.
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Nothing was retyped after the failure, so this link also proves that the body survived it.
    EXPECT_EQ(QString::fromLatin1(hooks.urls.back().toEncoded()),
              "mailto:cliente@example.it?Subject=Fattura&Body=Gentile%20cliente%2C%0D%0Ain%20allegato."
              "&CC=copia@example.it");
}

} // namespace
