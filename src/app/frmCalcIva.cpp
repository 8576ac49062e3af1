/*
 * Checks an Italian VAT number in a dialog built by DialogoControllo and names the office that
 * issued it. testiPartitaIva describes the window to the base class, and the constructor copies
 * the pointers to the widgets this class works with. txtIVA_KeyPress lets digits through and turns
 * Enter into a check. cmdCalcolaIva_Click first refuses an empty box or a text that isn't 11
 * digits, each with its own message, and only then does ControllaPartitaIva ask for the full
 * result and show it.
 */
#include "app/frmCalcIva.h"

#include "app/core/Controlli.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace {
// Leaves nomeCornice unset and gives an empty place for the frame, since this window has none. The
// box's place is therefore measured in the container, not in a frame as in frmCF and frmCarta.
TestiControllo testiPartitaIva()
{
    TestiControllo t;
    t.nomeFinestra = QStringLiteral("frmCalcIva");
    t.titolo = QStringLiteral("Controllo partita IVA");
    t.nomeIstruzioni = QStringLiteral("lblInstruct");
    t.istruzioni = QStringLiteral("Inserire il numero di partita IVA e premere il pulsante di controllo.");
    t.nomeCasella = QStringLiteral("txtIva");
    // Goes with the 11 digits that the refusal message in cmdCalcolaIva_Click speaks of.
    t.lunghezza = 11;
    t.grassetto = true;
    t.nomePulsante = QStringLiteral("cmdCalcolaIva");
    t.tooltipPulsante = QStringLiteral(" Fare clic per effettuare il controllo ");
    t.iconeSuRilascio = false;
    t.copiaVuota = QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di "
                                  "partita IVA corrente.");
    t.copiaFatta = QStringLiteral("Il numero di partita IVA corrente è stato copiato negli Appunti "
                                  "di Windows con successo.");
    t.titoloGuida = QStringLiteral("Controllo del numero di partita IVA");
    // The design's places in twips: window, caption, container, logo, new,
    // copy, frame, box, check button, help and close.
    t.posto = {6750, 5520, {180, 135}, {180, 450, 6360, 4395},
               {1800, 90, 2655, 1860}, {180, 1755, 240, 225}, {5760, 1710, 285, 270},
               {}, {225, 2025, 5835, 630}, {225, 2880, 5820, 1215},
               180, 6165, 4995};
    return t;
}
} // namespace

// The widgets exist once the base constructor returns. These fields only point to them, so the
// base class's pointers and these must go on naming the same objects.
frmCalcIva::frmCalcIva(QWidget *parent) : DialogoControllo(testiPartitaIva(), parent)
{
    lblInstruct = lblIstruzioni;
    txtIva = casella;
    cmdCalcolaIva = pulsanteControllo;
}

// Returns the key code to let it through, or 0 to enter nothing.
int frmCalcIva::txtIVA_KeyPress(int keyAscii)
{
    // Code 8 is backspace, which has to pass or a wrong digit could not be rubbed out from the
    // keyboard. '0' to '9' are the codes 48 to 57.
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    if (keyAscii == 13) {
        cmdCalcolaIva_Click();
        return 0;
    }
    // Any other key gets a message at once, so a letter is refused as it is typed rather than when
    // the check is run.
    messaggio(platform::Icon::Exclamation, QStringLiteral("Attenzione!"),
              QStringLiteral("Digitare solo caratteri numerici."));
    return 0;
}

void frmCalcIva::cmdCalcolaIva_Click()
{
    const QString t = txtIva->text().trimmed();
    // Tested before the digit count so that an empty box, or one holding only blanks, gets a
    // message of its own instead of the one about 11 digits.
    if (t.isEmpty()) {
        messaggio(platform::Icon::Exclamation, QStringLiteral("Attenzione!"),
                  QStringLiteral("Non è stato specificato alcun valore."));
        tornaAllaCasella();
        return;
    }
    // This first call leaves out the office argument, because only the form of the number matters
    // here. Outcomes about the number itself are left to ControllaPartitaIva.
    if (esitoPartitaIva(t) == EsitoPartitaIva::NonUndiciCifre) {
        messaggio(platform::Icon::Exclamation, QStringLiteral("Attenzione!"),
                  QStringLiteral("Il numero di partita IVA deve essere costituito da 11 cifre."));
        tornaAllaCasella();
        return;
    }
    ControllaPartitaIva();
}

// Evaluates the number a second time, now with a place for the office name. It is called after the
// form has been tested, so the switch has no message of its own for NonUndiciCifre, which would
// fall under default.
void frmCalcIva::ControllaPartitaIva()
{
    const QString titolo = QStringLiteral("Risultato controllo partita IVA");
    QString ufficio;
    switch (esitoPartitaIva(txtIva->text(), &ufficio)) {
    // The only case that reads ufficio; the others leave it out of their message.
    case EsitoPartitaIva::Esatta:
        messaggio(platform::Icon::Information, titolo,
                  QStringLiteral("Il numero di partita IVA è ESATTO. E' stato rilasciato "
                                 "dall'Ufficio di ") +
                      ufficio + QStringLiteral("."));
        break;
    // Kept apart from default although both say the number is wrong: the texts differ by the blank
    // before the exclamation mark, which tells an unknown office from the other failures.
    case EsitoPartitaIva::UfficioSconosciuto:
        messaggio(platform::Icon::Exclamation, titolo,
                  QStringLiteral("Numero di partita IVA SBAGLIATO !"));
        break;
    default:
        messaggio(platform::Icon::Exclamation, titolo,
                  QStringLiteral("Numero di partita IVA SBAGLIATO!"));
        break;
    }
    // Reached after every outcome, since each case breaks out of the switch instead of returning.
    tornaAllaCasella();
}

// One entry for each paragraph of the guide; the entry with the heading carries its own line
// breaks between the two rules of hyphens.
QStringList frmCalcIva::paragrafiGuida() const
{
    const QString trattini(35, QLatin1Char('-'));
    return {
        QStringLiteral("Il controllo della partita IVA si trova nell'anagrafica clienti, tramite il "
                       "pulsante posto accanto alla casella \"Partita IVA\", e nella gestione delle "
                       "fatture, tramite il pulsante \"Controlla\" dei dati del venditore e di "
                       "quelli del cliente."),
        QStringLiteral("Per effettuare il controllo è sufficiente digitare il numero nell'apposita "
                       "casella e premere il pulsante di controllo: un messaggio comunicherà "
                       "l'esito e, per un numero esatto, l'Ufficio IVA che lo ha rilasciato."),
        QStringLiteral("Dopo il controllo, l'icona posta a destra della casella copia il numero "
                       "negli Appunti; l'icona del foglio bianco, a sinistra, svuota la casella "
                       "per un nuovo controllo."),
        trattini + QStringLiteral("\r\nUno sguardo al numero di partita IVA\r\n") + trattini,
        QStringLiteral("Il numero di partita IVA viene attribuito dall'Ufficio provinciale "
                       "competente al momento dell'apertura della posizione IVA per l'esercizio di "
                       "un'attività di lavoro autonomo o d'impresa."),
        QStringLiteral("È composto da undici cifre: le prime sette rappresentano il numero "
                       "progressivo del contribuente, le tre successive la provincia dell'Ufficio "
                       "IVA che lo ha rilasciato, l'ultima è un carattere di controllo."),
        QStringLiteral("Dal febbraio 1999 le imprese individuali e le società di persone possono "
                       "ottenere il numero dalle Camere di Commercio all'atto dell'iscrizione nel "
                       "registro delle imprese, con la stessa validità di quello rilasciato dagli "
                       "uffici finanziari."),
    };
}
