/*
 * Checks an Italian fiscal code in a dialog whose widgets and common behaviour come from
 * DialogoControllo. testiCodiceFiscale fills in the description the base class is built from, and
 * the constructor then keeps pointers of its own to the widgets the base made. Keystrokes go
 * through txtCarta_KeyPress, which raises letters to upper case, and changes of the text through
 * casella_Change, which filters it. Enter, or a call of eseguiControllo, leads to
 * cmdCheckCard_Click, which tests the length before ControllaCodiceFiscale gives the verdict.
 */
#include "app/frmCF.h"

#include "app/core/Controlli.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace {
// A free function rather than a method, because its result is an argument of the base constructor
// and no member of frmCF can be used that early.
TestiControllo testiCodiceFiscale()
{
    TestiControllo t;
    t.nomeFinestra = QStringLiteral("frmCF");
    t.titolo = QStringLiteral("Controllo codice fiscale");
    t.nomeIstruzioni = QStringLiteral("lblInfo");
    t.istruzioni = QStringLiteral("Inserire il numero di codice fiscale e premere il pulsante di "
                                  "controllo.");
    t.nomeCasella = QStringLiteral("txtCarta");
    // The same 16 that cmdCheckCard_Click asks for: change both together, or a complete code could
    // be refused as too short.
    t.lunghezza = 16;
    t.grassetto = false;
    t.nomeCornice = QStringLiteral("picCornice");
    t.nomePulsante = QStringLiteral("cmdCheckCard");
    t.iconeSuRilascio = true;
    t.copiaVuota = QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di "
                                  "codice fiscale corrente.");
    t.copiaFatta = QStringLiteral("Il numero di codice fiscale corrente è stato copiato negli "
                                  "Appunti di Windows con successo.");
    t.titoloGuida = QStringLiteral("Verifica del codice fiscale");
    // The design's places in twips: window, caption, container, logo, new,
    // copy, frame, box, check button, help and close.
    t.posto = {6930, 5685, {240, 225}, {180, 540, 6540, 4470},
               {2340, 135, 1800, 1230}, {225, 1125, 240, 225}, {5940, 1080, 285, 270},
               {225, 1440, 6015, 1125}, {120, 180, 5685, 735}, {225, 2790, 6015, 1380},
               180, 6345, 5175};
    return t;
}
} // namespace

// The base constructor has finished when this body runs, so its widget pointers can be copied. The
// fields are second names for the same widgets: nothing is created here and nothing is to be
// deleted through them.
frmCF::frmCF(QWidget *parent) : DialogoControllo(testiCodiceFiscale(), parent)
{
    lblInfo = lblIstruzioni;
    picCornice = cornice;
    txtCarta = casella;
    cmdCheckCard = pulsanteControllo;
}

void frmCF::casella_Change()
{
    // The base handler runs on every pass, so a text that the filter alters reaches it twice:
    // first as entered, then as filtered.
    DialogoControllo::casella_Change();
    const QString filtrato = FiltraCaratteri(txtCarta->text());
    // Writing back a different text runs this handler once more, which then
    // finds nothing left to replace; setText leaves the caret at the end.
    if (filtrato != txtCarta->text())
        txtCarta->setText(filtrato);
}

// Returns the code of the character to enter in place of the one typed, or 0 when the key has been
// dealt with here.
int frmCF::txtCarta_KeyPress(int keyAscii)
{
    if (keyAscii == 13) {
        cmdCheckCard_Click();
        return 0;
    }
    // Only the 26 plain letters are raised: 'c' is 99, and 99 - 97 + 65 gives 67, 'C'. Digits and
    // control codes such as backspace (8) fall through unchanged.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - 'a' + 'A';
    // Everything else passes: unwanted characters are starred by the filter.
    return keyAscii;
}

void frmCF::cmdCheckCard_Click()
{
    // An empty box is caught here too, its size being 0. Blanks at either end do not count towards
    // the 16, but the text in the box is not changed.
    if (txtCarta->text().trimmed().size() < 16) {
        messaggio(platform::Icon::Exclamation, QStringLiteral("Attenzione!"),
                  QStringLiteral("Il codice fiscale deve essere costituito da 16 caratteri."));
        tornaAllaCasella();
        return;
    }
    ControllaCodiceFiscale();
}

// Expects the length to have been tested by cmdCheckCard_Click. The box is read again here,
// untrimmed, and the verdict is a plain yes or no that doesn't say which character is wrong.
void frmCF::ControllaCodiceFiscale()
{
    const QString titolo = QStringLiteral("Risultato controllo codice fiscale");
    if (codiceFiscaleCorretto(txtCarta->text()))
        messaggio(platform::Icon::Information, titolo, QStringLiteral("Codice fiscale CORRETTO."));
    else
        messaggio(platform::Icon::Critical, titolo, QStringLiteral("Codice fiscale SBAGLIATO !"));
    tornaAllaCasella();
}

QStringList frmCF::paragrafiGuida() const
{
    // A rule of 35 hyphens, set above and below the heading inside a single list entry, so the
    // three lines stay one paragraph.
    const QString trattini(35, QLatin1Char('-'));
    return {
        QStringLiteral("Il controllo del codice fiscale si trova nell'anagrafica clienti, tramite "
                       "il pulsante posto accanto alla casella \"Codice fiscale\", e nella gestione "
                       "delle fatture, tramite il pulsante \"Controlla\" dei dati del venditore e di "
                       "quelli del cliente."),
        QStringLiteral("Per effettuare il controllo è sufficiente digitare il codice nell'apposita "
                       "casella e premere il pulsante di controllo: un messaggio comunicherà "
                       "l'esito."),
        trattini + QStringLiteral("\r\nUno sguardo al codice fiscale\r\n") + trattini,
        QStringLiteral("Il codice fiscale è composto da 16 caratteri alfanumerici che il Ministero "
                       "delle Finanze attribuisce a ogni persona residente in Italia."),
        QStringLiteral("Ogni cittadino maggiorenne residente può richiederlo presso l'ufficio "
                       "distrettuale delle imposte dirette competente."),
        QStringLiteral("Per richiederlo per conto di un'altra persona occorrono una delega scritta "
                       "e un documento di identità dell'interessato, o una sua fotocopia; per i "
                       "figli minori basta un certificato di stato di famiglia o "
                       "un'autocertificazione."),
        QStringLiteral("Il codice viene attribuito immediatamente; il tesserino plastificato viene "
                       "spedito a domicilio entro circa due mesi."),
        QStringLiteral("In casi rarissimi persone nate lo stesso giorno, dello stesso sesso e con "
                       "nomi simili otterrebbero lo stesso codice: il Ministero ne attribuisce "
                       "allora uno in modo non standard."),
        QStringLiteral("Il codice fiscale va indicato nelle dichiarazioni dei redditi, nelle "
                       "dichiarazioni dei sostituti d'imposta, nelle denunce previdenziali, nei "
                       "certificati delle ritenute, nelle fatture IVA, nelle ricevute fiscali, nelle "
                       "bolle di accompagnamento, nelle dichiarazioni IVA, nella registrazione degli "
                       "atti, nelle dichiarazioni di successione e donazione e per l'iscrizione in un "
                       "albo professionale."),
    };
}
