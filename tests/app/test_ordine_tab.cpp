// Tab walks a window in the order it is read or its design gives: the
// toolbars, the top panel before the bottom buttons, the editor's buttons
// after its boxes; each window opens with the focus its design gives, or on
// its one command, never on a picture of help or settings.
#include "app/frmChkDate.h"
#include "articles/BackupMagazzino.h"
#include "articles/FinestraElenco.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmMag.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/Forms.h"
#include "printing/frmStampaFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmRiepMensFatt.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"
#include "tools/BackupFatture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

// The names of `attesi` that the walk reached, in the walk's order.
QStringList inOrdine(const QList<QWidget *> &visti, const QStringList &attesi)
{
    QStringList out;
    for (const QString &n : testenv::nomi(visti))
        if (attesi.contains(n))
            out << n;
    return out;
}

class OrdineTab : public testenv::AppTest {
protected:
    std::unique_ptr<testenv::SchermoPulito> schermo = std::make_unique<testenv::SchermoPulito>();
    void TearDown() override { schermo.reset(); }
    void mostra(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

TEST_F(OrdineTab, EditorToolbarLeftToRightAfterTheBoxes)
{
    frmFattura w;
    mostra(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.txtNumFatt);
    const QList<QWidget *> visti = testenv::giroTab(&w);
    const QStringList barra = {"cmdNuovo",    "cmdCancella", "cmdSalva",  "cmdTrova",   "cmdStampa",
                               "cmdElimina",  "cmdEuro",     "cmdExcel",  "cmdCalc",    "cmdPrimo",
                               "cmdIndietro", "cmdAvanti",   "cmdUltimo", "cmdGuida",   "cmdTools"};
    EXPECT_EQ(inOrdine(visti, barra), barra) << testenv::nomi(visti).join(' ').toStdString();
    // The boxes keep their order, the buttons come after the last of them.
    const QStringList names = testenv::nomi(visti);
    EXPECT_EQ(names.mid(0, 4), QStringList({"txtNumFatt", "txtGiorno", "txtMese", "txtAnno"}));
    EXPECT_LT(names.indexOf("txtPercRA"), names.indexOf("cmdNuovo"));
    EXPECT_LT(names.indexOf("txtIva_5"), names.indexOf("txtNomeDitta"));
}

// After the arrows the card's design runs its four large buttons from the
// right: Trova, Stampa, Salva, Nuovo, then the card check and help.
TEST_F(OrdineTab, CustomerToolbarFromTrovaAfterTheArrows)
{
    customers::frmScheda w;
    mostra(&w);
    for (QWidget *b : w.findChildren<QWidget *>())
        b->setEnabled(true); // disabled buttons are passed over: see them all
    w.txtQual->setFocus();
    const QList<QWidget *> visti = testenv::giroTab(&w);
    const QStringList names = testenv::nomi(visti);
    const qsizetype avanti = names.indexOf("cmdAvanti");
    ASSERT_GE(avanti, 0) << names.join(' ').toStdString();
    EXPECT_EQ(names.mid(avanti, 7), QStringList({"cmdAvanti", "cmdTrova", "cmdStampa", "cmdSalva", "cmdNuovo",
                                                 "cmdCarta", "cmdGuida"}))
        << names.join(' ').toStdString();
    EXPECT_EQ(inOrdine(visti, {"cmdChiudi", "picVuoto", "cmdBackup"}),
              QStringList({"cmdChiudi", "cmdBackup"})); // deleting is for the mouse only
    EXPECT_EQ(testenv::nomi(visti).first(), "txtQual");
}

TEST_F(OrdineTab, MonthlySummaryMonthBeforeClosing)
{
    auto *w = new summaries::frmRiepMensFatt;
    mostra(w);
    QWidget *seleziona = w->findChild<QWidget *>("cmdSeleziona");
    seleziona->setFocus();
    const QStringList visti = testenv::nomi(testenv::giroTab(w));
    ASSERT_GE(visti.size(), 3);
    EXPECT_EQ(visti.mid(0, 2), QStringList({"cmdSeleziona", "cboMese"})) << visti.join(' ').toStdString();
    EXPECT_EQ(visti.last(), "cmdChiudi") << visti.join(' ').toStdString();
}

// The wizards' start page opens with the focus on Esci, as their design has
// it (customers, articles, and the year archives of the same design): Enter
// typed at once leaves without a choice; Tab reaches the help and the choice.
TEST_F(OrdineTab, BackupWizardsOpenOnEsci)
{
    customers::frmScheda scheda;
    articles::frmMag magazzino;
    frmFattura editor;
    const std::pair<const char *, shared::ParametriBackup> casi[] = {
        {"clienti", customers::parametriBackupClienti(&scheda)},
        {"magazzino", articles::parametriBackupMagazzino(&magazzino)},
        {"fatture", tools::parametriBackupFatture(editor)},
    };
    for (const auto &[nome, p] : casi) {
        SCOPED_TRACE(nome);
        shared::PaginaInizialeBackup pagina(p, nullptr);
        mostra(&pagina);
        EXPECT_EQ(QApplication::focusWidget(), pagina.cmdEsci);
        EXPECT_FALSE(pagina.optBakDDT->isChecked() || pagina.optRipDDT->isChecked());
        const QStringList visti = testenv::nomi(testenv::giroTab(&pagina));
        EXPECT_EQ(visti.value(0), "cmdEsci");
        EXPECT_TRUE(visti.contains("imgGuida") && visti.contains("optBakDDT")) << visti.join(' ').toStdString();
        pagina.cmdEsci->setFocus();
        QTest::keyClick(pagina.windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(pagina.isVisible());
        EXPECT_EQ(pagina.result(), QDialog::Rejected);
        EXPECT_FALSE(pagina.optBakDDT->isChecked() || pagina.optRipDDT->isChecked());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The print dialog: the copies, the printer list, then Stampa, Guida,
// Chiudi, and round again (the spinner takes no focus).
TEST_F(OrdineTab, PrintDialogCopiesPrinterThenItsButtons)
{
    frmFattura editor;
    printing::frmStampaFatt w(editor);
    mostra(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.txtCopie); // it opens on the copies
    EXPECT_EQ(testenv::nomi(testenv::giroTab(&w)),
              QStringList({"txtCopie", "cboPrinters", "cmdStampa", "cmdImp", "cmdAnnulla"}));
    QTest::keyClick(w.windowHandle(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdAnnulla);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A window whose design names no first control opens on its one command:
// Enter presses it, it does not start the picture of settings or help made
// before it.
TEST_F(OrdineTab, WindowsOpenOnTheirOneCommand)
{
    frmFattura editor;
    {
        frmChkDate w;
        mostra(&w);
        EXPECT_EQ(QApplication::focusWidget(), w.cmdEsci);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(hooks.started.empty());
    }
    {
        queries::frmToExcel01 w(&editor);
        mostra(&w);
        EXPECT_EQ(QApplication::focusWidget(), w.cmdEsporta);
        w.close();
    }
    EXPECT_TRUE(hooks.modalTitles.empty());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A row of buttons is walked left to right.
TEST_F(OrdineTab, RowsOfButtonsLeftToRight)
{
    struct Caso {
        const char *finestra;
        std::function<QWidget *()> apri;
        QStringList ordine;
    };
    frmFattura editor;
    QLabel foto;
    const Caso casi[] = {
        {"frmToExcel01", [&] { return new queries::frmToExcel01(&editor); },
         {"cmdGuida", "cmdEsporta", "cmdChiudi"}},
        {"FinestraElenco",
         [] { return new articles::FinestraElenco(articles::Elenco::Inventario, std::nullopt); },
         {"cmdStampa", "cmdTotale", "cmdGuida", "cmdChiudi"}},
        {"frmFotoArticolo", [&] { return new articles::frmFotoArticolo(QStringLiteral("A1"), &foto); },
         {"cmdGuida", "txtCarica", "cmdCarica", "cmdStampa", "cmdSlideShow", "cmdChiudi", "cmdFullScreen"}},
    };
    for (const Caso &c : casi) {
        std::unique_ptr<QWidget> w(c.apri());
        mostra(w.get());
        w->findChild<QWidget *>(c.ordine.first())->setFocus();
        const QList<QWidget *> visti = testenv::giroTab(w.get());
        EXPECT_EQ(inOrdine(visti, c.ordine), c.ordine)
            << c.finestra << ": " << testenv::nomi(visti).join(' ').toStdString();
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

} // namespace
