#include "customers/StampaScheda.h"

#include "platform/Printer.h"
#include "printing/core/PiePagina.h"
#include "storage/Fields.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPrinter>

namespace customers {

namespace {
QString trimBlanks(const QString &s) { return storage::trimBlanks(s).toString(); }
} // namespace

QString PrimaParola(QString &testo)
{
    testo = trimBlanks(testo);
    const qsizetype blank = testo.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        QString word = testo;
        testo.clear();
        return word;
    }
    const QString word = testo.left(blank);
    testo = trimBlanks(testo.mid(blank + 1));
    return word;
}

QStringList righeDiTesto(const QString &testo)
{
    QStringList out;
    qsizetype start = 0;
    while (true) {
        const qsizetype lf = testo.indexOf(QLatin1Char('\n'), start);
        if (lf < 0) {
            if (start < testo.size() || out.isEmpty())
                out.append(testo.mid(start));
            break;
        }
        QString line = testo.mid(start, lf - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        out.append(line);
        start = lf + 1;
    }
    return out;
}

QStringList aCapo(const QString &riga, double larghezza,
                  const std::function<double(const QString &)> &misura)
{
    QStringList out;
    QString rest = riga;
    QString current = PrimaParola(rest);
    while (true) {
        const QString word = PrimaParola(rest);
        if (word.isEmpty()) {
            out.append(current);
            return out;
        }
        const QString longer = current + u' ' + word;
        if (misura(longer) > larghezza) {
            out.append(current);
            current = word;
        } else {
            current = longer;
        }
    }
}

EsitoStampa stampaScheda(platform::PrintJob &job, const ValoriCliente &v)
{
    auto val = [&](int c) { return trimBlanks(v.value(c - 1)); };
    const QString note = v.value(campo::Annotazioni - 1);
    const QString doc = v.value(campo::DocumentoIdentita - 1);
    const bool conNote = !trimBlanks(note).isEmpty();
    const bool conDoc = !trimBlanks(doc).isEmpty();
    const QString testoNote = QStringLiteral("Annotazioni: ") + note;
    const QString testoDoc = QStringLiteral("Documento d'identità: ") + doc;
    if ((conNote && righeDiTesto(testoNote).size() > kMaxRigheTesto) ||
        (conDoc && righeDiTesto(testoDoc).size() > kMaxRigheTesto))
        return EsitoStampa::TroppeRighe;
    if (!job.isValid())
        return EsitoStampa::Errore;

    job.setPortrait(true);
    job.setOriginX(600);
    const double bottom = job.scaleHeight();
    auto font = [&](double points, bool bold = false, bool italic = false, bool underline = false) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        job.setFont(f);
    };
    auto aCapoPagina = [&] {
        if (job.currentY + job.textHeight() > bottom && job.currentY > 0) {
            const double x = job.currentX;
            job.newPage();
            job.currentX = x;
        }
    };
    auto linea = [&](const QString &t) {
        aCapoPagina();
        job.printLine(t);
    };
    auto colonna = [&](int n) {
        QFontMetricsF fm(job.font(), job.printer());
        const double x = (n - 1) * fm.averageCharWidth() * 1440.0 / job.printer()->resolution();
        if (job.currentX > x) {
            job.printLine(QString());
            aCapoPagina();
        }
        job.currentX = x;
    };
    auto etichetta = [&](const QString &label) {
        aCapoPagina();
        font(12, false, false, true);
        job.printInline(label);
        font(12);
    };
    auto rigaCampo = [&](const QString &label, const QString &value) {
        etichetta(label);
        colonna(28);
        job.printLine(value);
        linea(QString());
    };

    font(14, true, true);
    linea(QStringLiteral(" "));
    linea(QStringLiteral(" "));
    linea(QStringLiteral("Scheda del cliente ") + val(campo::Nome) + u' ' + val(campo::Cognome));
    const QString regola(69, QLatin1Char('_'));
    font(14);
    linea(regola);
    linea(QString());

    rigaCampo(QStringLiteral("Codice cliente:"), val(campo::CodiceCliente));
    rigaCampo(QStringLiteral("Cognome:"), val(campo::Cognome));
    rigaCampo(QStringLiteral("Nome:"), val(campo::Nome));
    rigaCampo(QStringLiteral("Azienda:"), val(campo::Azienda));
    rigaCampo(QStringLiteral("Indirizzo:"), val(campo::Indirizzo) + u' ' + val(campo::Civico));
    rigaCampo(QStringLiteral("Città:"), val(campo::Citta) + QStringLiteral(" - ") +
                                            val(campo::Provincia) + QStringLiteral(" - ") +
                                            val(campo::Cap));
    etichetta(QStringLiteral("Recapiti telefonici:"));
    const std::pair<const char *, int> telefoni[] = {{"Casa: ", campo::TelCasa},
                                                     {"Ufficio: ", campo::TelUfficio},
                                                     {"Fax: ", campo::Fax},
                                                     {"Cellulare: ", campo::Cellulare}};
    for (const auto &[caption, c] : telefoni) {
        aCapoPagina();
        colonna(28);
        job.printInline(QString::fromUtf8(caption));
        colonna(40);
        job.printLine(val(c));
        linea(QString());
    }
    rigaCampo(QStringLiteral("E-mail:"), val(campo::Email));
    rigaCampo(QStringLiteral("Sito Internet:"), val(campo::SitoWeb));
    rigaCampo(QStringLiteral("Partita IVA:"), val(campo::PartitaIva));
    rigaCampo(QStringLiteral("Codice fiscale:"), val(campo::CodiceFiscale));
    rigaCampo(QStringLiteral("Carta di credito:"), val(campo::CartaCredito));
    rigaCampo(QStringLiteral("Modalità di pagamento:"), val(campo::ModalitaPagamento));
    rigaCampo(QStringLiteral("Banca d'appoggio:"), val(campo::Banca));
    linea(QStringLiteral(" "));

    // Notes and document: word-wrapped from 600 twips inside the printable
    // area, lines ending at least 900 twips before its right edge.
    job.setOriginX(0);
    font(12);
    const double larghezza = job.scaleWidth() - 1500;
    auto StampaTestoACapo = [&](const QString &testo) {
        for (const QString &r : righeDiTesto(testo))
            for (const QString &line :
                 aCapo(r, larghezza, [&](const QString &s) { return job.textWidth(s); })) {
                aCapoPagina();
                job.currentX = 600;
                job.printLine(line);
            }
    };
    if (conNote)
        StampaTestoACapo(testoNote);
    if (conDoc) {
        linea(QString());
        StampaTestoACapo(testoDoc);
    }
    job.setOriginX(600);
    linea(QString());
    font(14);
    linea(regola);
    linea(QString());
    font(10);
    linea(printing::pieDiPaginaLista(QDateTime::currentDateTime()));
    if (job.failed()) {
        job.abort();
        return EsitoStampa::Errore;
    }
    return job.endDoc() ? EsitoStampa::Fatto : EsitoStampa::Errore;
}

} // namespace customers
