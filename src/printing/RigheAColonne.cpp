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
    // Each text set first, so that the line and what it carries over to the
    // lines below go on one page.
    struct Posto {
        double x;
        int riga;
        platform::Surface::TextLayout testo;
    };
    std::vector<Posto> posti;
    posti.reserve(testi.size());
    double fine = 0;
    int righe = 1;
    for (const auto &[colonna, testo] : testi) {
        const double x = (colonna - 1) * media;
        if (fine > x)
            ++righe;
        Posto p{x, righe, m_s.layOut(testo, m_s.scaleWidth() - m_s.originX() - kInizioRiga - x)};
        righe += int(p.testo.lines.size()) - 1;
        fine = x + p.testo.lines.back().width;
        posti.push_back(std::move(p));
    }
    spazio(h * righe);
    for (const Posto &p : posti)
        for (size_t i = 0; i < p.testo.lines.size(); ++i)
            m_s.drawLaidOut(kInizioRiga + p.x, m_y + h * (p.riga - 1 + int(i)), p.testo.lines[i]);
    m_y += h * righe;
}

// Lines that would run past the page's end start the next page.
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
