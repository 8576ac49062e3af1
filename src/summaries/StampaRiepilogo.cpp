/*
 * Prints a period summary as a small table placed by centimetre coordinates. paginaDi copies the
 * values out of the window, stampaPaginaRiepilogo asks for confirmation and opens the print job,
 * and disegnaPaginaRiepilogo draws on any Surface through the helper Pagina. Pagina adds the
 * origin to each position and converts it to twips. Its helpers rely on the regular 9-point font
 * being current between calls, and those that switch to bold set it back.
 */
#include "summaries/StampaRiepilogo.h"

#include "invoices/core/AliquoteIva.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "summaries/RiepilogoPeriodico.h"

#include <QLabel>

namespace summaries {

namespace {

// An inch has 1440 twips and 2.54 cm, which gives 566.9, rounded here; a column of 2 cm is 1134
// twips.
constexpr double kTwipPerCm = 567.0;

// Drawing in centimetres from the origin.
class Pagina {
public:
    Pagina(platform::Surface &f, Origine o) : m_f(f), m_o(o) {}
    void font(double punti, bool grassetto)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(punti);
        font.setBold(grassetto);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        m_f.setFont(font);
    }
    void cella(double a, double b, double c, double d)
    {
        // The arguments are two opposite corners, not a corner with a width and height.
        m_f.drawBox(QRectF(QPointF(tw(m_o.x0 + a), tw(m_o.y0 + b)), QPointF(tw(m_o.x0 + c), tw(m_o.y0 + d))));
    }
    // Passes on the width in twips that drawText reports; grassetto converts it to centimetres.
    double testo(double a, double b, const QString &t)
    {
        return m_f.drawText(tw(m_o.x0 + a), tw(m_o.y0 + b), t);
    }
    // Right-aligned at r, measured in the regular face, printed in
    // `grassetto` (a bold text ends a little past r, within `bordo`). A text
    // wider than its place from l to r prints smaller, ending at r.
    void aDestra(double l, double r, double bordo, double b, const QString &t, bool grassetto,
                 bool stampa = true)
    {
        if (!stampa)
            return;
        // Must come before the font change, because the position is measured in the regular face.
        // With l = 3.1 and r = 4.9 there is room for 1.8 cm, about 1021 twips; a wider text puts x
        // left of l and takes the branch that fits it into that room.
        const double x = tw(m_o.x0 + r) - m_f.textWidth(t);
        font(9, grassetto);
        if (x < tw(m_o.x0 + l))
            m_f.drawTextIn(tw(m_o.x0 + l), tw(r - l), tw(m_o.y0 + b), t, Qt::AlignRight);
        else
            m_f.drawTextIn(x, tw(m_o.x0 + bordo) - x, tw(m_o.y0 + b), t);
        font(9, false);
    }
    // Returns the width it took, in centimetres.
    double grassetto(double a, double b, const QString &t)
    {
        font(9, true);
        const double w = testo(a, b, t);
        font(9, false);
        return w / kTwipPerCm;
    }

private:
    static double tw(double cm) { return cm * kTwipPerCm; }
    platform::Surface &m_f;
    Origine m_o;
};

// Compared as text with the trimmed value of a rate; an equal cell keeps its border but stays
// blank.
const QString kZero = QStringLiteral("0,00");

} // namespace

// Centres the drawing by the page size in centimetres. For 21 by 29.7 the origin is x0 = 1 and y0
// = (-11 - 29.7) / 2 + 1 = -19.35, so the title at 21 lands 1.65 cm from the top. The large
// vertical coordinates of the drawing only make sense with this negative origin. Both branches use
// the same formula, but float arithmetic may round slightly differently.
Origine origine(double w, double h, bool singolaPrecisione)
{
    if (singolaPrecisione) {
        float x0 = (21.0f - float(w)) / 2.0f + 1.0f;
        float y0 = (-11.0f - float(h)) / 2.0f + 1.0f;
        return {x0, y0};
    }
    return {(21.0 - w) / 2.0 + 1.0, (-11.0 - h) / 2.0 + 1.0};
}

// Fills in the values and the invoice count only; the title, the closing text and the precision
// flag are left to the caller.
PaginaRiepilogo paginaDi(const RiepilogoPeriodico &w)
{
    PaginaRiepilogo p;
    const Riepilogo &r = w.riepilogoMostrato();
    for (int e = 0; e < NumEtichette; ++e)
        p.valori[e] = r.testi[e].trimmed();
    p.emesse = QString::number(r.emesse);
    return p;
}

void disegnaPaginaRiepilogo(platform::Surface &f, const PaginaRiepilogo &p)
{
    Pagina g(f, origine(f.scaleWidth() / kTwipPerCm, f.scaleHeight() / kTwipPerCm, p.singolaPrecisione));
    g.font(9, true);

    g.font(12, true);
    g.testo(0, 21, p.titolo.trimmed());
    g.font(9, false);

    const std::pair<double, const char *> teste[] = {
        {22, "Aliquota IVA"}, {22.5, "Imponibile"}, {23, "Imposta"}};
    for (const auto &[y, t] : teste) {
        g.cella(0, y, 3, y + 0.5);
        g.grassetto(0.2, y + 0.1, QString::fromUtf8(t));
    }

    // One column a rate, two centimetres wide; the exempt lines' VAT cell
    // stays empty.
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const invoices::Aliquota &a = invoices::kAliquoteIva[size_t(k)];
        const EtichetteAliquota e = etichetteAliquota(k);
        // Rate 0 spans 3 to 5 cm with text from 3.1 to 4.9, and rate 4 spans 11 to 13, just short
        // of the totals box at 13.2. A sixth rate would run into that box.
        const double left = 3 + 2 * k, right = left + 2, l = left + 0.1, r = right - 0.1;
        g.cella(left, 22, right, 22.5);
        g.aDestra(l, r, right, 22.1, a.testoPercento(), true);
        const QString imp = p.valori[e.imponibile].trimmed();
        g.cella(left, 22.5, right, 23);
        g.aDestra(l, r, right, 22.6, imp, false, imp != kZero);
        g.cella(left, 23, right, 23.5);
        if (!a.esente()) {
            const QString iva = p.valori[e.imposta].trimmed();
            g.aDestra(l, r, right, 23.1, iva, false, iva != kZero);
        }
    }

    const std::pair<const char *, Etichetta> totali[] = {{"Tot. netto :", TotNetto},
                                                         {"Tot. IVA :", TotIva},
                                                         {"Tot. lordo :", TotLordo},
                                                         {"Tot. R.A. :", TotRA},
                                                         {"Tot. pagato :", TotPagato}};
    // Five rows of half a centimetre, from 22 to 24.5, beside the rate table.
    double t = 22;
    for (const auto &[etichetta, e] : totali) {
        g.cella(13.2, t, 17.5, t + 0.5);
        // The amount may use the space from the end of its own label to 17.3, so a longer label
        // leaves less room before the amount is printed smaller.
        const double fine = 13.4 + g.grassetto(13.4, t + 0.1, QString::fromUtf8(etichetta));
        g.aDestra(fine + 0.1, 17.3, 17.5, t + 0.1, p.valori[e].trimmed(), false);
        t += 0.5;
    }

    g.font(12, true);
    g.testo(0, 24, p.chiusura);
    g.font(12, false);
}

bool confermaStampa(QWidget *parent, const QString &titolo)
{
    return platform::messageBox(parent, platform::Icon::None, platform::Buttons::OkCancel, titolo,
                                QStringLiteral("Premere OK per dare inizio alla stampa.")) ==
           platform::Answer::Ok;
}

void stampaPaginaRiepilogo(QWidget *parent, const QString &conferma, const PaginaRiepilogo &p)
{
    if (!confermaStampa(parent, conferma))
        return;
    // Created only after the confirmation, so a cancelled print never opens a job. An invalid job
    // ends the function without a message.
    platform::PrintJob job(p.titolo.trimmed());
    if (!job.isValid())
        return;
    // Set before drawing, because the origin is computed from the page width and height.
    job.setPortrait(true);
    disegnaPaginaRiepilogo(job, p);
    // A page that could not be drawn whole is not sent; a failing printer is
    // passed over, a PDF file that could not be written is told.
    if (job.failed())
        job.abort();
    else if (!job.endDoc() && !platform::printFileFailureText().isEmpty())
        platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Operazione non eseguibile"),
                             platform::printFileFailureText());
}

} // namespace summaries
