/*
 * Builds an about box with fixed texts: a framed title, a description and an OK button that closes
 * it. The constructor does all the work and keeps no state beyond the widgets, so wording and
 * layout are changed there.
 */
#include "app/frmInfo.h"

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QPushButton>

frmInfo::frmInfo(QWidget *parent) : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Informazioni su Bolmeris 3.0"));
    // Replaces the whole set of flags, leaving a title bar with a close button and no minimise or
    // maximise button. It is done before the window is shown, since changing the flags of a
    // visible window hides it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::setBackground(this, platform::bgr(0xC0C0C0));
    resize(platform::px(6165), platform::px(6015));

    // The program's title on white, where the title picture stands.
    QFont ft = platform::makeFont(QStringLiteral("Times New Roman"), 22, true);
    // Italic is set on the font before the label receives it; a later change to ft would not reach
    // the label.
    ft.setItalic(true);
    cmdLogo = platform::makeLabel(this, QStringLiteral("cmdLogo"), QStringLiteral("Bolmeris 3.0"),
                                  {210, 210, 5760, 1125}, ft);
    cmdLogo->setEnabled(false);
    cmdLogo->setAlignment(Qt::AlignCenter);
    platform::setBackground(cmdLogo, Qt::white);
    platform::setForeground(cmdLogo, platform::kNavy);
    cmdLogo->setFrameShape(QFrame::Panel);
    cmdLogo->setFrameShadow(QFrame::Raised);

    const QFont fv = platform::verdana(8.25);
    lblDescrizione = platform::makeParagraph(this, QStringLiteral("lblDescrizione"), QStringLiteral(
        "Bolmeris 3.0\n\n"
        "Gestione delle fatture per professionisti e piccole imprese con ritenuta d'acconto: "
        "archivi annuali delle fatture, anagrafica clienti, magazzino articoli, riepiloghi "
        "periodici e stampa.\n\n"
        "Controllo di codici fiscali, partite IVA e numeri di carta di credito."),
                                             {210, 1500, 5760, 3700}, fv);

    cmdOK = platform::makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {4485, 5445, 1410, 375}, fv);
    cmdOK->setCursor(Qt::PointingHandCursor);
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo::cmdOK_Click);
}

// Takes the same route as the title bar's close button, through closeEvent.
void frmInfo::cmdOK_Click() { close(); }
