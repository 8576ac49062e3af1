/*
 * Prints one customer card: title, captioned fields, optional notes and identity document, then a
 * footer. stampaScheda checks the text length and the job first, then drives a Foglio, which wraps
 * the print job and breaks pages as lines are added. Long notes are split at their line ends by
 * righeDiTesto and then to the paper's width by aCapo, which takes words off one at a time with
 * PrimaParola. The job's current position and font are shared state, so the order of the calls
 * decides the layout.
 */
#include "customers/StampaScheda.h"

#include "platform/Printer.h"
#include "printing/core/PiePagina.h"
#include "storage/Fields.h"

#include <QDateTime>
#include <QFontMetricsF>

namespace customers {

namespace {
QString trimBlanks(const QString &s) { return storage::trimBlanks(s).toString(); }
} // namespace

// Takes the first word off testo and returns it, leaving the remainder in testo: "Via Roma 5"
// returns "Via" and leaves "Roma 5". An empty result means no words are left, which aCapo uses as
// its end signal.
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
            // Text after the last line feed is a line only if there is some, so "a\nb\n" gives two
            // lines, not three. Empty text still gives one empty line.
            if (start < testo.size() || out.isEmpty())
                out.append(testo.mid(start));
            break;
        }
        QString line = testo.mid(start, lf - start);
        // Handles text with CR LF line ends; a carriage return would otherwise stay in the line
        // and be measured and printed.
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
        // Also reached at once for a blank line, which returns one empty entry and so keeps its
        // place on the paper.
        if (word.isEmpty()) {
            out.append(current);
            return out;
        }
        const QString longer = current + u' ' + word;
        // With a width of 10 and one unit a character, "Via Roma 125 Milano" breaks before "125",
        // since "Via Roma 125" measures 12; "125 Milano" measures exactly 10 and stays whole. A
        // single word wider than the limit gets a line to itself, uncut.
        if (misura(longer) > larghezza) {
            out.append(current);
            current = word;
        } else {
            current = longer;
        }
    }
}

namespace {

// The card's sheet: Times New Roman lines that flow onto a new page at the
// bottom of the printable area, captions underlined, values at columns of the
// font's average width.
class Foglio {
public:
    explicit Foglio(platform::PrintJob &job) : m_job(job), m_bottom(job.scaleHeight()) {}

    void font(double points, bool bold = false, bool italic = false, bool underline = false)
    {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        m_job.setFont(f);
    }

    // A new page when `altezza` (a line's by default) no longer fits above
    // the bottom, at the same x.
    void aCapoPagina() { aCapoPagina(m_job.textHeight()); }
    void aCapoPagina(double altezza)
    {
        if (m_job.currentY + altezza > m_bottom && m_job.currentY > 0) {
            const double x = m_job.currentX;
            m_job.newPage();
            m_job.currentX = x;
        }
    }

    void linea(const QString &t)
    {
        aCapoPagina();
        m_job.printLine(t);
    }

    // Column 1 is x = 0. With an average width of 10 dots and 2.4 twips a dot, column 28 is 27 *
    // 10 * 2.4 = 648. The result follows the font in force, so columns line up only when asked for
    // in the same font.
    double xColonna(int n) const
    {
        QFontMetricsF fm(m_job.font(), m_job.device());
        return (n - 1) * fm.averageCharWidth() * m_job.dotTwips();
    }

    void colonna(int n)
    {
        const double x = xColonna(n);
        // Works like a tab stop: when the text already printed has passed the column, the value
        // drops to the next line rather than overprinting it.
        if (m_job.currentX > x) {
            m_job.printLine(QString());
            aCapoPagina();
        }
        m_job.currentX = x;
    }

    void etichetta(const QString &label)
    {
        aCapoPagina();
        font(12, false, false, true);
        m_job.printInline(label);
        font(12);
    }

    // The caption, then the value at column 28, going on at that column on
    // the lines below when it is too long for one; a value of several lines
    // starts on the next page with its caption when they do not fit.
    void rigaCampo(const QString &label, const QString &value)
    {
        // The layout and its column must be measured at 12 points, the size the value is printed
        // in. The caller's font is then put back, because etichetta makes its own page check
        // before it changes the font.
        const QFont prima = m_job.font();
        font(12);
        const double x = xColonna(28);
        const platform::Surface::TextLayout set =
            m_job.lineLayout(value, m_job.scaleWidth() - m_job.originX() - x);
        // A single line is left to the page check in etichetta; a longer value is checked as a
        // block here, before the caption is printed, so the two stay together.
        if (set.lines.size() > 1)
            aCapoPagina(m_job.setHeight(set));
        m_job.setFont(prima);
        etichetta(label);
        colonna(28);
        m_job.printLine(set);
        linea(QString());
    }

    // The text's lines word-wrapped within `larghezza`, each from 600 twips.
    void StampaTestoACapo(const QString &testo, double larghezza)
    {
        for (const QString &r : righeDiTesto(testo))
            for (const QString &line :
                 aCapo(r, larghezza, [&](const QString &s) { return m_job.textWidth(s); })) {
                aCapoPagina();
                m_job.currentX = 600;
                m_job.printLine(line, larghezza); // a word longer than that too
            }
    }

private:
    platform::PrintJob &m_job;
    const double m_bottom;
};

// The rule under the title and above the footer.
QString regola() { return QString(69, QLatin1Char('_')); }

// The title and the card's fields, down to the blank line before the notes.
void stampaCampi(Foglio &f, platform::PrintJob &job, const std::function<QString(int)> &val)
{
    f.font(14, true, true);
    f.linea(QStringLiteral(" "));
    f.linea(QStringLiteral(" "));
    f.linea(QStringLiteral("Scheda del cliente ") + val(campo::Nome) + u' ' + val(campo::Cognome));
    f.font(14);
    f.linea(regola());
    f.linea(QString());

    f.rigaCampo(QStringLiteral("Codice cliente:"), val(campo::CodiceCliente));
    f.rigaCampo(QStringLiteral("Cognome:"), val(campo::Cognome));
    f.rigaCampo(QStringLiteral("Nome:"), val(campo::Nome));
    f.rigaCampo(QStringLiteral("Azienda:"), val(campo::Azienda));
    f.rigaCampo(QStringLiteral("Indirizzo:"), val(campo::Indirizzo) + u' ' + val(campo::Civico));
    f.rigaCampo(QStringLiteral("Città:"), val(campo::Citta) + QStringLiteral(" - ") +
                                              val(campo::Provincia) + QStringLiteral(" - ") +
                                              val(campo::Cap));
    f.etichetta(QStringLiteral("Recapiti telefonici:"));
    const std::pair<const char *, int> telefoni[] = {{"Casa: ", campo::TelCasa},
                                                     {"Ufficio: ", campo::TelUfficio},
                                                     {"Fax: ", campo::Fax},
                                                     {"Cellulare: ", campo::Cellulare}};
    // The first number shares the line of the underlined caption; the others start lines of their
    // own at the same column 28, with the numbers at column 40.
    for (const auto &[caption, c] : telefoni) {
        f.aCapoPagina();
        f.colonna(28);
        job.printInline(QString::fromUtf8(caption));
        f.colonna(40);
        job.printLine(val(c));
        f.linea(QString());
    }
    f.rigaCampo(QStringLiteral("E-mail:"), val(campo::Email));
    f.rigaCampo(QStringLiteral("Sito Internet:"), val(campo::SitoWeb));
    f.rigaCampo(QStringLiteral("Partita IVA:"), val(campo::PartitaIva));
    f.rigaCampo(QStringLiteral("Codice fiscale:"), val(campo::CodiceFiscale));
    f.rigaCampo(QStringLiteral("Carta di credito:"), val(campo::CartaCredito));
    f.rigaCampo(QStringLiteral("Modalità di pagamento:"), val(campo::ModalitaPagamento));
    f.rigaCampo(QStringLiteral("Banca d'appoggio:"), val(campo::Banca));
    f.linea(QStringLiteral(" "));
}

} // namespace

EsitoStampa stampaScheda(platform::PrintJob &job, const ValoriCliente &v)
{
    const QString note = v.value(campo::Annotazioni - 1);
    const QString doc = v.value(campo::DocumentoIdentita - 1);
    const bool conNote = !trimBlanks(note).isEmpty();
    const bool conDoc = !trimBlanks(doc).isEmpty();
    const QString testoNote = QStringLiteral("Annotazioni: ") + note;
    const QString testoDoc = QStringLiteral("Documento d'identità: ") + doc;
    // Counts the lines as typed, before word wrap, and does so before anything is sent to the job.
    // A text of blanks alone counts as absent and is not checked or printed.
    if ((conNote && righeDiTesto(testoNote).size() > kMaxRigheTesto) ||
        (conDoc && righeDiTesto(testoDoc).size() > kMaxRigheTesto))
        return EsitoStampa::TroppeRighe;
    if (!job.isValid())
        return EsitoStampa::Errore;

    // Set before the Foglio is built, because its constructor reads the page height once and keeps
    // it.
    job.setPortrait(true);
    job.setOriginX(600);
    Foglio f(job);
    stampaCampi(f, job, [&](int c) { return trimBlanks(v.value(c - 1)); });

    // Notes and document: word-wrapped from 600 twips inside the printable
    // area, lines ending at least 900 twips before its right edge.
    job.setOriginX(0);
    f.font(12);
    // With a printable width of 11000 this gives 9500; starting at 600 the text ends by 10100,
    // which is 900 short of the edge.
    const double larghezza = job.scaleWidth() - 1500;
    if (conNote)
        f.StampaTestoACapo(testoNote, larghezza);
    if (conDoc) {
        f.linea(QString());
        f.StampaTestoACapo(testoDoc, larghezza);
    }
    // Back to the margin used for the fields, so that the closing rule lines up with the one under
    // the title.
    job.setOriginX(600);
    f.linea(QString());
    f.font(14);
    f.linea(regola());
    f.linea(QString());
    f.font(10);
    f.linea(printing::pieDiPaginaLista(QDateTime::currentDateTime()));
    // Printing errors are looked at once, after the last line: a failed job is aborted rather than
    // ended, and otherwise endDoc still has the final say on success.
    if (job.failed()) {
        job.abort();
        return EsitoStampa::Errore;
    }
    return job.endDoc() ? EsitoStampa::Fatto : EsitoStampa::Errore;
}

} // namespace customers
