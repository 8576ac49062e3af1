/*
 * Lets the user check the decimal separator of the system and save the number from which automatic
 * invoice numbering starts. The constructor lays out two panels, the number selector and the
 * buttons, and connects them. Both cmdNumerazione and cmdOK save through cmdNumerazione_Click, but
 * only cmdOK then closes the dialog, and only if the write succeeded. The separator check changes
 * no setting: it reads the value through leggiSeparatoreDecimale and reports it.
 */
#include "app/frmSetNumFatt.h"

#include "platform/SelettoreNumerico.h"
#include "app/frmHelpForm.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Profile.h"
#include "platform/core/Locale.h"
#include "platform/core/SettingsKeys.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using platform::place;

namespace {

// Shared by the two panel buttons and "OK", so they have the same font, pointer and Enter
// behaviour.
QPushButton *pulsante(QWidget *parent, const QString &name, const QString &text, platform::Twips at)
{
    QPushButton *b = platform::makeButton(parent, name, text, at, platform::verdana(8.25));
    b->setCursor(Qt::PointingHandCursor);
    // Enter on a button with the focus presses that button, not "OK".
    b->setAutoDefault(true);
    return b;
}

} // namespace

// Creation order counts: the selector needs fraNumero as its parent, and cmdOK must exist before
// it is made the selector's Enter target. The blocks are spaced 180 apart: the first panel covers
// 180 to 1080, the second 1260 to 2160, and the number frame starts at 2340.
frmSetNumFatt::frmSetNumFatt(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmSetNumFatt"), QStringLiteral(" Impostazioni archivio fatture"),
                             6360, 4380, platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, std::nullopt,
                             true},
                            parent)
{
    // The reader is kept in a member that can be replaced, so cmdSeparatore_Click can run with a
    // separator other than the system's.
    leggiSeparatoreDecimale = [] { return platform::systemDecimalSeparator(); };

    // Two panels, each a picture and the button beside it.
    auto riquadro = [this](const QString &name, double top, QLabel **img, const QString &imgName,
                           const QString &meaning, QPushButton **cmd, const QString &cmdName,
                           const QString &caption) {
        // Picture and button are children of the panel, so their places count from its corner. The
        // button ends at 840 + 5040 = 5880, which leaves 120 of the 6000 at the right, as much as
        // there is left of the picture. The double pointers let the lambda fill in the class
        // members directly.
        QFrame *panel = platform::makeColouredFrame(this, name, {180, top, 6000, 900},
                                                    platform::bgr(0xE0E0E0), false);
        panel->setFrameShape(QFrame::StyledPanel);
        *img = platform::makePictureLabel(panel, imgName, meaning, 32, {120, 150, 600, 600});
        *cmd = pulsante(panel, cmdName, caption, {840, 150, 5040, 600});
        return panel;
    };
    picContainer01 = riquadro(QStringLiteral("picContainer01"), 180, &imgSeparatore,
                              QStringLiteral("imgSeparatore"), QStringLiteral("separatore decimale"),
                              &cmdSeparatore, QStringLiteral("cmdSeparatore"),
                              QStringLiteral("Controlla / Imposta separatore decimale"));
    picContainer02 = riquadro(QStringLiteral("picContainer02"), 1260, &imgNumerazione,
                              QStringLiteral("imgNumerazione"), QStringLiteral("numerazione"),
                              &cmdNumerazione, QStringLiteral("cmdNumerazione"),
                              QStringLiteral("Inizia numerazione automatica dal n."));

    fraNumero = platform::makeFrame(this, QStringLiteral("fraNumero"), QStringLiteral("Numero prima fattura"),
                                    {1020, 2340, 2400, 900});
    fraNumero->setFont(platform::verdana(8.25));
    selettore = new platform::SelettoreNumerico(9999, 4, fraNumero);
    place(selettore, 480, 330);
    selettore->layOut(1080, 375, 255);
    // These two members only point at the selector's own box and scroll bar, so reading txtCopie
    // gives the selector's current text.
    txtCopie = selettore->txtCopie;
    vsCopie = selettore->vsCopie;
    txtCopie->setAccessibleName(QStringLiteral("Numero prima fattura"));
    vsCopie->setAccessibleName(QStringLiteral("Aumenta o diminuisci il numero"));

    cmdOK = pulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {3660, 2490, 1455, 600});
    cmdOK->setDefault(true); // Enter where no button has the focus presses "OK"
    selettore->setEnterTarget(cmdOK);

    cmdGuida = platform::makePictureButton(this, QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                                           QStringLiteral("aiuto"), 24, {180, 3780, 375, 375});
    cmdChiudi = platform::makePictureButton(this, QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                                            QStringLiteral("chiudi"), 24, {5805, 3780, 375, 375});

    connect(cmdSeparatore, &QPushButton::clicked, this, &frmSetNumFatt::cmdSeparatore_Click);
    // The result matters only to cmdOK_Click. From this button the dialog stays open after success
    // and failure alike.
    connect(cmdNumerazione, &QPushButton::clicked, this, [this] { cmdNumerazione_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSetNumFatt::cmdOK_Click);
    connect(cmdGuida, &platform::PictureButton::released, this, &frmSetNumFatt::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmSetNumFatt::cmdChiudi_Click);
}

// Saves the starting number and tells the user how it went. Returns true only when the setting was
// written, which cmdOK_Click uses to decide whether to close.
bool frmSetNumFatt::cmdNumerazione_Click()
{
    // The box's leaving rule first, as pressing a button takes the focus from
    // it: an empty or zero entry becomes "1", never stored as such.
    selettore->txtCopie_LostFocus();
    // Must be read after the leaving rule has run: with an empty box, numero is then "1" and that
    // is what gets saved.
    const QString numero = txtCopie->text().trimmed();
    // The result counts as true on success. It is declared inside the if so that the failure
    // branch can still ask for its kind and its error text.
    if (const storage::IoResult scritto = platform::writeSetting(platform::settings::kNumeroPrimaFattura, numero);
        !scritto) {
        // A file told already (one whose text the program cannot read) is not told again.
        if (scritto.kind() == storage::IoResult::Kind::ToldAlready)
            return false;
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Impostazione numerazione automatica"),
                             platform::failures::settingNotSaved(
                                 QStringLiteral("il numero di partenza della numerazione automatica"),
                                 QString::fromLatin1(platform::kSettingsFile), scritto.error()));
        // The number stays in the box, so the user can try again without typing it anew.
        return false;
    }
    // Shows the same string that was just written. When the call comes from cmdOK_Click, the
    // dialog closes only after this message has been answered.
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Impostazione numerazione automatica"),
                         QStringLiteral("La numerazione automatica partirà dal n. ") + numero +
                             QStringLiteral("."));
    return true;
}

void frmSetNumFatt::cmdOK_Click()
{
    // A failed write keeps the window open with the number as typed.
    if (cmdNumerazione_Click())
        accept();
}

// Leaves without writing anything. A number already saved with cmdNumerazione stays saved, since
// nothing here undoes it.
void frmSetNumFatt::cmdChiudi_Click() { reject(); }

// Has three outcomes, all shown as plain information: a comma is confirmed, another separator is
// quoted to the user, and an empty one is reported as unreadable. A reader that is not set counts
// as empty, so the call cannot fail on it.
void frmSetNumFatt::cmdSeparatore_Click()
{
    // The program reads and writes every amount with the decimal comma, whatever
    // the desktop's own setting: the check informs, and asks for no change.
    const QString separatore = leggiSeparatoreDecimale ? leggiSeparatoreDecimale() : QString();
    const QString titolo = QStringLiteral("Controllo impostazioni separatore decimale");
    // Only a single comma matches. With "." the code goes on and quotes the point in the message
    // below.
    if (separatore == QStringLiteral(",")) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok, titolo,
                             QStringLiteral("Il separatore decimale è impostato correttamente."));
        return;
    }
    const QString rilevato =
        separatore.isEmpty()
            ? QStringLiteral("Non è stato possibile leggere il separatore decimale impostato sul "
                             "computer.")
            : QStringLiteral("Il computer su cui si lavora utilizza \"%1\" come separatore "
                             "decimale.")
                  .arg(separatore);
    // The closing sentence is the same for an unreadable separator and for a different one, so
    // only the first part of the text varies.
    platform::messageBox(
        this, platform::Icon::Information, platform::Buttons::Ok, titolo,
        rilevato + QStringLiteral("\r\n\r\nNon è necessario modificarlo: questo software legge e "
                                  "scrive gli importi secondo le convenzioni numeriche italiane "
                                  "(virgola come separatore decimale), qualunque sia "
                                  "l'impostazione del sistema."));
}

// Each string is a separate paragraph, shown in this order. The last one fits the way the number
// is saved: cmdNumerazione_Click passes no year to writeSetting.
void frmSetNumFatt::cmdGuida_Click()
{
    frmHelpForm::showTopic(
        this, QStringLiteral("Impostazione separatore decimale e numerazione automatica"),
        {QStringLiteral("Prima di creare un archivio annuale è bene accertarsi che il sistema "
                        "operativo utilizzi la virgola come separatore decimale, secondo la "
                        "convenzione italiana: un sistema inglese o americano userà molto "
                        "probabilmente il punto."),
         QStringLiteral("Il programma segue le convenzioni numeriche italiane, per cui il "
                        "separatore decimale deve essere impostato correttamente. A questo scopo "
                        "serve la funzione \"Controlla/Imposta separatore decimale\", raggiungibile "
                        "dalla schermata di creazione di un nuovo archivio annuale."),
         QStringLiteral("Il controllo risponde che le impostazioni sono corrette oppure che vanno "
                        "modificate, e in questo caso chiede se impostare la virgola: "
                        "rispondendo sì il problema è risolto."),
         QStringLiteral("La stessa schermata contiene anche una funzione che ci consente di "
                        "impostare il numero dal quale vogliamo far partire la numerazione "
                        "automatica delle fatture. E' sufficiente digitare tale numero "
                        "nell'apposita casella di testo e premere il pulsante OK."),
         QStringLiteral("Attenzione: il valore numerico per l'inizio della numerazione automatica "
                        "deve essere impostato ogni volta che si crea un nuovo archivio annuale.")});
}
