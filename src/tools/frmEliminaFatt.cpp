/*
 * Asks for confirmation before the invoice on screen is deleted, then deletes it. The dialog works
 * on the editor it was opened from: it takes the record number and archive path from there and
 * passes them to eliminaRecord(). On success it has the editor show a neighbouring record or a new
 * invoice, and accepts; on failure it explains the cause and rejects, leaving the editor's page as
 * it was.
 */
#include "tools/frmEliminaFatt.h"

#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/Pictures.h"
#include "tools/Strumenti.h"
#include "tools/core/Eliminazione.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace tools {

// The editor is both the dialog's parent and the object it changes; m_editor is a reference, so
// the editor must outlive the dialog.
frmEliminaFatt::frmEliminaFatt(frmFattura &editor)
    : platform::FixedDialog({QStringLiteral("frmEliminaFatt"), QStringLiteral("Eliminazione fattura"),
                             6240, 3780, platform::bgr(0xC0C0C0), platform::kTitleAndCloseFlags, std::nullopt},
                            &editor),
      m_editor(editor)
{
    using platform::makeFont;
    // The panel leaves 120 at the left and right: 120 + 6000 + 120 is the window's width of 6240.
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {120, 120, 6000, 2820},
                                       Qt::white);

    imgWarning = platform::makePictureLabel(picContainer, QStringLiteral("imgWarning"), QStringLiteral("attenzione"),
                                            platform::px(660), {0, 60, 6000, 720});

    const QFont arial = makeFont(QStringLiteral("Arial"), 12);
    lblWarn01 = platform::makeLabel(picContainer, QStringLiteral("lblWarn01"),
                                    QStringLiteral("Questa operazione rimuoverà definitivamente la "
                                                   "fattura dall'archivio incidendo sulla "
                                                   "numerazione automatica."),
                                    {240, 840, 5520, 1200}, arial);
    lblWarn01->setAlignment(Qt::AlignCenter);
    lblWarn01->setWordWrap(true);
    platform::setForeground(lblWarn01, Qt::black);

    lblWarn02 = platform::makeLabel(picContainer, QStringLiteral("lblWarn02"),
                                    QStringLiteral("Si è proprio sicuri di voler procedere?"),
                                    {240, 2160, 5520, 480}, arial);
    lblWarn02->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblWarn02, platform::kDarkRed);

    auto pulsante = [this](const char *name, const QString &text, double left) {
        QPushButton *b = platform::makeButton(this, QString::fromLatin1(name), text,
                                              {left, 3120, 1500, 480},
                                              makeFont(QStringLiteral("Verdana")));
        // Neither button may become the default, so that Enter does not trigger a deletion by
        // accident.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    // The pair is centred: cmdSi starts at 1200, and cmdNo ends at 3540 + 1500 = 5040, which
    // leaves 1200 on the right.
    cmdSi = pulsante("cmdSi", QStringLiteral("Sì"), 1200);
    cmdNo = pulsante("cmdNo", QStringLiteral("No"), 3540);
    // cmdNo comes first in the tab order and receives the focus below, so the harmless answer is
    // the one at hand.
    setTabOrder(cmdNo, cmdSi);
    connect(cmdSi, &QPushButton::clicked, this, &frmEliminaFatt::cmdSi_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmEliminaFatt::cmdNo_Click);
    cmdNo->setFocus();
}

void frmEliminaFatt::cmdNo_Click() { reject(); }

void frmEliminaFatt::cmdSi_Click()
{
    // Read before the deletion, because the number is needed again afterwards to find the record
    // to show.
    const qint64 b = m_editor.recordMostrato();
    int errore = 0;
    const EsitoEliminazione esito = eliminaRecord(m_editor.archivioAperto(), b, &errore);
    if (esito != EsitoEliminazione::Fatto) {
        QApplication::beep();
        const QString archivio = m_editor.testoArchivio();
        const QString titolo = platform::failures::invoiceNotRemovedTitle();
        // Three outcomes, three messages: a partial record at the archive's end, a record no
        // longer there, and a read or write failure. The system error in errore is used for the
        // last one, where it helps to name the cause.
        const QString testo =
            esito == EsitoEliminazione::Incompleto ? platform::failures::invoiceNotRemovedIncomplete(archivio)
            : esito == EsitoEliminazione::FuoriIntervallo
                ? platform::failures::invoiceNotRemovedGone(archivio)
                : platform::failures::invoiceNotDeleted(
                      archivio, platform::failures::recordNotDeletedCause(
                                    m_editor.archivioAperto(), errore,
                                    QString::fromLatin1(invoices::kLayoutFattura.tempName), archivio));
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok, titolo, testo);
        // The dialog closes after a failure too, so another attempt starts from the editor's
        // button.
        reject();
        return;
    }
    // Called after the removal, since it counts the records that are left: deleting record 3 of 3
    // leaves 2 and shows record 2.
    MostraFatturaPrecedente(m_editor, b);
    accept();
}

} // namespace tools
