// The article lists' banner as shown: its two pictures, their frame and the
// list's name stand where the banner's design (11310 x 1770 twips) puts them,
// stretched to the banner's shown size across and down, within a pixel, on a
// screen of the design's size and on larger ones, at pixel ratio 1 and 2.
#include "ElenchiFixture.h"
#include "articles/FinestraElenco.h"
#include "platform/Controls.h"
#include "platform/Resolution.h"
#include "support/RapportoDue.h"
#include "support/Scatola.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>

using namespace articles;

namespace {

constexpr double kLargo = 11310, kAlto = 1770; // the banner's design, in twips

using testenv::Scatola;

// The box of the pixels of `im` in [x0, x1) x [y0, y1) that `conta` takes.
Scatola trova(const QImage &im, int x0, int y0, int x1, int y1, const std::function<bool(const QColor &)> &conta)
{
    return testenv::trovaScatola(im, QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), conta);
}

bool nonBianco(const QColor &c) { return c.red() < 220 || c.green() < 220 || c.blue() < 220; }
bool scuro(const QColor &c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

// Expects the box `s` (device pixels) at the box `atteso` (device pixels,
// exact), each edge within a pixel of the banner as shown (`r` device pixels).
void vicino(const Scatola &s, const QRectF &atteso, double r, const char *cosa)
{
    SCOPED_TRACE(cosa);
    ASSERT_FALSE(s.vuota());
    EXPECT_NEAR(s.left, atteso.left(), r);
    EXPECT_NEAR(s.top, atteso.top(), r);
    EXPECT_NEAR(s.right + 1, atteso.right(), r);
    EXPECT_NEAR(s.bottom + 1, atteso.bottom(), r);
}

// Every list's banner in the window as it is built on `schermo` (an empty size:
// the screen's own).
void controllaBanner(QSize schermo)
{
    SCOPED_TRACE(testing::Message() << "screen " << schermo.width() << "x" << schermo.height());
    platform::setScreenPixelsForTesting(schermo);
    const struct {
        Elenco elenco;
        std::optional<QString> tipo;
    } finestre[] = {{Elenco::Inventario, std::nullopt},
                    {Elenco::Inventario, QStringLiteral("vini")},
                    {Elenco::Listino, std::nullopt},
                    {Elenco::Listino, QStringLiteral("vini")}};
    for (const auto &f : finestre) {
        FinestraElenco w(f.elenco, f.tipo);
        SCOPED_TRACE(w.objectName().toStdString());
        const bool inv = f.elenco == Elenco::Inventario;
        const QImage im = w.cmdLogo->grab().toImage();
        const double r = im.devicePixelRatio();
        const QRectF area = QRectF(w.cmdLogo->contentsRect());
        // The design's twips in the image's device pixels.
        const double sx = area.width() / kLargo * r, sy = area.height() / kAlto * r;
        const auto posto = [&](double l, double t, double wd, double h) {
            return QRectF(area.left() * r + l * sx, area.top() * r + t * sy, wd * sx, h * sy);
        };
        const int x0 = int(area.left() * r), y0 = int(area.top() * r);
        const int x1 = int(area.right() * r), y1 = int(area.bottom() * r); // past the last pixel

        // The pictures: 180 twips in from the ends, 90 down, 1590 high; the
        // inventory's 2115 wide, filled to a black frame; the coins round in
        // the middle of their place, a pixel in from its smaller side, their
        // rim's line (a thirtieth of the radius) across that edge. Each is
        // looked for in the banner's ends, up to 2700 twips in: the words
        // begin further in.
        const double largo = inv ? 2115 : 1590;
        const QRectF sinistra = posto(180, 90, largo, 1590), destra = posto(kLargo - 180 - largo, 90, largo, 1590);
        const auto disco = [&](const QRectF &posto) {
            if (inv)
                return posto;
            const double raggio = std::min(posto.width(), posto.height()) / r / 2 - 1;
            const double fuori = (raggio + std::max(0.8, raggio / 30) / 2) * r;
            return QRectF(posto.center() - QPointF(fuori, fuori), QSizeF(2 * fuori, 2 * fuori));
        };
        const Scatola figure[2] = {trova(im, x0, y0, x0 + int(2700 * sx), y1, nonBianco),
                                   trova(im, x1 - int(2700 * sx), y0, x1, y1, nonBianco)};
        const char *nomi[2] = {"left picture", "right picture"};
        const QRectF posti[2] = {disco(sinistra), disco(destra)};
        for (int i = 0; i < 2; ++i) {
            if (inv) {
                vicino(figure[i], posti[i], r, nomi[i]);
                continue;
            }
            // A coin: its middle within a pixel, its size within its rim's
            // softened edge, a pixel either side.
            SCOPED_TRACE(nomi[i]);
            const Scatola &c = figure[i];
            ASSERT_FALSE(c.vuota());
            EXPECT_NEAR((c.left + c.right + 1) / 2.0, posti[i].center().x(), r);
            EXPECT_NEAR((c.top + c.bottom + 1) / 2.0, posti[i].center().y(), r);
            EXPECT_NEAR(c.right + 1 - c.left, posti[i].width(), 2 * r);
            EXPECT_NEAR(c.bottom + 1 - c.top, posti[i].height(), 2 * r);
        }
        if (inv) {
            // The frame is whole: its four sides are black along their
            // length (at ratio 2 a side may lie a device pixel off its
            // design place, rounded to the banner's pixels).
            const int gioco = int(r) - 1;
            const auto nero = [&](int x, int y, bool lungoX) {
                for (int d = -gioco; d <= gioco; ++d)
                    if (scuro(lungoX ? im.pixelColor(x, y + d) : im.pixelColor(x + d, y)))
                        return 1;
                return 0;
            };
            for (const QRectF &figura : {sinistra, destra}) {
                const QRect d(QPoint(qRound(figura.left()), qRound(figura.top())),
                              QPoint(qRound(figura.right()) - 1, qRound(figura.bottom()) - 1));
                int sinistraNere = 0, destraNere = 0, sopraNere = 0, sottoNere = 0;
                for (int y = d.top() + 2; y < d.bottom() - 1; ++y) {
                    sinistraNere += nero(d.left(), y, false);
                    destraNere += nero(d.right(), y, false);
                }
                for (int x = d.left() + 2; x < d.right() - 1; ++x) {
                    sopraNere += nero(x, d.top(), true);
                    sottoNere += nero(x, d.bottom(), true);
                }
                const int alti = d.height() - 4, larghi = d.width() - 4;
                EXPECT_GE(sinistraNere, alti * 9 / 10) << "left side";
                EXPECT_GE(destraNere, alti * 9 / 10) << "right side";
                EXPECT_GE(sopraNere, larghi * 9 / 10) << "top side";
                EXPECT_GE(sottoNere, larghi * 9 / 10) << "bottom side";
            }
        }

        // The list's name: Times New Roman bold of 795 twips, centred in the
        // box 105 twips down and 960 high; its letters' box as the font's
        // outline gives it, the design stretched as the pictures are.
        QFont grande = platform::makeFont(QStringLiteral("Times New Roman"), 1, true);
        grande.setPixelSize(795);
        const QString nome = inv ? QStringLiteral("Inventario") : QStringLiteral("Listino prezzi");
        const QFontMetricsF fm(grande);
        QPainterPath lettere;
        lettere.addText(0, 0, grande, nome);
        const QRectF inchiostro = lettere.boundingRect();
        const double sinistraTesto = (kLargo - fm.horizontalAdvance(nome)) / 2;
        const double linea = 105 + (960 - fm.height()) / 2 + fm.ascent();
        const QRectF titolo = posto(sinistraTesto + inchiostro.left(), linea + inchiostro.top(), inchiostro.width(),
                                    inchiostro.height());
        const QColor rosso = inv ? QColor(192, 0, 0) : QColor(128, 0, 0);
        const Scatola scritta = trova(im, int(sinistra.right()) + 2, y0, int(destra.left()) - 2,
                                      int(area.top() * r + 1095 * sy), [&](const QColor &c) {
                                          // At least half the letter's colour over the white.
                                          return c.green() < 128 && c.blue() < 128 && c.red() >= rosso.red() / 2;
                                      });
        vicino(scritta, titolo, r, "the list's name");
    }
}

class BannerElenchi : public testenv::AppTest {
protected:
    void SetUp() override { articoli_test::scriviMagazzinoElenchi(); }
    void TearDown() override { platform::setScreenPixelsForTesting(QSize()); }
};

TEST_F(BannerElenchi, PicturesAndNameWhereTheDesignPutsThem)
{
    for (QSize schermo : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
        controllaBanner(schermo);
}

// Run by the test below at pixel ratio 2.
TEST_F(BannerElenchi, DISABLED_AtRatioTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    for (QSize schermo : {QSize(), QSize(800, 600), QSize(1024, 768)})
        controllaBanner(schermo);
}

TEST(BannerElenchiRapporto, PicturesAndNameWhereTheDesignPutsThemAtRatioTwo)
{
    testenv::eseguiARapportoDue(QStringLiteral("BannerElenchi.DISABLED_AtRatioTwo"));
}

} // namespace
