/*
 * Lays out an article list line by line and prints it. stampaElenco hands printing::stampaLista a
 * function that calls disegnaStampaElenco, which sends each line through one RigheAColonne, so the
 * order of the calls is the order of the lines. Heads and rows take their positions from the same
 * e.colonne, which keeps them aligned.
 */
#include "articles/StampaElenco.h"

#include "platform/Surface.h"
#include "printing/RigheAColonne.h"

namespace articles {

namespace {
// 90 underscores: wider than landscape A4's printable area at 18 points, the
// rule prints a little smaller, whole, inside it.
const QString kRegola = QString(90, QLatin1Char('_'));
} // namespace

void disegnaStampaElenco(platform::Surface &s, const StampaElenco &e, const QDateTime &quando)
{
    printing::RigheAColonne r(s);
    const auto riga = [&](const std::array<QString, 5> &testi) {
        std::vector<std::pair<int, QString>> t;
        for (size_t c = 0; c < testi.size(); ++c)
            t.emplace_back(e.colonne[c], testi[c]);
        r.riga(t);
    };
    r.font(18);
    r.riga(QStringLiteral(" "));
    r.riga(e.titolo);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10, true);
    riga(e.teste);
    r.font(10);
    r.riga(QStringLiteral(" "));
    // The first column sets the number of rows: a shorter column prints empty cells, since
    // value(i) past its end gives an empty text. The count printed below is this n.
    const qsizetype n = e.righe[0].size();
    // A failed surface ends the loop at once instead of going through the rows left.
    for (qsizetype i = 0; i < n && !s.failed(); ++i) {
        std::array<QString, 5> testi;
        for (size_t c = 0; c < testi.size(); ++c)
            testi[c] = e.righe[c].value(i);
        riga(testi);
    }
    r.font(18);
    r.riga(kRegola);
    r.riga(QStringLiteral("   "));
    r.font(10);
    const int ultima = e.colonne.back();
    if (e.totale) {
        r.riga({{1, QStringLiteral("VALORE TOTALE :")}, {ultima, *e.totale}});
        r.riga(QStringLiteral(" "));
    }
    r.riga({{1, QStringLiteral("NUMERO ARTICOLI IN ELENCO :")}, {ultima, QString::number(n)}});
    r.font(18);
    r.riga(kRegola);
    printing::stampaPieDiPaginaLista(r, quando);
}

bool stampaElenco(QWidget *parent, const StampaElenco &e)
{
    return printing::stampaLista(parent, e.titolo, false, QStringLiteral("Attenzione: Operazione non eseguibile"),
                                 [&](platform::Surface &s) { disegnaStampaElenco(s, e); });
}

} // namespace articles
