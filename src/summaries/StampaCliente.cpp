#include "summaries/StampaCliente.h"

#include "printing/core/PiePagina.h"
#include "platform/Surface.h"
#include "summaries/Misure.h"

#include <utility>
#include <vector>

namespace summaries {

namespace {

constexpr double kInizioRiga = 600; // x = 0 lies this far right of the printable area

class Righe {
public:
    explicit Righe(platform::Surface &f) : m_f(f) {}
    void font(double punti, bool sottolineato = false)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(punti);
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(sottolineato);
        m_f.setFont(font);
    }
    // One line of texts, each at its column (1 for the first).
    void riga(const std::vector<std::pair<int, QString>> &testi)
    {
        const double h = altezzaRiga(m_f);
        const double media = larghezzaMedia(m_f);
        spazio(h);
        double fine = 0;
        for (const auto &[colonna, testo] : testi) {
            const double x = (colonna - 1) * media;
            if (fine > x) {
                m_y += h;
                spazio(h);
            }
            m_f.drawText(kInizioRiga + x, m_y, testo);
            fine = x + m_f.textWidth(testo);
        }
        m_y += h;
    }
    void riga(const QString &testo) { riga({{1, testo}}); }

private:
    // A line that would run past the page's end starts the next page.
    void spazio(double h)
    {
        if (m_y > 0 && m_y + h > m_f.scaleHeight()) {
            m_f.newPage();
            m_y = 0;
        }
    }
    platform::Surface &m_f;
    double m_y = 0;
};

const QString kRegola = QString(55, QLatin1Char('_'));

} // namespace

void disegnaStampaCliente(platform::Surface &f, const StampaCliente &s, const QDateTime &quando)
{
    Righe r(f);
    r.font(18);
    r.riga(QStringLiteral(" "));
    r.riga(s.titolo.trimmed());
    r.font(12);
    r.riga(QString());
    r.riga({{1, QStringLiteral("Cliente:")}, {35, s.cliente.trimmed()}});
    r.riga(QString());
    r.riga({{1, QStringLiteral("Partita IVA:")}, {35, s.partitaIva.trimmed()}});
    r.riga(QString());
    r.riga({{1, QStringLiteral("Codice fiscale:")}, {35, s.codiceFiscale.trimmed()}});
    r.font(18);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10, true);
    r.riga({{1, QStringLiteral("Fattura n.")},
            {20, QStringLiteral("Data")},
            {45, QStringLiteral("Imponibile")},
            {70, QStringLiteral("Imposta")},
            {90, QStringLiteral("Tot. fattura")},
            {110, QStringLiteral("R.A.")}});
    r.font(10);
    r.riga(QStringLiteral(" "));
    static const int colonne[] = {1, 20, 45, 70, 90, 110};
    const qsizetype righe = s.colonne[0].size();
    for (qsizetype i = 0; i < righe; ++i) {
        std::vector<std::pair<int, QString>> t;
        for (int c = 0; c < 6; ++c)
            t.emplace_back(colonne[c], s.colonne[size_t(c)].value(i));
        r.riga(t);
    }
    r.font(18);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10);
    r.riga({{1, QStringLiteral("TOTALE NETTO :")}, {110, s.totali[0].trimmed()}});
    r.riga({{1, QStringLiteral("TOTALE IVA :")}, {110, s.totali[1].trimmed()}});
    r.riga(QStringLiteral(" "));
    r.riga({{1, QStringLiteral("TOTALE LORDO :")}, {110, s.totali[2].trimmed()}});
    r.riga(QStringLiteral(" "));
    r.riga({{1, QStringLiteral("TOTALE R.A. :")}, {110, s.totali[3].trimmed()}});
    r.riga({{1, QStringLiteral("TOTALE PAGATO :")}, {110, s.totali[4].trimmed()}});
    r.font(18);
    r.riga(kRegola);
    r.font(10);
    r.riga(printing::pieDiPaginaLista(quando));
}

} // namespace summaries
