// The invoice editor's life cycle (load with today's date and the seller's
// defaults, unload storing them again), centring of the content panel, the line
// pages and the toolbar buttons that open other windows.
#include "invoices/frmFattura.h"

#include "invoices/AzioniEditor.h"
#include "invoices/frmNote.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Shell.h"
#include "platform/ShellServices.h"
#include "platform/core/DesktopEntries.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Profile.h"
#include "platform/core/Numbers.h"
#include "platform/core/SettingsKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

namespace chiave = platform::settings;

// Prepares a new editor window: today's date first, then the box sizes, then the stored defaults.
// Form_Unload is its counterpart: it writes back the same keys, so whatever the boxes hold at
// closing is what the next load shows.
void frmFattura::Form_Load()
{
    scriviOggi();
    if (fitToScreen())
        setTextBoxHeights(txtGiorno->height());
    // The import buttons copy the height of the day box after the fit, so the height must be read
    // here and not before fitToScreen(). This runs even when fitToScreen() returns false; only the
    // height changes, each button keeps its width. Lines count from 1, so the loop includes
    // kLines.
    for (int i = 1; i <= kLines; ++i)
        cmdImp[i]->resize(cmdImp[i]->width(), txtGiorno->height());

    // Each pair holds a box and the address of its settings key, hence the dereference before
    // reading.
    for (const auto &[box, k] : predefiniti())
        impostaTesto(box, platform::readSetting(*k));
    // A percentage over 100 (a hand-edited settings file) is dropped quietly:
    // the editor opens all the same.
    QString perc = platform::readSetting(chiave::kPercentualeRitenuta);
    // The limit itself is allowed: 100 stays, 100.5 is dropped. Only the local copy is cleared
    // here; the settings file keeps the old value until Form_Unload stores what the box holds by
    // then.
    if (percentualeDigitata(perc) > 100)
        perc.clear();
    impostaTesto(txtPercRA, perc);
}

// The one table that ties the seller's boxes to their settings keys. Form_Load and Form_Unload
// both walk it, so a pair added here is loaded and saved without further changes, and a pair
// removed is neither. The withholding percentage is left out because both methods check it before
// using it. The boxes must exist before this is called, since their pointers are copied.
std::vector<std::pair<QWidget *, const platform::SettingsKey *>> frmFattura::predefiniti() const
{
    // The pairing counts, not the names: the box called txtFaxDitta is stored under kCampoLibero1,
    // and cmdCheckCFVend_Click checks its text as a tax code. Changing a key here would leave the
    // value users have already stored under the old one unread.
    return {{txtNomeDitta, &chiave::kDenominazione}, {txtViaDitta, &chiave::kIndirizzo},
            {txtCapDitta, &chiave::kCap},            {txtCittaDitta, &chiave::kComune},
            {txtProvDitta, &chiave::kProvincia},     {txtTelDitta, &chiave::kTelefono},
            {txtFaxDitta, &chiave::kCampoLibero1},   {txtIvaDitta, &chiave::kPartitaIva},
            {txtImpresaDitta, &chiave::kCampoLibero2}};
}

// Collects the seller's boxes and the percentage, writes them in one call and then opens the main
// menu. It returns nothing, so a failed write cannot hold the window open, unlike
// frmNote::Form_Unload. closeEvent keeps it from running twice.
void frmFattura::Form_Unload()
{
    // A settings file that cannot be written never stops the close, but it is
    // said (once: a file told already, whose text the program cannot read, is
    // not told again). The defaults go in one replacement of the file: all or
    // none of them.
    QList<platform::SettingValue> valori;
    // Emptied boxes are stored too, as empty text: clearing a box also clears its default for the
    // next time.
    for (const auto &[box, k] : predefiniti())
        valori.append({*k, platform::controlText(box).trimmed()});
    // Text that does not read as a percentage is never kept as the default.
    double perc = 0;
    // currentText() covers both a percentage picked from the list and one typed by hand.
    const QString percentuale = txtPercRA->currentText().trimmed();
    // Empty text is a valid choice (no default) and skips the parse. Text that does not parse,
    // such as "abc", is stored as empty; text that does is stored as typed, not as the number read
    // into perc, which is needed only as the output argument. The range is not tested here:
    // Form_Load does that when it reads the value back.
    valori.append({chiave::kPercentualeRitenuta,
                   percentuale.isEmpty() || platform::parseAmount(percentuale, &perc) ? percentuale
                                                                                      : QString()});
    if (const storage::IoResult saved = platform::writeSettings(valori);
        !saved && saved.kind() != storage::IoResult::Kind::ToldAlready)
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::settingsNotSavedTitle(),
                             platform::failures::settingNotSaved(
                                 QStringLiteral("i dati del venditore e la percentuale della "
                                                "ritenuta d'acconto"),
                                 QString::fromLatin1(platform::kSettingsFile), saved.error()));
    // Nothing above returns early, so the menu opens after a failed write as well, once its
    // message has been dismissed.
    platform::openMainMenu();
}

// Saves on the first close event only and accepts every one, so this window never refuses to
// close.
void frmFattura::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded) {
        // Set before the call, not after: Form_Unload may show a message box, which handles events
        // while it is open, and a second close arriving then must not save and open the menu
        // again.
        m_unloaded = true;
        Form_Unload();
    }
    e->accept();
}

// ---------------------------------------------------------------- pages

void frmFattura::cmdFreccia_Click(int page, int direction)
{
    // Direction 1 goes back a page, any other value goes forward. From page 2, direction 1 gives
    // page 1; from page 4, going forward gives 5, which the range check below turns into no move
    // at all.
    const int target = direction == 1 ? page - 1 : page + 1;
    if (target < 1 || target > 4)
        return;
    // The new page is shown before the old one is hidden, so the panel is never without a page and
    // the target box is already visible when it is given the focus.
    fraImporti[target]->setVisible(true);
    fraImporti[page]->setVisible(false);
    txtQuanto[(target - 1) * 5 + 1]->setFocus();
}

// ---------------------------------------------------------------- launchers

void frmFattura::cmdCheckCFDest_Click() { platform::checkTaxCode(this, txtCodiceCliente->text()); }
// The seller's tax code is read from txtFaxDitta, whatever the name of that box suggests.
void frmFattura::cmdCheckCFVend_Click() { platform::checkTaxCode(this, txtFaxDitta->text()); }
void frmFattura::cmdCheckIvaDest_Click() { platform::checkVatNumber(this, txtIvaCliente->text()); }
void frmFattura::cmdCheckIvaVend_Click() { platform::checkVatNumber(this, txtIvaDitta->text()); }

void frmFattura::cmdImportaNote_Click()
{
    // The window receives this editor as its target and writes the chosen note straight into
    // txtNote, so there is no result to read afterwards. It lives on the stack and must outlast
    // the modal call.
    frmNote f(this);
    platform::execModal(&f);
}

// The buttons that open other areas' windows run what those areas registered.
void frmFattura::cmdImportaCliente_Click() { invoices::eseguiAzione(invoices::Azione::ImportaCliente, *this); }
void frmFattura::cmdSalvaCliente_Click() { invoices::eseguiAzione(invoices::Azione::SalvaCliente, *this); }
void frmFattura::cmdStampa_Click() { invoices::eseguiAzione(invoices::Azione::Stampa, *this); }
void frmFattura::cmdTrova_Click() { invoices::eseguiAzione(invoices::Azione::Trova, *this); }
void frmFattura::cmdElimina_Click() { invoices::eseguiAzione(invoices::Azione::Elimina, *this); }
// This button runs the backup action, not anything about the currency its name mentions.
void frmFattura::cmdEuro_Click() { invoices::eseguiAzione(invoices::Azione::Backup, *this); }
void frmFattura::cmdExcel_Click() { invoices::eseguiAzione(invoices::Azione::Esporta, *this); }
void frmFattura::cmdLogo_Click() { invoices::eseguiAzione(invoices::Azione::Logo, *this); }
// The article import fills line `line` (shown as its word, parolaDellaRiga()) and
// reads its quantity box.
void frmFattura::cmdImp_Click(int line) { invoices::eseguiAzione(invoices::Azione::ImportaArticolo, *this, line); }

// Leaves by way of closeEvent, so the defaults are stored and the main menu opens just as when the
// window is closed by its frame.
void frmFattura::cmdTools_Click() { close(); }

void frmFattura::cmdCalc_Click()
{
    // The desktop's calculator, found as its menus find it.
    const std::optional<platform::DesktopCommand> calcolatrice = platform::findCalculator();
    // The test order matters: the optional may be empty, and its command is read only once it is
    // known to hold one. Success ends the method here.
    if (calcolatrice && platform::startProgram(calcolatrice->program, calcolatrice->arguments))
        return;
    QApplication::beep();
    // Two failures arrive here, told apart by the optional: a command was found but did not start,
    // or no calculator was found.
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Attenzione!"),
                         calcolatrice ? QStringLiteral("Non è stato possibile avviare la calcolatrice del "
                                                       "computer.")
                                      : QStringLiteral("Su questo computer non è stata trovata una "
                                                       "calcolatrice."));
}

void frmFattura::cmdGuida_Click()
{
    platform::showHelp(this, QStringLiteral("Compilazione e stampa delle Bolmeris"), helpParagraphs());
}

// The text shown by cmdGuida_Click, one list entry per paragraph. It follows the window from the
// seller's box at the top left, through the customer, number, notes and lines, to the toolbar
// buttons.
QStringList frmFattura::helpParagraphs()
{
    // Several sentences describe behaviour found in code, such as four sections of five lines (see
    // cmdFreccia_Click) or the seller's data being stored at closing (see Form_Unload). Change
    // them together with that code.
    return {
        QStringLiteral("Le caselle di testo dell'ambiente di lavoro sono raggruppate in sezioni "
                       "incorniciate."),
        QStringLiteral("I dati del venditore (in alto a sinistra) vengono salvati alla chiusura "
                       "dell'ambiente e ricompaiono già compilati la volta successiva; possono "
                       "comunque essere modificati a mano. Un pulsante della sezione permette di "
                       "scegliere l'immagine stampata come logo del venditore sulla fattura."),
        QStringLiteral("I dati del cliente (in alto al centro) si digitano direttamente oppure si "
                       "importano dall'archivio clienti con il pulsante Importa dati cliente."),
        QStringLiteral("I dati di un cliente digitati nella fattura possono essere memorizzati come "
                       "nuova scheda cliente con il pulsante Aggiungi scheda cliente; le caselle "
                       "della partita IVA e del codice fiscale hanno pulsanti che ne verificano la "
                       "correttezza."),
        QStringLiteral("Numero e data (in alto a destra): il numero viene assegnato automaticamente "
                       "dal pulsante Nuovo e tiene conto del numero iniziale impostato "
                       "dall'utente."),
        QStringLiteral("Il numero iniziale va impostato per ogni nuovo archivio annuale; il numero "
                       "proposto e la data odierna possono essere modificati a mano."),
        QStringLiteral("Seguono i riferimenti e le note; la casella delle note ha un pulsante che "
                       "importa le annotazioni usate di frequente."),
        QStringLiteral("Le righe della fattura formano quattro sezioni di cinque righe; ogni riga ha "
                       "alla sua destra un pulsante che la compila dall'archivio articoli."),
        QStringLiteral("Importando un prodotto dall'archivio articoli la riga viene compilata; "
                       "l'utente sceglie se aggiornare la giacenza di magazzino."),
        QStringLiteral("Le freccette blu negli angoli superiori destro e sinistro delle cornici "
                       "servono a spostarsi da una sezione all'altra."),
        QStringLiteral("Dopo un'importazione restano da indicare la quantità, l'aliquota IVA e la "
                       "percentuale della ritenuta d'acconto; una quantità mancante diventa 1 "
                       "quando si preme Calcola."),
        QStringLiteral("Il pulsante Calcola calcola tutti gli importi, in euro con un massimo di "
                       "quattro decimali, e arrotonda i totali a due decimali."),
        QStringLiteral("La fila di pulsanti in alto gestisce l'archivio e apre ulteriori funzioni, "
                       "descritte di seguito."),
        QStringLiteral("Nuovo svuota tutte le caselle tranne quelle del venditore; data e numero "
                       "vengono assegnati automaticamente e possono essere modificati."),
        QStringLiteral("Nuovo (cancella tutto) svuota tutte le caselle di testo, numero e data a "
                       "parte, prima di una nuova fattura."),
        QStringLiteral("Salva memorizza una nuova fattura o le modifiche a una fattura già "
                       "archiviata; numero, cliente e importi devono essere compilati, altrimenti "
                       "appositi messaggi indicano cosa manca."),
        QStringLiteral("Trova elenca le fatture secondo diversi criteri; un doppio clic richiama una "
                       "fattura nell'ambiente di lavoro."),
        QStringLiteral("Stampa stampa la fattura corrente nel numero di copie scelto."),
        QStringLiteral("Elimina cancella definitivamente una fattura e va usato con cautela."),
        QStringLiteral("Backup copia l'archivio annuale o ne ripristina una copia."),
        QStringLiteral("Esporta in foglio di Microsoft Excel esporta l'intero archivio annuale in un "
                       "foglio di calcolo come registro delle fatture emesse, utile per gli elenchi "
                       "clienti richiesti dal decreto legge 4 luglio 2006 n. 223 (legge 4 agosto "
                       "2006 n. 248)."),
        QStringLiteral("Calcolatrice apre la calcolatrice del sistema."),
        QStringLiteral("Fattura precedente e Fattura successiva mostrano le fatture archiviate una "
                       "dopo l'altra."),
        QStringLiteral("Prima fattura e Ultima fattura portano alla prima e all'ultima fattura "
                       "archiviata, che mostra l'ultimo numero usato quando non si usa la "
                       "numerazione automatica."),
    };
}
