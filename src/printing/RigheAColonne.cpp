#include "printing/RigheAColonne.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/core/PiePagina.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>

namespace printing {

double altezzaRiga(const platform::Surface &s)
{
    // A device of 1200 dots per inch, as the printers measure.
    static const QImage misura = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    QFontMetricsF fm(platform::installedFont(s.font()), const_cast<QImage *>(&misura));
    return fm.height() * 1440.0 / 1200.0;
}

double larghezzaMedia(const platform::Surface &s)
{
    // Per-mille weights of a to z, then of the blank.
    static const int pesi[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                 56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    double somma = 0;
    for (int i = 0; i < 27; ++i)
        somma += pesi[i] * s.textWidth(i < 26 ? QString(QChar(u'a' + i)) : QStringLiteral(" "));
    return somma / 1000.0;
}

void RigheAColonne::font(double punti, bool sottolineato)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(punti);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(sottolineato);
    m_s.setFont(font);
}

void RigheAColonne::riga(const std::vector<std::pair<int, QString>> &testi)
{
    // The line height and the average width change only with the font.
    if (!m_misurato || m_s.font() != m_fontMisurato) {
        m_fontMisurato = m_s.font();
        m_altezza = altezzaRiga(m_s);
        m_media = larghezzaMedia(m_s);
        m_misurato = true;
    }
    const double h = m_altezza, media = m_media;
    spazio(h);
    double fine = 0;
    for (const auto &[colonna, testo] : testi) {
        const double x = (colonna - 1) * media;
        if (fine > x) {
            m_y += h;
            spazio(h);
        }
        fine = x + m_s.drawText(kInizioRiga + x, m_y, testo);
    }
    m_y += h;
}

// A line that would run past the page's end starts the next page.
void RigheAColonne::spazio(double h)
{
    if (m_y > 0 && m_y + h > m_s.scaleHeight()) {
        m_s.newPage();
        m_y = 0;
    }
}

void stampaPieDiPaginaLista(RigheAColonne &r, const QDateTime &quando)
{
    r.font(10);
    r.riga(pieDiPaginaLista(quando));
}

bool stampaLista(QWidget *parent, const QString &documento, bool verticale, const QString &titoloErrore,
                 const std::function<void(platform::Surface &)> &disegna)
{
    platform::PrintJob job(documento);
    if (job.cancelled())
        return true;
    bool riuscita = job.isValid();
    if (riuscita) {
        job.setPortrait(verticale);
        disegna(job);
        riuscita = !job.failed() && job.endDoc();
    }
    if (!riuscita) {
        job.abort();
        QApplication::beep();
        platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok, titoloErrore,
                             platform::printFailureText());
    }
    return riuscita;
}

} // namespace printing
