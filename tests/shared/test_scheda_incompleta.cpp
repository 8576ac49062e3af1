// A card file that ends with part of a card, as an append cut off by a crash
// leaves it: a save names the cause, keeps that part aside with the user's
// consent and goes in; the whole cards keep every byte.
#include "articles/frmMag.h"
#include "customers/frmScheda.h"
#include "shared/core/Schede.h"
#include "storage/RecordArchive.h"
#include "platform/Forms.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the typed suite needs to know of one card window: its class, the layout of its file, the
// boxes to fill and the message due once the card is in. The members are static, so the fixture
// reaches them through T with no object.
struct Clienti {
    using W = customers::frmScheda;
    static const storage::RecordLayout &layout() { return customers::kLayoutCliente; }
    static void compila(W &w)
    {
        // The message in conferma() repeats these two values, name before surname, so a change
        // here must be made there too.
        w.txtCog->setText(QStringLiteral("Verdi"));
        w.txtNom->setText(QStringLiteral("Anna"));
    }
    static QString conferma()
    {
        return QStringLiteral("La scheda n. 3 relativa al cliente Anna Verdi è stata inserita in archivio.");
    }
};

struct Articoli {
    using W = articles::frmMag;
    static const storage::RecordLayout &layout() { return articles::kLayoutArticolo; }
    static void compila(W &w)
    {
        w.txtCodArt->setText(QStringLiteral("N1"));
        w.txtDesc->setText(QStringLiteral("Nuovo"));
        w.txtCosto->setText(QStringLiteral("1"));
        w.txtPrezzo->setText(QStringLiteral("2"));
        w.txtAliquota->setText(QStringLiteral("22"));
    }
    static QString conferma()
    {
        // The number stands after two spaces here and after one in the customers' text; the
        // comparison is exact, so the two are not interchangeable.
        return QStringLiteral("La scheda n.  3 relativa all'articolo N1 è stata inserita in archivio.");
    }
};

// Two cards, then 700 bytes of a third one cut off.
template <class T> class SchedaIncompletaTest : public testenv::AppTest {
protected:
    QString percorso, accanto;
    QByteArray due, coda;
    typename T::W w;

    void SetUp() override
    {
        percorso = storage::programFilePath(T::layout());
        accanto = percorso + QStringLiteral(".incompleto");
        for (int n = 1; n <= 2; ++n) {
            QStringList v = T::layout().blankValues();
            v[0] = QStringLiteral("K%1").arg(n);
            ASSERT_EQ(shared::scriviScheda(T::layout(), n, v), shared::Esito::Fatto);
        }
        due = testenv::contentOf(percorso);
        // The part must be shorter than a card of either layout, or it would count as a whole one.
        // domanda() spells out both the 700 bytes and the 2 cards, so it changes with these
        // numbers.
        coda = QByteArray(700, 'z');
        testenv::put(percorso, due + coda);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The armed write failure lives outside the fixture, so one left over would strike the writes
    // of the next test.
    void TearDown() override { storage::clearFault(); }

    QString domanda() const
    {
        return QStringLiteral("Il file di archivio ") + QString::fromLatin1(T::layout().fileName) +
               QStringLiteral(" termina con una scheda incompleta (700 byte), lasciata da un salvataggio "
                              "interrotto. Le 2 schede complete sono intatte.\n\nSi desidera conservare "
                              "la parte incompleta in un file a parte, toglierla dall'archivio e "
                              "salvare la scheda?");
    }
    // Clicks "Salva" on a new card, answering the question with risposta and
    // the message that follows (when seguito) with OK.
    void salva(platform::Answer risposta, bool seguito)
    {
        T::compila(w);
        // Dropped so that messages[0] is the question of this save, also when salva runs twice in
        // a test.
        hooks.messages.clear();
        // Answers are queued before the click, in the order the messages will come, because the
        // click handles the whole save before it returns.
        hooks.answer(risposta);
        if (seguito)
            hooks.answer(platform::Answer::Ok);
        QTest::mouseClick(w.cmdSalva, Qt::LeftButton);
        // Guards the index below. A failed assertion leaves salva but not the test that called it,
        // so the tests check the exact count themselves: 1 after No, 2 after Yes.
        ASSERT_GE(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Archivio incompleto"));
        EXPECT_EQ(hooks.messages[0].text, domanda());
    }
};

using Finestre = testing::Types<Clienti, Articoli>;
TYPED_TEST_SUITE(SchedaIncompletaTest, Finestre);

} // namespace

TYPED_TEST(SchedaIncompletaTest, ConsentSetsThePartAsideAndTheCardGoesInAsThird)
{
    // No: nothing is written and nothing more is said.
    this->salva(platform::Answer::No, false);
    EXPECT_EQ(this->hooks.messages.size(), 1u);
    EXPECT_EQ(testenv::contentOf(this->percorso), this->due + this->coda);
    EXPECT_FALSE(QFile::exists(this->accanto));
    // An empty position means the window still holds a new card, so the same window can ask again
    // below and get number 3.
    EXPECT_EQ(this->w.lblPosizione->text(), QString());

    // Yes: the part is kept beside the file, the card goes in as card 3.
    this->salva(platform::Answer::Yes, true);
    ASSERT_EQ(this->hooks.messages.size(), 2u);
    EXPECT_EQ(this->hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(this->hooks.lastText(), TypeParam::conferma());
    EXPECT_EQ(this->w.lblPosizione->text(), QStringLiteral(" 3"));
    const QByteArray ora = testenv::contentOf(this->percorso);
    // Exactly three lengths: with the part left in the file it would be 700 bytes more.
    ASSERT_EQ(ora.size(), 3 * TypeParam::layout().length);
    EXPECT_EQ(ora.left(this->due.size()), this->due);
    EXPECT_EQ(testenv::contentOf(this->accanto), this->coda);
}

TYPED_TEST(SchedaIncompletaTest, APartThatCannotBeSetAsideStaysAndSaysSo)
{
    // Armed after SetUp, whose own writes would otherwise use up the count, and aimed at the first
    // write of the save.
    storage::failNth(storage::IoStep::Write, 1);
    this->salva(platform::Answer::Yes, true);
    ASSERT_EQ(this->hooks.messages.size(), 2u);
    EXPECT_EQ(this->hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_TRUE(this->hooks.lastText().startsWith(
        QStringLiteral("Non è stato possibile togliere la parte incompleta dall'archivio: la scheda "
                       "non è stata salvata.")));
    // With the copy failed, the archive must keep the part: cutting it would lose the bytes for
    // good.
    EXPECT_EQ(testenv::contentOf(this->percorso), this->due + this->coda);
    EXPECT_FALSE(QFile::exists(this->accanto));
    EXPECT_EQ(this->w.lblPosizione->text(), QString());
}

TYPED_TEST(SchedaIncompletaTest, ADeleteNamesTheCauseAndChangesNothing)
{
    // A delete needs a card on show, so card 1 is brought up first.
    this->w.cmdPrimo_Click();
    this->hooks.answer(platform::Answer::Yes);
    this->hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(this->w.picVuoto, Qt::LeftButton);
    // The list was not cleared, so the count also shows that browsing to card 1 raised no message.
    ASSERT_EQ(this->hooks.messages.size(), 2u);
    EXPECT_EQ(this->hooks.lastText(),
              QStringLiteral("Impossibile eliminare la scheda.\r\n\r\nIl file di archivio ") +
                  QString::fromLatin1(TypeParam::layout().fileName) +
                  QStringLiteral(" termina con una scheda incompleta, lasciata da un salvataggio "
                                 "interrotto: nessun dato è stato cancellato.\r\n\r\nSalvando una "
                                 "scheda si potrà mettere da parte la parte incompleta; poi si potrà "
                                 "ripetere la cancellazione."));
    EXPECT_EQ(testenv::contentOf(this->percorso), this->due + this->coda);
    EXPECT_EQ(this->w.lblPosizione->text(), QStringLiteral(" 1"));
}
