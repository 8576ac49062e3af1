// The year archive the year choice hands to the invoice editor is the
// editor's own: its hidden path label and its title only show it, and a text
// written into either by anything else moves no save, browse, export or
// backup to another archive or year.
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "queries/FattureFixture.h"
#include "queries/frmToExcel01.h"
#include "shared/ProceduraGuidataBackup.h"
#include "support/Clic.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace invoices::campo;

// A stored invoice the save takes as it is: number, date, customer, totals.
QByteArray fatturaCompleta(const char *numero)
{
    return fatture::record({{NumeroFattura, numero}, {Giorno, "05"}, {Mese, "03"}, {Anno, "2014"},
                            {CognomeCliente, "Rossi"}, {TotaleFattura, "122,00"},
                            {ImportoRitenuta, "0,00"}, {TotalePagato, "122,00"}});
}

QByteArray contenuto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArchivioEditorTest : public testenv::AppTest {
protected:
    QPointer<frmFattura> editor;

    void TearDown() override
    {
        delete editor.data();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<frmVardelio *>(t) || qobject_cast<frmSelezione *>(t))
                delete t;
    }

    // The year choice, as the user makes it: the year typed, "Apri archivio".
    void apri(const QString &anno)
    {
        frmSelezione *s = showYearChoice();
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        s->txtAnno->clear();
        QTest::keyClicks(s->txtAnno, anno);
        ASSERT_TRUE(testenv::clicca(s, "cmdAnno"));
        editor = testenv::visibleWindow<frmFattura>();
        ASSERT_FALSE(editor.isNull());
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    }
};

} // namespace

TEST_F(ArchivioEditorTest, CaptionsWrittenByOthersMoveNothing)
{
    const QString archivio = folder.file(QStringLiteral("2014.iva"));
    const QString altro = folder.file(QStringLiteral("1999.iva"));
    const QByteArray esca = fatturaCompleta("99");

    struct Caso {
        const char *cosa;
        QString etichetta; // lblFile's text, or nothing written
        QString titolo;    // the title, or nothing written
    };
    const Caso casi[] = {
        {"another path in lblFile", altro, {}},
        {"a title that does not end in four digits", {}, QStringLiteral("Gestione fatture")},
        {"both naming another year", altro, QStringLiteral("Gestione fatture - Anno solare 1999")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        ASSERT_TRUE(fatture::scriviArchivio(archivio, {fatturaCompleta("1"), fatturaCompleta("2")}));
        ASSERT_TRUE(fatture::scriviArchivio(altro, {esca}));
        apri(QStringLiteral("2014"));
        if (!c.etichetta.isEmpty())
            editor->lblFile->setText(c.etichetta);
        if (!c.titolo.isEmpty())
            editor->setWindowTitle(c.titolo);

        EXPECT_EQ(editor->archivioAperto(), archivio);
        EXPECT_EQ(editor->annoArchivio(), QStringLiteral("2014"));

        // Browsing and the save work on the 2014 archive.
        ASSERT_TRUE(testenv::clicca(editor, "cmdUltimo"));
        EXPECT_EQ(editor->txtNumFatt->text(), QStringLiteral("2"));
        editor->txtRife->setText(QStringLiteral("ordine 2"));
        hooks.answer(platform::Answer::Ok);
        ASSERT_TRUE(testenv::clicca(editor, "cmdSalva"));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));
        EXPECT_TRUE(contenuto(archivio).mid(3708).contains("ordine 2"));
        EXPECT_EQ(contenuto(altro), esca);

        // The export counts the 2014 archive and proposes its year's workbook.
        QString proposto;
        platform::setFileHook([&](const QString &, const QString &, const QString &suggerito) {
            proposto = suggerito;
            return QString(); // cancelled
        });
        QString conteggio;
        hooks.expectModal(QStringLiteral("frmToExcel01"), [&](QDialog *d) {
            auto *x = static_cast<queries::frmToExcel01 *>(d);
            conteggio = x->lblTotale->text();
            EXPECT_TRUE(testenv::clicca(x, "cmdEsporta"));
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(testenv::clicca(editor, "cmdExcel"));
        EXPECT_EQ(conteggio, QStringLiteral("di 2 record."));
        EXPECT_EQ(proposto, folder.file(QStringLiteral("Fatture_2014.xlsx")));

        // The backup names the year of the archive opened.
        QString opzione;
        hooks.expectModal(QStringLiteral("frmBakFatt00"), [&](QDialog *d) {
            opzione = static_cast<shared::PaginaInizialeBackup *>(d)->optBakDDT->text();
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(testenv::clicca(editor, "cmdEuro"));
        EXPECT_EQ(opzione, QStringLiteral(" Effettua il backup dell'archivio fatture relativo all'anno solare 2014. "));

        EXPECT_EQ(hooks.modalsPending(), 0u);
        delete editor.data();
    }
}

TEST_F(ArchivioEditorTest, TheArchiveSetShowsInTheLabelAndTitle)
{
    apri(QStringLiteral("2014"));
    struct Caso {
        QString percorso, aperto, anno;
    };
    const QString archivio = folder.file(QStringLiteral("2014.iva"));
    const Caso casi[] = {
        {archivio, archivio, QStringLiteral("2014")},
        // Blanks around the path: the archive opened is the trimmed path, the
        // messages name it as it was set.
        {archivio + QStringLiteral("  "), archivio, QStringLiteral("2014")},
        // A file name shorter than a year: the year is the whole name.
        {folder.file(QStringLiteral("24")), folder.file(QStringLiteral("24")), QStringLiteral("24")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        editor->apriArchivio(c.percorso);
        EXPECT_EQ(editor->archivioAperto(), c.aperto);
        EXPECT_EQ(editor->testoArchivio(), c.percorso);
        EXPECT_EQ(editor->annoArchivio(), c.anno);
        EXPECT_EQ(editor->lblFile->text(), c.percorso);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Gestione fatture - Anno solare ") + c.anno);
    }
}
