// The emblem's letter on the log-in's and the main menu's banners stands where
// the font draws it: the letter's box (every pixel it touches) is the box of a
// "B" that Liberation Serif bold, at seven tenths of the emblem's side, draws
// centred in the emblem, within a pixel each edge and each side, at pixel
// ratio 1 and 2.
#include "app/core/PasswordStore.h"
#include "app/frmPassword.h"
#include "app/frmVardelio.h"
#include "platform/Canvas.h"
#include "support/RapportoDue.h"
#include "support/Scatola.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <functional>
#include <memory>

namespace {

using testenv::Scatola;

void controllaLettera(const QPixmap &banner, const char *dove)
{
    SCOPED_TRACE(dove);
    const QImage im = banner.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal r = banner.devicePixelRatio();
    // The emblem: the blue square at the banner's left end, as wide as high.
    const Scatola quadrato = testenv::trovaScatola(im, QRect(0, 0, im.height(), im.height()), [](const QColor &c) {
        return c.red() < 40 && c.blue() > 140 && c.blue() - c.green() > 60;
    });
    ASSERT_FALSE(quadrato.vuota());
    const double lato = (quadrato.right - quadrato.left + 1) / r;
    EXPECT_NEAR(lato, (quadrato.bottom - quadrato.top + 1) / r, 1.0);
    const QRectF emblema(quadrato.left / r, quadrato.top / r, lato, lato);
    // Its letter: every pixel with some white in it, away from the rounded corners.
    const QRect interno = QRectF(emblema.topLeft() * r, emblema.size() * r).toRect().adjusted(
        int(lato * r / 5), int(lato * r / 5), -int(lato * r / 5), -int(lato * r / 5));
    const Scatola lettera = testenv::trovaScatola(im, interno, [](const QColor &c) { return c.red() > 0; });

    // The letter as the font draws it in the same square, at the same ratio.
    QPixmap pm = platform::canvas(banner.deviceIndependentSize().toSize(), Qt::black);
    ASSERT_EQ(pm.devicePixelRatio(), r);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(std::max(1, int(lato * 0.7)));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(emblema, Qt::AlignCenter, QStringLiteral("B"));
    }
    const Scatola font = testenv::trovaScatola(pm.toImage().convertToFormat(QImage::Format_ARGB32), interno,
                               [](const QColor &c) { return c.red() > 0; });
    ASSERT_FALSE(font.vuota());
    EXPECT_NEAR(lettera.left, font.left, 1);
    EXPECT_NEAR(lettera.top, font.top, 1);
    EXPECT_NEAR(lettera.right, font.right, 1);
    EXPECT_NEAR(lettera.bottom, font.bottom, 1);
    EXPECT_NEAR(lettera.right - lettera.left, font.right - font.left, 1) << "width";
    EXPECT_NEAR(lettera.bottom - lettera.top, font.bottom - font.top, 1) << "height";
}

void controllaFinestre()
{
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    const std::pair<const char *, std::function<QWidget *()>> finestre[] = {
        {"frmPassword", [] { return new frmPassword; }},
        {"frmVardelio", [] { return new frmVardelio; }},
    };
    for (const auto &[nome, crea] : finestre) {
        std::unique_ptr<QWidget> w(crea());
        QLabel *logo = w->findChild<QLabel *>(QStringLiteral("cmdLogo"));
        ASSERT_NE(logo, nullptr) << nome;
        controllaLettera(logo->pixmap(), nome);
    }
}

TEST(Emblema, LetterWhereTheFontDrawsIt) { controllaFinestre(); }

// Run by the test below at pixel ratio 2.
TEST(Emblema, DISABLED_LetterAtRatioTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    controllaFinestre();
}

TEST(Emblema, LetterWhereTheFontDrawsItAtRatioTwo)
{
    testenv::eseguiARapportoDue(QStringLiteral("Emblema.DISABLED_LetterAtRatioTwo"));
}

} // namespace
