// Record files on a read-only disk: the card windows and the invoice editor
// browse every stored record; only the writes refuse, each with its message,
// and the files keep every byte.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/frmScheda.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "shared/core/Schede.h"
#include "storage/SafeWrite.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The disk turns read-only for the scope: every open for writing fails.
struct DiscoSolaLettura {
    DiscoSolaLettura() { storage::refuseWriteOpens(); }
    ~DiscoSolaLettura() { storage::clearFault(); }
};

template <class W> void mostra(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

enum Bottone { Primo, Indietro, Avanti, Ultimo };
struct Passo {
    int mostrata; // the record shown before the click, 0 for none
    Bottone bottone;
    int attesa;   // the record then shown, of 5
};
const Passo kPassi[] = {{0, Primo, 1},  {1, Avanti, 2}, {4, Indietro, 3}, {0, Ultimo, 5},
                        {5, Avanti, 5}, {0, Indietro, 1}, {3, Primo, 1},  {2, Ultimo, 5}};

// Puts a window on record n (1..5), or on a new one for 0.
using Mostra = std::function<void(int n)>;

// Clicks each browse button of w as a user does and checks the record shown
// by its key box (text "<prefix><n>" for record n).
template <class W>
void sfogliaTutto(W &w, const Mostra &mostraScheda, QWidget *chiave, const QString &prefisso,
                  testenv::Hooks &hooks)
{
    QWidget *bottoni[] = {w.cmdPrimo, w.cmdIndietro, w.cmdAvanti, w.cmdUltimo};
    for (const Passo &p : kPassi) {
        SCOPED_TRACE(testing::Message() << "from " << p.mostrata << " button " << p.bottone);
        mostraScheda(p.mostrata);
        QTest::mouseClick(bottoni[p.bottone], Qt::LeftButton);
        EXPECT_EQ(w.lblPosizione->text(), shared::testoPosizione(p.attesa));
        EXPECT_EQ(platform::controlText(chiave), prefisso + QString::number(p.attesa));
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// Saves the card over card 5 and as a new card, then deletes card 2 of a card
// window: each refuses with its message and the card stays where it was.
template <class W>
void scrittureRifiutate(W &w, const std::function<void()> &compila, const QString &salvataggio,
                        testenv::Hooks &hooks)
{
    const QString causa = QStringLiteral("\r\n\r\nNon è stato possibile scrivere il file di archivio: il disco è "
                                         "in sola lettura. Rendere il disco scrivibile, poi ");
    for (const qint64 n : {qint64(5), qint64(0)}) {
        const QString posizione = shared::testoPosizione(n);
        w.mostraScheda(w.valori(), n);
        compila();
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
        EXPECT_EQ(hooks.lastText(), salvataggio + causa + QStringLiteral("salvare di nuovo."));
        EXPECT_EQ(w.lblPosizione->text(), posizione);
    }
    w.mostraScheda(w.valori(), 2);
    hooks.messages.clear();
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(w.picVuoto, Qt::LeftButton);
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Impossibile eliminare la scheda.") + causa + QStringLiteral("ripetere la cancellazione."));
    EXPECT_EQ(w.lblPosizione->text(), QStringLiteral(" 2"));
}

// Five cards of layout's file: card n holds "<prefisso><n>" in its key field
// and the other fields given.
void cinqueSchede(const storage::RecordLayout &layout, int chiave, const QString &prefisso,
                  const QMap<int, QString> &altri)
{
    for (int n = 1; n <= 5; ++n) {
        QStringList v = layout.blankValues();
        v[chiave - 1] = prefisso + QString::number(n);
        for (auto it = altri.begin(); it != altri.end(); ++it)
            v[it.key() - 1] = it.value();
        ASSERT_EQ(shared::scriviScheda(layout, n, v), shared::Esito::Fatto);
    }
}

// A card window on card n, as the search's recall puts it there (0: a new card).
template <class W> Mostra posizioneDellaScheda(W &w)
{
    return [&w](int n) { w.mostraScheda(w.valori(), n); };
}

class SolaLetturaTest : public testenv::AppTest {};

} // namespace

TEST_F(SolaLetturaTest, CustomerCardsAreBrowsedOnlyWritesRefuse)
{
    cinqueSchede(customers::kLayoutCliente, customers::campo::CodiceCliente, QStringLiteral("C"),
                 {{customers::campo::Cognome, QStringLiteral("Rossi")},
                  {customers::campo::Nome, QStringLiteral("Mario")}});
    const QByteArray prima = testenv::contentOf(customers::percorsoArchivio());
    DiscoSolaLettura disco;
    customers::frmScheda w;
    mostra(w);
    sfogliaTutto(w, posizioneDellaScheda(w), w.txtQual, QStringLiteral("C"), hooks);
    scrittureRifiutate(
        w, [&] { w.txtCog->setText(QStringLiteral("Verdi")); },
        QStringLiteral("Il sistema non permette di salvare i dati."), hooks);
    EXPECT_EQ(testenv::contentOf(customers::percorsoArchivio()), prima);
}

TEST_F(SolaLetturaTest, ArticleCardsAreBrowsedOnlyWritesRefuse)
{
    cinqueSchede(articles::kLayoutArticolo, articles::campo::CodiceArticolo, QStringLiteral("A"),
                 {{articles::campo::Descrizione, QStringLiteral("Vite")}});
    const QByteArray prima = testenv::contentOf(articles::percorsoArchivio());
    DiscoSolaLettura disco;
    articles::frmMag w;
    mostra(w);
    sfogliaTutto(w, posizioneDellaScheda(w), w.txtCodArt, QStringLiteral("A"), hooks);
    const auto compila = [&] {
        w.txtCodArt->setText(QStringLiteral("N1"));
        w.txtDesc->setText(QStringLiteral("Nuovo"));
        w.txtCosto->setText(QStringLiteral("1"));
        w.txtPrezzo->setText(QStringLiteral("2"));
        w.txtAliquota->setText(QStringLiteral("22"));
    };
    scrittureRifiutate(w, compila, QStringLiteral("Il Sistema non permette di salvare i dati."), hooks);
    EXPECT_EQ(testenv::contentOf(articles::percorsoArchivio()), prima);
}

TEST_F(SolaLetturaTest, InvoicesAreBrowsedOnlyTheSaveRefuses)
{
    const QString archivio = folder.file(QStringLiteral("2014.iva"));
    {
        invoices::ArchivioAnnuale a(archivio);
        ASSERT_TRUE(a.open());
        for (int n = 1; n <= 5; ++n) {
            invoices::ValoriFattura v = invoices::valoriVuoti();
            v[invoices::campo::NumeroFattura - 1] = QStringLiteral("F%1").arg(n);
            ASSERT_TRUE(a.scrivi(n, v));
        }
    }
    const QByteArray prima = testenv::contentOf(archivio);
    DiscoSolaLettura disco;
    frmFattura w;
    w.apriArchivio(archivio);
    mostra(w);
    const Mostra fattura = [&w](int n) {
        if (n == 0)
            w.cmdNuovo_Click();
        else
            ASSERT_TRUE(w.mostraRecord(n)) << n;
    };
    sfogliaTutto(w, fattura, w.txtNumFatt, QStringLiteral("F"), hooks);

    // The invoice shown is complete: its save only needs the archive.
    fattura(5);
    w.txtNumFatt->setText(QStringLiteral("F5"));
    w.txtGiorno->setEditText(QStringLiteral("05"));
    w.txtMese->setEditText(QStringLiteral("03"));
    w.txtAnno->setText(QStringLiteral("2014"));
    w.txtCognomeCliente->setText(QStringLiteral("Rossi"));
    w.lblTotFattura->setText(QStringLiteral("122,00"));
    w.lblTotRA->setText(QStringLiteral("0,00"));
    w.lblTotPagato->setText(QStringLiteral("122,00"));
    hooks.messages.clear();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdSalva"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Il Sistema non permette di salvare i dati.\n\nNon è stato possibile scrivere il "
                             "file di archivio: il disco è in sola lettura. Rendere il disco scrivibile, poi "
                             "salvare di nuovo."));
    EXPECT_EQ(testenv::contentOf(archivio), prima);
}
