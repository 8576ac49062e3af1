/*
 * Shows the print settings for the card open in the card window and sends that card to the
 * printer. The constructor builds the rows and buttons, then writes in the current printer's name.
 * Printing first checks that surname and name are filled, then runs a print job on the card's
 * values. Success closes the dialog as accepted; a missing field closes it as rejected and puts
 * the cursor in that box; a failed or cancelled job leaves it open for another try.
 */
#include "customers/frmStampa.h"

#include "customers/StampaScheda.h"
#include "customers/frmScheda.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "platform/ShellServices.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace customers {

QString nomeStampanteCorrente()
{
    // Both names must be the PDF one to report no printer. If the system has a real default
    // printer and the user chose PDF, only the first matches and the PDF name is shown.
    const QString name = platform::currentPrinterName();
    // With no printer in the system and none chosen, the job goes to a PDF file.
    const bool nessuna = name == platform::pdfPrinterName() &&
                         platform::defaultPrinterName() == platform::pdfPrinterName();
    return nessuna ? QStringLiteral("Stampante sconosciuta") : name;
}

// The card is both the parent and the source of the data. m_scheda does not own it and is used
// without a null check, so a card must be given.
frmStampa::frmStampa(frmScheda *scheda)
    : platform::FixedDialog({QStringLiteral("frmStampa"), QStringLiteral(" Stampa scheda corrente"),
                             6390, 2700, platform::bgr(0xC0C0C0), platform::kTitleAndCloseFlags, std::nullopt},
                            scheda),
      m_scheda(scheda)
{
    const QFont verdana = platform::verdana(8.25);
    QGroupBox *fra = platform::makeFrame(this, QStringLiteral("fraCont01"),
                                         QStringLiteral(" Impostazioni di stampa : "),
                                         {180, 225, 6000, 1920});
    fra->setFont(verdana);
    platform::setForeground(fra, platform::bgr(0x000080));
    struct Row {
        const char *left, *leftText, *right, *rightText;
        double top;
    };
    // Rows are 360 twips apart. The right-hand texts are fixed, except the printer's, which is
    // only a start value replaced at the end of the constructor.
    const Row rows[] = {
        {"lblTipo01", "Tipo stampante : ", "lblTipo02", "Stampante sconosciuta", 420},
        {"lblFormato01", "Formato carta : ", "lblFormato02", "A4 (21 x 29,7 cm)", 780},
        {"lblOrient01", "Orientamento pagina : ", "lblOrient02", "Verticale", 1140},
        {"lblFont01", "Font utilizzato : ", "Label1", "Times New Roman", 1500},
    };
    for (const Row &r : rows) {
        QLabel *l = platform::makeLabel(fra, QString::fromLatin1(r.left), QString::fromUtf8(r.leftText),
                                        {180, r.top, 2300, 240}, verdana);
        platform::setForeground(l, Qt::black);
        QLabel *v = platform::makeLabel(fra, QString::fromLatin1(r.right),
                                        QString::fromUtf8(r.rightText), {2520, r.top, 3400, 240},
                                        verdana);
        platform::setForeground(v, platform::bgr(0x800000));
        // Only the printer's label is kept, as it is the one whose text changes. QLatin1String
        // compares the characters; comparing the bare pointers would not.
        if (QLatin1String(r.right) == QLatin1String("lblTipo02"))
            lblTipo02 = v;
    }
    // Builds a button of the bottom row; all share the same top and height, and only the left edge
    // and width differ.
    auto button = [&](const char *name, const QString &text, const char *meaning, double l,
                      double w) {
        QPushButton *b = platform::makeButton(this, QString::fromLatin1(name), text,
                                              {l, 2340 - 100, w, 380});
        platform::setPicture(b, QString::fromLatin1(meaning), 20);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(true);
        return b;
    };
    // cmdImp is the help button, in spite of its name.
    cmdImp = button("cmdImp", QStringLiteral("Guida"), "aiuto", 180, 1695);
    cmdStampa = button("cmdStampa", QStringLiteral("Stampa"), "stampa", 2115, 2145);
    cmdAnnulla = button("cmdAnnulla", QStringLiteral("Annulla"), "chiudi", 4500, 1695);
    connect(cmdImp, &QPushButton::clicked, this, &frmStampa::cmdImp_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmStampa::cmdStampa_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmStampa::cmdAnnulla_Click);

    // Form_Load.
    lblTipo02->setText(nomeStampanteCorrente());
    // Enter prints, unless another button has the focus.
    cmdStampa->setDefault(true);
}

void frmStampa::cmdStampa_Click()
{
    const QString titolo = QStringLiteral("Stampa non applicabile");
    // The box belongs to the card window, so the dialog closes before the box gets the focus. The
    // dialog ends as rejected and must be opened again to print.
    auto rifiuta = [&](const QString &testo, QLineEdit *box) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok, titolo, testo);
        reject();
        box->setFocus();
    };
    // Blanks alone count as empty. With both fields missing only the surname is reported, since
    // the first refusal returns.
    if (m_scheda->txtCog->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("E' necessario compilare il campo Cognome prima di procedere "
                                      "alla stampa della scheda."),
                       m_scheda->txtCog);
    if (m_scheda->txtNom->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("E' necessario compilare il campo Nome prima di procedere "
                                      "alla stampa della scheda."),
                       m_scheda->txtNom);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EsitoStampa e = EsitoStampa::Errore;
    // Declared outside the block because the job is gone when the result is judged.
    bool annullata = false;
    {
        // The inner block ends the job, and so its destructor runs, before any message appears.
        platform::PrintJob job(QStringLiteral("Scheda cliente"));
        annullata = job.cancelled();
        // Runs even for a cancelled job, so a card with too many lines is still found out.
        e = stampaScheda(job, m_scheda->valori());
        if (e != EsitoStampa::Fatto)
            job.abort();
    }
    // Restored before the message boxes, which would otherwise show the wait cursor. Each override
    // needs exactly one restore.
    QApplication::restoreOverrideCursor();
    // TroppeRighe is the exception: it concerns the card and not the chosen file, so it is
    // reported even after a cancel.
    if (annullata && e != EsitoStampa::TroppeRighe)
        return; // the user gave up choosing the PDF file: nothing to say
    if (e != EsitoStampa::Fatto) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione!"),
                             platform::printFailureText(QStringLiteral(
                                 "Si è verificato un errore durante la stampa della scheda.")));
        return;
    }
    accept();
}

void frmStampa::cmdImp_Click()
{
    platform::showHelp(
        this, QStringLiteral("Stampa di una scheda"),
        {QStringLiteral("La scheda di un cliente o di un articolo si stampa con il pulsante Stampa "
                        "della finestra corrispondente, confermando con OK il messaggio che "
                        "compare."),
         QStringLiteral("Gli elenchi di clienti, articoli o fatture si stampano dall'elenco "
                        "mostrato dal pulsante Trova della finestra corrispondente, premendo il "
                        "pulsante con la stampante e rispondendo OK."),
         QStringLiteral("Tutte le stampe del programma sono impostate per fogli A4."),
         QStringLiteral("La stampante utilizzata è quella corrente del programma: la stampante "
                        "predefinita del sistema, oppure quella scelta per l'ultima fattura "
                        "stampata.")});
}

// Gives the same result as a refusal for a missing field, so a caller cannot tell the two apart by
// it.
void frmStampa::cmdAnnulla_Click() { reject(); }

} // namespace customers
