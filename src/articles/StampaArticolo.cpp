/*
 * Prints one article card on a print job: a frame, a centred title, a table of captioned values,
 * the notes and a footer. Positions are written in centimetres and turned into twips just before
 * they reach the job. The job's current position carries state from one call to the next, so the
 * order of the printing calls matters.
 */
#include "articles/StampaArticolo.h"

#include "platform/Printer.h"
#include "printing/core/PiePagina.h"
#include "storage/Fields.h"

namespace articles {

namespace {
// An inch is 1440 twips or 2.54 cm, so a centimetre is about 566.9 twips.
constexpr double kTwipsPerCm = 1440.0 / 2.54;

} // namespace

QString tagliaA60(const QString &testo)
{
    // A text of exactly 60 characters stays whole; one of 61 becomes 60 plus the dots, 63 in all.
    return testo.size() > 60 ? testo.left(60) + QStringLiteral("...") : testo;
}

bool stampaSchedaArticolo(platform::PrintJob &job, const ValoriArticolo &v, const QDateTime &quando)
{
    if (!job.isValid())
        return false;
    // Field numbers start at 1 and the values at 0, hence c - 1. The rule rows carry field 0 and
    // must never get here.
    auto val = [&](int c) { return storage::trimBlanks(v.value(c - 1)).toString(); };
    // Centimetres on the job's twips.
    auto tw = [](double cm) { return cm * kTwipsPerCm; };
    const double W = job.scaleWidth() / kTwipsPerCm, H = job.scaleHeight() / kTwipsPerCm;
    // The origin follows the printable area: with W = 20 and H = 27, x0 is 0.5 + 1 = 1.5 and y0 is
    // 0.5 + 1.2 = 1.7. The frame's lower right corner stays at (19, 27).
    const double x0 = (21 - W) / 2 + 1, y0 = (28 - H) / 2 + 1.2;

    job.drawBox(QRectF(QPointF(tw(x0), tw(y0)), QPointF(tw(19), tw(27))), Qt::black);

    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSizeF(12);
    titolo.setBold(true);
    job.setFont(titolo);
    job.setColor(Qt::black);
    const QString testoTitolo = QStringLiteral("Scheda articolo ") + val(campo::CodiceArticolo);
    // Centred over 20 cm: a title 6 cm wide starts at 7. The bold font is set first, since the
    // width is measured with it.
    job.currentX = (tw(20) - job.textWidth(testoTitolo)) / 2;
    job.currentY = tw(y0 + 1);
    job.printLine(testoTitolo);

    QFont corpo(QStringLiteral("Arial"));
    corpo.setPointSizeF(9);
    job.setFont(corpo);
    const QString regola(86, QLatin1Char('_'));
    // The values' right edge: no text of the card runs past it.
    const double destra = tw(19 - x0);
    enum Tipo { Sinistra, Destra, Regola };
    struct Riga {
        double y;
        Tipo tipo;
        const char *etichetta;
        int campo;
        const char *dopo;
    };
    // Each y is in centimetres below y0, and the type decides how the row is drawn.
    static const Riga righe[] = {
        {2.5, Sinistra, "Codice a barre :", campo::CodiceBarre, ""},
        {3.5, Sinistra, "Tipologia :", campo::Tipologia, ""},
        {4.5, Sinistra, "Descrizione :", campo::Descrizione, ""},
        {5.5, Regola, "", 0, ""},
        {7, Destra, "Unità di misura :", campo::UnitaMisura, ""},
        {8, Destra, "Costo unitario :", campo::CostoUnitario, ""},
        {9, Destra, "Giacenza :", campo::Giacenza, ""},
        {10, Destra, "Valore (costo x giacenza) :", campo::Valore, ""},
        {11, Regola, "", 0, ""},
        {12.5, Sinistra, "Fornitore :", campo::Fornitore, ""},
        {13.5, Sinistra, "Documento di acquisto :", campo::DocumentoAcquisto, ""},
        {14.5, Regola, "", 0, ""},
        {16, Destra, "Prezzo (IVA inclusa) :", campo::Prezzo, ""},
        {17, Destra, "Aliquota IVA :", campo::AliquotaIva, " %"},
        {18, Destra, "Imponibile :", campo::Imponibile, ""},
        {19, Destra, "Imposta :", campo::Imposta, ""},
        {20, Destra, "Sconto :", campo::Sconto, " %"},
        {21, Regola, "", 0, ""},
    };
    for (const Riga &r : righe) {
        job.currentX = tw(x0 + 1);
        job.currentY = tw(y0 + r.y);
        if (r.tipo == Regola) {
            job.printLine(regola);
            // Leaves before any value is looked up, as a rule has no field.
            continue;
        }
        job.printInline(QString::fromUtf8(r.etichetta));
        QString valore = val(r.campo) + QString::fromUtf8(r.dopo);
        if (r.tipo == Sinistra) {
            // The type and the bar code are passed on uncut; the other left-aligned values are
            // shortened.
            if (r.campo != campo::Tipologia && r.campo != campo::CodiceBarre)
                valore = tagliaA60(valore);
            // With x0 = 1.5 the values start at 6.5 cm and have 11 cm, up to the edge at 17.5.
            job.drawTextIn(tw(x0 + 5), destra - tw(x0 + 5), tw(y0 + r.y), valore);
        } else {
            // Right-aligned at the values' edge, never over its caption.
            const double dopoEtichetta = job.currentX + tw(0.2);
            // The room starts 0.2 cm after the point where printInline left the position, so a
            // longer caption leaves less space for the value.
            job.drawTextIn(dopoEtichetta, destra - dopoEtichetta, tw(y0 + r.y), valore, Qt::AlignRight);
        }
    }
    job.currentX = tw(x0 + 1);
    job.currentY = tw(y0 + 22);
    job.printLine(QStringLiteral("Note :"));

    // The notes: the first line at the card's margin, each further line at
    // the left edge of the printable area.
    job.currentX = tw(x0 + 1);
    job.currentY = tw(y0 + 22.5);
    QString note = val(campo::Note);
    // Without this, splitting at the line feed would leave a carriage return at the end of each
    // line. Empty notes still give one empty line.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &linea : note.split(QLatin1Char('\n')))
        job.printLine(linea, destra - job.currentX);
    job.printLine(QStringLiteral(" "));
    job.currentX = tw(x0 + 1);
    job.printLine(printing::pieDiPaginaLista(quando));
    // Failure is looked at once, after all the drawing; a failed job is aborted rather than ended.
    // Otherwise the result is that of endDoc.
    if (job.failed()) {
        job.abort();
        return false;
    }
    return job.endDoc();
}

} // namespace articles
