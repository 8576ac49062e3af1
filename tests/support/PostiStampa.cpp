/*
 * Reads the text of a finished PDF back through outside tools and turns what does not match into
 * test failures. Two checks work on words, whose corners are converted from points to twips of the
 * printable area: one ties each word to a planned place, the other needs only the page's width.
 * The size check instead has Ghostscript list the runs of characters and compares their sizes with
 * a minimum. Faults are reported without stopping the check, so one run can name several.
 */
#include "support/PostiStampa.h"

#include "support/TestEnv.h"

#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace testenv {

namespace {
// Points from the sheet's corner to twips from the printable area's.
double twips(double punti) { return (punti - 18) * 20; }
// The words with the apostrophe pdftotext writes as an entity made plain.
std::vector<PdfWord> parole(const QString &pdf)
{
    std::vector<PdfWord> out = pdfWords(pdf);
    for (PdfWord &p : out)
        p.text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return out;
}
// How far a measured word may stand from where it was placed: the PDF keeps
// its positions to a hundredth of a point.
constexpr double kScarto = 2;
// A line's top as read back, within this of the top it was drawn at.
constexpr double kRiga = 80;
} // namespace

// Works in two passes: each word is first tied to one place and its edges checked, then each
// place's words are joined and compared with its text.
int verificaPosti(const QString &pdf, const std::vector<Posto> &posti, const QRectF &cornice)
{
    const std::vector<PdfWord> lette = parole(pdf);
    // Keyed by the index in `posti`, so two places with the same text keep their words apart.
    std::map<size_t, std::vector<std::pair<std::pair<double, double>, QString>>> letto;
    for (const PdfWord &p : lette) {
        const double x0 = twips(p.xMin), x1 = twips(p.xMax), y = twips(p.yMin);
        const Posto *scelto = nullptr;
        size_t indice = 0;
        for (size_t i = 0; i < posti.size(); ++i) {
            const Posto &q = posti[i];
            // With top 1000 and altezza 480, word tops from 920 to 1320 qualify: half the height
            // reaches the second of two equal lines. With altezza 0 the range is 920 to 1080.
            if (q.page != p.page || y < q.top - kRiga || y > q.top + q.altezza / 2 + kRiga ||
                q.testo.trimmed().isEmpty())
                continue;
            if (!q.testo.contains(p.text))
                continue;
            // The place whose span holds the word's start, else the nearest.
            const double fuori = qMax(0.0, qMax(q.left - x0, x0 - (q.left + q.width)));
            // For a place from 1000, 500 wide, a start at 1100 is 0 away and one at 1530 is 30
            // away. The 1e18 lets the first candidate win, and a tie keeps the earlier place.
            const double prima = scelto ? qMax(0.0, qMax(scelto->left - x0, x0 - (scelto->left + scelto->width)))
                                        : 1e18;
            if (fuori < prima) {
                scelto = &q;
                indice = i;
            }
        }
        const std::string dove = QStringLiteral("\"%1\" at %2..%3, top %4, page %5")
                                     .arg(p.text).arg(x0, 0, 'f', 1).arg(x1, 0, 'f', 1).arg(y, 0, 'f', 1)
                                     .arg(p.page).toStdString();
        if (!scelto) {
            ADD_FAILURE() << "a word on no place of its line: " << dove;
            continue;
        }
        // In the order of its lines (a second one below the first), then across.
        letto[indice].emplace_back(std::make_pair(y, x0), p.text);
        EXPECT_GE(x0, scelto->left - kScarto) << dove << " starts left of its place from " << scelto->left;
        EXPECT_LE(x1, scelto->left + scelto->width + kScarto)
            << dove << " runs past its place's end at " << scelto->left + scelto->width;
        // Words above or below the frame may be wider than it; the same frame applies to all
        // pages.
        if (y >= cornice.top() && y <= cornice.bottom()) {
            EXPECT_GE(x0, cornice.left() - kScarto) << dove << " crosses the frame's left edge";
            EXPECT_LE(x1, cornice.right() + kScarto) << dove << " crosses the frame's right edge";
        }
    }
    for (size_t i = 0; i < posti.size(); ++i) {
        QString atteso = posti[i].testo;
        atteso.remove(QLatin1Char(' '));
        if (atteso.isEmpty())
            continue;
        // A place that got no word yields an empty list here, so its text is reported as missing
        // below.
        auto parti = letto[i];
        std::sort(parti.begin(), parti.end());
        QString trovato;
        for (const auto &parte : parti)
            trovato += parte.second;
        EXPECT_EQ(trovato.toStdString(), atteso.toStdString()) << "the text of the place at " << posti[i].left << ", " << posti[i].top;
    }
    return int(lette.size());
}

int verificaPagina(const QString &pdf, double larghezza, const QStringList &valori)
{
    const std::vector<PdfWord> lette = parole(pdf);
    QString tutto;
    for (size_t i = 0; i < lette.size(); ++i) {
        const PdfWord &p = lette[i];
        tutto += p.text;
        const double x0 = twips(p.xMin), x1 = twips(p.xMax);
        const std::string dove = QStringLiteral("\"%1\" at %2..%3, top %4, page %5")
                                     .arg(p.text).arg(x0, 0, 'f', 1).arg(x1, 0, 'f', 1)
                                     .arg(twips(p.yMin), 0, 'f', 1).arg(p.page).toStdString();
        EXPECT_GE(x0, -kScarto) << dove << " crosses the page's left edge";
        EXPECT_LE(x1, larghezza + kScarto) << dove << " crosses the page's right edge at " << larghezza;
        // Starting after i compares each pair once, so an overlap is reported a single time.
        for (size_t j = i + 1; j < lette.size(); ++j) {
            const PdfWord &q = lette[j];
            // Negative when the words are apart. For a word from 100 to 110, one from 108 shares 2
            // points, under the 3 allowed; one from 105 shares 5 and counts as the same line.
            const double alto = qMin(p.yMax, q.yMax) - qMax(p.yMin, q.yMin);
            const double largo = qMin(p.xMax, q.xMax) - qMax(p.xMin, q.xMin);
            if (q.page == p.page && alto > 0.3 * (p.yMax - p.yMin) && largo > 0.05)
                ADD_FAILURE() << dove << " prints over \"" << q.text.toStdString() << "\"";
        }
    }
    // The words were joined without blanks in reading order, so a value printed as several words
    // is found only if they were read one after another.
    for (QString v : valori) {
        v.remove(QLatin1Char(' '));
        EXPECT_TRUE(tutto.contains(v)) << "lost: " << v.toStdString();
    }
    return int(lette.size());
}

std::vector<Corpo> corpi(const QString &pdf)
{
    std::vector<Corpo> out;
    QProcess p;
    // The text goes to standard output, and -q keeps Ghostscript's own messages out of it.
    avvia(p, QStringLiteral("gs"),
          {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
           QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-dTextFormat=0"), QStringLiteral("-sOutputFile=-"),
           pdf});
    if (!attendiFine(p)) {
        ADD_FAILURE() << "gs did not read " << pdf.toStdString();
        return out;
    }
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // Matches come in document order, which is what ties a character to the last span and a span
    // to the last page.
    static const QRegularExpression re(QStringLiteral(
        "<page>|<span bbox=\"([0-9.-]+) ([0-9.-]+) [^\"]*\"[^>]* size=\"([0-9.]+)\">|<char [^>]* c=\"([^\"]*)\"/>"));
    int page = 0;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QStringLiteral("<page>")) {
            ++page;
        } else if (m.captured(0).startsWith(QStringLiteral("<span"))) {
            out.push_back({page, QString(), m.captured(3).toDouble(), m.captured(1).toDouble(),
                           m.captured(2).toDouble()});
        } else if (!out.empty()) {
            QString c = m.captured(4);
            // The ampersand goes last: done first, "&amp;lt;" would become "&lt;" and then "<",
            // instead of the printed "&lt;".
            c.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            out.back().testo += c;
        }
    }
    EXPECT_FALSE(out.empty()) << "no text read back from " << pdf.toStdString();
    return out;
}

double corpoMinimo(const QString &pdf, double minimo)
{
    // Returned unchanged when no visible text was read, so the result is then far above any real
    // size.
    double piccolo = 1e9;
    for (const Corpo &c : corpi(pdf)) {
        // Runs of blanks print nothing, so their size does not count.
        if (c.testo.trimmed().isEmpty())
            continue;
        piccolo = qMin(piccolo, c.punti);
        // What the reader gives is the size to a ten-thousandth.
        EXPECT_GE(c.punti, minimo - 1e-3) << "\"" << c.testo.toStdString() << "\" in " << c.punti
                                          << " points, page " << c.page;
    }
    return piccolo;
}

} // namespace testenv
