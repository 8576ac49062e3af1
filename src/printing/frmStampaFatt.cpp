/*
 * Shows the print dialog over the invoice editor and runs the print from it. The constructor
 * builds the controls, connects the buttons and ends by loading the printer list. Pressing Stampa
 * settles the copies box and checks the editor for missing fields; only then is a fresh template
 * built, filled from the editor and printed copy by copy. The dialog closes after a missing-field
 * message and after a print attempt, whatever its outcome. It reads the editor through a
 * reference, so the editor must outlive it.
 */
#include "printing/frmStampaFatt.h"

#include "platform/ShellServices.h"
#include "platform/SelettoreNumerico.h"
#include "invoices/AzioniEditor.h"
#include "invoices/frmFattura.h"
#include "invoices/core/DatiFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "printing/StampaForm.h"
#include "printing/frmPrnFattura01.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

using platform::place;
using platform::verdana;

namespace printing {
namespace {

// Only the position in `dove` lasts: adjustSize replaces its width and height, so a longer text
// widens the label towards its neighbour.
QLabel *etichetta(QWidget *parent, const char *nome, const QString &testo, platform::Twips dove,
                  double punti, const QColor &colore)
{
    QLabel *e = platform::makeLabel(parent, QString::fromLatin1(nome), testo, dove, verdana(punti));
    platform::setForeground(e, colore);
    e->adjustSize(); // labels size themselves to their text
    return e;
}

// The print's own message for a total not calculated; the other missing
// fields are asked for with the save's words.
QString testoMancante(invoices::CampoMancante c)
{
    switch (c) {
    case invoices::CampoMancante::Totale:
    case invoices::CampoMancante::Ritenuta:
    case invoices::CampoMancante::Pagato:
        return QStringLiteral("Si prega di calcolare l'importo totale della fattura utilizzando "
                              "l'apposito pulsante.");
    default: return invoices::testoCampoMancante(c);
    }
}

} // namespace

frmStampaFatt::frmStampaFatt(frmFattura &editor, QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmStampaFatt"), QStringLiteral(" Stampa fattura"), 7260, 4050,
                             platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, std::nullopt, true},
                            parent),
      m_editor(editor)
{
    setWindowIcon(platform::icon(QStringLiteral("stampa")));

    fraCont01 = platform::makeFrame(this, QStringLiteral("fraCont01"),
                                    QStringLiteral(" Impostazioni di stampa: "), {180, 135, 6855, 2970});
    fraCont01->setFont(verdana(8.25));
    platform::setForeground(fraCont01, platform::bgr(0x000080));

    imgPrinter = platform::makePictureLabel(fraCont01, QStringLiteral("imgPrinter"), QStringLiteral("stampa"), 16,
                                            {225, 405, 240, 225});
    lblStampante = etichetta(fraCont01, "lblStampante", QStringLiteral("Stampante selezionata"), {585,
                             420, 2265, 240}, 9.75, palette().color(QPalette::WindowText));

    // Created empty; Form_Load fills it once all the controls exist.
    cboPrinters = platform::makeComboBox(fraCont01, QStringLiteral("cboPrinters"), {}, {180, 720, 6525, 360},
                                         QString(), verdana(9.75));
    cboPrinters->setEditable(false); // a list to pick from: no typing
    platform::setForeground(cboPrinters, Qt::black); // the frame's dark red is for its caption only
    platform::setBuddy(lblStampante, cboPrinters);

    // Blue is in the high byte here, so 0x800000 is a dark blue, while the frame's 0x000080 is a
    // dark red.
    const QColor blu = platform::bgr(0x800000);
    lblFormato01 = etichetta(fraCont01, "lblFormato01", QStringLiteral("Formato carta : "), {180, 1365,
                             1395, 195}, 8.25, Qt::black);
    lblOrient01 = etichetta(fraCont01, "lblOrient01", QStringLiteral("Orientamento pagina : "), {180,
                            1725, 1995, 195}, 8.25, Qt::black);
    lblFont01 = etichetta(fraCont01, "lblFont01", QStringLiteral("Font utilizzato : "), {180, 2115,
                          1365, 195}, 8.25, Qt::black);
    lblFormato02 = etichetta(fraCont01, "lblFormato02", QStringLiteral("A4 (21 x 29,7 cm)"), {2925,
                             1350, 1560, 195}, 8.25, blu);
    lblOrient02 = etichetta(fraCont01, "lblOrient02", QStringLiteral("Verticale"), {2925, 1725, 750,
                            195}, 8.25, blu);
    lblFontType = etichetta(fraCont01, "lblFontType", QStringLiteral("Arial, Verdana"), {2925, 2115,
                            1230, 195}, 8.25, blu);
    lblCopie = etichetta(fraCont01, "lblCopie", QStringLiteral("Numero di copie : "), {180, 2520, 1590,
                         195}, 8.25, Qt::black);

    // The copies box: 1 to 999, Enter refused like every other key.
    selettore = new platform::SelettoreNumerico(999, 3, fraCont01);
    place(selettore, 2925, 2400);
    selettore->layOut(675, 330, 240);
    // These two point at controls inside selettore, so it has to be built before they are set, and
    // they are valid only as long as it exists.
    txtCopie = selettore->txtCopie;
    vsCopie = selettore->vsCopie;
    platform::setBuddy(lblCopie, txtCopie);
    vsCopie->setAccessibleName(QStringLiteral("Aumenta o diminuisci le copie"));

    // The three buttons share the top, 3330, and the height, 480; name, word, meaning, left and
    // width vary. The face is painted for the button's exact size in pixels, so the width must be
    // the same in the geometry and in buttonFace.
    auto bottone = [this](const char *nome, const QString &parola, const QString &significato,
                          double left, double width) {
        platform::PictureButton *b = platform::makePictureButton(
            this, QString::fromLatin1(nome), QLatin1Char(' ') + parola + QLatin1Char(' '), significato,
            24, {left, 3330, width, 480});
        b->setPixmap(platform::buttonFace(platform::px(width), platform::px(480), parola, significato));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdImp = bottone("cmdImp", QStringLiteral("Guida"), QStringLiteral("aiuto"), 180, 1695);
    cmdStampa = bottone("cmdStampa", QStringLiteral("Stampa"), QStringLiteral("stampa"), 2520, 2145);
    cmdAnnulla = bottone("cmdAnnulla", QStringLiteral("Chiudi"), QStringLiteral("chiudi"), 5355, 1695);

    // The copies, the printer, then the buttons from Stampa on. The spinner
    // takes no focus, so the chain runs from the copies box to the printers.
    platform::setTabChain({txtCopie, cboPrinters, cmdStampa, cmdImp, cmdAnnulla});

    connect(cmdImp, &platform::PictureButton::released, this, &frmStampaFatt::cmdImp_Click);
    connect(cmdStampa, &platform::PictureButton::released, this, &frmStampaFatt::cmdStampa_Click);
    connect(cmdAnnulla, &platform::PictureButton::released, this, &frmStampaFatt::cmdAnnulla_Click);

    // Last, because it fills cboPrinters, which has to exist by now.
    Form_Load();
}

// Lists the printers and selects the current one by its exact name, letter case included. When it
// is not in the list, findText returns -1, and that index clears the selection.
void frmStampaFatt::Form_Load()
{
    // Emptied first, so that loading again does not list the printers twice.
    cboPrinters->clear();
    cboPrinters->addItems(platform::printerNames());
    // A list selects its first entry by itself: only the current printer is
    // preselected, and nothing when it is not listed.
    cboPrinters->setCurrentIndex(cboPrinters->findText(platform::currentPrinterName(),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void frmStampaFatt::cmdStampa_Click()
{
    // Pressing the button takes the focus from the copies box: its leaving rule first.
    selettore->txtCopie_LostFocus();
    // A withholding or amount to pay emptied since the calculation is asked
    // for like the total: stale figures are never printed.
    const invoices::CampoMancante mancante = m_editor.campoMancante();
    if (mancante != invoices::CampoMancante::Nessuno) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Stampa non applicabile"), testoMancante(mancante));
        // The dialog is closed before the focus moves, because the editor's box cannot take it
        // while a modal dialog is open over it.
        done(QDialog::Rejected);
        m_editor.casellaMancante(mancante)->setFocus();
        return;
    }
    StampaFattura();
}

// Prints what the editor shows at this moment. The order matters: the printer is set before
// stampanteCorrente reads it, and the template is complete before the first copy is drawn. Both a
// cancelled file choice and a count below 1 end without a message.
void frmStampaFatt::StampaFattura()
{
    platform::ImpostaStampante(cboPrinters->currentText());
    // A new template for each print, so no text or logo from an earlier one remains.
    Modulo modello = frmPrnFattura01();
    // A pointer into the template's own list of controls, to be used only while no control is
    // added or removed.
    Controllo *casellaLogo = modello.controllo(QStringLiteral("picCorrente"));
    // Asks for as many pixels as the box shows. A null image leaves the default euro picture in
    // place.
    const QImage logo = logoIntestazione(misuraPictureBox(*casellaLogo));
    if (!logo.isNull())
        casellaLogo->picture = logo;
    compilaFattura(modello, m_editor);
    // Text without a leading number gives 0, and then no surface is opened.
    const int copie = numeroCopie(txtCopie->text());
    QString documento = QStringLiteral("Fattura ") + m_editor.numeroMostrato();
    // The document's name is also what the PDF file choice starts from, and a slash there would
    // read as a folder: "Fattura 12/2024" becomes "Fattura 12-2024".
    documento.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    // The PDF file's name is asked before the hourglass; a cancelled choice prints nothing, silently.
    QString file;
    // Three cases in order: no copies give an empty function, a `stampante` already set on the
    // dialog is used as it is, and otherwise the current printer is taken. Only the last can fill
    // `file`, so the closing list of files appears only for it.
    const Stampante dove = copie < 1 ? Stampante() : stampante ? stampante : stampanteCorrente(documento, &file);
    if (dove) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Esito esito = stampaCopie(modello, copie, dove);
        // The override is undone before any message box opens, so the user does not answer it
        // under the hourglass.
        QApplication::restoreOverrideCursor();
        if (esito == Esito::Fallita)
            segnalaErroreStampa(this);
        // Copies to a PDF file go one to a file: the user is told where.
        if (esito == Esito::Stampata && !file.isEmpty() && copie > 1) {
            // The names come from fileDellaCopia, the same function the print used, so the list
            // matches the files written. For "Fattura 12.pdf" and three copies it shows that name,
            // then "Fattura 12 (2).pdf" and "Fattura 12 (3).pdf".
            QString nomi;
            for (int copia = 1; copia <= copie; ++copia)
                nomi += QStringLiteral("\r\n") + fileDellaCopia(file, copia);
            platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                                 QStringLiteral("Stampa fattura"),
                                 QStringLiteral("Le %1 copie della fattura sono state salvate una per file:").arg(copie) +
                                     nomi);
        }
    }
    // Accepted is also the result when the print failed, was cancelled or had no copies, so it
    // says only that the request was handled, not that paper came out.
    done(QDialog::Accepted);
}

void frmStampaFatt::cmdAnnulla_Click() { done(QDialog::Rejected); }

// One entry for each paragraph of the help. Line breaks inside an entry, as in the list of
// required data, keep its lines together as one paragraph.
QStringList frmStampaFatt::paragrafiGuida()
{
    return {
        QStringLiteral("Prima di procedere alla stampa di una fattura, è necessario compilare almeno "
                       "le caselle di testo relative ai seguenti dati:"),
        QStringLiteral("   - numero del documento;\r\n"
                       "   - cognome, nome o ragione sociale del cliente;\r\n"
                       "   - importo totale della fattura."),
        QStringLiteral("Il modello che si ottiene nella stampa è strutturato in maniera tale da non "
                       "occupare più di una pagina in formato A4. Ne consegue, per ragioni di spazio, "
                       "che i dati relativi a ciascun prodotto o servizio devono essere contenuti su "
                       "un solo rigo."),
        QStringLiteral("A tal fine si consiglia di non essere prolissi nella descrizione dei prodotti, "
                       "onde evitare che i dati risultino accavallati nella stampa del documento."),
        QStringLiteral("E' possibile stampare tutte le copie desiderate del documento corrente "
                       "specificando il numero nell'apposito riquadro e servendosi del pulsante Stampa."),
        QStringLiteral("Per impostare o modificare il logo che appare in alto a sinistra bisogna aprire "
                       "l'apposita finestra accessibile attraverso il pulsante del copyright nel "
                       "riquadro dei dati della ditta emittente. Tale finestra consente anche di "
                       "impostare la stampa dei documenti senza logo, eliminando l'immagine caricata "
                       "con l'icona della gomma. Il programma  propone come logo di default il simbolo "
                       "dell'euro, che può essere in ogni momento eliminato, sostituito o ripristinato "
                       "tramite gli appositi pulsanti."),
        QStringLiteral("Per stampare l'elenco di tutte le fatture presenti in archivio occorre "
                       "visualizzare la lista dei record servendosi dell'icona Trova, fare clic "
                       "sull'icona della stampante e rispondere OK."),
    };
}

// Serves the button whose face reads "Guida", though the control is named cmdImp.
void frmStampaFatt::cmdImp_Click()
{
    platform::showHelp(this, QStringLiteral("Stampa delle fatture"), paragrafiGuida());
}

namespace {
// The editor's print button shows the dialog modally over the editor.
const invoices::RegistraAzione stampa(invoices::Azione::Stampa, [](frmFattura &editor, int) {
    // The dialog lives on the stack and is destroyed when the modal run ends. The editor is passed
    // twice, as the source of the data and as the parent window. The action's number is not used,
    // and neither is the dialog's result.
    frmStampaFatt dialogo(editor, &editor);
    platform::execModal(&dialogo);
});
} // namespace

} // namespace printing
