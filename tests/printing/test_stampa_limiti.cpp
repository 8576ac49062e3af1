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

std::vector<testenv::Posto> posti(const Modulo &m)
{
    std::vector<testenv::Posto> out;
    for (const Controllo &c : m.controlli)
        if (c.tipo == TipoControllo::TextBox || c.tipo == TipoControllo::Label)
            out.push_back({c.testo, c.left, c.width, c.top});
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
        const auto &item = *testi[i++];
        SCOPED_TRACE(c.nome.toStdString() + " " + std::to_string(c.indice));
        EXPECT_EQ(item.text, c.testo); // whole
        EXPECT_EQ(item.font.family(), c.font.family());
        EXPECT_EQ(item.font.bold(), c.font.bold());
        EXPECT_EQ(item.font.italic(), c.font.italic());
        EXPECT_LE(item.font.pointSizeF(), c.font.pointSizeF());
        // Positions are single-precision values: within a hundredth of a twip.
        EXPECT_GE(item.rect.left(), c.left - 1e-2);
        EXPECT_LE(item.rect.right(), c.left + c.width + 1e-2);
        // Only a text that does not fit in its own size is made smaller.
        if (item.font.pointSizeF() < c.font.pointSizeF()) {
            EXPECT_GT(item.rect.width(), c.width * 0.95);
        }
        if (item.font.pointSizeF() < minimo) {
            minimo = item.font.pointSizeF();
            piccolo = c.nome;
        }
    }
    // What the engine leaves set is the last control's font as asked.
    const auto ultimo = std::find_if(m.controlli.rbegin(), m.controlli.rend(), [](const Controllo &c) {
        return c.tipo == TipoControllo::TextBox || c.tipo == TipoControllo::Label;
    });
    EXPECT_EQ(rec.font(), ultimo->font);
    std::cout << "smallest size on the invoice: " << minimo << " pt, " << piccolo.toStdString() << "\n";
}

} // namespace
