/*
 * Gathers the help texts of the program's windows into one list of topics and prints them, one
 * after the other, into a PDF. The printing goes through the ordinary print job, which is pointed
 * at the file by a program-wide setting for the duration of the call. One flag collects the
 * outcome of each step and becomes the result.
 */
#include "app/Manuale.h"

#include "app/frmHelpForm.h"
#include "printing/StampaCasellaTesto.h"
#include "app/frmPassword.h"
#include "app/frmVardelio.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "summaries/Servizi.h"

namespace app {

QList<ManualTopic> manualTopics()
{
    QList<ManualTopic> list;
    list.append({QStringLiteral("Primi passi"),
                 {QStringLiteral("Bolmeris si avvia dalla finestra di accesso. Al primo accesso dopo "
                                 "l'installazione si digita la password predefinita \"pralinoverdeba\" "
                                 "(senza virgolette) e si preme Entra; conviene poi cambiarla subito "
                                 "con il collegamento \"Cambia password\"."),
                  QStringLiteral("Dal menu principale si aprono le quattro aree del programma: Fatture, "
                                 "Clienti, Magazzino e Riepiloghi. Chiudendo un'area si torna al menu."),
                  QStringLiteral("Tutti i dati (archivi annuali delle fatture, impostazioni, password) "
                                 "sono conservati nella cartella del programma: per una copia di "
                                 "sicurezza completa basta copiare l'intera cartella.")}});
    // The remaining topics come from the windows' own help functions, so a change to a window's
    // help reaches the manual too.
    list.append({frmVardelio::helpTitle(), frmVardelio::helpParagraphs()});
    list.append({QStringLiteral("Compilazione e stampa delle fatture"), frmFattura::helpParagraphs()});
    list.append({summaries::titoloGuida(), summaries::paragrafiGuida()});
    list.append({frmPassword::helpTitle(), frmPassword::helpParagraphs()});
    return list;
}

bool writeManual(const QString &pdfPath)
{
    // The target is shared by other print jobs, so the earlier value is kept and put back on
    // success and failure alike.
    const QString previous = platform::printToPdfFile();
    platform::setPrintToPdfFile(pdfPath);
    bool ok = false;
    {
        // The inner block destroys the job before the earlier target is restored below.
        platform::PrintJob job(QStringLiteral("Guida"));
        if (job.isValid()) {
            job.setPortrait(true);
            job.setFont(platform::verdana(18, true));
            job.currentY = 600;
            job.currentX = 600;
            job.printLine(QStringLiteral("Bolmeris 3.0 - Guida"));
            const QFont heading = platform::verdana(11, true);
            const QFont body = platform::verdana(9);
            ok = true;
            for (const ManualTopic &t : manualTopics()) {
                job.currentY += 400;
                // A topic starting in the last 2000 units goes to a new page, so its heading is
                // not left alone at the bottom.
                if (job.currentY > job.scaleHeight() - 2000) {
                    job.newPage();
                    job.currentY = 600;
                }
                // The call stands left of "&& ok" so that it still runs after an earlier failure;
                // the other way round it would be skipped. The same holds for the body and for
                // endDoc.
                ok = printing::StampaCasellaTesto(job, t.title, heading, Qt::AlignLeft, 600, 600, 600, 600) && ok;
                job.currentY += 120;
                ok = printing::StampaCasellaTesto(job, frmHelpForm::joinParagraphs(t.paragraphs), body,
                                        Qt::AlignLeft, 600, 600, 600, 600) && ok;
            }
            ok = job.endDoc() && ok;
        }
    }
    platform::setPrintToPdfFile(previous);
    return ok;
}

} // namespace app
