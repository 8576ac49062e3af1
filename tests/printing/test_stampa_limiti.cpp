// The invoice printed with every box at the longest value it accepts and the
// largest amounts the record holds, read back from the PDF: every text inside
// its place on the form and inside the page's frame, whole.
#include "invoices/EditorFixture.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "printing/StampaFattura.h"
#include "printing/StampaForm.h"
#include "printing/frmPrnFattura01.h"
#include "support/PostiStampa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>

namespace {

using namespace printing;

// `lunghezza` characters of `riempimento`, repeated.
QString lungo(const QString &riempimento, int lunghezza)
{
    QString t;
    while (t.size() < lunghezza)
        t += riempimento;
    return t.left(lunghezza);
}

// The largest amount an amount field of the record holds: 20 characters.
const QString kImporto = QStringLiteral("99999999999999999,99");

class StampaAiLimiti : public EditorTest {
protected:
    QTemporaryDir out;

    // Every box of the editor at the longest value it takes, every total at
    // the largest amount.
    void riempiAlLimite(const QString &riempimento)
    {
        for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
            if (!e->objectName().startsWith(QStringLiteral("txt")))
                continue;
            // The line amounts are the calculation's: the record keeps 14.
            const int n = e->maxLength() < 1000 ? e->maxLength() : 14;
            e->setText(e->objectName().startsWith(QStringLiteral("txtTot")) ? kImporto.right(n)
                                                                            : lungo(riempimento, n));
        }
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            if (!c->isEditable())
                continue;
            const QString nome = c->objectName();
            int n = c->lineEdit()->maxLength();
            if (n >= 1000)
                n = nome == QStringLiteral("txtPaga") ? 80 : nome == QStringLiteral("txtPercRA") ? 10 : 2;
            c->setEditText(lungo(riempimento, n));
        }
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->objectName().startsWith(QStringLiteral("lblTot")))
                l->setText(kImporto);
    }

    Modulo modulo()
    {
        Modulo m = frmPrnFattura01();
        compilaFattura(m, *w);
        return m;
    }
};

// Each text's place, with the room its lines may take; a design text's
// place reaches as far past its control as the text is wider.
std::vector<testenv::Posto> posti(const Modulo &m)
{
    std::vector<testenv::Posto> out;
    platform::RecordingSurface misura;
    for (const Controllo &c : m.controlli) {
        if (c.tipo != TipoControllo::TextBox && c.tipo != TipoControllo::Label)
            continue;
        testenv::Posto p{c.testo, c.left, c.width, c.top, 1, spazioSotto(m, c)};
        misura.setFont(c.font);
        const double oltre = c.fisso ? qMax(0.0, misura.textWidth(c.testo) - c.width) : 0;
        p.left -= c.alignment == 1 ? oltre : c.alignment == 2 ? oltre / 2 : 0;
        p.width += oltre;
        out.push_back(p);
    }
    return out;
}

TEST_F(StampaAiLimiti, EveryTextOfTheInvoiceStaysInsideItsPlaceAndTheFrameWhole)
{
    // Wide letters throughout; then words, as a company, a street and a
    // description are written.
    const QString riempimenti[] = {QStringLiteral("W"), QStringLiteral("M"),
                                   QStringLiteral("Cooperativa Edilizia Lombarda Wagner "),
                                   QStringLiteral("Mm ")};
    for (const QString &r : riempimenti) {
        SCOPED_TRACE(r.toStdString());
        riempiAlLimite(r);
        const Modulo m = modulo();
        const QString pdf = out.filePath(QStringLiteral("fattura.pdf"));
        platform::setPrintToPdfFile(pdf);
        {
            platform::PrintJob job(QStringLiteral("Fattura"));
            job.setPortrait(true);
            ASSERT_TRUE(StampaForm(m, job));
        }
        platform::setPrintToPdfFile(QString());
        // The frame: the border lines of the page.
        EXPECT_GT(testenv::verificaPosti(pdf, posti(m), QRectF(QPointF(405, 315), QPointF(11250, 14805))), 200);
    }
}

TEST_F(StampaAiLimiti, ATextTooWideForItsPlaceShrinksInItsOwnFontAndTheFontAskedStays)
{
    riempiAlLimite(QStringLiteral("W"));
    const Modulo m = modulo();
    platform::RecordingSurface rec;
    ASSERT_TRUE(StampaForm(m, rec));
    std::vector<const platform::RecordingSurface::Item *> testi;
    for (const auto &item : rec.items)
        if (item.kind == platform::RecordingSurface::Kind::Text)
            testi.push_back(&item);
    double minimo = 100;
    QString piccolo;
    size_t i = 0;
    for (const Controllo &c : m.controlli) {
        if ((c.tipo != TipoControllo::TextBox && c.tipo != TipoControllo::Label) || c.testo.isEmpty())
            continue;
        ASSERT_LT(i, testi.size());
        SCOPED_TRACE(c.nome.toStdString() + " " + std::to_string(c.indice));
        // A text broken at a blank prints its second line next.
        std::vector<const platform::RecordingSurface::Item *> righe{testi[i++]};
        if (righe[0]->text != c.testo && i < testi.size()) {
            // Broken at blanks: the two lines hold the text, the blanks between them aside.
            righe.push_back(testi[i++]);
            const QString &prima = righe[0]->text, &seconda = righe[1]->text;
            EXPECT_TRUE(c.testo.startsWith(prima) && c.testo.endsWith(seconda) &&
                        c.testo.size() > prima.size() + seconda.size() &&
                        c.testo.mid(prima.size(), c.testo.size() - prima.size() - seconda.size()).trimmed().isEmpty())
                << prima.toStdString() << " | " << seconda.toStdString();
        } else {
            EXPECT_EQ(righe[0]->text, c.testo); // whole
        }
        if (c.fisso) {
            // A design text prints in its size where the design puts it.
            EXPECT_EQ(righe[0]->font, c.font);
            continue;
        }
        for (const auto *item : righe) {
            EXPECT_EQ(item->font.family(), c.font.family());
            EXPECT_EQ(item->font.bold(), c.font.bold());
            EXPECT_EQ(item->font.italic(), c.font.italic());
            EXPECT_LE(item->font.pointSizeF(), c.font.pointSizeF());
            // Positions are single-precision values: within a hundredth of a twip.
            EXPECT_GE(item->rect.left(), c.left - 1e-2);
            EXPECT_LE(item->rect.right(), c.left + c.width + 1e-2);
            if (item->font.pointSizeF() < minimo) {
                minimo = item->font.pointSizeF();
                piccolo = c.nome;
            }
        }
        // Only a text that does not fit in its own size is made smaller.
        if (righe.size() == 1 && righe[0]->font.pointSizeF() < c.font.pointSizeF()) {
            EXPECT_GT(righe[0]->rect.width(), c.width * 0.95);
        }
    }
    // What the engine leaves set is the last control's font as asked.
    const auto ultimo = std::find_if(m.controlli.rbegin(), m.controlli.rend(), [](const Controllo &c) {
        return c.tipo == TipoControllo::TextBox || c.tipo == TipoControllo::Label;
    });
    EXPECT_EQ(rec.font(), ultimo->font);
    std::cout << "smallest size on the invoice: " << minimo << " pt, " << piccolo.toStdString() << "\n";
}

// The longest values a user really types, in words: each free text box
// filled to its limit (a company's full name, a person's double names, a
// street with its corner, a bank with its branch, IBAN and BIC), codes and
// numbers at their real lengths, amounts at eight integer digits.
void riempiConValoriReali(frmFattura &f)
{
    const auto a = [](QLineEdit *e, const char *testo) {
        e->setText(QString::fromUtf8(testo).left(e->maxLength()));
    };
    a(f.txtNomeDitta, "Studio Tecnico Associato Ingegneri Rossi e Bianchi Architetti");
    a(f.txtViaDitta, "Via Giovanni Battista Pergolesi angolo Corso Venezia 12");
    a(f.txtCapDitta, "40017");
    a(f.txtCittaDitta, "San Giovanni in Persiceto di Bologna Est");
    a(f.txtTelDitta, "06 1234 5678 - 06 8765 4321 - cell. 347 123 4567 - cell. 339 765 4321 - 06 112233");
    a(f.txtFaxDitta, "RSSMRA80A01H501U");
    a(f.txtIvaDitta, "IT01234567890");
    a(f.txtDittaCliente, "Cooperativa Sociale Il Sentiero Verde Onlus a r.l.");
    // The invoice keeps 30 characters of each, as the customer card does.
    f.txtCognomeCliente->setText(QStringLiteral("Castiglioni Della Rocca Bianchi").left(30));
    f.txtNomeCliente->setText(QStringLiteral("Maria Antonietta Giuseppina Pia").left(30));
    a(f.txtViaCliente, "Via Giovanni Battista Pergolesi angolo Corso Venezia");
    a(f.txtCivicoCliente, "123/B sc.4");
    a(f.txtCapCliente, "55032");
    a(f.txtCittaCliente, "Castelnuovo di Garfagnana Val di Serchio");
    a(f.txtIvaCliente, "IT09876543210");
    a(f.txtCodiceCliente, "CSTMNT80A41H501Z");
    a(f.txtNumFatt, "0001234/2024");
    a(f.txtAnno, "2024");
    a(f.txtRife, "Vostro ordine n. 4567 del 12/03/2024 e nostro DDT n. 890");
    a(f.txtNote, "Consegna entro il 15 del mese presso il magazzino di via Roma, secondo piano, chiedere "
                 "del responsabile Sig. Rossi, grazie.");
    a(f.txtBanca, "Banca Popolare di Sondrio filiale di Milano IBAN IT60X0542811101000000123456");
    f.txtProvDitta->setEditText(QStringLiteral("BO"));
    f.txtProvCliente->setEditText(QStringLiteral("LU"));
    f.txtImpresaDitta->setEditText(
        QStringLiteral("Reg. imprese di Roma n. 12345678901 - R.E.A. RM-1234567 - Capitale sociale 10.000").left(80));
    f.txtPaga->setEditText(QStringLiteral("Bonifico bancario a 30 giorni data fattura fine mese, spese a carico "
                                          "del cliente").left(80));
    f.txtGiorno->setEditText(QStringLiteral("31"));
    f.txtMese->setEditText(QStringLiteral("12"));
    f.txtPercRA->setEditText(QStringLiteral("20"));
    for (int i = 1; i <= 20; ++i) {
        a(f.txtQuanto[i], "12345,75");
        a(f.txtArt[i], "ART-2024-000123A");
        a(f.txtDesc[i], "Consulenza tecnica per progettazione di impianto");
        a(f.txtUnit[i], "4999999,99");
        a(f.txtSconto[i], "12,5");
        f.txtIva[i]->setEditText(QStringLiteral("22"));
        f.txtTot[i]->setText(QStringLiteral("99999999,99"));
    }
    for (QLabel *l : f.findChildren<QLabel *>())
        if (l->objectName().startsWith(QStringLiteral("lblTot")))
            l->setText(QStringLiteral("99999999,99"));
}

// Prints the form on a job to `pdf`.
void stampaInPdf(const Modulo &m, const QString &pdf)
{
    platform::setPrintToPdfFile(pdf);
    {
        platform::PrintJob job(QStringLiteral("Fattura"));
        job.setPortrait(true);
        ASSERT_TRUE(StampaForm(m, job));
    }
    platform::setPrintToPdfFile(QString());
}

TEST_F(StampaAiLimiti, TheLongestRealValuesPrintAtSixPointsOrMoreInsideTheirPlaces)
{
    riempiConValoriReali(*w);
    const Modulo m = modulo();
    const QString pdf = out.filePath(QStringLiteral("fattura.pdf"));
    stampaInPdf(m, pdf);
    EXPECT_GT(testenv::verificaPosti(pdf, posti(m), QRectF(QPointF(405, 315), QPointF(11250, 14805))), 200);
    const double minimo = testenv::corpoMinimo(pdf);
    std::cout << "smallest size on the invoice at the longest real values: " << minimo << " pt\n";
    // The recipient, too long for one line at a readable size, on two lines
    // above the street: both in one size, the second below the first.
    const Controllo *destinatario = m.controllo(QStringLiteral("txtNomeCliente"));
    ASSERT_NE(destinatario, nullptr);
    platform::RecordingSurface rec;
    ASSERT_TRUE(StampaForm(m, rec));
    std::vector<const platform::RecordingSurface::Item *> righe;
    for (const auto &item : rec.items)
        if (item.kind == platform::RecordingSurface::Kind::Text &&
            destinatario->testo.contains(item.text) && item.rect.top() >= destinatario->top - 1 &&
            item.rect.top() < destinatario->top + 315)
            righe.push_back(&item);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0]->text + QLatin1Char(' ') + righe[1]->text, destinatario->testo);
    EXPECT_EQ(righe[0]->font, righe[1]->font);
    EXPECT_GE(righe[0]->font.pointSizeF(), platform::Surface::kSmallestPoints);
    EXPECT_LE(righe[1]->rect.bottom(), destinatario->top + 315 + 1e-3);
    EXPECT_GE(righe[1]->rect.top(), righe[0]->rect.bottom() - 1e-3);
    std::cout << "the recipient's two lines at " << righe[0]->font.pointSizeF() << " pt\n";
}

// The words of the PDF on a control's line and within its span.
struct Estensione {
    double sinistra = 1e9, destra = -1e9;
    QString testo;
};
Estensione estensione(const std::vector<testenv::PdfWord> &parole, const Controllo &c)
{
    Estensione e;
    for (const testenv::PdfWord &p : parole) {
        const double x0 = (p.xMin - 18) * 20, x1 = (p.xMax - 18) * 20, y = (p.yMin - 18) * 20;
        QString t = p.text;
        t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        if (qAbs(y - c.top) > 80 || x1 < c.left - 20 || x0 > c.left + c.width + 20 || !c.testo.contains(t))
            continue;
        e.sinistra = qMin(e.sinistra, x0);
        e.destra = qMax(e.destra, x1);
        e.testo += t;
    }
    return e;
}

// An ordinary invoice prints every text in its template's size at its
// template's place: a text that fits its place is neither made smaller nor
// moved by the job's margins (the footer's title ends at 11280 twips, where
// its place ends, past the PDF job's printable width of 11186).
TEST_F(StampaAiLimiti, AnOrdinaryInvoicePrintsEveryTextAtItsSizeAndPlace)
{
    fill();
    w->txtDittaCliente->setText(QStringLiteral("Acme S.r.l."));
    w->txtViaCliente->setText(QStringLiteral("Via Roma"));
    w->txtCivicoCliente->setText(QStringLiteral("1"));
    w->txtCittaCliente->setText(QStringLiteral("Milano"));
    w->txtBanca->setText(QStringLiteral("Banca di Milano"));
    const Modulo m = modulo();
    const QString pdf = out.filePath(QStringLiteral("fattura.pdf"));
    stampaInPdf(m, pdf);
    // 8.25 points, written in whole dots of 1200 to the inch: 8.28.
    for (const testenv::Corpo &c : testenv::corpi(pdf))
        EXPECT_NEAR(c.punti, 8.28, 0.01) << c.testo.toStdString();
    const std::vector<testenv::PdfWord> parole = testenv::pdfWords(pdf);
    platform::RecordingSurface misura;
    int controllati = 0;
    for (const Controllo &c : m.controlli) {
        if ((c.tipo != TipoControllo::TextBox && c.tipo != TipoControllo::Label) || c.testo.trimmed().isEmpty())
            continue;
        SCOPED_TRACE(c.nome.toStdString() + " " + std::to_string(c.indice));
        const Estensione e = estensione(parole, c);
        QString atteso = c.testo;
        atteso.remove(QLatin1Char(' '));
        EXPECT_EQ(e.testo.toStdString(), atteso.toStdString());
        // Where the template puts it, to a few hundredths of a point; a text
        // that starts with blanks ("  -  " before the references) shows
        // from the first character after them.
        constexpr double kScarto = 1;
        misura.setFont(c.font);
        const qsizetype spazi =
            c.testo.size() - QString(c.testo).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        if (c.alignment == 1)
            EXPECT_NEAR(e.destra, c.left + c.width, kScarto);
        else if (c.alignment == 2)
            EXPECT_NEAR((e.sinistra + e.destra) / 2, c.left + c.width / 2, kScarto);
        else
            EXPECT_NEAR(e.sinistra, c.left + misura.textWidth(c.testo.left(spazi)), kScarto);
        ++controllati;
    }
    EXPECT_GE(controllati, 50);
}

// Prints `m` on a system printer, whose printable area is the job's (6.35 mm
// margins), into `pdf` as the queue receives it; the printable width.
double stampaInCoda(const Modulo &m, const QString &pdf)
{
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{{QStringLiteral("Ufficio")}, {}}; });
    platform::setQueueHook([&](const platform::QueueJob &j) {
        QFile f(pdf);
        return f.open(QIODevice::WriteOnly) && f.write(j.document) == j.document.size();
    });
    double larghezza = 0;
    {
        platform::PrintJob job(QStringLiteral("Fattura"), QStringLiteral("Ufficio"));
        job.setPortrait(true);
        larghezza = job.scaleWidth();
        EXPECT_TRUE(StampaForm(m, job));
    }
    platform::setQueueHook({});
    platform::setSystemPrintersHook({});
    return larghezza;
}

// A value whose place runs past a printer's printable area is fitted to what
// is left of its place there, then aligned in it; on a PDF file, whose page
// holds the whole place, it prints in its size at its place. The footer's
// title, a design text, keeps its size on both, ending at the edge.
TEST_F(StampaAiLimiti, OnAPrinterNarrowerThanAPlaceAValueFitsWhatIsLeftThenAligns)
{
    const Modulo fattura = frmPrnFattura01();
    const Controllo *esente = fattura.controllo(QStringLiteral("txtEsente"));
    ASSERT_NE(esente, nullptr);
    Controllo valore = *esente;
    valore.nome = QStringLiteral("txtValore");
    valore.fisso = false;
    valore.top = 14000;
    valore.testo = QStringLiteral("Fattura con ritenuta d'acconto 1");
    Modulo m;
    m.controlli = {valore, *esente};
    const QString pdf = out.filePath(QStringLiteral("fattura.pdf")), coda = out.filePath(QStringLiteral("coda.pdf"));
    double pagina = 0;
    {
        // The value fits its place, not what is left of it on the printer.
        platform::setPrintToPdfFile(pdf);
        platform::PrintJob job(QStringLiteral("Fattura"));
        job.setPortrait(true);
        pagina = job.scaleWidth();
        job.setFont(valore.font);
        ASSERT_LE(job.textWidth(valore.testo), valore.width);
        ASSERT_GT(job.textWidth(valore.testo), pagina - valore.left);
        ASSERT_TRUE(StampaForm(m, job));
        platform::setPrintToPdfFile(QString());
    }
    const double larghezza = stampaInCoda(m, coda);
    ASSERT_DOUBLE_EQ(larghezza, pagina);
    for (const auto &[file, fine] : {std::pair{pdf, valore.left + valore.width}, std::pair{coda, larghezza}}) {
        SCOPED_TRACE(file.toStdString());
        const std::vector<testenv::PdfWord> parole = testenv::pdfWords(file);
        const Estensione v = estensione(parole, valore), e = estensione(parole, *esente);
        EXPECT_EQ(v.testo, QStringLiteral("Fattura con ritenuta d'acconto 1").remove(QLatin1Char(' ')));
        EXPECT_NEAR(v.destra, fine, 1);
        EXPECT_GE(v.sinistra, valore.left - 1);
        EXPECT_EQ(e.testo, QStringLiteral("FATTURACONRITENUTAD'ACCONTO"));
        EXPECT_NEAR(e.destra, fine, 1);
        for (const testenv::Corpo &c : testenv::corpi(file)) {
            // The title's line lies below the value's (the reader gives each
            // character's baseline, in points from the sheet's top).
            const bool titolo = (c.y - 18) * 20 > esente->top;
            if (titolo || file == pdf) {
                EXPECT_NEAR(c.punti, 8.28, 0.01) << c.testo.toStdString();
            } else {
                EXPECT_LT(c.punti, 8.25) << c.testo.toStdString();
            }
        }
    }
}

} // namespace
