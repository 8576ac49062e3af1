/*
 * Checks a credit card number in a dialog built by DialogoControllo and names the type of card.
 * testiCarta describes the window to the base class, and the constructor copies the widget
 * pointers. txtCarta_KeyPress admits digits and turns Enter into a check. cmdCheckCard_Click puts
 * the number through up to three tests, for an empty box, for its check digit and for a known
 * type, and shows one message for the first that fails or for success.
 */
#include "app/frmCarta.h"

#include "app/core/Controlli.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace {
// Called while the base class is being constructed, so it relies on no member of the dialog. The
// place of the box is measured inside the frame, whose own place is measured in the container.
TestiControllo testiCarta()
{
    TestiControllo t;
    t.nomeFinestra = QStringLiteral("frmCarta");
    t.titolo = QStringLiteral("Controllo carta di credito");
    t.nomeIstruzioni = QStringLiteral("lblInfo");
    t.istruzioni = QStringLiteral("Inserire il numero della carta di credito e premere il pulsante "
                                  "di controllo.");
    t.nomeCasella = QStringLiteral("txtCarta");
    // Sixteen is the longest number provided for; shorter ones are not refused for their length by
    // the code here.
    t.lunghezza = 16;
    t.grassetto = false;
    t.nomeCornice = QStringLiteral("Picture1");
    t.nomePulsante = QStringLiteral("cmdCheckCard");
    t.iconeSuRilascio = true;
    t.copiaVuota = QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di "
                                  "carta di credito corrente.");
    t.copiaFatta = QStringLiteral("Il numero di carta di credito corrente è stato copiato negli "
                                  "Appunti di Windows con successo.");
    t.titoloGuida = QStringLiteral("Controllo del numero di carta di credito");
    // The design's places in twips: window, caption, container, logo, new,
    // copy, frame, box, check button, help and close.
    t.posto = {6855, 5520, {180, 135}, {180, 450, 6450, 4380},
               {2385, 135, 1650, 1110}, {135, 990, 240, 225}, {5940, 945, 285, 270},
               {180, 1305, 6015, 1125}, {120, 180, 5685, 735}, {180, 2655, 6015, 1410},
               180, 6300, 4995};
    return t;
}
} // namespace

// The fields take over pointers to widgets that the base class has already made, so they add no
// widgets of their own.
frmCarta::frmCarta(QWidget *parent) : DialogoControllo(testiCarta(), parent)
{
    lblInfo = lblIstruzioni;
    Picture1 = cornice;
    txtCarta = casella;
    cmdCheckCard = pulsanteControllo;
}

int frmCarta::txtCarta_KeyPress(int keyAscii)
{
    // Backspace (8) passes along with the digits so that typing can be corrected. Blanks and
    // hyphens, often printed between the groups of a card number, are refused with the message
    // below.
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    if (keyAscii == 13) {
        cmdCheckCard_Click();
        // Enter has done its work by running the check, so 0 is returned and no character is
        // entered.
        return 0;
    }
    messaggio(platform::Icon::Information, QStringLiteral("Attenzione!"),
              QStringLiteral("Inserire il numero della carta di credito digitando solo caratteri "
                             "numerici senza spazi o trattini."));
    return 0;
}

// Exactly one branch runs, and each shows a single message, so the return to the box at the end
// serves them all.
void frmCarta::cmdCheckCard_Click()
{
    const QString titolo = QStringLiteral("Risultato controllo carta di credito");
    const QString testo = txtCarta->text();
    // Blanks alone count as empty. This comes first so that the user is asked for a number instead
    // of being told that it is not valid.
    if (testo.trimmed().isEmpty()) {
        messaggio(platform::Icon::Exclamation, QStringLiteral("Convalida non eseguibile"),
                  QStringLiteral("Inserire un numero di carta di credito prima di premere il "
                                 "pulsante di convalida."));
    } else if (!ControlloLuhn(testo)) {
        messaggio(platform::Icon::Exclamation, titolo,
                  QStringLiteral("Numero di carta di credito NON valido."));
    } else {
        // The type is looked up only for a number that has passed ControlloLuhn, so an unknown
        // type here means well-formed digits that match no card TipoCarta recognises.
        const QString tipo = TipoCarta(testo);
        // TipoCarta reports failure with this word, not with an empty text. The spelling must stay
        // the same in both places, or the word would be shown as the name of a card.
        if (tipo != QStringLiteral("sconosciuto"))
            messaggio(platform::Icon::Information, titolo,
                      QStringLiteral("NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo ") +
                          tipo + QStringLiteral("."));
        else
            messaggio(platform::Icon::Exclamation, titolo,
                      QStringLiteral("Tipo di carta di credito sconosciuto."));
    }
    tornaAllaCasella();
}

// The numbered list of cards is a single entry with its own line breaks, so it stays together as
// one paragraph. Keep it in step with the names TipoCarta can return.
QStringList frmCarta::paragrafiGuida() const
{
    return {
        QStringLiteral("Il programma consente di controllare il numero di una carta di credito, "
                       "confermandone il tipo e la validità del formato. Il controllo si trova "
                       "nell'anagrafica clienti, tramite il pulsante posto accanto alla casella "
                       "\"Carta di credito\"."),
        QStringLiteral("Le carte supportate da questa funzione sono del seguente tipo:"),
        QStringLiteral("   1. American Express\r\n   2. Australian BankCard\r\n   3. Carte "
                       "Blanche\r\n   4. Diners Club\r\n   5. Discover\r\n   6. EnRoute\r\n   7. "
                       "JCB\r\n   8. Master Card\r\n   9. Visa"),
        QStringLiteral("Il tipo di carta viene riconosciuto dalla lunghezza del numero e dalle sue "
                       "cifre iniziali."),
        QStringLiteral("Individuato il tipo, un ulteriore algoritmo verifica che le cifre siano "
                       "disposte secondo un formato valido."),
        QStringLiteral("Il controllo può confermare la correttezza formale del numero, mai che la "
                       "carta sia autentica."),
    };
}
