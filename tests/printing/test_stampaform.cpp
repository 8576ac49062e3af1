// The form-to-printer engine on a small form read back from the recorder.
#include "platform/RecordingSurface.h"
#include "printing/StampaForm.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingSurface;
using namespace printing;

Controllo testo(TipoControllo tipo, const QString &t, int allinea, double left = 1000,
                double width = 500)
{
    Controllo c;
    c.tipo = tipo;
    c.nome = t;
    c.testo = t;
    c.left = left;
    c.top = 700;
    c.width = width;
    c.alignment = allinea;
    c.font = fontModulo(QStringLiteral("Arial"), 8.25);
    return c;
}

TEST(StampaForm, TextsColoursTransparencyAndKinds)
{
    Modulo m;
    Controllo rossa = testo(TipoControllo::Label, QStringLiteral("opaca"), 0);
    rossa.foreColor = Qt::red;
    rossa.backTransparent = false;
    m.controlli.push_back(rossa);
    m.controlli.push_back(testo(TipoControllo::TextBox, QStringLiteral("dopo"), 1));
    Controllo vuota = testo(TipoControllo::TextBox, QString(), 0);
    vuota.font = fontModulo(QStringLiteral("Verdana"), 12, true);
    vuota.foreColor = Qt::blue;
    m.controlli.push_back(testo(TipoControllo::Altro, QStringLiteral("pulsante"), 0));
    m.controlli.push_back(testo(TipoControllo::TextBox, QStringLiteral("una scritta molto piu larga"), 2, 1000, 200));
    m.controlli.push_back(vuota);
    Controllo immagine;
    immagine.tipo = TipoControllo::Image;
    immagine.left = 10, immagine.top = 20, immagine.width = 3000, immagine.height = 1500;
    immagine.picture = QImage(10, 5, QImage::Format_RGB32);
    m.controlli.push_back(immagine);
    Controllo linea;
    linea.tipo = TipoControllo::Linea;
    linea.x1 = 1, linea.y1 = 2, linea.x2 = 3, linea.y2 = 4;
    m.controlli.push_back(linea);

    RecordingSurface rec;
    ASSERT_TRUE(StampaForm(m, rec));
    EXPECT_EQ(rec.documentsEnded, 1);
    ASSERT_EQ(rec.items.size(), 5u); // the empty text and the button leave no mark
    EXPECT_EQ(rec.items[0].color, QColor(Qt::red));
    EXPECT_FALSE(rec.items[0].transparent);
    EXPECT_FALSE(rec.items[1].transparent); // a text box keeps the label's setting
    EXPECT_NEAR(rec.items[1].rect.right(), 1500, 0.01); // right-aligned: ends at the edge
    const auto &larga = rec.items[2];
    EXPECT_NEAR(larga.rect.x(), 1000 + (200 - larga.rect.width()) / 2, 0.01);
    // Wider than its box: whole, in a smaller size of its font, inside the box.
    EXPECT_EQ(larga.text, QStringLiteral("una scritta molto piu larga"));
    EXPECT_GE(larga.rect.x(), 1000 - 1e-6);
    EXPECT_LE(larga.rect.right(), 1200 + 1e-6);
    EXPECT_LT(larga.font.pointSizeF(), 8.25);
    EXPECT_EQ(larga.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(rec.items[3].kind, RecordingSurface::Kind::Image);
    EXPECT_EQ(rec.items[3].rect, QRectF(10, 20, 3000, 1500));
    EXPECT_EQ(rec.items[4].kind, RecordingSurface::Kind::Line);
    EXPECT_EQ(rec.items[4].color, QColor(Qt::black)); // after blue text, lines stay black
    // What the engine set stays set: the last text's font and colour, even
    // when that text was empty.
    EXPECT_EQ(rec.color(), QColor(Qt::blue));
    EXPECT_EQ(rec.font().family(), QStringLiteral("Verdana"));
    EXPECT_FALSE(rec.fontTransparent());
}

TEST(StampaForm, FailureStopsAtTheControlAndLeavesTheDocumentOpen)
{
    Modulo m;
    for (int i = 1; i <= 12; ++i)
        m.controlli.push_back(testo(TipoControllo::TextBox, QString::number(i), 0));
    RecordingSurface rec;
    rec.failAt = 10;
    EXPECT_FALSE(StampaForm(m, rec));
    EXPECT_EQ(rec.texts().size(), 9);
    EXPECT_EQ(rec.documentsEnded, 0);
}

} // namespace
