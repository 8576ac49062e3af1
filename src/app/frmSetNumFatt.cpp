#include "app/frmSetNumFatt.h"

#include "platform/SelettoreNumerico.h"
#include "app/frmHelpForm.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/Locale.h"
#include "platform/core/SettingsKeys.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using platform::place;

namespace {

QPushButton *pulsante(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(text);
    b->setFont(platform::verdana(8.25));
    b->setCursor(Qt::PointingHandCursor);
    // Enter on a button with the focus presses that button, not "OK".
    b->setAutoDefault(true);
    return b;
}

QLabel *immagine(const QString &name, const QString &meaning, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    platform::setPicture(l, meaning, 32);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmSetNumFatt::frmSetNumFatt(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmSetNumFatt"));
    setWindowTitle(QStringLiteral(" Impostazioni archivio fatture"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xC0C0C0));
    setFixedSize(platform::px(6360), platform::px(4380));

    leggiSeparatoreDecimale = [] { return platform::systemDecimalSeparator(); };

    // Two panels, each a picture and the button beside it.
    auto riquadro = [this](const QString &name, double top, QLabel **img, const QString &imgName,
                           const QString &meaning, QPushButton **cmd, const QString &cmdName,
                           const QString &caption) {
        auto *panel = new QFrame(this);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::StyledPanel);
        platform::setBackground(panel, platform::bgr(0xE0E0E0));
        place(panel, 180, top, 6000, 900);
        *img = immagine(imgName, meaning, panel);
        place(*img, 120, 150, 600, 600);
        *cmd = pulsante(cmdName, caption, panel);
        place(*cmd, 840, 150, 5040, 600);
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

    fraNumero = new QGroupBox(QStringLiteral("Numero prima fattura"), this);
    fraNumero->setObjectName(QStringLiteral("fraNumero"));
    fraNumero->setFont(platform::verdana(8.25));
    place(fraNumero, 1020, 2340, 2400, 900);
    selettore = new platform::SelettoreNumerico(9999, 4, fraNumero);
    place(selettore, 480, 330);
    selettore->layOut(1080, 375, 255);
    txtCopie = selettore->txtCopie;
    vsCopie = selettore->vsCopie;
    txtCopie->setAccessibleName(QStringLiteral("Numero prima fattura"));
    vsCopie->setAccessibleName(QStringLiteral("Aumenta o diminuisci il numero"));

    cmdOK = pulsante(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    place(cmdOK, 3660, 2490, 1455, 600);
    cmdOK->setDefault(true); // Enter where no button has the focus presses "OK"
    selettore->setEnterTarget(cmdOK);

    cmdGuida = new platform::PictureButton(QStringLiteral("cmdGuida"), QStringLiteral(" Guida "), this);
    platform::setPicture(cmdGuida, QStringLiteral("aiuto"), 24);
    cmdGuida->resize(platform::px(375), platform::px(375));
    cmdGuida->setDesignPlace(180, 3780);
    cmdChiudi = new platform::PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "), this);
    platform::setPicture(cmdChiudi, QStringLiteral("chiudi"), 24);
    cmdChiudi->resize(platform::px(375), platform::px(375));
    cmdChiudi->setDesignPlace(5805, 3780);

    connect(cmdSeparatore, &QPushButton::clicked, this, &frmSetNumFatt::cmdSeparatore_Click);
    connect(cmdNumerazione, &QPushButton::clicked, this, [this] { cmdNumerazione_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSetNumFatt::cmdOK_Click);
    connect(cmdGuida, &platform::PictureButton::released, this, &frmSetNumFatt::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmSetNumFatt::cmdChiudi_Click);

    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

bool frmSetNumFatt::cmdNumerazione_Click()
{
    // The box's leaving rule first, as pressing a button takes the focus from
    // it: an empty or zero entry becomes "1", never stored as such.
    selettore->txtCopie_LostFocus();
    const QString numero = txtCopie->text().trimmed();
    if (!platform::writeSetting(platform::settings::kNumeroPrimaFattura, numero)) {
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Impostazione numerazione automatica"),
                             QStringLiteral("Non è stato possibile salvare il numero di partenza "
                                            "della numerazione automatica nel file Soluzione.ini."
                                            "\r\n\r\nVerificare che la cartella del programma "
                                            "sia accessibile in scrittura e riprovare."));
        return false;
    }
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

void frmSetNumFatt::cmdChiudi_Click() { reject(); }

void frmSetNumFatt::cmdSeparatore_Click()
{
    // The program reads and writes every amount with the decimal comma, whatever
    // the desktop's own setting: the check informs, and asks for no change.
    const QString separatore = leggiSeparatoreDecimale ? leggiSeparatoreDecimale() : QString();
    const QString titolo = QStringLiteral("Controllo impostazioni separatore decimale");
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
    platform::messageBox(
        this, platform::Icon::Information, platform::Buttons::Ok, titolo,
        rilevato + QStringLiteral("\r\n\r\nNon è necessario modificarlo: questo software legge e "
                                  "scrive gli importi secondo le convenzioni numeriche italiane "
                                  "(virgola come separatore decimale), qualunque sia "
                                  "l'impostazione del sistema."));
}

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
