/*
 * Prints the invoice list as one job. Title, lines, count and footer all pass through the riga
 * lambda, which lays a text out, makes room for it and prints it. The ok flag chains the steps, so
 * after the first failure no further line is printed and the job is aborted instead of ended.
 */
#include "queries/StampaElencoFatture.h"

#include "platform/Printer.h"
#include "printing/core/PiePagina.h"

namespace queries {

EsitoStampa stampaElencoFatture(const QString &anno, const QStringList &righe, const QDateTime &quando)
{
    platform::PrintJob job(QStringLiteral("Riepilogo fatture"));
    if (!job.isValid())
        return job.cancelled() ? EsitoStampa::Annullata : EsitoStampa::Fallita;
    // The orientation belongs to this job alone.
    job.setPortrait(false);
    QFont font(QStringLiteral("Times New Roman"));
    auto dimensione = [&](double punti) {
        font.setPointSizeF(punti);
        job.setFont(font);
    };
    // A line that does not fit, with what it carries over to the next lines,
    // goes on at the top of a new page.
    auto riga = [&](const QString &testo) {
        // One layout serves for both the height and the printing, so the room asked for is that of
        // the text printed.
        const platform::Surface::TextLayout t = job.lineLayout(testo);
        job.needRoom(job.setHeight(t), 0, 0);
        job.printLine(t);
        return !job.failed();
    };
    const QString tratto = QStringLiteral("    ") + QString(65, QLatin1Char('_'));
    dimensione(18);
    bool ok = riga(QStringLiteral(" ")) &&
              riga(QStringLiteral("    Riepilogo fatture anno solare ") + anno) && riga(tratto) &&
              riga(QStringLiteral("   "));
    dimensione(14);
    for (qsizetype i = 0; ok && i < righe.size(); ++i)
        ok = riga(QStringLiteral("    ") + righe.at(i));
    dimensione(18);
    ok = ok && riga(tratto) && riga(QStringLiteral("   "));
    dimensione(12);
    // Counts the entries of righe, not printed lines: an entry that wraps onto a second line still
    // counts once.
    ok = ok && riga(QStringLiteral("     Totale fatture: ") + QString::number(righe.size()));
    dimensione(18);
    ok = ok && riga(tratto);
    dimensione(10);
    ok = ok && riga(QStringLiteral("       ") + printing::pieDiPaginaLista(quando));
    if (!ok) {
        job.abort();
        return EsitoStampa::Fallita;
    }
    return job.endDoc() ? EsitoStampa::Stampata : EsitoStampa::Fallita;
}

} // namespace queries
