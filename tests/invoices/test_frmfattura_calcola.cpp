// "Calcola" through the invoice editor: the texts land in the boxes and
// labels, refusals show their message, their page and put the focus.
#include "invoices/frmFattura.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the literal as UTF-8, so accented texts such as "quantità" compare equal to what the
// window shows.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Works on a real, shown window, because the checks on pages and focus mean nothing on an inactive
// one. The tests fill the boxes, mark the old results, press the button and then compare boxes,
// labels, page and focus.
class FatturaCalcola : public testenv::AppTest {
protected:
    void SetUp() override
    {
        w = std::make_unique<frmFattura>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        hooks.messages.clear(); // whatever the opening showed
    }

    // Writes straight into the boxes of line i (1 to 20), so the key-by-key checks play no part
    // and a text that could not be typed can still reach the calculation. The line's amount box is
    // left alone.
    void riga(int i, const char *quanto, const char *unit, const char *sconto, const char *iva)
    {
        w->txtQuanto[i]->setText(u8(quanto));
        w->txtUnit[i]->setText(u8(unit));
        w->txtSconto[i]->setText(u8(sconto));
        w->txtIva[i]->setEditText(u8(iva));
    }

    // A real mouse click instead of a call to the handler, since the click also moves the focus to
    // the button and several tests check where the focus ends up.
    void premiCalcola()
    {
        QTest::mouseClick(w->cmdCalcola, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Returns 0 when no page is shown. It asks isHidden() and not isVisible(), so the answer
    // depends on the page's own state and not on its parents'.
    int paginaVisibile() const
    {
        int visibile = 0;
        for (int p = 1; p <= 4; ++p)
            if (!w->fraImporti[p]->isHidden()) {
                EXPECT_EQ(visibile, 0) << "two pages shown";
                visibile = p;
            }
        return visibile;
    }

    // The five shown totals and the ten per-rate labels.
    QStringList totali() const
    {
        QStringList t;
        for (QLabel *l : {w->lblTotImponibile, w->lblTotIva, w->lblTotFattura, w->lblTotRA,
                          w->lblTotPagato, w->lblTot20, w->lblTot20B, w->lblTot10, w->lblTot10B,
                          w->lblTot04, w->lblTot04B, w->lblTot02, w->lblTot02B, w->lblTotEsente,
                          w->lblTotEsenteB})
            t << l->text();
        return t;
    }

    // Puts a recognisable old value in the labels, so that after a refusal a test can tell the
    // emptied ones from the untouched ones.
    void segnaTotali(const QString &testo)
    {
        for (QLabel *l : {w->lblTotImponibile, w->lblTotIva, w->lblTotFattura, w->lblTotRA,
                          w->lblTotPagato, w->lblTot20, w->lblTot20B, w->lblTot10, w->lblTot10B,
                          w->lblTot04, w->lblTot04B, w->lblTot02, w->lblTot02B, w->lblTotEsente,
                          w->lblTotEsenteB})
            l->setText(testo);
    }

    std::unique_ptr<frmFattura> w;
};

TEST_F(FatturaCalcola, FillsEveryAmountAndTotal)
{
    riga(1, "2", "100", "", "22");
    riga(2, "1", "50", "10", "10");
    riga(3, "", "30", "", "4");
    riga(4, "3", "10", "", "2");
    riga(5, "1", "15", "", "0");
    riga(6, "1", "5", "", "");
    w->txtPercRA->setEditText(QStringLiteral("20"));
    w->mostraPagina(2);
    w->txtDesc[6]->setFocus();

    premiCalcola();

    EXPECT_TRUE(hooks.messages.empty());
    const char *const attesi[] = {"200,00", "45,00", "30,00", "30,00", "15,00", "5,00"};
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(w->txtTot[i]->text(), i <= 6 ? u8(attesi[i - 1]) : QString()) << i;
    // A line with a price but no quantity counts as one piece, and the "1" is written back into
    // the box.
    EXPECT_EQ(w->txtQuanto[3]->text(), QStringLiteral("1"));
    // After the five totals come pairs of tax and taxable amount. The lblTot20 pair carries the
    // 22% line (44,00 on 200,00), and the exempt pair adds the "0" line and the blank one: 15 + 5
    // = 20,00.
    EXPECT_EQ(totali(), (QStringList{"325,00", "50,30", "375,30", "65,00", "310,30", "44,00", "200,00",
                                     "4,50", "45,00", "1,20", "30,00", "0,60", "30,00", "20,00", "0,00"}));
    EXPECT_EQ(w->txtPercRA->currentText(), QStringLiteral("20"));
    // The page as it was; the focus stays on the button the click gave it to.
    EXPECT_EQ(paginaVisibile(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdCalcola);

    // A second run on the same texts gives the same texts.
    const QStringList prima = totali();
    premiCalcola();
    EXPECT_EQ(totali(), prima);
    EXPECT_EQ(w->txtTot[2]->text(), QStringLiteral("45,00"));

    // A blank percentage becomes "0".
    w->txtPercRA->setEditText(QString());
    premiCalcola();
    EXPECT_EQ(w->txtPercRA->currentText(), QStringLiteral("0"));
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->lblTotPagato->text(), QStringLiteral("375,30"));
}

TEST_F(FatturaCalcola, QuantityWithoutPriceShowsItsLine)
{
    riga(1, "1", "10", "", "22");
    riga(7, "3", "", "", "22");
    riga(12, "4", "", "", "");
    riga(13, "", "8", "", "");
    segnaTotali(QStringLiteral("1,00"));
    w->txtTot[7]->setText(QStringLiteral("9,00"));
    w->txtTot[1]->setText(QStringLiteral("10,00"));
    w->mostraPagina(4);

    hooks.answer(platform::Answer::Ok);
    premiCalcola();

    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(hooks.messages[0].title, u8("Attenzione: dati incompleti"));
    EXPECT_EQ(hooks.messages[0].text, u8("Specificare il prezzo unitario del settimo articolo in "
                                         "fattura, altrimenti eliminare l'indicazione della quantità."));
    EXPECT_EQ(paginaVisibile(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtUnit[7]);
    EXPECT_EQ(w->txtTot[7]->text(), QString());
    EXPECT_EQ(w->txtTot[1]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->txtQuanto[13]->text(), QString()); // no default quantity
    EXPECT_EQ(w->lblTotFattura->text(), QString());
    EXPECT_EQ(w->lblTot20B->text(), QString());
    // The two withholding labels keep the mark, while the invoice totals and the per-rate labels
    // are emptied.
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("1,00"));
    EXPECT_EQ(w->lblTotPagato->text(), QStringLiteral("1,00"));
}

// A description and a discount do not make a line to calculate. As no line is at fault, there is
// no page or box to go to.
TEST_F(FatturaCalcola, NoPriceLeavesPageAndFocus)
{
    w->txtDesc[2]->setText(QStringLiteral("Consulenza"));
    w->txtSconto[2]->setText(QStringLiteral("5"));
    segnaTotali(QStringLiteral("1,00"));
    w->mostraPagina(3);
    w->txtArt[11]->setFocus();

    hooks.answer(platform::Answer::Ok);
    premiCalcola();

    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.messages[0].title, u8("Impossibile calcolare il totale"));
    EXPECT_EQ(hooks.messages[0].text, u8("Non è stato specificato nessun prezzo."));
    EXPECT_EQ(paginaVisibile(), 3);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdCalcola);
    EXPECT_EQ(w->lblTotImponibile->text(), QString());
    EXPECT_EQ(w->lblTotPagato->text(), QStringLiteral("1,00"));
}

TEST_F(FatturaCalcola, InvalidVatRateEmptiesItsBox)
{
    riga(1, "2", "10,5", "", "22");
    riga(12, "", "3", "", "04");
    riga(14, "1", "3", "", "7");
    segnaTotali(QStringLiteral("1,00"));
    // While the message shows, the line amounts are written and the bad rate
    // is still there; it goes once the message is closed.
    QString totDurante, ivaDurante, quantoDurante;
    // The hook looks at the boxes from inside the message and answers by itself, so no answer is
    // queued; it still records the message for the checks below.
    platform::setMessageHook([&](const platform::MessageRecord &m) {
        hooks.messages.push_back(m);
        totDurante = w->txtTot[12]->text();
        ivaDurante = w->txtIva[12]->currentText();
        quantoDurante = w->txtQuanto[12]->text();
        return platform::Answer::Ok;
    });

    premiCalcola();
    EXPECT_EQ(totDurante, QStringLiteral("3"));
    EXPECT_EQ(ivaDurante, QStringLiteral("04"));
    EXPECT_EQ(quantoDurante, QStringLiteral("1"));

    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.messages[0].title, u8("Attenzione!"));
    EXPECT_EQ(hooks.messages[0].text, u8("Percentuale IVA non valida."));
    EXPECT_EQ(paginaVisibile(), 3);
    EXPECT_EQ(QApplication::focusWidget(), w->txtIva[12]);
    EXPECT_EQ(w->txtIva[12]->currentText(), QString());
    EXPECT_EQ(w->txtIva[14]->currentText(), QStringLiteral("7"));
    EXPECT_EQ(w->txtTot[1]->text(), QStringLiteral("21"));
    EXPECT_EQ(w->lblTotImponibile->text(), QStringLiteral("27"));
    EXPECT_EQ(w->lblTotIva->text(), QString());
    EXPECT_EQ(w->lblTotFattura->text(), QString());
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("1,00"));
}

TEST_F(FatturaCalcola, UnreadableTextChangesNothing)
{
    riga(1, "1", "10", "", "22");
    riga(9, "1", "1.5", "", "22");
    segnaTotali(QStringLiteral("1,00"));
    w->txtTot[1]->setText(QStringLiteral("3,00"));
    const QStringList prima = totali();

    hooks.answer(platform::Answer::Ok);
    premiCalcola();

    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.messages[0].title, u8("Valore non valido"));
    EXPECT_TRUE(hooks.messages[0].text.startsWith(
        u8("Nella riga 9 il prezzo unitario «1.5» non è un numero valido.")));
    EXPECT_EQ(paginaVisibile(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtUnit[9]);
    EXPECT_EQ(totali(), prima);
    EXPECT_EQ(w->txtTot[1]->text(), QStringLiteral("3,00"));
    EXPECT_EQ(w->txtUnit[9]->text(), QStringLiteral("1.5"));

    // A withholding percentage that does not read, as a settings file may hold.
    hooks.messages.clear();
    // With a comma the price reads as a number, which leaves the percentage as the one text to
    // refuse.
    w->txtUnit[9]->setText(QStringLiteral("1,5"));
    w->txtPercRA->setEditText(QStringLiteral("20%"));
    w->mostraPagina(4);
    hooks.answer(platform::Answer::Ok);
    premiCalcola();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, u8("Valore non valido"));
    // The percentage belongs to no line, so the page stays and just the focus moves.
    EXPECT_EQ(paginaVisibile(), 4);
    EXPECT_EQ(QApplication::focusWidget(), w->txtPercRA);
    EXPECT_EQ(totali(), prima);
}

// 5000000 x 5000000 is 25000000000000,00. Both factors read well; it is the product that is
// refused, and the focus goes to the unit price on page 4.
TEST_F(FatturaCalcola, AmountTooLongForItsFieldIsRefused)
{
    riga(17, "5000000", "5000000", "", "22");
    segnaTotali(QStringLiteral("1,00"));

    hooks.answer(platform::Answer::Ok);
    premiCalcola();

    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, u8("Importo troppo grande"));
    EXPECT_TRUE(hooks.messages[0].text.startsWith(u8("L'importo della riga 17 (25000000000000,00)")));
    EXPECT_EQ(paginaVisibile(), 4);
    EXPECT_EQ(QApplication::focusWidget(), w->txtUnit[17]);
    EXPECT_EQ(w->txtTot[17]->text(), QString());
    EXPECT_EQ(w->lblTotFattura->text(), QString()); // the save refuses it until it is fixed
}

} // namespace
