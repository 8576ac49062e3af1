// The card windows keep the card they show, and where their closing leads,
// as their own: the labels only show them, and a text another hand writes
// into one moves no browse, save, delete or closing elsewhere.
#include "app/frmVardelio.h"
#include "articles/MenuElenchi.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"
#include "shared/core/Schede.h"
#include "support/Clic.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Five cards of layout's file: card n holds "<prefisso><n>" in its key field.
void cinqueSchede(const storage::RecordLayout &layout, int chiave, const QString &prefisso)
{
    for (int n = 1; n <= 5; ++n) {
        QStringList v = layout.blankValues();
        v[chiave - 1] = prefisso + QString::number(n);
        ASSERT_EQ(shared::scriviScheda(layout, n, v), shared::Esito::Fatto);
    }
}

QString campoDellaScheda(const storage::RecordLayout &layout, qint64 n, int campo)
{
    QStringList v;
    return shared::leggiScheda(layout, n, &v) ? v.value(campo - 1) : QStringLiteral("(none)");
}

// A card window over five cards, the way a user reaches card 3 and edits it.
struct Finestra {
    QWidget *w;
    QLabel *posizione;
    QLineEdit *chiave;
    const storage::RecordLayout &layout;
    int campoChiave;
    QString prefisso;
    std::function<void(const QString &)> compila; // the boxes a save needs, the key as given
};

void sullaTerza(const Finestra &f)
{
    for (const char *b : {"cmdUltimo", "cmdIndietro", "cmdIndietro"})
        ASSERT_TRUE(testenv::clicca(f.w, b));
    ASSERT_TRUE(f.chiave->text().startsWith(f.prefisso + QStringLiteral("3")));
    ASSERT_EQ(f.posizione->text(), QStringLiteral(" 3"));
}

// Card 3 shown; another hand writes each text into the position label: the
// browse buttons, the save and the delete still act on card 3.
void numeriScrittiDaAltri(const Finestra &f, testenv::Hooks &hooks)
{
    for (const QString &altro : {QStringLiteral(" 1"), QString(), QStringLiteral("x"), QStringLiteral(" 9")}) {
        SCOPED_TRACE(altro.toStdString());
        sullaTerza(f);
        f.posizione->setText(altro);
        ASSERT_TRUE(testenv::clicca(f.w, "cmdAvanti"));
        EXPECT_EQ(f.chiave->text(), f.prefisso + QStringLiteral("4"));
        EXPECT_EQ(f.posizione->text(), QStringLiteral(" 4"));

        sullaTerza(f);
        f.posizione->setText(altro);
        const QString nuovo = f.prefisso + QStringLiteral("3") + altro.trimmed() + QStringLiteral("b");
        f.compila(nuovo);
        hooks.answer(platform::Answer::Ok);
        ASSERT_TRUE(testenv::clicca(f.w, "cmdSalva"));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
        static const QRegularExpression modificheAllaTerza(QStringLiteral("^Le modifiche apportate alla scheda n\\. +3 "));
        EXPECT_TRUE(modificheAllaTerza.match(hooks.lastText()).hasMatch()) << hooks.lastText().toStdString();
        EXPECT_EQ(shared::contaSchede(f.layout), 5);
        EXPECT_EQ(campoDellaScheda(f.layout, 3, f.campoChiave), nuovo);
        EXPECT_EQ(campoDellaScheda(f.layout, 1, f.campoChiave), f.prefisso + QStringLiteral("1"));
    }

    sullaTerza(f);
    f.posizione->setText(QStringLiteral(" 1"));
    hooks.messages.clear();
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    ASSERT_TRUE(testenv::clicca(f.w, "picVuoto"));
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Si vuole proprio cancellare la scheda n. 3?"));
    EXPECT_EQ(shared::contaSchede(f.layout), 4);
    EXPECT_EQ(campoDellaScheda(f.layout, 1, f.campoChiave), f.prefisso + QStringLiteral("1"));
    EXPECT_EQ(campoDellaScheda(f.layout, 3, f.campoChiave), f.prefisso + QStringLiteral("4"));
    EXPECT_EQ(hooks.pending(), 0u);
}

template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

class SchedaMostrataTest : public testenv::AppTest {
protected:
    void TearDown() override
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<frmVardelio *>(t) || qobject_cast<articles::MenuElenchi *>(t))
                delete t;
    }
};

} // namespace

TEST_F(SchedaMostrataTest, CustomerCardNumberWrittenByOthersMovesNothing)
{
    cinqueSchede(customers::kLayoutCliente, customers::campo::CodiceCliente, QStringLiteral("C"));
    customers::frmScheda w;
    mostra(w);
    const Finestra f{&w, w.lblPosizione, w.txtQual, customers::kLayoutCliente, customers::campo::CodiceCliente,
                     QStringLiteral("C"), [&](const QString &chiave) {
                         w.txtQual->setText(chiave);
                         w.txtCog->setText(QStringLiteral("Verdi"));
                         w.txtNom->setText(QStringLiteral("Mario"));
                     }};
    numeriScrittiDaAltri(f, hooks);
}

TEST_F(SchedaMostrataTest, ArticleCardNumberWrittenByOthersMovesNothing)
{
    cinqueSchede(articles::kLayoutArticolo, articles::campo::CodiceArticolo, QStringLiteral("A"));
    articles::frmMag w;
    mostra(w);
    const Finestra f{&w, w.lblPosizione, w.txtCodArt, articles::kLayoutArticolo, articles::campo::CodiceArticolo,
                     QStringLiteral("A"), [&](const QString &chiave) {
                         w.txtCodArt->setText(chiave);
                         w.txtDesc->setText(QStringLiteral("Vite"));
                         w.txtCosto->setText(QStringLiteral("1"));
                         w.txtPrezzo->setText(QStringLiteral("2"));
                         w.txtAliquota->setText(QStringLiteral("22"));
                     }};
    numeriScrittiDaAltri(f, hooks);
}

// Where a card window's closing leads is the window's own: a customer card
// opened from the main menu brings the menu back, one opened over another
// window does not, and the article card goes back to the main menu, whatever
// their hidden labels were made to say.
TEST_F(SchedaMostrataTest, TheClosingLeadsWhereTheOpeningSaid)
{
    {
        QPointer<customers::frmScheda> dalMenu = qobject_cast<customers::frmScheda *>(customers::apriDaMenu());
        ASSERT_FALSE(dalMenu.isNull());
        dalMenu->lblMemory->setText(QStringLiteral("normale"));
        ASSERT_TRUE(testenv::clicca(dalMenu, "cmdChiudi"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dalMenu.isNull());
        QWidget *menu = testenv::visibleWindow<frmVardelio>();
        EXPECT_NE(menu, nullptr);
        delete menu;
    }
    {
        customers::frmScheda sopra;
        mostra(sopra);
        sopra.lblMemory->setText(QStringLiteral("esclusivo"));
        ASSERT_TRUE(testenv::clicca(&sopra, "cmdChiudi"));
        EXPECT_EQ(testenv::visibleWindow<frmVardelio>(), nullptr);
    }
    {
        QPointer<articles::frmMag> scheda = qobject_cast<articles::frmMag *>(articles::apriDaMenu());
        ASSERT_FALSE(scheda.isNull());
        scheda->lblUnload->setText(QStringLiteral("inventario"));
        ASSERT_TRUE(testenv::clicca(scheda, "cmdChiudi"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(scheda.isNull());
        EXPECT_EQ(testenv::visibleWindow<articles::frmInventari>(), nullptr);
        EXPECT_NE(testenv::visibleWindow<frmVardelio>(), nullptr);
    }
}
