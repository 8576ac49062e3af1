/*
 * Checks the invoice form from outside, through Qt's object tree: each control that other code
 * looks up by name must exist as a child with that object name and the expected widget class. The
 * numbered invoice rows are also compared with the form's own arrays, so that a name and an array
 * index lead to the same widget.
 */
#include "invoices/frmFattura.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class FatturaShape : public testenv::AppTest {};

TEST_F(FatturaShape, EveryControlIsFindableByName)
{
    frmFattura w;
    // findChild matches class as well as name, so a line edit turned into a combo box under the
    // same name yields nullptr and fails here.
    for (const char *name : {"txtNomeDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtTelDitta",
                             "txtFaxDitta", "txtIvaDitta", "txtCognomeCliente", "txtNomeCliente",
                             "txtDittaCliente", "txtViaCliente", "txtCivicoCliente", "txtCapCliente",
                             "txtCittaCliente", "txtIvaCliente", "txtCodiceCliente", "txtNumFatt",
                             "txtAnno", "txtRife", "txtNote", "txtBanca"})
        EXPECT_NE(w.findChild<QLineEdit *>(QString::fromLatin1(name)), nullptr) << name;
    for (const char *name : {"txtProvDitta", "txtProvCliente", "txtImpresaDitta", "txtGiorno",
                             "txtMese", "txtPaga", "txtPercRA"})
        EXPECT_NE(w.findChild<QComboBox *>(QString::fromLatin1(name)), nullptr) << name;
    for (const char *name : {"lblTot02", "lblTot04", "lblTot10", "lblTot20", "lblTot02B", "lblTot04B",
                             "lblTot10B", "lblTot20B", "lblTotEsente", "lblTotEsenteB",
                             "lblTotImponibile", "lblTotIva", "lblTotFattura", "lblTotRA",
                             "lblTotPagato", "lblFile", "lblPosizione", "lblIvaDitta",
                             "lblIvaCliente", "lblFaxDitta"})
        EXPECT_NE(w.findChild<QLabel *>(QString::fromLatin1(name)), nullptr) << name;
    // Rows are numbered from 1 to 20 in both the names and the arrays: txtQuanto_1 must be
    // txtQuanto[1], not element 0.
    for (int i = 1; i <= 20; ++i) {
        // Comparing pointers catches a name attached to the wrong row, which a mere null check
        // would let through.
        EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("txtQuanto_%1").arg(i)), w.txtQuanto[i]);
        EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("txtTot_%1").arg(i)), w.txtTot[i]);
        EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("txtIva_%1").arg(i)), w.txtIva[i]);
        EXPECT_TRUE(w.txtArt[i] && w.txtDesc[i] && w.txtUnit[i] && w.txtSconto[i]);
        EXPECT_FALSE(w.txtQuanto[i]->accessibleName().isEmpty());
    }
    EXPECT_EQ(w.findChild<QPushButton *>(QStringLiteral("cmdCalcola"))->text(), QStringLiteral("Calcola"));
}

} // namespace
