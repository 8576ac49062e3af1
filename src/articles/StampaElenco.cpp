#include "articles/StampaElenco.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/RigheAColonne.h"

#include <QApplication>

namespace articles {

namespace {
// 90 underscores: on landscape A4 the rule runs past the printable area and
// is clipped there, as the lists have always printed it.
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
    const qsizetype n = e.righe[0].size();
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
    platform::PrintJob job(e.titolo);
    if (job.cancelled())
        return true; // the user gave up choosing the PDF file: nothing to say
    bool riuscita = job.isValid();
    if (riuscita) {
        // The orientation belongs to this job alone.
        job.setPortrait(false);
        disegnaStampaElenco(job, e);
        riuscita = !job.failed() && job.endDoc();
    }
    if (!riuscita) {
        job.abort();
        QApplication::beep();
        platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Operazione non eseguibile"),
                             QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
                                            "Accertarsi che la stampante sia configurata correttamente."));
    }
    return riuscita;
}

} // namespace articles
