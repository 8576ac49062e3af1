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

frmChkDate::frmChkDate(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmChkDate"));
    setWindowTitle(QStringLiteral(" Controllo formato data"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(platform::px(5400), platform::px(4200));
    QFont base = platform::makeFont(QStringLiteral("Arial"), 8.25);
    setFont(base);

    lblInfo = new QLabel(
        QStringLiteral("Questo programma gestisce le date nel formato italiano (giorno, mese, anno). "
                       "La data odierna riportata in breve e per esteso nel riquadro in basso "
                       "permette di verificare che le impostazioni sulla propria macchina siano "
                       "corrette. Nel caso in cui fosse visualizzata una data in formato straniero "
                       "(mese, giorno, anno), è necessario effettuare la correzione nelle Opzioni "
                       "internazionali e della lingua all'interno del Pannello di controllo."),
        this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lblInfo, 180, 150, 5040, 1800);

    auto label = [&](QLabel **slot, const char *name, const QString &text, double l, double t,
                     double w, const QColor &c, bool bold) {
        auto *x = new QLabel(text, this);
        x->setObjectName(QString::fromLatin1(name));
        platform::setForeground(x, c);
        QFont f = font();
        f.setBold(bold);
        x->setFont(f);
        place(x, l, t, w, 270);
        *slot = x;
    };
    label(&titDataBreve, "titDataBreve", QStringLiteral("Data breve:"), 1500, 2130, 1200,
          platform::kNavy, true);
    label(&lblBreve, "lblBreve", QStringLiteral("Data breve"), 2760, 2130, 2460, platform::kNavy,
          false);
    label(&titDataEstesa, "titDataEstesa", QStringLiteral("Data estesa:"), 1500, 2520, 1200,
          platform::kDarkRed, true);
    label(&lblEstesa, "lblEstesa", QStringLiteral("Data estesa"), 2760, 2520, 2460,
          platform::kDarkRed, false);

    imgLogo = new platform::PictureButton(QStringLiteral("imgLogo"),
                                          QStringLiteral(" Opzioni internazionali e della lingua "),
                                          this);
    platform::setPicture(imgLogo, QStringLiteral("regionale"), platform::px(900));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->resize(platform::px(1080), platform::px(1080));
    imgLogo->setDesignPlace(240, 2040);

    cmdEsci = new QPushButton(QStringLiteral("OK"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setAccessibleName(QStringLiteral("OK"));
    cmdEsci->setDefault(true);
    place(cmdEsci, 3900, 3420, 1320, 480);

    connect(imgLogo, &platform::PictureButton::released, this, &frmChkDate::imgLogo_MouseUp);
    connect(cmdEsci, &QPushButton::clicked, this, &frmChkDate::cmdEsci_Click);
    // The window opens on its one command, OK: Enter closes it rather than
    // starting the regional settings through the picture made first.
    cmdEsci->setFocus();
    Form_Load();
}

void frmChkDate::Form_Load()
{
    const QLocale locale = platform::desktopDates();
    const QDate today = QDate::currentDate();
    const QString breve = locale.toString(today, QLocale::ShortFormat);
    const QString estesa = locale.toString(today, QLocale::LongFormat);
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
        const char *program;
        QStringList args;
    };
    const Panel panels[] = {
        {"gnome-control-center", {QStringLiteral("region")}},
        {"kcmshell6", {QStringLiteral("kcm_regionandlang")}},
        {"kcmshell5", {QStringLiteral("formats")}},
        {"xfce4-settings-manager", {}},
    };
    QString program = QStringLiteral("rundll32.exe");
    QStringList args = {QStringLiteral("shell32.dll,Control_RunDLL intl.cpl,,4")};
    for (const Panel &p : panels) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(p.program));
        if (!found.isEmpty()) {
            program = found;
            args = p.args;
            break;
        }
    }
    if (!platform::startProgram(program, args))
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione!"),
                             QStringLiteral("Impossibile aprire il pannello delle impostazioni "
                                            "internazionali.\n\nModificare il formato della data "
                                            "dalle impostazioni di sistema del desktop."));
}

void frmChkDate::cmdEsci_Click() { accept(); }
