#pragma once
// An invoice editor on a year archive of the test's own program folder,
// shown and active so that focus and typing work.
#include "app/frmVardelio.h"
#include "invoices/frmFattura.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// The page of line amounts the editor shows (1 to 4; 0 when none is).
inline int paginaMostrata(const frmFattura &editor)
{
    for (int p = 1; p <= 4; ++p)
        if (!editor.fraImporti[p]->isHidden())
            return p;
    return 0;
}

class EditorTest : public testenv::AppTest {
protected:
    QPointer<frmFattura> w;
    QString archive;

    void SetUp() override
    {
        archive = folder.file(QStringLiteral("2014.iva"));
        w = new frmFattura;
        w->apriArchivio(archive);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void TearDown() override
    {
        delete w.data();
        closeMenus();
    }

    // Main menus shown since the last call (closed again).
    static int closeMenus()
    {
        int n = 0;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *t : tops)
            if (qobject_cast<frmVardelio *>(t)) {
                ++n;
                delete t;
            }
        return n;
    }

    // A complete, calculated invoice.
    void fill(const QString &number = QStringLiteral("12"))
    {
        w->txtNumFatt->setText(number);
        w->txtGiorno->setEditText(QStringLiteral("05"));
        w->txtMese->setEditText(QStringLiteral("03"));
        w->txtAnno->setText(QStringLiteral("2014"));
        w->txtCognomeCliente->setText(QStringLiteral("Rossi"));
        w->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
        w->txtQuanto[1]->setText(QStringLiteral("2"));
        w->txtDesc[1]->setText(QStringLiteral("Consulenza"));
        w->txtUnit[1]->setText(QStringLiteral("50"));
        w->txtIva[1]->setEditText(QStringLiteral("22"));
        w->txtTot[1]->setText(QStringLiteral("100,00"));
        w->txtPercRA->setEditText(QStringLiteral("20"));
        w->lblTot20->setText(QStringLiteral("22,00"));
        w->lblTot20B->setText(QStringLiteral("100,00"));
        w->lblTotImponibile->setText(QStringLiteral("100,00"));
        w->lblTotIva->setText(QStringLiteral("22,00"));
        w->lblTotFattura->setText(QStringLiteral("122,00"));
        w->lblTotRA->setText(QStringLiteral("20,00"));
        w->lblTotPagato->setText(QStringLiteral("102,00"));
    }

    // The editor on stored invoice n of its archive (the record must be
    // there), or on a new invoice for 0, as browsing and New put it there.
    void showInvoice(qint64 n)
    {
        if (n == 0)
            w->cmdNuovo_Click();
        else
            ASSERT_TRUE(w->mostraRecord(n)) << n;
    }

    qint64 archiveSize() const { return QFileInfo(archive).exists() ? QFileInfo(archive).size() : -1; }
};
