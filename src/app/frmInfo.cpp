#include "app/frmInfo.h"

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QPushButton>

using platform::place;

frmInfo::frmInfo(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Informazioni su Bolmeris 3.0"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xC0C0C0));
    resize(platform::px(6165), platform::px(6015));

    // The program's title on white, where the title picture stands.
    cmdLogo = new QLabel(QStringLiteral("Bolmeris 3.0"), this);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));
    cmdLogo->setEnabled(false);
    cmdLogo->setAlignment(Qt::AlignCenter);
    QFont ft = platform::makeFont(QStringLiteral("Times New Roman"), 22, true);
    ft.setItalic(true);
    cmdLogo->setFont(ft);
    platform::setBackground(cmdLogo, Qt::white);
    platform::setForeground(cmdLogo, platform::kNavy);
    cmdLogo->setFrameShape(QFrame::Panel);
    cmdLogo->setFrameShadow(QFrame::Raised);
    place(cmdLogo, 210, 210, 5760, 1125);

    QFont fv = platform::makeFont(QStringLiteral("Verdana"), 8.25);
    lblDescrizione = platform::makeParagraph(this, QStringLiteral("lblDescrizione"), QStringLiteral(
        "Bolmeris 3.0\n\n"
        "Gestione delle fatture per professionisti e piccole imprese con ritenuta d'acconto: "
        "archivi annuali delle fatture, anagrafica clienti, magazzino articoli, riepiloghi "
        "periodici e stampa.\n\n"
        "Controllo di codici fiscali, partite IVA e numeri di carta di credito."),
                                             {210, 1500, 5760, 3700}, fv);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setFont(fv);
    cmdOK->setCursor(Qt::PointingHandCursor);
    cmdOK->setAutoDefault(false); // Enter presses it while it has the focus
    place(cmdOK, 4485, 5445, 1410, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo::cmdOK_Click);
}

void frmInfo::cmdOK_Click() { close(); }
