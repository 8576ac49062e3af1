// The search windows' hint "Fare doppio clic sulla voce selezionata", walked
// as a user walks it: shown for a line the keyboard, the mouse or the find box
// selects, hidden while none is.
#include "articles/ArticoliFixture.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmMag.h"
#include "customers/ClientiFixture.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/Forms.h"
#include "shared/FinestraRicerca.h"
#include "shared/ListaRicerca.h"
#include "support/Clic.h"
#include "support/Tastiera.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SuggerimentoTest : public testenv::AppTest {};

TEST_F(SuggerimentoTest, TheHintFollowsTheSelectionWhateverMakesIt)
{
    namespace ca = articles::campo;
    namespace cc = customers::campo;
    for (const char *codice : {"A12", "ab7"})
        articoli_test::aggiungi(articoli_test::scheda({{ca::CodiceArticolo, QString::fromLatin1(codice)}}));
    for (const char *cognome : {"Rossi", "rossini"})
        clienti_test::aggiungi(clienti_test::scheda({{cc::Cognome, QString::fromLatin1(cognome)}}));

    struct Caso {
        const char *finestra, *casella, *chiave;
        std::function<std::unique_ptr<shared::FinestraRicerca>()> apri;
    };
    customers::frmScheda schedaCliente;
    articles::frmMag schedaArticolo;
    frmFattura fattura;
    const Caso casi[] = {
        {"frmFindInviata", "txtFindCog", "ross",
         [&] { return std::make_unique<shared::FinestraRicerca>(customers::parametriTrovaCliente(&schedaCliente)); }},
        {"frmImpClienti02", "txtFindCog", "ross",
         [&] { return std::make_unique<shared::FinestraRicerca>(customers::parametriImportaCliente(&fattura)); }},
        {"frmFindArticolo", "txtFindQual", "a",
         [&] { return std::make_unique<shared::FinestraRicerca>(articles::parametriTrovaArticolo(&schedaArticolo)); }},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.finestra);
        const std::unique_ptr<shared::FinestraRicerca> w = k.apri();
        ASSERT_EQ(w->objectName(), QString::fromLatin1(k.finestra));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        auto *casella = w->findChild<QLineEdit *>(QString::fromLatin1(k.casella));
        QTest::mouseClick(casella, Qt::LeftButton);
        QTest::keyClicks(casella, QString::fromLatin1(k.chiave));
        QTest::keyClick(casella, Qt::Key_Return);
        ASSERT_EQ(w->righe().size(), 2);
        ASSERT_TRUE(w->txtCerca->hasFocus());
        EXPECT_TRUE(w->lblFaiClic->isHidden());

        // The keyboard: into the list (nothing selected yet), then a line.
        for (int i = 0; i < 12 && !w->lstTrovati->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(w->lstTrovati->hasFocus());
        EXPECT_EQ(w->rigaSelezionata(), -1);
        EXPECT_TRUE(w->lblFaiClic->isHidden());
        // The focus shows, on the first line, which is not chosen.
        EXPECT_GT(testenv::pixelDelFuoco(w->lstTrovati), 20);
        EXPECT_FALSE(w->lstTrovati->currentIndex().isValid());
        QTest::keyClick(w->lstTrovati, Qt::Key_Down); // the first Down: the first line
        EXPECT_EQ(w->rigaSelezionata(), 0);
        EXPECT_FALSE(w->lblFaiClic->isHidden());

        // The find box: a text no line begins with selects none and hides it.
        QTest::mouseClick(w->txtCerca, Qt::LeftButton);
        QTest::keyClicks(w->txtCerca, QStringLiteral("zz"));
        EXPECT_EQ(w->rigaSelezionata(), -1);
        EXPECT_TRUE(w->lblFaiClic->isHidden());
        QTest::keyClick(w->txtCerca, Qt::Key_Backspace);
        QTest::keyClick(w->txtCerca, Qt::Key_Backspace);
        QTest::keyClicks(w->txtCerca, QString::fromLatin1(k.chiave));
        EXPECT_EQ(w->rigaSelezionata(), 0);
        EXPECT_FALSE(w->lblFaiClic->isHidden());
        QTest::keyClicks(w->txtCerca, QStringLiteral("zz"));
        EXPECT_TRUE(w->lblFaiClic->isHidden());

        // The mouse.
        const QRect r = w->lstTrovati->visualRect(w->lstTrovati->model()->index(1, 0));
        QTest::mouseClick(w->lstTrovati->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(w->rigaSelezionata(), 1);
        EXPECT_FALSE(w->lblFaiClic->isHidden());
        w->reject();
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// Indietro from the list, by the keyboard: the criteria page is back with the
// focus in the box of the search just made, ready for another key.
TEST_F(SuggerimentoTest, BackLeadsToTheSearchBox)
{
    namespace cc = customers::campo;
    clienti_test::aggiungi(clienti_test::scheda({{cc::Cognome, QStringLiteral("Rossi")}, {cc::Citta, QStringLiteral("Roma")}}));
    customers::frmScheda schedaCliente;
    for (const char *casella : {"txtFindCog", "txtFindCit"}) {
        SCOPED_TRACE(casella);
        shared::FinestraRicerca w(customers::parametriTrovaCliente(&schedaCliente));
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto *box = w.findChild<QLineEdit *>(QString::fromLatin1(casella));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QStringLiteral("r"));
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(w.txtCerca->hasFocus());
        for (int i = 0; i < 8 && !w.cmdIndietro->hasFocus(); ++i)
            QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(w.cmdIndietro->hasFocus());
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(w.lstTrovati->isHidden() || !w.lstTrovati->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), QStringLiteral("r"));
        w.reject();
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Search after search, the list is written in the memory of the one before:
// each lists what its key finds, whether the list before was longer,
// shorter or empty, and a list no longer than one before takes no new
// block (new blocks each time left the old ones scattered, and the process
// grew with every search).
TEST_F(SuggerimentoTest, EachListIsWrittenInTheMemoryOfTheOneBefore)
{
    namespace ca = articles::campo;
    for (int n = 0; n < 120; ++n)
        articoli_test::aggiungi(articoli_test::scheda(
            {{ca::CodiceArticolo, QStringLiteral("A%1").arg(n * 37 % 120)},
             {ca::Descrizione, QStringLiteral("Descrizione dell'articolo numero %1").arg(n)}}));
    articles::frmMag scheda;
    shared::FinestraRicerca w(articles::parametriTrovaArticolo(&scheda));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto *modello = static_cast<const shared::ModelloRighe *>(w.lstTrovati->model());
    QLineEdit *casella = w.caselle.at(0);
    const char *bloccoPrimo = nullptr;
    for (const char *chiave : {"a", "a1", "b", "a", "a11", "a"}) {
        SCOPED_TRACE(chiave);
        casella->setFocus(Qt::TabFocusReason);
        casella->selectAll();
        QTest::keyClicks(casella, QString::fromLatin1(chiave));
        QTest::keyClick(casella, Qt::Key_Return);
        ASSERT_FALSE(w.picLista->isHidden());
        const shared::ElencoRighe atteso = shared::righeRicerca(
            articles::percorsoArchivio(), articles::kLayoutArticolo, articles::criteriArticoli().at(0),
            QString::fromLatin1(chiave));
        EXPECT_EQ(w.righe(), atteso.righe.testi());
        EXPECT_EQ(w.lblTrovati->text(), shared::testoConteggio(atteso.righe.size()));
        if (std::strcmp(chiave, "a") == 0) {
            ASSERT_EQ(modello->righe().size(), 120);
            const char *blocco = modello->righe().inFileOrder(0).data();
            if (!bloccoPrimo)
                bloccoPrimo = blocco;
            EXPECT_EQ(blocco, bloccoPrimo) << "the list took a new block";
        }
        ASSERT_TRUE(testenv::clicca(&w, "cmdIndietro"));
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

} // namespace
