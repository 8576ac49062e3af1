// Tab walks a window in the order it is read: the toolbars left to right,
// the top panel before the bottom buttons, the editor's buttons after its
// boxes, and a wizard opens on its choice rather than on leaving.
#include "articles/FinestraElenco.h"
#include "articles/frmFotoArticolo.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "queries/frmToExcel01.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmRiepMensFatt.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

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

TEST_F(OrdineTab, CustomerToolbarLeftToRight)
{
    customers::frmScheda w;
    mostra(&w);
    for (QWidget *b : w.findChildren<QWidget *>())
        b->setEnabled(true); // disabled buttons are passed over: see them all
    w.txtQual->setFocus();
    const QList<QWidget *> visti = testenv::giroTab(&w);
    EXPECT_EQ(inOrdine(visti, {"cmdNuovo", "cmdSalva", "cmdStampa", "cmdTrova"}),
              QStringList({"cmdNuovo", "cmdSalva", "cmdStampa", "cmdTrova"}))
        << testenv::nomi(visti).join(' ').toStdString();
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

TEST_F(OrdineTab, BackupWizardOpensOnItsChoiceNotOnLeaving)
{
    customers::frmScheda scheda;
    const shared::ParametriBackup p = customers::parametriBackupClienti(&scheda);
    shared::PaginaInizialeBackup pagina(p, nullptr);
    mostra(&pagina);
    EXPECT_EQ(QApplication::focusWidget(), pagina.optBakDDT);
    EXPECT_FALSE(pagina.optBakDDT->isChecked());
    // Enter typed at once neither leaves nor chooses.
    QTest::keyClick(pagina.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(pagina.isVisible());
    EXPECT_FALSE(pagina.cmdAvanti->isEnabled());
    const QStringList visti = testenv::nomi(testenv::giroTab(&pagina));
    EXPECT_EQ(inOrdine(testenv::giroTab(&pagina), {"imgGuida", "cmdEsci"}).size(), 2) << visti.join(' ').toStdString();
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
