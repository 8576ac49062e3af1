// The invoice print dialog: its refusals, the copies box, the printer choice
// and failing printers.
#include "invoices/EditorFixture.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "printing/frmStampaFatt.h"

#include "platform/SelettoreNumerico.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

using platform::RecordingSurface;
using namespace printing;

// Opens the print dialog the way the editor does, with recorders in place of the printer, so that
// a test can count the jobs and read what was drawn on them.
class StampaDialogo : public EditorTest {
protected:
    // Every copy goes to a recorder of its own, kept here.
    std::vector<std::shared_ptr<RecordingSurface>> copie;
    int fallisceAl = 0; // the first copy's n-th drawing fails

    // Gives the dialog a factory that it calls with the copy's number, counted from 1; copy 1
    // alone gets the failure point. The factory keeps `this`, so it must not be used once the
    // fixture is gone.
    Stampante registratore()
    {
        return [this](int copia) -> std::shared_ptr<platform::Surface> {
            auto r = std::make_shared<RecordingSurface>();
            if (copia == 1)
                r->failAt = fallisceAl;
            // The recorder is shared with the dialog, so it can still be read here after the job
            // has let go of it.
            copie.push_back(r);
            return r;
        };
    }
    // Opens the dialog from the editor's print button; `azione` acts in it.
    void conDialogo(const std::function<void(frmStampaFatt &)> &azione)
    {
        // Stands in for the dialog's modal loop, inside the click on the print button: the
        // recorders go in before `azione` can print, and the dialog's own result is handed back.
        // `azione` is captured by reference, so the hook holds good only until this function
        // returns; a later opening installs its own.
        hooks.onModal = [&](QDialog *d) {
            auto *f = static_cast<frmStampaFatt *>(d);
            f->stampante = registratore();
            azione(*f);
            return f->result();
        };
        hooks.expectModal(QStringLiteral("frmStampaFatt"));
        EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdStampa")));
    }
};

TEST_F(StampaDialogo, RefusalsInOrderWithMessageAndFocus)
{
    // `togli` spoils the filled editor; `fuoco` names the widget of the editor, not of the dialog,
    // that must have the focus after the refusal.
    struct Caso {
        std::function<void(frmFattura &)> togli;
        const char *messaggio;
        std::function<QWidget *(frmFattura &)> fuoco;
    };
    // The first case breaks two rules at once, a number made of blanks and a missing total, and
    // expects the number's message alone: that fixes the order of the checks. Blanks count as
    // empty for the month too.
    const Caso casi[] = {
        {[](frmFattura &f) { f.txtNumFatt->setText(QStringLiteral("   ")); f.lblTotFattura->clear(); },
         "Si prega di indicare il numero della fattura.", [](frmFattura &f) { return f.txtNumFatt; }},
        {[](frmFattura &f) { f.txtGiorno->setEditText(QString()); },
         "Si prega di indicare il giorno relativo alla data di emissione della fattura.",
         [](frmFattura &f) { return f.txtGiorno; }},
        {[](frmFattura &f) { f.txtMese->setEditText(QStringLiteral(" ")); },
         "Si prega di indicare il mese relativo alla data di emissione della fattura.",
         [](frmFattura &f) { return f.txtMese; }},
        {[](frmFattura &f) { f.txtAnno->clear(); },
         "Si prega di indicare l'anno relativo alla data di emissione della fattura.",
         [](frmFattura &f) { return f.txtAnno; }},
        {[](frmFattura &f) { f.txtCognomeCliente->clear(); },
         "Si prega di indicare il cognome, il nome o la ditta del destinatario.",
         [](frmFattura &f) { return f.txtCognomeCliente; }},
        {[](frmFattura &f) { f.lblTotFattura->clear(); },
         "Si prega di calcolare l'importo totale della fattura utilizzando l'apposito pulsante.",
         [](frmFattura &f) { return f.cmdCalcola; }},
        // A withholding emptied since "Calcola" is asked for like the total.
        {[](frmFattura &f) { f.lblTotRA->clear(); f.lblTotPagato->clear(); },
         "Si prega di calcolare l'importo totale della fattura utilizzando l'apposito pulsante.",
         [](frmFattura &f) { return f.cmdCalcola; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio);
        // Filled again for each case, so that what the case before took away is back and one
        // refusal cannot hide behind another.
        fill();
        c.togli(*w);
        hooks.messages.clear();
        // -1 is neither Rejected (0) nor Accepted (1), so a dialog that never ran is not mistaken
        // for a refusal.
        int risultato = -1;
        conDialogo([&](frmStampaFatt &f) {
            // The answer is queued first, because the message box opens and closes within
            // cmdStampa_Click.
            hooks.answer(platform::Answer::Ok);
            f.cmdStampa_Click();
            risultato = f.result();
        });
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Stampa non applicabile"));
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(risultato, int(QDialog::Rejected));
        EXPECT_EQ(w->focusWidget(), c.fuoco(*w));
        // `copie` is not cleared inside the loop, so this covers the cases already run as well.
        EXPECT_TRUE(copie.empty());
    }

    // A company alone or a first name alone is a recipient.
    for (auto *casella : {w->txtDittaCliente, w->txtNomeCliente}) {
        fill();
        // Without the surname the dialog refused above; the one name set next is enough to let it
        // print.
        w->txtCognomeCliente->clear();
        casella->setText(QStringLiteral("Alfa"));
        hooks.messages.clear();
        copie.clear();
        conDialogo([](frmStampaFatt &f) { f.cmdStampa_Click(); });
        EXPECT_TRUE(hooks.messages.empty());
        EXPECT_EQ(copie.size(), 1u);
    }
}

TEST_F(StampaDialogo, CopiesBoxAndOneJobPerCopy)
{
    fill();
    conDialogo([&](frmStampaFatt &f) {
        // The key press and the changes of focus below need a window that is really shown and
        // active.
        f.show();
        f.activateWindow();
        // A failed ASSERT leaves just this lambda; the test goes on after conDialogo, where the
        // count of three copies then fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.txtCopie->text(), QStringLiteral("1"));
        for (const char *vuoto : {"0", "", "000"}) {
            f.txtCopie->setText(QString::fromLatin1(vuoto));
            // setText moves no focus, so the handler is called by hand. Zero, nothing and a row of
            // zeros all turn into 1.
            f.selettore->txtCopie_LostFocus();
            EXPECT_EQ(f.txtCopie->text(), QStringLiteral("1")) << vuoto;
        }
        // The menu's two commands stop at the bounds: adding to 999 leaves 999, taking from 1
        // leaves 1.
        f.txtCopie->setText(QStringLiteral("999"));
        f.selettore->mnuAggiungi->trigger();
        EXPECT_EQ(f.txtCopie->text(), QStringLiteral("999"));
        f.txtCopie->setText(QStringLiteral("1"));
        f.selettore->mnuTogli->trigger();
        EXPECT_EQ(f.txtCopie->text(), QStringLiteral("1"));

        f.txtCopie->setFocus();
        hooks.answer(platform::Answer::Ok);
        // The box treats Return as a character that is not a digit: the message appears and the
        // key does not set off the print button.
        QTest::keyClick(f.txtCopie, Qt::Key_Return);
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Digitare solo caratteri numerici."));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
        EXPECT_TRUE(f.isVisible()); // Enter prints nothing

        // Leading zeros do not matter: "003" is read as 3, and three jobs are expected below.
        f.txtCopie->setText(QStringLiteral("003"));
        f.txtCopie->setFocus();
        EXPECT_TRUE(testenv::clicca(&f, QStringLiteral("cmdStampa"))); // leaves the box first
    });
    ASSERT_EQ(copie.size(), 3u);
    for (const auto &r : copie) {
        // Three copies are three documents, each ended once, not one document with three pages.
        EXPECT_EQ(r->documentsEnded, 1);
        EXPECT_FALSE(r->aborted);
        EXPECT_TRUE(r->texts().contains(QStringLiteral("FATTURA N. 12")));
    }
    // Still the single message of the Return key: printing the three copies added none.
    EXPECT_EQ(hooks.messages.size(), 1u);

    // Cancel prints nothing; the next opening starts again from 1 copy.
    copie.clear();
    conDialogo([](frmStampaFatt &f) {
        EXPECT_EQ(f.txtCopie->text(), QStringLiteral("1"));
        f.txtCopie->setText(QStringLiteral("5"));
        EXPECT_TRUE(testenv::clicca(&f, QStringLiteral("cmdAnnulla")));
    });
    EXPECT_TRUE(copie.empty());
}

TEST_F(StampaDialogo, PrinterChoice)
{
    // Two of the names differ in case alone, so a comparison that ignored case could settle on the
    // wrong one.
    QStringList sistema{QStringLiteral("Ufficio"), QStringLiteral("ufficio"), QStringLiteral("Casa")};
    // The hook reads `sistema` by reference at each call, so changing the list further down
    // changes the printers the program sees. The default is "Casa" while it is listed, otherwise
    // none.
    platform::setSystemPrintersHook([&] {
        return platform::SystemPrinters{sistema, sistema.contains(QStringLiteral("Casa")) ? QStringLiteral("Casa") : QString()};
    });
    fill();

    // The default printer is preselected; a name must match exactly, case included.
    EXPECT_FALSE(platform::ImpostaStampante(QStringLiteral("UFFICIO")));
    EXPECT_FALSE(platform::ImpostaStampante(QStringLiteral(" Casa")));
    // A refused name leaves the current printer as it was, here still the default.
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Casa"));
    conDialogo([](frmStampaFatt &f) {
        // The three system printers come first and the PDF printer is added after them, at index
        // 3.
        EXPECT_EQ(f.cboPrinters->count(), 4);
        EXPECT_EQ(f.cboPrinters->itemText(3), platform::pdfPrinterName());
        EXPECT_EQ(f.cboPrinters->currentText(), QStringLiteral("Casa"));
        f.cboPrinters->setCurrentIndex(1); // "ufficio"
        EXPECT_TRUE(testenv::clicca(&f, QStringLiteral("cmdStampa")));
    });
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("ufficio"));

    // Choosing and cancelling changes nothing; the printer used stays preselected.
    conDialogo([](frmStampaFatt &f) {
        EXPECT_EQ(f.cboPrinters->currentIndex(), 1);
        // Index 0 is "Ufficio": were a choice applied as soon as it is made, the check after the
        // dialog would find that name.
        f.cboPrinters->setCurrentIndex(0);
        f.cmdAnnulla_Click();
    });
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("ufficio"));

    // The current printer no longer listed: nothing is preselected, and
    // printing with no choice keeps the current printer.
    sistema = {QStringLiteral("Casa")};
    conDialogo([](frmStampaFatt &f) {
        // -1 means that no entry is selected: "Casa" is listed and is the default, yet it does not
        // take the place of the missing "ufficio".
        EXPECT_EQ(f.cboPrinters->currentIndex(), -1);
        EXPECT_TRUE(f.cboPrinters->currentText().isEmpty());
        f.cmdStampa_Click();
    });
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("ufficio"));

    // No system printers: the PDF file alone, the default.
    sistema.clear();
    // Without this "ufficio" would stay current although it is no longer listed, as the step above
    // has shown.
    platform::resetCurrentPrinter();
    EXPECT_FALSE(platform::ImpostaStampante(QStringLiteral("Casa")));
    conDialogo([](frmStampaFatt &f) {
        EXPECT_EQ(f.cboPrinters->count(), 1);
        EXPECT_EQ(f.cboPrinters->currentText(), platform::pdfPrinterName());
        f.cmdAnnulla_Click();
    });
}

TEST_F(StampaDialogo, FailingPrinterIsReportedAndItsJobAborted)
{
    fill();
    // The tenth drawing fails, so nine items stay on the recorder; of the three copies asked for,
    // the second is never begun.
    fallisceAl = 10;
    int risultato = -1;
    conDialogo([&](frmStampaFatt &f) {
        f.txtCopie->setText(QStringLiteral("3"));
        hooks.answer(platform::Answer::Ok);
        f.cmdStampa_Click();
        risultato = f.result();
    });
    ASSERT_EQ(copie.size(), 1u); // no copy continues a failed one
    EXPECT_TRUE(copie[0]->aborted);
    EXPECT_EQ(copie[0]->documentsEnded, 0);
    EXPECT_EQ(copie[0]->items.size(), 9u);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Si è verificato un errore durante l'operazione di "
                                               "stampa.\r\n\r\nAccertarsi che la stampante sia "
                                               "configurata correttamente."));
    // A failed print closes the dialog as accepted, unlike a refusal, which closes it as rejected.
    EXPECT_EQ(risultato, int(QDialog::Accepted)); // closed after the message
    // The override cursor has to be taken back on the failing path too, since one left behind
    // covers the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Real jobs: a PDF file that cannot be written, and a queue that refuses
    // the document. The PDF printer's file is asked once and nothing is left.
    struct Caso {
        // `sistema` lists the printers, the first being the default; `pdf` is the name the file
        // chooser gives back, empty where no chooser is expected.
        QStringList sistema;
        QString pdf;
    };
    const Caso casi[] = {
        {{}, QDir(folder.path()).filePath(QStringLiteral("manca/fattura.pdf"))},
        {{QStringLiteral("Bolmeris-coda-inesistente")}, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.sistema.join(QString()).toStdString());
        // value(0) gives an empty string for the empty list, where at(0) would be out of range.
        platform::setSystemPrintersHook([&] { return platform::SystemPrinters{c.sistema, c.sistema.value(0)}; });
        // Drops the printer of the case before, so that the default of the new list becomes the
        // current one.
        platform::resetCurrentPrinter();
        if (!c.pdf.isEmpty())
            hooks.files.push_back(c.pdf);
        hooks.messages.clear();
        // This hook leaves `stampante` alone, so the dialog prints through its own jobs and not to
        // a recorder.
        hooks.onModal = [](QDialog *d) {
            static_cast<frmStampaFatt *>(d)->cmdStampa_Click();
            return d->result();
        };
        hooks.expectModal(QStringLiteral("frmStampaFatt"));
        hooks.answer(platform::Answer::Ok);
        w->cmdStampa_Click();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
        // No file is handed over to be opened after a failed job.
        EXPECT_TRUE(hooks.urls.empty());
    }
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(StampaDialogo, CancelledPdfFileIsSilent)
{
    fill();
    hooks.files.push_back(QString()); // the user closes the file chooser
    // With no recorder in place the PDF printer asks for its file; the empty name has to end the
    // print without a message.
    hooks.onModal = [](QDialog *d) {
        static_cast<frmStampaFatt *>(d)->cmdStampa_Click();
        return d->result();
    };
    hooks.expectModal(QStringLiteral("frmStampaFatt"));
    w->cmdStampa_Click();
    EXPECT_TRUE(hooks.messages.empty());
    // The queued name is gone, so the chooser was really asked: the silence does not come from a
    // print that never started.
    EXPECT_TRUE(hooks.files.empty());
}

TEST_F(StampaDialogo, HelpTopic)
{
    std::vector<QString> titoli;
    // One hook serves both kinds of window. The print dialog clicks its help button twice, and
    // each click enters the hook again for a help window, which the cast sends to the lower part.
    hooks.onModal = [&](QDialog *d) {
        if (auto *f = qobject_cast<frmStampaFatt *>(d)) {
            EXPECT_TRUE(testenv::clicca(f, QStringLiteral("cmdImp")));
            EXPECT_TRUE(testenv::clicca(f, QStringLiteral("cmdImp")));
            return f->result();
        }
        titoli.push_back(d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text());
        const QString testo = d->findChild<QPlainTextEdit *>(QStringLiteral("txtTesto"))->toPlainText();
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Prima di procedere alla stampa")));
        // Checked at both openings: the second must not add the text to that of the first.
        EXPECT_EQ(testo.count(QStringLiteral("Prima di procedere")), 1);
        return int(QDialog::Rejected);
    };
    // Listed in the order of opening: the print dialog, then the two help windows opened from
    // inside it.
    hooks.expectModal(QStringLiteral("frmStampaFatt"));
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    w->cmdStampa_Click();
    EXPECT_EQ(titoli, (std::vector<QString>{QStringLiteral("Stampa delle fatture"),
                                            QStringLiteral("Stampa delle fatture")}));
    const QStringList p = frmStampaFatt::paragrafiGuida();
    EXPECT_EQ(p.size(), 7);
    // Pins the length of the sixth paragraph in UTF-16 units, not bytes, so a lost or added
    // passage shows up.
    EXPECT_EQ(p[5].size(), 491);
}

} // namespace
