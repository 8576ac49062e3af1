// On a screen of device pixel ratio 2 every picture is sharp: the theme's
// icons and the pictures the program draws (emblem and banner, the main
// menu's area buttons, the lock, the help marks, button faces) are drawn at
// the ratio and carry it, at their logical size.
#include "app/Pictures.h"
#include "app/core/PasswordStore.h"
#include "app/frmCambiaPW.h"
#include "app/frmHelpForm.h"
#include "app/frmPassword.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "platform/Canvas.h"
#include "platform/Pictures.h"
#include "summaries/Immagini.h"
#include "support/RapportoDue.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <functional>
#include <memory>

namespace {

// Run by the test below in a process of its own, at scale factor 2.
TEST(HiDpi, DISABLED_PicturesAtTheScreensRatio)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const auto sharp = [](const QPixmap &pm, QSize logical, const std::string &what) {
        EXPECT_EQ(pm.devicePixelRatio(), 2.0) << what;
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), logical) << what;
        EXPECT_EQ(pm.size(), logical * 2) << what;
    };
    for (const QString &m : platform::pictureMeanings()) {
        sharp(platform::picture(m, 24), {24, 24}, m.toStdString() + " 24");
        sharp(platform::picture(m, 16), {16, 16}, m.toStdString() + " 16");
        sharp(platform::picture(m, QSize(90, 40)), {90, 40}, m.toStdString() + " 90x40");
        EXPECT_EQ(platform::icon(m).pixmap(32).devicePixelRatio(), 2.0) << m.toStdString() << " icon";
    }
    const std::pair<std::string, std::function<QPixmap()>> disegni[] = {
        {"banner", [] { return app::banner(690, 82); }},
        {"area", [] { return app::areaPicture(334, 175, QStringLiteral("Clienti"), 0); }},
        {"title strip", [] { return app::titleStrip(400, 40, QStringLiteral("Guida in linea"), u'?'); }},
        {"check badge", [] { return app::checkBadge(177, 124, QStringLiteral("Codice fiscale")); }},
        {"tile", [] { return app::tile(72); }},
        {"button face", [] { return platform::buttonFace(143, 32, QStringLiteral("Stampa"), QStringLiteral("stampa")); }},
        {"banknotes", [] { return summaries::immagini::ventaglioBanconote(120, 90); }},
        {"heading", [] { return summaries::immagini::intestazione(300, 30, QStringLiteral("Riepilogo")); }},
    };
    for (const auto &[nome, disegno] : disegni) {
        const QPixmap pm = disegno();
        EXPECT_EQ(pm.devicePixelRatio(), 2.0) << nome;
        EXPECT_EQ(pm.size(), pm.deviceIndependentSize().toSize() * 2) << nome;
    }
    sharp(app::questionMark(Qt::black, Qt::gray, 2), {18, 24}, "help mark");
    EXPECT_EQ(app::scrollBanner(1275, 21, QStringLiteral("Bolmeris")).deviceIndependentSize().height(), 21);
    sharp(app::programIcon().pixmap(32), {32, 32}, "emblem");

    // The windows' own pictures: every picture a label shows is drawn at the
    // ratio, and a label as big as its picture is as big as its logical size.
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
    const std::pair<const char *, std::function<QWidget *()>> finestre[] = {
        {"frmPassword", [] { return new frmPassword; }},
        {"frmCambiaPW", [] { return new frmCambiaPW; }},
        {"frmVardelio", [] { return new frmVardelio; }},
        {"frmSelezione", [] { return new frmSelezione; }},
        {"frmHelpForm", [] { return new frmHelpForm; }},
    };
    for (const auto &[nome, crea] : finestre) {
        std::unique_ptr<QWidget> w(crea());
        int figure = 0;
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (l->pixmap().isNull())
                continue;
            ++figure;
            EXPECT_EQ(l->pixmap().devicePixelRatio(), 2.0) << nome << " " << l->objectName().toStdString();
            EXPECT_LE(l->pixmap().deviceIndependentSize().width(), l->width() + 1)
                << nome << " " << l->objectName().toStdString();
        }
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (!b->icon().isNull()) {
                ++figure;
                EXPECT_EQ(b->icon().pixmap(b->iconSize()).devicePixelRatio(), 2.0)
                    << nome << " " << b->objectName().toStdString();
            }
        EXPECT_GT(figure, 0) << nome;
    }
}

TEST(HiDpi, PicturesAreSharpAtScaleFactorTwo)
{
    testenv::eseguiARapportoDue(QStringLiteral("HiDpi.DISABLED_PicturesAtTheScreensRatio"));
}

} // namespace
