/*
 * Passes a page's drawing and measuring calls straight to the print job it refers to, which must
 * therefore outlive it, and works out a font's average character width from any page's own
 * measurements.
 */
#include "summaries/Foglio.h"

#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>

namespace summaries {

// The 27 weights add up to 1000, hence the final division: if every character were 100 wide, the
// result would be 100. A changed weight must be balanced by another.
double larghezzaMedia(const Foglio &f)
{
    // Per-mille weights of a to z, then of the blank.
    static const int pesi[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                 56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    double somma = 0;
    for (int i = 0; i < 27; ++i)
        somma += pesi[i] * f.larghezzaTesto(i < 26 ? QString(QChar(u'a' + i)) : QStringLiteral(" "));
    return somma / 1000.0;
}

double FoglioStampa::larghezza() const { return m_job.scaleWidth(); }
double FoglioStampa::altezza() const { return m_job.scaleHeight(); }
void FoglioStampa::impostaFont(const QFont &font) { m_job.setFont(font); }
QFont FoglioStampa::font() const { return m_job.font(); }
double FoglioStampa::larghezzaTesto(const QString &testo) const { return m_job.textWidth(testo); }
double FoglioStampa::altezzaRiga() const { return m_job.textHeight(); }
void FoglioStampa::testo(double x, double y, const QString &t) { m_job.drawText(x, y, t); }
void FoglioStampa::riquadro(const QRectF &r) { m_job.drawBox(r, Qt::black); }
void FoglioStampa::nuovaPagina() { m_job.newPage(); }

bool FoglioStampa::fallito() const
{
    // A valid job that has no painter does not count as failed; one whose painter has stopped
    // being active does.
    return !m_job.isValid() || (m_job.painter() && !m_job.painter()->isActive());
}

} // namespace summaries
