/*
 * Builds the window that shows invoice totals for one month and handles its three buttons.
 * Choosing a year archive clears the table and enables cmdMostra, which turns the picked name into
 * a month number and hands it to the inherited aggiornaRiepilogo(). When that call fails, the
 * window falls back to the cleared state it has after a year choice.
 */
#include "summaries/frmRiepMensFatt.h"

#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "summaries/Servizi.h"
#include "summaries/core/RiepilogoCliente.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>


namespace summaries {

// The qualified name is required: an unqualified nomiMesi() would find this member first and call
// itself without end.
QStringList frmRiepMensFatt::nomiMesi() { return summaries::nomiMesi(); }

frmRiepMensFatt::frmRiepMensFatt()
    : RiepilogoPeriodico(QStringLiteral("frmRiepMensFatt"), QStringLiteral(" Riepilogo fatture mensile"),
                         kPeriodo)
{
    // The frames must exist before the controls below, which are created inside fraTrimIVA.
    costruisciCornici(fraAnno, fraTrimIVA, QStringLiteral(" Seleziona mese: "));
    const QFont verdana = platform::verdana(8.25);
    cboMese = platform::makeComboBox(fraTrimIVA, QStringLiteral("cboMese"), nomiMesi(),
                                     {135, 225, 1905, 315}, QStringLiteral("Mese"), verdana);
    // A list to pick from: no typing.
    cboMese->setEditable(false);
    // Qt selects the first entry when an empty list is filled; -1 removes that choice, so the
    // month has to be picked deliberately.
    cboMese->setCurrentIndex(-1);
    // The frame's dark red is for its caption only.
    coloriNormali(cboMese);
    platform::setBackground(cboMese, QColor(224, 224, 224));
    cmdMostra = platform::makeButton(fraTrimIVA, QStringLiteral("cmdMostra"),
                                     QStringLiteral("Mostra Riepilogo"), {135, 630, 1905, 330}, verdana);
    coloriNormali(cmdMostra);
    cmdMostra->setEnabled(false);
    ordinaPeriodo({cboMese, cmdMostra});

    connect(cmdSeleziona, &QPushButton::clicked, this, &frmRiepMensFatt::cmdSeleziona_Click);
    connect(cmdMostra, &QPushButton::clicked, this, &frmRiepMensFatt::cmdMostra_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmRiepMensFatt::cmdStampa_Click);
}

void frmRiepMensFatt::cmdSeleziona_Click()
{
    if (!scegliAnno())
        return;
    AzzeraRiepilogo();
    cmdMostra->setEnabled(true);
}

void frmRiepMensFatt::AzzeraRiepilogo()
{
    fraTrimIVA->setEnabled(true);
    svuotaTabella();
    setWindowTitle(QStringLiteral(" Riepilogo fatture mensile"));
}

void frmRiepMensFatt::cmdMostra_Click()
{
    // indexOf() gives -1 for no match, so 0 means no month: "Gennaio" becomes 1, "Dicembre" 12.
    const int m = nomiMesi().indexOf(cboMese->currentText().trimmed()) + 1;
    if (m == 0) {
        platform::messageBox(
            this, platform::Icon::Information, platform::Buttons::Ok,
            QStringLiteral("Attenzione: nessun mese selezionato"),
            QStringLiteral("Per ottenere il riepilogo, è prima necessario selezionare il mese di interesse."));
        return;
    }
    // The title is set before the totals are computed; on failure AzzeraRiepilogo() puts the plain
    // one back.
    setWindowTitle(QStringLiteral(" Riepilogo fatture mese di ") + nomiMesi()[m - 1].toLower() +
                   QLatin1Char(' ') + lblAnno->text().toLower().trimmed());
    // An archive that can no longer be read leaves no month on screen.
    if (!aggiornaRiepilogo(Periodo::mese(m)))
        AzzeraRiepilogo();
}

void frmRiepMensFatt::cmdStampa_Click() { esegui(azioni().stampaMensile, *this); }

} // namespace summaries
