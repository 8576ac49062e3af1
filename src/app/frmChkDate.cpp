/*
 * Builds a fixed-size dialog that writes today's date in two desktop formats, so the user can see
 * whether day and month come in the expected order. The constructor creates and wires the widgets,
 * then calls Form_Load, which needs the two value labels to exist. The dates are read once, at
 * construction: after a change in the settings panel the dialog has to be opened again to show the
 * new format. The picture button looks for an installed settings program and starts it, and OK
 * ends the dialog with accept.
 */
#include "app/frmChkDate.h"

#include "platform/core/Locale.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Shell.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>

using platform::place;

frmChkDate::frmChkDate(QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmChkDate"), QStringLiteral(" Controllo formato data"), 5400,
                             4200, std::nullopt, platform::kFixedDialogFlags, platform::arial(8.25)},
                            parent)
{
    lblInfo = platform::makeParagraph(
        this, QStringLiteral("lblInfo"),
        QStringLiteral("Questo programma gestisce le date nel formato italiano (giorno, mese, anno). "
                       "La data odierna riportata in breve e per esteso nel riquadro in basso "
                       "permette di verificare che le impostazioni sulla propria macchina siano "
                       "corrette. Nel caso in cui fosse visualizzata una data in formato straniero "
                       "(mese, giorno, anno), è necessario effettuare la correzione nelle Opzioni "
                       "internazionali e della lingua all'interno del Pannello di controllo."),
        {180, 150, 5040, 1800});

    // Creates one label and stores it through the slot pointer, so a single call both makes the
    // widget and fills the class member. Captions and values share the 270 height, the 8.25 font
    // and the colour call; they differ in the bold flag.
    auto label = [&](QLabel **slot, const char *name, const QString &text, double l, double t,
                     double w, const QColor &c, bool bold) {
        *slot = platform::makeLabel(this, QString::fromLatin1(name), text, {l, t, w, 270},
                                    platform::arial(8.25, bold));
        platform::setForeground(*slot, c);
    };
    label(&titDataBreve, "titDataBreve", QStringLiteral("Data breve:"), 1500, 2130, 1200,
          platform::kNavy, true);
    // The text given here is a placeholder: Form_Load replaces it, unless the locale returns an
    // empty string.
    label(&lblBreve, "lblBreve", QStringLiteral("Data breve"), 2760, 2130, 2460, platform::kNavy,
          false);
    label(&titDataEstesa, "titDataEstesa", QStringLiteral("Data estesa:"), 1500, 2520, 1200,
          platform::kDarkRed, true);
    label(&lblEstesa, "lblEstesa", QStringLiteral("Data estesa"), 2760, 2520, 2460,
          platform::kDarkRed, false);

    imgLogo = platform::makePictureButton(this, QStringLiteral("imgLogo"),
                                          QStringLiteral(" Opzioni internazionali e della lingua "),
                                          QStringLiteral("regionale"), platform::px(900),
                                          {240, 2040, 1080, 1080});

    cmdEsci = platform::makeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("OK"),
                                   {3900, 3420, 1320, 480});
    // As the default button, OK also answers Enter when the focus is on a widget that does not use
    // the key itself.
    cmdEsci->setDefault(true);

    connect(imgLogo, &platform::PictureButton::released, this, &frmChkDate::imgLogo_MouseUp);
    connect(cmdEsci, &QPushButton::clicked, this, &frmChkDate::cmdEsci_Click);
    // The window opens on its one command, OK: Enter closes it rather than
    // starting the regional settings through the picture made first.
    cmdEsci->setFocus();
    // Must stay after the label calls above, because Form_Load writes through lblBreve and
    // lblEstesa, which are null until then.
    Form_Load();
}

void frmChkDate::Form_Load()
{
    // The formats come from the desktop's date settings, not from a default QLocale, since those
    // settings are what the user is here to check.
    const QLocale locale = platform::desktopDates();
    const QDate today = QDate::currentDate();
    const QString breve = locale.toString(today, QLocale::ShortFormat);
    const QString estesa = locale.toString(today, QLocale::LongFormat);
    // An empty result keeps the placeholder, so the line beside the caption is never left blank.
    if (!breve.isEmpty())
        lblBreve->setText(breve);
    if (!estesa.isEmpty())
        lblEstesa->setText(estesa);
}

void frmChkDate::imgLogo_MouseUp()
{
    // The desktop's regional-settings panel: the first one installed, else the
    // command a Windows system knows.
    struct Panel {
        // Looked up with findExecutable, so a bare name is searched in the PATH directories.
        const char *program;
        QStringList args;
    };
    // The order is the priority. With kcmshell5 and xfce4-settings-manager both installed and the
    // first two absent, kcmshell5 is started with "formats".
    const Panel panels[] = {
        {"gnome-control-center", {QStringLiteral("region")}},
        {"kcmshell6", {QStringLiteral("kcm_regionandlang")}},
        {"kcmshell5", {QStringLiteral("formats")}},
        {"xfce4-settings-manager", {}},
    };
    // These two values survive the loop when none of the panels is found, which makes them the
    // fallback.
    QString program = QStringLiteral("rundll32.exe");
    QStringList args = {QStringLiteral("shell32.dll,Control_RunDLL intl.cpl,,4")};
    for (const Panel &p : panels) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(p.program));
        if (!found.isEmpty()) {
            program = found;
            args = p.args;
            // Without this break a later match would overwrite program and args, and the last
            // installed panel would win instead of the first.
            break;
        }
    }
    // The message appears when the start itself fails; after a successful start the dialog stays
    // open and says nothing.
    if (!platform::startProgram(program, args))
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione!"),
                             QStringLiteral("Impossibile aprire il pannello delle impostazioni "
                                            "internazionali.\n\nModificare il formato della data "
                                            "dalle impostazioni di sistema del desktop."));
}

void frmChkDate::cmdEsci_Click() { accept(); }
